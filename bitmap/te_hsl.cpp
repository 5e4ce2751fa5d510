// Hue, saturation and lightness on a 0..1 scale.
//
// The results must match the stored skins' colour shifts to the bit, so the
// rounding is fixed: every named intermediate (the channel fractions, max,
// min, L, d, S, H, m1, m2 and the shifted hue argument) is rounded to single
// precision when it is stored, while the arithmetic between those stores is
// done in extended precision. Round is round-half-even, Floor rounds down.
#include <algorithm>
#include <cmath>

#include "bitmap/te_color.h"

namespace {

using Wide = long double;

float Store(Wide v) { return static_cast<float>(v); }

// Round-half-even, as the default rounding mode does.
int RoundEven(Wide v) {
  const Wide r = std::nearbyint(std::clamp(v, Wide{-1e6}, Wide{1e6}));
  return static_cast<int>(r);
}

std::uint8_t ClampToByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

TteColor Opaque(int r, int g, int b) {
  return 0xFF000000u | (TteColor{ClampToByte(r)} << 16) | (TteColor{ClampToByte(g)} << 8) |
         TteColor{ClampToByte(b)};
}

int Channel(float hue, float m1, float m2) {
  const float h = Store(Wide{hue} - std::floor(Wide{hue}));
  const Wide wh = h;
  Wide v;
  if (6 * wh < 1) {
    v = Wide{m1} + (Wide{m2} - m1) * wh * 6;
  } else if (2 * wh < 1) {
    v = m2;
  } else if (3 * wh < 2) {
    v = Wide{m1} + (Wide{m2} - m1) * (Wide{2} / 3 - wh) * 6;
  } else {
    v = m1;
  }
  return RoundEven(v * 255);
}

// One correction step each way on a wheel of 255 steps (not 256).
int Wrap255(int v) {
  if (v > 255) v -= 255;
  if (v < 0) v += 255;
  return v;
}

// Deltas past a few wheel turns mean nothing; bounding them keeps the sum
// from overflowing.
int BoundDelta(int delta) { return std::clamp(delta, -(1 << 20), 1 << 20); }

}  // namespace

void RGBtoHSL(TteColor c, float& h, float& s, float& l) {
  const float r = Store(static_cast<Wide>(RedOf(c)) / 255);
  const float g = Store(static_cast<Wide>(GreenOf(c)) / 255);
  const float b = Store(static_cast<Wide>(BlueOf(c)) / 255);
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  l = Store((Wide{max} + min) / 2);
  if (max == min) {
    h = 0;
    s = 0;
    return;
  }
  const float d = Store(Wide{max} - min);
  s = l < 0.5f ? Store(Wide{d} / (Wide{max} + min)) : Store(Wide{d} / (2 - Wide{max} - min));
  // Red wins a tie for the maximum, then green.
  if (r == max) {
    h = Store((Wide{g} - b) / d);
  } else if (g == max) {
    h = Store((Wide{b} - r) / d + 2);
  } else {
    h = Store((Wide{r} - g) / d + 4);
  }
  h = Store(Wide{h} / 6);
  if (h < 0) h = Store(Wide{h} + 1);
}

TteColor HSLtoRGB(float h, float s, float l) {
  if (s == 0) {
    const int v = RoundEven(Wide{l} * 255);
    return Opaque(v, v, v);
  }
  const float m2 = l <= 0.5f ? Store(Wide{l} * (1 + Wide{s})) : Store(Wide{l} + s - Wide{l} * s);
  const float m1 = Store(2 * Wide{l} - m2);
  const Wide third = Wide{1} / 3;
  return Opaque(Channel(Store(h + third), m1, m2), Channel(h, m1, m2),
                Channel(Store(h - third), m1, m2));
}

TteColor SetHue(TteColor c, int hue) {
  float h, s, l;
  RGBtoHSL(c, h, s, l);
  return HSLtoRGB(Store(static_cast<Wide>(std::clamp(hue, 0, 255)) / 255), s, l);
}

TteColor ChangeHue(TteColor c, int delta) {
  float h, s, l;
  RGBtoHSL(c, h, s, l);
  const int step = Wrap255(RoundEven(Wide{h} * 255) + BoundDelta(delta));
  return HSLtoRGB(Store(static_cast<Wide>(step) / 255), s, l);
}

TteColor ChangeSat(TteColor c, int delta) {
  float h, s, l;
  RGBtoHSL(c, h, s, l);
  const int step = Wrap255(RoundEven(Wide{s} * 255) + BoundDelta(delta));
  return HSLtoRGB(h, Store(static_cast<Wide>(step) / 255), l);
}

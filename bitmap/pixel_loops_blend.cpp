// The scalar alpha blends: one pixel at a time, straight from the formulas.
// They are the reference the vector paths are tested against, and the row
// loop on processors without vector units.
#include "bitmap/pixel_loops.h"

namespace {

constexpr TteColor kAlphaMask = 0xFF000000u;

std::uint32_t Channel(TteColor c, int shift) { return (c >> shift) & 0xFFu; }

template <bool kMmx>
void LineBlend(const TteColor* s, TteColor* d, int count) {
  for (int i = 0; i < count; ++i) {
    const TteColor f = s[i];
    const TteColor a = f >> 24;
    if (a == 0) continue;
    d[i] = a == 255 ? f : (kMmx ? PixelAlphaBlendMmx(f, d[i]) : PixelAlphaBlendInteger(f, d[i]));
  }
}

}  // namespace

TteColor PixelAlphaBlendInteger(TteColor f, TteColor b) {
  const std::uint32_t a = f >> 24;
  if (a == 255) return f;
  if (a == 0) return b;
  TteColor out = kAlphaMask;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((Channel(f, shift) * a + Channel(b, shift) * (255 - a)) >> 8) << shift;
  return out;
}

TteColor PixelAlphaBlendMmx(TteColor f, TteColor b) {
  const std::uint32_t a = f >> 24;
  TteColor out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= ((Channel(f, shift) * a + Channel(b, shift) * (256 - a)) >> 8) << shift;
  return out;
}

void LineAlphaBlendInteger(const TteColor* source, TteColor* destination, int count) {
  LineBlend<false>(source, destination, count);
}

void LineAlphaBlendMmx(const TteColor* source, TteColor* destination, int count) {
  LineBlend<true>(source, destination, count);
}

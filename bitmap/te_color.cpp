/*
 * Converts the 0xAARRGGBB colour to and from the toolkit's 0x00BBGGRR form and to packed 16- and
 * 15-bit forms, and shifts its channels by deltas. Results are built by Compose. Red, green and
 * blue pass through ClampChannel or Shift and are pinned to 0..255, while alpha is either passed
 * on, wrapped or forced to 255. The Sunken and Raised overloads are thin wrappers over
 * ShiftChannels: Sunken negates the deltas and Raised keeps them.
 */
#include "bitmap/te_color.h"

#include <algorithm>

namespace {

// Pins v into a byte: 300 gives 255 and -4 gives 0.
std::uint8_t ClampChannel(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Packs the bytes as 0xAARRGGBB; r 0x12, g 0x34, b 0x56 and a 0xFF give 0xFF123456.
TteColor Compose(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return (TteColor{a} << 24) | (TteColor{r} << 16) | (TteColor{g} << 8) | TteColor{b};
}

// Channel plus delta, pinned to 0..255. The sum is taken in full precision:
// a large delta must pin the channel, never wrap it to the other end.
std::uint8_t Shift(int channel, int delta) { return ClampChannel(channel + delta); }

TteColor ShiftChannels(TteColor c, int dr, int dg, int db, int da) {
  // Unlike the colour channels, the sum is cut to 8 bits: alpha 0xF0 with da 0x20 gives 0x10.
  const auto alpha = static_cast<std::uint8_t>(AlphaOf(c) + da);  // alpha wraps, by design
  return Compose(Shift(RedOf(c), dr), Shift(GreenOf(c), dg), Shift(BlueOf(c), db), alpha);
}

}  // namespace

TteColor FromRGB(std::uint32_t rgb) {
  // Swaps the red and blue bytes and makes the result opaque: 0x00563412 gives 0xFF123456.
  return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

std::uint32_t ToRGB(TteColor c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

TteColor teColor(std::int16_t r, std::int16_t g, std::int16_t b, std::uint8_t a) {
  return Compose(ClampChannel(r), ClampChannel(g), ClampChannel(b), a);
}

std::uint32_t teColor(const TteColorRec& rec) {
  return ToRGB(Compose(rec.R, rec.G, rec.B, rec.A));
}

TColor teColorToColor(TteColor c) { return static_cast<TColor>(ToRGB(c)); }

std::uint16_t teColorToColor16(TteColor c) {
  // 5-6-5 packing keeps the top 5 bits of red and blue and the top 6 of green: 0xFF123456 gives
  // red 2, green 13 and blue 10, so 0x11AA.
  return static_cast<std::uint16_t>(((RedOf(c) >> 3) << 11) | ((GreenOf(c) >> 2) << 5) |
                                    (BlueOf(c) >> 3));
}

std::uint16_t teColorToColor15(TteColor c) {
  // 5-5-5 packing leaves the top bit 0, so white gives 0x7FFF.
  return static_cast<std::uint16_t>(((RedOf(c) >> 3) << 10) | ((GreenOf(c) >> 3) << 5) |
                                    (BlueOf(c) >> 3));
}

TteColor ChangeBrightness(TteColor c, int delta) {
  const int d = std::clamp(delta, -256, 256);  // beyond +-255 every channel is pinned anyway
  // Alpha is forced to 255 whatever c carried, so a transparent input comes back opaque.
  return Compose(Shift(RedOf(c), d), Shift(GreenOf(c), d), Shift(BlueOf(c), d), 255);
}

TteColor ChangeColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da) {
  return ShiftChannels(c, dr, dg, db, da);
}

TteColor ChangeColor(TteColor c, std::int16_t d) { return ChangeColor(c, d, d, d, 0); }

TteColor SunkenColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da) {
  // The deltas are negated after promotion to int, so -32768 becomes +32768 with no overflow, and
  // Shift then pins it.
  return ShiftChannels(c, -dr, -dg, -db, -da);
}

TteColor SunkenColor(TteColor c, std::int16_t d) {
  return ShiftChannels(c, -d, -d, -d, 0);
}

TteColor RaisedColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da) {
  return ChangeColor(c, dr, dg, db, da);
}

TteColor RaisedColor(TteColor c, std::int16_t d) { return ChangeColor(c, d); }

std::uint16_t MulDiv16(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  // Gives 0 both for c = 0 and for a quotient above 0xFFFF: 300 * 300 / 1 = 90000 gives 0, while
  // 300 * 300 / 2 = 45000 fits.
  if (c == 0) return 0;
  const std::uint32_t q = (std::uint32_t{a} * b) / c;
  return q > 0xFFFFu ? 0 : static_cast<std::uint16_t>(q);
}

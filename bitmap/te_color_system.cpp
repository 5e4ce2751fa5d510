// The colour functions that take toolkit colours, which may name system
// colours resolved through the platform.
#include <windows.h>

#include "bitmap/te_color.h"

std::uint32_t ResolveColorToRGB(TColor c) {
  const auto bits = static_cast<std::uint32_t>(c);
  if ((bits & 0x80000000u) != 0) return GetSysColor(static_cast<int>(bits & 0xFFu));
  return bits;
}

TteColor teColor(TColor c, std::uint8_t a) {
  return (FromRGB(ResolveColorToRGB(c)) & 0x00FFFFFFu) | (TteColor{a} << 24);
}

TColor StdChangeColor(TColor c, std::int16_t dr, std::int16_t dg, std::int16_t db, std::int16_t) {
  return static_cast<TColor>(ToRGB(ChangeColor(FromRGB(ResolveColorToRGB(c)), dr, dg, db, 0)));
}

TColor StdChangeColor(TColor c, std::int16_t d) { return StdChangeColor(c, d, d, d, 0); }

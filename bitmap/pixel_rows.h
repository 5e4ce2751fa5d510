#pragma once
// The single-variant row primitives behind the loop table's entries.
#include <cstdint>

#include "bitmap/te_color.h"

namespace te {

// Skips pixels of the transparent key; copies the others made opaque.
void LineTransparent(const TteColor* source, TteColor* destination, int count);
void MoveLongword(const TteColor* source, TteColor* destination, int count);
void FillLongword(TteColor* destination, int count, TteColor value);
void FillLongwordRect(TteColor* bits, int stride, int height, TteColor value, int bottom,
                      int right, int top, int left);
void FillAlpha(TteColor* destination, int count, std::uint8_t alpha);
void FillAlphaRect(TteColor* bits, int stride, int height, std::uint8_t alpha, int bottom,
                   int right, int top, int left);
void ClearAlpha(TteColor* destination, int count, TteColor colour);

}  // namespace te

// Row primitives of one variant each. The transparent copy has an SSE2 path
// that gives exactly the scalar rule's result.
#include <algorithm>
#include <cstring>

#include "bitmap/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr TteColor kAlphaMask = 0xFF000000u;

#if defined(__SSE2__)

__m128i Load(const TteColor* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(TteColor* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Handles the row's whole groups of four and returns how many pixels it wrote. LineTransparent's
// scalar loop starts there, so a count of 7 returns 4 and the loop finishes pixels 4 to 6.
int LineTransparentSse2(const TteColor* s, TteColor* d, int count) {
  const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
  const __m128i key = _mm_set1_epi32(static_cast<int>(teTransparentKeyRgb));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i src = Load(s + i);
    // Branch-free: key pixels scattered through a row defeat prediction.
    const __m128i skip = _mm_cmpeq_epi32(_mm_and_si128(src, rgb), key);
    const __m128i opaque = _mm_or_si128(src, alpha);
    // skip is all ones on pixels whose low 24 bits equal the key, whatever their alpha. Those
    // pixels keep the destination; every other pixel gets the source with alpha forced to 255.
    Store(d + i, _mm_or_si128(_mm_and_si128(skip, Load(d + i)), _mm_andnot_si128(skip, opaque)));
  }
  return i;
}

#else

// Without SSE2 this reports 0 pixels done, so the scalar loop covers the whole row.
int LineTransparentSse2(const TteColor*, TteColor*, int) { return 0; }

#endif

}  // namespace

namespace te {

void LineTransparent(const TteColor* source, TteColor* destination, int count) {
  for (int i = LineTransparentSse2(source, destination, count); i < count; ++i) {
    if (!IsTransparentKey(source[i])) destination[i] = source[i] | kAlphaMask;
  }
}

void MoveLongword(const TteColor* source, TteColor* destination, int count) {
  // Equal pointers copy nothing. memmove allows the source and destination ranges to overlap.
  if (source == destination || count <= 0) return;
  std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(TteColor));
}

void FillLongword(TteColor* destination, int count, TteColor value) {
  if (count > 0) std::fill_n(destination, count, value);
}

// bottom, right, top and left are inclusive, and the height argument is not used. Each row y from
// top to bottom starts stride pixels after the previous one. If left > right or top > bottom,
// nothing is filled.
void FillLongwordRect(TteColor* bits, int stride, int, TteColor value, int bottom, int right,
                      int top, int left) {
  for (int y = top; y <= bottom && left <= right; ++y)
    std::fill_n(bits + static_cast<std::ptrdiff_t>(y) * stride + left, right - left + 1, value);
}

void FillAlpha(TteColor* destination, int count, std::uint8_t alpha) {
  // Only the alpha byte is replaced; the 24 colour bits of each pixel are kept.
  const TteColor a = TteColor{alpha} << 24;
  for (int i = 0; i < count; ++i) destination[i] = (destination[i] & ~kAlphaMask) | a;
}

void FillAlphaRect(TteColor* bits, int stride, int, std::uint8_t alpha, int bottom, int right,
                   int top, int left) {
  for (int y = top; y <= bottom && left <= right; ++y)
    FillAlpha(bits + static_cast<std::ptrdiff_t>(y) * stride + left, right - left + 1, alpha);
}

// Compares only the 24 colour bits with colour, ignoring both alphas. A match gets alpha 0 and
// keeps its colour bits.
void ClearAlpha(TteColor* destination, int count, TteColor colour) {
  for (int i = 0; i < count; ++i) {
    if (((destination[i] ^ colour) & 0x00FFFFFFu) == 0) destination[i] &= ~kAlphaMask;
  }
}

}  // namespace te

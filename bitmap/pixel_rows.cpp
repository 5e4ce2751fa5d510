// Row primitives and the two alpha-blend variants. The SSE2 paths compute
// exactly the scalar formulas (every product and sum fits 16 bits), so the
// result does not depend on which path a pixel takes.
#include <algorithm>
#include <cstring>

#include "bitmap/pixel_loops.h"
#include "bitmap/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr TteColor kAlphaMask = 0xFF000000u;

std::uint32_t Channel(TteColor c, int shift) { return (c >> shift) & 0xFFu; }

#if defined(__SSE2__)

__m128i Load(const TteColor* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(TteColor* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// (f * a + b * (k - a)) >> 8 for the four 16-bit channels of each of the two
// pixels held in f16 and b16; a is the foreground alpha, k is 255 or 256.
__m128i BlendWords(__m128i f16, __m128i b16, __m128i k) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(f16, 0xFF), 0xFF);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(f16, a), _mm_mullo_epi16(b16, _mm_sub_epi16(k, a)));
  return _mm_srli_epi16(sum, 8);
}

// Four pixels: alpha 0 keeps d, alpha 255 takes s, otherwise the blend.
template <bool kMmx>
__m128i BlendFour(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(kMmx ? 256 : 255);
  const __m128i lo = BlendWords(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), k);
  const __m128i hi = BlendWords(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), k);
  __m128i blended = _mm_packus_epi16(lo, hi);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  if (!kMmx) blended = _mm_or_si128(blended, alpha);
  const __m128i sa = _mm_and_si128(s, alpha);
  const __m128i opaque = _mm_cmpeq_epi32(sa, alpha);
  const __m128i clear = _mm_cmpeq_epi32(sa, zero);
  blended = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
  return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
}

template <bool kMmx>
int LineBlendSse2(const TteColor* s, TteColor* d, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) Store(d + i, BlendFour<kMmx>(Load(s + i), Load(d + i)));
  return i;
}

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
    Store(d + i, _mm_or_si128(_mm_and_si128(skip, Load(d + i)), _mm_andnot_si128(skip, opaque)));
  }
  return i;
}

#else

template <bool kMmx>
int LineBlendSse2(const TteColor*, TteColor*, int) { return 0; }
int LineTransparentSse2(const TteColor*, TteColor*, int) { return 0; }

#endif

template <bool kMmx>
void LineBlend(const TteColor* s, TteColor* d, int count) {
  for (int i = LineBlendSse2<kMmx>(s, d, count); i < count; ++i) {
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

namespace te {

void LineTransparent(const TteColor* source, TteColor* destination, int count) {
  for (int i = LineTransparentSse2(source, destination, count); i < count; ++i) {
    if (!IsTransparentKey(source[i])) destination[i] = source[i] | kAlphaMask;
  }
}

void MoveLongword(const TteColor* source, TteColor* destination, int count) {
  if (source == destination || count <= 0) return;
  std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(TteColor));
}

void FillLongword(TteColor* destination, int count, TteColor value) {
  if (count > 0) std::fill_n(destination, count, value);
}

void FillLongwordRect(TteColor* bits, int stride, int, TteColor value, int bottom, int right,
                      int top, int left) {
  for (int y = top; y <= bottom && left <= right; ++y)
    std::fill_n(bits + static_cast<std::ptrdiff_t>(y) * stride + left, right - left + 1, value);
}

void FillAlpha(TteColor* destination, int count, std::uint8_t alpha) {
  const TteColor a = TteColor{alpha} << 24;
  for (int i = 0; i < count; ++i) destination[i] = (destination[i] & ~kAlphaMask) | a;
}

void FillAlphaRect(TteColor* bits, int stride, int, std::uint8_t alpha, int bottom, int right,
                   int top, int left) {
  for (int y = top; y <= bottom && left <= right; ++y)
    FillAlpha(bits + static_cast<std::ptrdiff_t>(y) * stride + left, right - left + 1, alpha);
}

void ClearAlpha(TteColor* destination, int count, TteColor colour) {
  for (int i = 0; i < count; ++i) {
    if (((destination[i] ^ colour) & 0x00FFFFFFu) == 0) destination[i] &= ~kAlphaMask;
  }
}

}  // namespace te

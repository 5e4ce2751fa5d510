// The row blends four pixels at a time with SSE2, which every x86-64
// processor has. The arithmetic is explained in pixel_loops_vector.h.
#include "bitmap/pixel_loops_vector.h"

#if defined(__x86_64__)
#include <emmintrin.h>

#include "bitmap/pixel_loops.h"

namespace {

// Blends four pixels of s over d. Each word of a holds its own pixel's alpha, because the shuffle
// copies each pixel's alpha word into all four of its words. fWeight is a, or 256 when a is 255.
// The integer variant's destination weight is 255 - a, or 256 when a is 0; the MMX variant's is
// 256 - fWeight. For example, a = 128 gives (f*128 + b*127) >> 8 in the integer variant and (f*128
// + b*128) >> 8 in the MMX one.
template <bool kMmx>
__m128i BlendFour(__m128i s, __m128i d) {
  const __m128i lowBytes = _mm_set1_epi16(0x00FF);
  const __m128i zero = _mm_setzero_si128();
  const __m128i fEven = _mm_and_si128(s, lowBytes);
  const __m128i fOdd = _mm_srli_epi16(s, 8);
  const __m128i bEven = _mm_and_si128(d, lowBytes);
  const __m128i bOdd = _mm_srli_epi16(d, 8);
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(fOdd, 0xF5), 0xF5);
  const __m128i opaque = _mm_cmpeq_epi16(a, lowBytes);
  const __m128i clear = _mm_cmpeq_epi16(a, zero);
  const __m128i fWeight = _mm_sub_epi16(a, opaque);
  const __m128i bWeight = kMmx ? _mm_sub_epi16(_mm_set1_epi16(256), fWeight)
                               : _mm_sub_epi16(_mm_sub_epi16(lowBytes, a), clear);
  const __m128i even = _mm_add_epi16(_mm_mullo_epi16(fEven, fWeight), _mm_mullo_epi16(bEven, bWeight));
  const __m128i odd = _mm_add_epi16(_mm_mullo_epi16(fOdd, fWeight), _mm_mullo_epi16(bOdd, bWeight));
  // Blue and red come back from the high bytes of the even words, and green and alpha stay in the
  // high bytes of the odd words.
  const __m128i blended = _mm_or_si128(_mm_srli_epi16(even, 8), _mm_andnot_si128(lowBytes, odd));
  if (kMmx) return blended;
  return _mm_or_si128(blended, _mm_andnot_si128(clear, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
}

template <bool kMmx>
void LineBlend(const TteColor* s, TteColor* d, int count) {
  int i = 0;
  // Only whole groups of four go through the vector step. The 0 to 3 pixels left over, such as 2
  // of a 10-pixel row, go to the same variant's scalar loop, so the row matches it.
  for (; i + 4 <= count; i += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i* target = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(target, BlendFour<kMmx>(source, _mm_loadu_si128(target)));
  }
  if (kMmx) {
    LineAlphaBlendMmx(s + i, d + i, count - i);
  } else {
    LineAlphaBlendInteger(s + i, d + i, count - i);
  }
}

}  // namespace

namespace te {

void LineAlphaBlendIntegerSse2(const TteColor* source, TteColor* destination, int count) {
  LineBlend<false>(source, destination, count);
}

void LineAlphaBlendMmxSse2(const TteColor* source, TteColor* destination, int count) {
  LineBlend<true>(source, destination, count);
}

}  // namespace te
#endif

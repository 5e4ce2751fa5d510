// The row blends eight pixels at a time with AVX2. Only these functions are
// compiled for AVX2 (by attribute, not by a flag for the whole file), so the
// program still runs on any x86-64 processor: start-up picks them only when
// the processor and the system support AVX2.
#include "bitmap/pixel_loops_vector.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "bitmap/pixel_loops.h"

#define ORVA_AVX2 __attribute__((target("avx2")))

namespace {

template <bool kMmx>
ORVA_AVX2 __m256i BlendEight(__m256i s, __m256i d) {
  const __m256i lowBytes = _mm256_set1_epi16(0x00FF);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i fEven = _mm256_and_si256(s, lowBytes);
  const __m256i fOdd = _mm256_srli_epi16(s, 8);
  const __m256i bEven = _mm256_and_si256(d, lowBytes);
  const __m256i bOdd = _mm256_srli_epi16(d, 8);
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(fOdd, 0xF5), 0xF5);
  const __m256i opaque = _mm256_cmpeq_epi16(a, lowBytes);
  const __m256i clear = _mm256_cmpeq_epi16(a, zero);
  const __m256i fWeight = _mm256_sub_epi16(a, opaque);
  const __m256i bWeight = kMmx ? _mm256_sub_epi16(_mm256_set1_epi16(256), fWeight)
                               : _mm256_sub_epi16(_mm256_sub_epi16(lowBytes, a), clear);
  const __m256i even =
      _mm256_add_epi16(_mm256_mullo_epi16(fEven, fWeight), _mm256_mullo_epi16(bEven, bWeight));
  const __m256i odd =
      _mm256_add_epi16(_mm256_mullo_epi16(fOdd, fWeight), _mm256_mullo_epi16(bOdd, bWeight));
  const __m256i blended = _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_andnot_si256(lowBytes, odd));
  if (kMmx) return blended;
  return _mm256_or_si256(blended, _mm256_andnot_si256(clear, _mm256_set1_epi32(static_cast<int>(0xFF000000u))));
}

template <bool kMmx>
ORVA_AVX2 void LineBlend(const TteColor* s, TteColor* d, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    __m256i* target = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(target, BlendEight<kMmx>(source, _mm256_loadu_si256(target)));
  }
  // The last few pixels of the row go four at a time, then one by one.
  if (kMmx) {
    te::LineAlphaBlendMmxSse2(s + i, d + i, count - i);
  } else {
    te::LineAlphaBlendIntegerSse2(s + i, d + i, count - i);
  }
}

}  // namespace

namespace te {

ORVA_AVX2 void LineAlphaBlendIntegerAvx2(const TteColor* source, TteColor* destination, int count) {
  LineBlend<false>(source, destination, count);
}

ORVA_AVX2 void LineAlphaBlendMmxAvx2(const TteColor* source, TteColor* destination, int count) {
  LineBlend<true>(source, destination, count);
}

}  // namespace te
#endif

#pragma once
// The vector row blends behind LineAlphaBlendOnPath (x86-64 only). Each
// gives exactly what the scalar loop of its variant gives; the AVX2 ones may
// only be called when the processor has AVX2.
//
// How they stay exact: the blue and red bytes of each pixel are widened to
// 16-bit words in place (masking) and the green and alpha bytes by a shift,
// so no byte shuffling is needed. Every product f * wf + b * wb with
// wf + wb <= 256 fits an unsigned 16-bit word, and the ">> 8" of the formula
// is the word's high byte. The special cases become weights instead of
// branches or selects: alpha 255 weighs the source 256 and the destination 0
// (the result is f exactly), alpha 0 the source 0 and the destination 256
// (b exactly, its alpha included). The integer variant then sets alpha 255
// on every pixel whose source alpha is not 0.
#include "bitmap/te_color.h"

#if defined(__x86_64__)
namespace te {

void LineAlphaBlendIntegerSse2(const TteColor* source, TteColor* destination, int count);
void LineAlphaBlendMmxSse2(const TteColor* source, TteColor* destination, int count);
void LineAlphaBlendIntegerAvx2(const TteColor* source, TteColor* destination, int count);
void LineAlphaBlendMmxAvx2(const TteColor* source, TteColor* destination, int count);

}  // namespace te
#endif

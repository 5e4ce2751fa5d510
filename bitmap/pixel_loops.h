#pragma once
// The replaceable per-pixel loops of the bitmap engine. All pixel work of
// TteBitmap goes through these variables, filled before start-up code runs
// (the blend entries choose themselves by processor capability on their
// first use) and only read afterwards.
#include <cstdint>

#include "bitmap/te_color.h"
#include "bitmap/toolkit_bridge.h"

class TteBitmap;

using TPixelAlphaBlendFunc = TteColor (*)(TteColor foreground, TteColor background);
using TLineFunc = void (*)(const TteColor* source, TteColor* destination, int count);
using TFillLongwordFunc = void (*)(TteColor* destination, int count, TteColor value);
// bottom and right are inclusive; height is not used.
using TFillLongwordRectFunc = void (*)(TteColor* bits, int stride, int height, TteColor value,
                                       int bottom, int right, int top, int left);
using TFillAlphaFunc = void (*)(TteColor* destination, int count, std::uint8_t alpha);
using TFillAlphaRectFunc = void (*)(TteColor* bits, int stride, int height, std::uint8_t alpha,
                                    int bottom, int right, int top, int left);
using TClearAlphaFunc = void (*)(TteColor* destination, int count, TteColor colour);
using TBltFunc = void (*)(TteBitmap& dst, const TRect& r, const TteBitmap& src, int sx, int sy);
using TStretchFunc = void (*)(TteBitmap& dst, const TRect& d, const TRect& c, const TRect& s,
                              const TteBitmap& src);
// Into a bottom-up 32-bit DIB of dibWidth x dibHeight pixels.
using TStretchToDibFunc = void (*)(TteColor* bits, const TRect& d, const TRect& c,
                                   const TRect& s, const TteBitmap& src, int dibHeight,
                                   int dibWidth);

extern TPixelAlphaBlendFunc PixelAlphaBlendFunc;
extern TLineFunc LineAlphaBlendFunc;
extern TLineFunc LineTransparentFunc;
extern TLineFunc MoveLongwordFunc;
extern TFillLongwordFunc FillLongwordFunc;
extern TFillLongwordRectFunc FillLongwordRectFunc;
extern TFillAlphaFunc FillAlphaFunc;
extern TFillAlphaRectFunc FillAlphaRectFunc;
extern TClearAlphaFunc ClearAlphaFunc;
extern TBltFunc BltOpaqueFunc;
extern TBltFunc BltAlphaBlendFunc;
extern TBltFunc BltTransparentFunc;
extern TStretchFunc StretchOpaqueFunc;
extern TStretchFunc StretchAlphaBlendFunc;
extern TStretchFunc StretchTransparentFunc;
extern TStretchToDibFunc StretchToDibOpaqueFunc;
extern TStretchToDibFunc StretchToDibAlphaBlendFunc;
extern TStretchToDibFunc StretchToDibTransparentFunc;

// The two blend variants. The "MMX" variant blends all four channels by
// (f * a + b * (256 - a)) >> 8 with no special cases; the integer variant
// keeps f at alpha 255 and b at alpha 0, otherwise blends red, green and
// blue by (f * a + b * (255 - a)) >> 8 and makes the result opaque.
TteColor PixelAlphaBlendInteger(TteColor f, TteColor b);
TteColor PixelAlphaBlendMmx(TteColor f, TteColor b);
// Row blends of either variant: source alpha 0 leaves the destination,
// alpha 255 replaces it, anything between blends by the variant's formula.
// These are the plain scalar loops: the reference every faster path must
// match bit for bit, and the path of processors without vector units.
void LineAlphaBlendInteger(const TteColor* source, TteColor* destination, int count);
void LineAlphaBlendMmx(const TteColor* source, TteColor* destination, int count);

// The ways a row blend can be computed, slowest first. Each gives exactly
// the scalar loop's result; the vector paths only do more pixels at once.
enum TteBlendPath { bpScalar, bpSse2, bpAvx2 };
inline constexpr TteBlendPath teBlendPaths[] = {bpScalar, bpSse2, bpAvx2};
const char* BlendPathName(TteBlendPath path);
// True when this processor (and its system, for the AVX registers) can run
// the path; the scalar path always can.
bool BlendPathAvailable(TteBlendPath path);
// The fastest available path, found once by CPUID.
TteBlendPath FastestBlendPath();
// The row blend of a variant (mmx true: the "MMX" formula) on a path;
// nullptr when the path is not available here.
TLineFunc LineAlphaBlendOnPath(TteBlendPath path, bool mmx);

// Points the two blend entries at the MMX variants (true) or the integer
// ones (false), the row entry on the fastest path. The first blend calls it
// with HasMMX().
void SelectBlendVariant(bool mmx);

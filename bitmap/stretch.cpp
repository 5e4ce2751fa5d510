// Rectangle copies and nearest-pixel stretching between surfaces.
//
// Sampling is corner-aligned: the first and last destination pixels of D map
// to the first and last source pixels of S through a single-precision scale
// (sw - 1) / (dw - 1). Bitmap targets truncate the mapped coordinate, DIB
// targets round it half-to-even; a one-pixel destination samples the middle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/rect_ops.h"
#include "bitmap/te_bitmap.h"

namespace {

enum class Mode { kOpaque, kTransparent, kAlphaBlend };
enum class Rounding { kTruncate, kHalfEven };

// Destination rows in screen order: row y starts at row0 + y * step.
struct Target {
  TteColor* row0;
  std::ptrdiff_t step;
  int width;
  int height;
  TteColor* Row(int y) const { return row0 + static_cast<std::ptrdiff_t>(y) * step; }
};

TLineFunc RowOperation(Mode mode) {
  switch (mode) {
    case Mode::kTransparent: return LineTransparentFunc;
    case Mode::kAlphaBlend: return LineAlphaBlendFunc;
    case Mode::kOpaque: break;
  }
  return MoveLongwordFunc;
}

const TteColor* SourceRow(const TteBitmap& src, int y) {
  return src.Bits() + static_cast<std::ptrdiff_t>(y) * src.Width();
}

// Maps destination offsets 0..count-1 (counted from D's edge, starting at
// first) onto source coordinates lo..hi. The scale is stored in single
// precision; the product and sum are taken in double.
std::vector<int> MapAxis(int first, int count, int srcSize, int dstSize, int lo, int hi,
                         Rounding rounding) {
  std::vector<int> map(static_cast<std::size_t>(count));
  if (dstSize <= 1) {
    std::fill(map.begin(), map.end(), (lo + hi) / 2);
    return map;
  }
  const float scale = static_cast<float>(static_cast<double>(srcSize - 1) / (dstSize - 1));
  for (int i = 0; i < count; ++i) {
    const double v = static_cast<double>(first + i) * static_cast<double>(scale) + lo;
    const double r = rounding == Rounding::kTruncate ? std::trunc(v) : std::nearbyint(v);
    // The clamp only guards against a scale rounded up past the last pixel.
    map[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(r), lo, hi);
  }
  return map;
}

TBltFunc BltEntry(Mode mode) {
  switch (mode) {
    case Mode::kTransparent: return BltTransparentFunc;
    case Mode::kAlphaBlend: return BltAlphaBlendFunc;
    case Mode::kOpaque: break;
  }
  return BltOpaqueFunc;
}

// bitmapTarget is the TteBitmap behind dst, if it is one: its unscaled
// copies go through the Blt entries.
void Stretch(const Target& dst, TteBitmap* bitmapTarget, TRect d, TRect c, const TRect& s,
             const TteBitmap& src, Mode mode, Rounding rounding) {
  if (te::IsEmpty(s) || src.Empty()) return;
  c = te::Intersect(te::Intersect(c, TRect{0, 0, dst.width, dst.height}), d);
  if (te::IsEmpty(c)) return;
  if (s.Left < 0 || s.Top < 0 || s.Right > src.Width() || s.Bottom > src.Height()) return;
  const int sw = te::Width(s), sh = te::Height(s);
  const int dw = te::Width(d), dh = te::Height(d);
  const int cw = te::Width(c), ch = te::Height(c);
  const TLineFunc rowOp = RowOperation(mode);

  if (dw == sw && dh == sh) {
    const int sx = s.Left + c.Left - d.Left, sy = s.Top + c.Top - d.Top;
    if (bitmapTarget != nullptr) return BltEntry(mode)(*bitmapTarget, c, src, sx, sy);
    for (int k = 0; k < ch; ++k) rowOp(SourceRow(src, sy + k) + sx, dst.Row(c.Top + k) + c.Left, cw);
    return;
  }

  const std::vector<int> columns =
      MapAxis(c.Left - d.Left, cw, sw, dw, s.Left, s.Right - 1, rounding);
  const std::vector<int> rows = MapAxis(c.Top - d.Top, ch, sh, dh, s.Top, s.Bottom - 1, rounding);
  TArrayOfteColor cache(mode == Mode::kOpaque ? 0 : static_cast<std::size_t>(cw));
  int previous = -1;
  for (int k = 0; k < ch; ++k) {
    const int sy = rows[static_cast<std::size_t>(k)];
    TteColor* out = dst.Row(c.Top + k) + c.Left;
    if (mode == Mode::kOpaque) {
      if (sy == previous) {
        MoveLongwordFunc(dst.Row(c.Top + k - 1) + c.Left, out, cw);
      } else {
        const TteColor* in = SourceRow(src, sy);
        for (int i = 0; i < cw; ++i) out[i] = in[columns[static_cast<std::size_t>(i)]];
      }
    } else {
      if (sy != previous) {
        const TteColor* in = SourceRow(src, sy);
        for (int i = 0; i < cw; ++i) cache[static_cast<std::size_t>(i)] = in[columns[static_cast<std::size_t>(i)]];
      }
      rowOp(cache.data(), out, cw);
    }
    previous = sy;
  }
}

Target BitmapTarget(TteBitmap& dst) {
  return {dst.Bits(), dst.Width(), dst.Empty() ? 0 : dst.Width(), dst.Empty() ? 0 : dst.Height()};
}

template <Mode kMode>
void StretchBitmap(TteBitmap& dst, const TRect& d, const TRect& c, const TRect& s, const TteBitmap& src) {
  Stretch(BitmapTarget(dst), &dst, d, c, s, src, kMode, Rounding::kTruncate);
}

template <Mode kMode>
void StretchDib(TteColor* bits, const TRect& d, const TRect& c, const TRect& s, const TteBitmap& src,
                int dibHeight, int dibWidth) {
  if (bits == nullptr || dibHeight <= 0 || dibWidth <= 0) return;
  const Target dib{bits + static_cast<std::ptrdiff_t>(dibHeight - 1) * dibWidth, -dibWidth, dibWidth,
                   dibHeight};
  Stretch(dib, nullptr, d, c, s, src, kMode, Rounding::kHalfEven);
}

// Rows of r in dst from (sx, sy) of src; callers keep both inside.
template <Mode kMode>
void Blt(TteBitmap& dst, const TRect& r, const TteBitmap& src, int sx, int sy) {
  const TLineFunc rowOp = RowOperation(kMode);
  for (int k = 0; k < te::Height(r); ++k)
    rowOp(src.GetPixelPtr(sx, sy + k), dst.GetPixelPtr(r.Left, r.Top + k), te::Width(r));
}

}  // namespace

TBltFunc BltOpaqueFunc = Blt<Mode::kOpaque>;
TBltFunc BltAlphaBlendFunc = Blt<Mode::kAlphaBlend>;
TBltFunc BltTransparentFunc = Blt<Mode::kTransparent>;
TStretchFunc StretchOpaqueFunc = StretchBitmap<Mode::kOpaque>;
TStretchFunc StretchAlphaBlendFunc = StretchBitmap<Mode::kAlphaBlend>;
TStretchFunc StretchTransparentFunc = StretchBitmap<Mode::kTransparent>;
TStretchToDibFunc StretchToDibOpaqueFunc = StretchDib<Mode::kOpaque>;
TStretchToDibFunc StretchToDibAlphaBlendFunc = StretchDib<Mode::kAlphaBlend>;
TStretchToDibFunc StretchToDibTransparentFunc = StretchDib<Mode::kTransparent>;

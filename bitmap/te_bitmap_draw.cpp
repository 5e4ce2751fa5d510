// TteBitmap drawn onto another TteBitmap: plain, tiled, and merged.
#include <algorithm>

#include "bitmap/pixel_loops.h"
#include "bitmap/rect_ops.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/tile_layout.h"

namespace {

// The full image as a source rectangle.
TRect Whole(const TteBitmap& b) { return {0, 0, b.Width(), b.Height()}; }

bool Intersects(const TRect& a, const TRect& b) { return !te::IsEmpty(te::Intersect(a, b)); }

}  // namespace

void TteBitmap::Draw(TteBitmap& target, int x, int y) const {
  // Unscaled, at (x, y).
  Draw(target, TRect{x, y, x + width_, y + height_}, Whole(*this));
}

void TteBitmap::Draw(TteBitmap& target, int x, int y, const TRect& src) const {
  Draw(target, TRect{x, y, x + te::Width(src), y + te::Height(src)}, src);
}

void TteBitmap::Draw(TteBitmap& target, const TRect& dst) const { Draw(target, dst, Whole(*this)); }

void TteBitmap::Draw(TteBitmap& target, const TRect& dst, const TRect& src) const {
  // Transparent picks the key unless a caller of DrawKeyed says otherwise.
  DrawKeyed(target, dst, src, Transparent);
}

void TteBitmap::DrawKeyed(TteBitmap& target, const TRect& dst, const TRect& src, bool keyed) const {
  // AlphaBlend wins whatever keyed says.
  if (AlphaBlend) {
    StretchAlphaBlendFunc(target, dst, dst, src, *this);
  } else if (keyed) {
    StretchTransparentFunc(target, dst, dst, src, *this);
  } else {
    StretchOpaqueFunc(target, dst, dst, src, *this);
  }
}

void TteBitmap::Tile(TteBitmap& target, const TRect& dst, const TRect& src) const {
  TileKeyed(target, dst, src, Transparent);
}

void TteBitmap::TileKeyed(TteBitmap& target, const TRect& dst, const TRect& src, bool keyed) const {
  // Every tile is drawn with the same keyed choice.
  te::ForEachTile(dst, src, [&](const TRect& cell, const TRect& part) { DrawKeyed(target, cell, part, keyed); });
}

void TteBitmap::TileClip(TteBitmap& target, const TRect& dst, const TRect& src, const TRect& clip) const {
  const bool clipped = !te::IsEmpty(clip);
  te::ForEachTile(dst, src, [&](const TRect& cell, const TRect& part) {
    // A cell that touches the clip is drawn whole, not cut to it.
    if (!clipped || Intersects(cell, clip)) Draw(target, cell, part);
  });
}

// source is the background: its pixels land only where this surface is not opaque.
void TteBitmap::MergeDraw(const TteBitmap& source, int x, int y, TRect src) {
  if (Empty() || source.Empty()) return;
  // A negative source start moves the placement instead: src.Left = -3 with x = 10 gives x = 13
  // and src.Left = 0.
  if (src.Left < 0) {
    x -= src.Left;
    src.Left = 0;
  }
  if (src.Top < 0) {
    y -= src.Top;
    src.Top = 0;
  }
  // The source rectangle is cut to the source image, so reads stay inside it.
  src.Right = std::min(src.Right, source.Width());
  src.Bottom = std::min(src.Bottom, source.Height());
  for (int sy = src.Top; sy < src.Bottom; ++sy) {
    const int dy = y + sy - src.Top;
    // Rows and columns falling outside this surface are skipped one by one.
    if (dy < 0 || dy >= height_) continue;
    for (int sx = src.Left; sx < src.Right; ++sx) {
      const int dx = x + sx - src.Left;
      if (dx < 0 || dx >= width_) continue;
      TteColor& d = *GetPixelPtr(dx, dy);
      const TteColor s = *source.GetPixelPtr(sx, sy);
      const std::uint8_t a = AlphaOf(d);
      // Alpha 0 takes the source pixel as is, alpha 255 keeps this pixel, and anything between
      // blends.
      if (a == 0) {
        d = s;
      } else if (a < 255) {
        d = PixelAlphaBlendFunc(d, s);  // this surface's pixel in front
      }
    }
  }
}

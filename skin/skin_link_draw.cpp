/*
 * Draws one piece of a shared link image onto a canvas; the image is only read and only the canvas
 * is written. TileOnto first cuts the destination down to the part that can show, from the canvas
 * and an optional clip. It then widens that part outward to whole cells of a tiling anchored at
 * the destination's top-left corner, so the pattern stays in phase. DrawLinkPiece picks tiling,
 * stretching or centring by style, and DrawLinkCorner draws unscaled at a point.
 */
#include "skin/skin_link_draw.h"

#include <algorithm>
#include <utility>

#include "skin/skin_draw_util.h"

namespace {

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// The cells of a tiling that start at origin with the given step and touch
// [from, to): where the first of them starts and the last one ends.
std::pair<int, int> CellSpan(int origin, int end, int step, int from, int to) {
  // Rounds from down to a cell boundary. Example: origin 10, step 4, from 17 gives 10 + 7/4*4 =
  // 14. Since from is never left of origin here, truncating division rounds down.
  const int first = origin + (from - origin) / step * step;
  // Rounds to up to a boundary, then stops at the destination edge. Example: to 23 gives 10 +
  // 16/4*4 = 26; with end 25 the result is 25, so the last cell is cut off.
  const int last = origin + (to - origin + step - 1) / step * step;
  return {first, std::min(last, end)};
}

}  // namespace

void TileOnto(TteBitmap& canvas, const TteBitmap& image, const TRect& d, const TRect& s, const TRect& clip,
              bool keyed) {
  // A source of zero or negative size would give CellSpan a step of 0 to divide by.
  const int w = RectWidth(s), h = RectHeight(s);
  if (w <= 0 || h <= 0) return;
  TRect window{0, 0, canvas.Width(), canvas.Height()};
  // An empty clip sets no limit beyond the canvas itself.
  if (!IsEmptyRect(clip)) window = Intersection(window, clip);
  const TRect visible = Intersection(d, window);
  // Returning here also guarantees that visible starts inside d, which CellSpan's rounding relies
  // on.
  if (IsEmptyRect(visible)) return;
  const auto [left, right] = CellSpan(d.Left, d.Right, w, visible.Left, visible.Right);
  const auto [top, bottom] = CellSpan(d.Top, d.Bottom, h, visible.Top, visible.Bottom);
  image.TileKeyed(canvas, {left, top, right, bottom}, s, keyed);
}

void DrawLinkPiece(TteBitmap& canvas, const TteBitmap& image, const TRect& s, bool keyed, TscTileStyle style,
                   const TRect& d, const TRect& bounds) {
  if (IsEmptyRect(s)) return;
  switch (style) {
    case tsTile:
    case tsVertCenterTile:
    case tsHorzCenterTile:
      // Tiling passes no clip, so only the canvas edges bound the work.
      TileOnto(canvas, image, d, s, TRect{}, keyed);
      break;
    case tsStretch:
    case tsVertCenterStretch:
    case tsHorzCenterStretch:
      if (!IsEmptyRect(d)) image.DrawKeyed(canvas, d, s, keyed);
      break;
    case tsCenter: {
      // Centres s on bounds. Example: bounds 100 wide and s 20 wide gives x = bounds.Left + 40. A
      // source wider than bounds starts left of bounds.Left.
      const int x = bounds.Left + (RectWidth(bounds) - RectWidth(s)) / 2;
      const int y = bounds.Top + (RectHeight(bounds) - RectHeight(s)) / 2;
      image.DrawKeyed(canvas, {x, y, x + RectWidth(s), y + RectHeight(s)}, s, keyed);
      break;
    }
  }
}

void DrawLinkCorner(TteBitmap& canvas, const TteBitmap& image, const TRect& s, bool keyed, int x, int y) {
  if (IsEmptyRect(s)) return;
  image.DrawKeyed(canvas, {x, y, x + RectWidth(s), y + RectHeight(s)}, s, keyed);
}

#include "skin/skin_link_draw.h"

#include "skin/skin_draw_util.h"

void DrawLinkPiece(TteBitmap& canvas, TteBitmap& image, const TRect& s, bool transparent, TscTileStyle style,
                   const TRect& d, const TRect& bounds) {
  if (IsEmptyRect(s)) return;
  TSeSwap<bool> flag(image.Transparent, transparent);
  switch (style) {
    case tsTile:
    case tsVertCenterTile:
    case tsHorzCenterTile:
      if (!IsEmptyRect(d)) image.Tile(canvas, d, s);
      break;
    case tsStretch:
    case tsVertCenterStretch:
    case tsHorzCenterStretch:
      if (!IsEmptyRect(d)) image.Draw(canvas, d, s);
      break;
    case tsCenter:
      image.Draw(canvas, bounds.Left + (RectWidth(bounds) - RectWidth(s)) / 2,
                 bounds.Top + (RectHeight(bounds) - RectHeight(s)) / 2, s);
      break;
  }
}

void DrawLinkCorner(TteBitmap& canvas, TteBitmap& image, const TRect& s, bool transparent, int x, int y) {
  if (IsEmptyRect(s)) return;
  TSeSwap<bool> flag(image.Transparent, transparent);
  image.Draw(canvas, x, y, s);
}

#pragma once
// Drawing one piece of a link's image onto a canvas, skipping the key colour
// or not as the link's flag says. The image itself is never changed: links
// of several themes and objects share it.
#include "bitmap/te_bitmap.h"
#include "skin/skin_enums.h"

// Source s of image into destination d (both absolute): the tiling styles
// tile, the stretching styles stretch, tsCenter draws s unscaled in the
// middle of bounds. An empty source draws nothing.
void DrawLinkPiece(TteBitmap& canvas, const TteBitmap& image, const TRect& s, bool keyed, TscTileStyle style,
                   const TRect& d, const TRect& bounds);
// Tiles s of image over d, drawing only the whole cells that can show on
// canvas (and within clip, when it is not empty): the pattern keeps its
// phase, and a destination of any size costs no more than the canvas.
void TileOnto(TteBitmap& canvas, const TteBitmap& image, const TRect& d, const TRect& s, const TRect& clip,
              bool keyed);
// Source s unscaled at (x, y).
void DrawLinkCorner(TteBitmap& canvas, const TteBitmap& image, const TRect& s, bool keyed, int x, int y);

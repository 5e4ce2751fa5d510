#pragma once
// Drawing one piece of a link's image onto a canvas, with the image's
// Transparent flag set to the link flag for that draw only.
#include "bitmap/te_bitmap.h"
#include "skin/skin_enums.h"

// Source s of image into destination d (both absolute): the tiling styles
// tile, the stretching styles stretch, tsCenter draws s unscaled in the
// middle of bounds. An empty source draws nothing.
void DrawLinkPiece(TteBitmap& canvas, TteBitmap& image, const TRect& s, bool transparent, TscTileStyle style,
                   const TRect& d, const TRect& bounds);
// Tiles s of image over d, drawing only the whole cells that can show on
// canvas (and within clip, when it is not empty): the pattern keeps its
// phase, and a destination of any size costs no more than the canvas.
void TileOnto(TteBitmap& canvas, const TteBitmap& image, const TRect& d, const TRect& s, const TRect& clip);
// Source s unscaled at (x, y).
void DrawLinkCorner(TteBitmap& canvas, TteBitmap& image, const TRect& s, bool transparent, int x, int y);

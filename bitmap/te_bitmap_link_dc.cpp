/*
 * Draws a link's rectangle of its image onto a device context.
 */
#include <windows.h>

#include "bitmap/te_bitmap_link.h"

void TteBitmapLink::Draw(HDC__* dc, int x, int y) const {
  if (Drawable()) Image->Draw(dc, x, y, Rect());
}

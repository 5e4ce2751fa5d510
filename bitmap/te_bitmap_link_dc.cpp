#include <windows.h>

#include "bitmap/te_bitmap_link.h"
#include "toolkit/win/canvas.h"

void TteBitmapLink::Draw(HDC__* dc, int x, int y) const {
  if (Drawable()) Image->Draw(dc, x, y, Rect());
}

void TteBitmapLink::Draw(TCanvas& canvas, int x, int y) const { Draw(canvas.Handle(), x, y); }

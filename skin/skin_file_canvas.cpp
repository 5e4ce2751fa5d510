#include "skin/skin_file_canvas.h"

#include <algorithm>

#include "toolkit/win/canvas.h"

void DrawOnCanvas(TCanvas& canvas, TSeSkinObject& object, const TRect& clip, const TSeDrawState& imposed) {
  const HDC dc = canvas.Handle();
  if (dc == nullptr) return;
  GdiFlush();  // pixels are written directly: GDI's pending output goes first
  POINT origin{};
  GetWindowOrgEx(dc, &origin);
  if (TteBitmap* target = FindBitmapByDC(dc); target != nullptr && origin.x == 0 && origin.y == 0) {
    object.DrawIn(*target, clip, imposed);
    return;
  }
  // Any other device: the pixels under the object go into a bitmap in the
  // same coordinates, the object is drawn there, and the result goes back.
  const TRect b = object.GetBoundsRect();
  const int left = std::max(b.Left, 0), top = std::max(b.Top, 0);
  if (b.Right <= left || b.Bottom <= top) return;
  TteBitmap buffer;
  buffer.SetSize(b.Right, b.Bottom);
  const int w = b.Right - left, h = b.Bottom - top;
  BitBlt(buffer.DC(), left, top, w, h, dc, left, top, SRCCOPY);
  GdiFlush();
  object.DrawIn(buffer, clip, imposed);
  BitBlt(dc, left, top, w, h, buffer.DC(), left, top, SRCCOPY);
}

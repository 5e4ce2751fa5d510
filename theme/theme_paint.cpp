#include "theme/theme_paint.h"

#include "toolkit/win/canvas.h"

namespace theme_paint {

void Fill(TCanvas& canvas, const RECT& rect, TColor color) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

void Frame(TCanvas& canvas, const RECT& rect, TColor color) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FrameRect(rect);
}

void FillAndFrame(TCanvas& canvas, const RECT& rect, TColor fill, TColor frame) {
  Fill(canvas, rect, fill);
  Frame(canvas, rect, frame);
}

void Edge(TCanvas& canvas, const RECT& rect, TColor light, TColor dark) {
  if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
  canvas.Pen().SetColor(light);
  canvas.MoveTo(rect.left, rect.bottom - 1);
  canvas.LineTo(rect.left, rect.top);
  canvas.LineTo(rect.right - 1, rect.top);
  canvas.Pen().SetColor(dark);
  canvas.LineTo(rect.right - 1, rect.bottom - 1);
  canvas.LineTo(rect.left - 1, rect.bottom - 1);
}

void RaisedEdge(TCanvas& canvas, const RECT& rect) {
  RECT r = rect;
  DrawEdge(canvas.Handle(), &r, EDGE_RAISED, BF_RECT);
}

void SunkenEdge(TCanvas& canvas, const RECT& rect) {
  RECT r = rect;
  DrawEdge(canvas.Handle(), &r, EDGE_SUNKEN, BF_RECT);
}

RECT Shrink(const RECT& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

}  // namespace theme_paint

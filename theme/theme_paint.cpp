/*
 * Thin painting helpers over a TCanvas. Fill, Frame and FillAndFrame first set the brush to a
 * solid style in the given colour and then fill or frame the rectangle, so they never depend on
 * the brush state a caller left behind. Edge draws a two-colour bevel with the pen, and the raised
 * and sunken edges pass the rectangle to Win32 DrawEdge on the canvas's device context.
 */
#include "theme/theme_paint.h"

#include "toolkit/win/canvas.h"
#include "toolkit/win/win_rect.h"

namespace theme_paint {

void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

void Frame(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FrameRect(rect);
}

void FillAndFrame(TCanvas& canvas, const TRect& rect, TColor fill, TColor frame) {
  Fill(canvas, rect, fill);
  Frame(canvas, rect, frame);
}

void Edge(TCanvas& canvas, const TRect& rect, TColor light, TColor dark) {
  // A rectangle less than 2 pixels wide or tall is left undrawn; at width 1, for example, Right -
  // 1 equals Left, so the dark right line would cover the light left one.
  if (rect.Right - rect.Left < 2 || rect.Bottom - rect.Top < 2) return;
  canvas.Pen().SetColor(light);
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Left, rect.Top);
  canvas.LineTo(rect.Right - 1, rect.Top);
  canvas.Pen().SetColor(dark);
  // The pen continues from the top-right corner reached above, so the dark lines start where the
  // light ones end.
  canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
  // GDI's LineTo stops one pixel short of its end point, so ending at Left - 1 makes the bottom
  // line reach column Left.
  canvas.LineTo(rect.Left - 1, rect.Bottom - 1);
}

void RaisedEdge(TCanvas& canvas, const TRect& rect) {
  RECT r = ToRECT(rect);
  DrawEdge(canvas.Handle(), &r, EDGE_RAISED, BF_RECT);
}

void SunkenEdge(TCanvas& canvas, const TRect& rect) {
  RECT r = ToRECT(rect);
  DrawEdge(canvas.Handle(), &r, EDGE_SUNKEN, BF_RECT);
}

TRect Shrink(const TRect& rect, int dx, int dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right - dx, rect.Bottom - dy};
}

}  // namespace theme_paint

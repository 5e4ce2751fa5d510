// The toolkit canvas over a TteBitmap's DC, and drawing onto canvases.
#include "bitmap/te_bitmap.h"
#include "toolkit/win/canvas.h"

// Detaches the DC before deleting, so the canvas is destroyed with nothing attached; the DC comes
// from the bitmap's backing, not from the canvas.
void TteCanvasDeleter::operator()(TCanvas* canvas) const {
  if (canvas == nullptr) return;
  canvas->SetHandle(nullptr);
  delete canvas;
}

// Points an existing canvas at a new DC without making a new canvas.
void AttachCanvas(TCanvas& canvas, HDC__* dc) { canvas.SetHandle(dc); }

TCanvas& TteBitmap::GetCanvas() {
  // Made once, over whatever DC() is at that moment.
  if (!canvas_) canvas_.reset(new TCanvas(DC()));
  return *canvas_;
}

// Each canvas overload hands on canvas.Handle(), so a canvas over another TteBitmap's DC reaches
// the direct path of the DC overloads.
void TteBitmap::Draw(TCanvas& canvas, int x, int y) const { Draw(canvas.Handle(), x, y); }

void TteBitmap::Draw(TCanvas& canvas, int x, int y, const TRect& src) const { Draw(canvas.Handle(), x, y, src); }

void TteBitmap::Draw(TCanvas& canvas, const TRect& dst) const { Draw(canvas.Handle(), dst); }

void TteBitmap::Draw(TCanvas& canvas, const TRect& dst, const TRect& src) const {
  Draw(canvas.Handle(), dst, src);
}

void TteBitmap::Tile(TCanvas& canvas, const TRect& dst, const TRect& src) const { Tile(canvas.Handle(), dst, src); }

void TteBitmap::TileClip(TCanvas& canvas, const TRect& dst, const TRect& src, const TRect& clip) const {
  TileClip(canvas.Handle(), dst, src, clip);
}

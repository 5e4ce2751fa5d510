#include "toolkit/win/label.h"

#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustSize();
}

// An auto-sized label takes the size of its text; a fixed one keeps its own.
void TLabel::AdjustSize() {
  if (!AutoSize()) return;
  const tk::WindowDC screen(nullptr);
  TCanvas canvas(screen.get());
  canvas.Font().Assign(Font());
  const SIZE size = canvas.TextExtent(Caption().empty() ? L" " : Caption());
  canvas.SetHandle(nullptr);
  SetBounds(Left(), Top(), size.cx, size.cy);
}

void TLabel::Paint(TCanvas& canvas) {
  RECT r{0, 0, Width(), Height()};
  if (!transparent_) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
  }
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().Assign(Font());
  canvas.DrawText(Caption(), r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
}

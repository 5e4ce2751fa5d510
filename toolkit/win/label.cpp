#include "toolkit/win/label.h"

#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/message_types.h"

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

// The window the label lies on may draw its text in a colour of its look.
TColor TLabel::TextColor() const {
  TTextColorQuery query{this, Font().Color()};
  if (Parent() != nullptr && Parent()->HandleAllocated())
    SendMessageW(Parent()->WindowHandle(), CM_TEXTCOLOR, 0, reinterpret_cast<LPARAM>(&query));
  return query.Color;
}

void TLabel::Paint(TCanvas& canvas) {
  TRect r{0, 0, Width(), Height()};
  if (!transparent_) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
  }
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().Assign(Font());
  canvas.Font().SetColor(TextColor());
  canvas.DrawText(Caption(), r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
}

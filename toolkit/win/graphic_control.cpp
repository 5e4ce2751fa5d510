/*
 * Lends each control's canvas a DC only for the length of Paint: a windowless control borrows its
 * parent's DC, clipped and shifted to its own bounds; a windowed one paints, then its windowless
 * children.
 */
#include "toolkit/win/graphic_control.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintIn(HDC parent_dc) {
  // Restored when the scope ends, so later children see the parent's clip and origin again.
  const tk::SavedDC saved(parent_dc);
  IntersectClipRect(parent_dc, Left(), Top(), Left() + Width(), Top() + Height());
  OffsetViewportOrgEx(parent_dc, Left(), Top(), nullptr);
  const tk::BorrowedCanvas on(*canvas_, parent_dc);
  Paint(*canvas_);
}

void TGraphicControl::Paint(TCanvas&) {}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

const MessageTable& TCustomControl::Messages() {
  static const MessageTable table = MessageTable::Of<TCustomControl, TWinControl>(
      On<WM_PAINT, &TCustomControl::WMPaint>(), On<WM_ERASEBKGND, &TCustomControl::WMEraseBkgnd>());
  return table;
}

void TCustomControl::PaintWindow(HDC dc) {
  {
    const tk::BorrowedCanvas on(*canvas_, dc);
    Paint(*canvas_);
  }
  // The canvas's borrow of dc has ended before the children paint on it.
  PaintControls(dc);
}

void TCustomControl::Paint(TCanvas&) {}

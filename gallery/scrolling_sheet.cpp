#include "gallery/scrolling_sheet.h"

#include <string>

#include "controls/te_scroll_bar.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/message_types.h"

TScrollingSheet::TScrollingSheet(TComponent* owner) : TTeControl(owner) {
  SetColor(clWindow);
  SetTabStop(false);
}

const TClassInfo& TScrollingSheet::StaticClass() {
  static const TClassInfo info = DeclareClass<TScrollingSheet, TTeControl>("TScrollingSheet", [](auto& c) {
    c.Event("OnScrolled", &TScrollingSheet::OnScrolled);
  });
  return info;
}

const MessageTable& TScrollingSheet::Messages() {
  static const MessageTable table = MessageTable::Of<TScrollingSheet, TTeControl>(
      On<WM_HSCROLL, &TScrollingSheet::WMScroll>(), On<WM_VSCROLL, &TScrollingSheet::WMScroll>());
  return table;
}

void TScrollingSheet::Loaded() {
  TTeControl::Loaded();
  UpdateRanges();
}

void TScrollingSheet::SetBounds(int left, int top, int width, int height) {
  TTeControl::SetBounds(left, top, width, height);
  UpdateRanges();
}

void TScrollingSheet::UpdateRanges() {
  const RECT client = GetClientRect();
  SCROLLINFO info{};
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = kColumns * kCellWidth - 1;
  info.nPage = static_cast<UINT>(client.right - client.left);
  SetScrollInfo(0, info);
  info.nMax = kRows * kCellHeight - 1;
  info.nPage = static_cast<UINT>(client.bottom - client.top);
  SetScrollInfo(1, info);
  // The arrows step a cell.
  if (TTeScrollBar* bar = ScrollBar(0)) bar->SetSmallChange(kCellWidth);
  if (TTeScrollBar* bar = ScrollBar(1)) bar->SetSmallChange(kCellHeight);
}

// Every code but the end of a scroll carries the bar's new position.
void TScrollingSheet::WMScroll(TWMScroll& m) {
  if (m.ScrollCode == SB_ENDSCROLL) return;
  SetScrollPos(m.Msg() == WM_HSCROLL ? 0 : 1, m.Pos);
  Invalidate();
  OnScrolled(this);
}

void TScrollingSheet::PaintBuffer(TCanvas& canvas) {
  TTeControl::PaintBuffer(canvas);
  const RECT client = GetClientRect();
  canvas.Brush().SetStyle(bsClear);
  canvas.Pen().SetColor(clBtnShadow);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int x = column * kCellWidth - OffsetX();
      const int y = row * kCellHeight - OffsetY();
      if (x >= client.right || y >= client.bottom || x + kCellWidth <= 0 || y + kCellHeight <= 0) continue;
      canvas.Rectangle(x, y, x + kCellWidth + 1, y + kCellHeight + 1);
      canvas.TextOut(x + 4, y + 3, std::to_wstring(row * kColumns + column + 1));
    }
  }
}

#include "gallery/scrolling_sheet.h"

#include <algorithm>
#include <string>

#include "controls/scroll_keys.h"
#include "controls/te_scroll_bar.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/dialog_messages.h"
#include "toolkit/win/message_types.h"

TScrollingSheet::TScrollingSheet(TComponent* owner) : TTeControl(owner) {
  SetColor(clWindow);
  SetTabStop(true);
}

const TClassInfo& TScrollingSheet::StaticClass() {
  static const TClassInfo info = DeclareClass<TScrollingSheet, TTeControl>("TScrollingSheet", [](auto& c) {
    c.Event("OnScrolled", &TScrollingSheet::OnScrolled);
  });
  return info;
}

const MessageTable& TScrollingSheet::Messages() {
  static const MessageTable table = MessageTable::Of<TScrollingSheet, TTeControl>(
      On<WM_HSCROLL, &TScrollingSheet::WMScroll>(), On<WM_VSCROLL, &TScrollingSheet::WMScroll>(),
      On<WM_KEYDOWN, &TScrollingSheet::WMKeyDown>(), On<WM_GETDLGCODE, &TScrollingSheet::WMGetDlgCode>());
  return table;
}

void TScrollingSheet::CreateParams(TCreateParams& params) {
  TTeControl::CreateParams(params);
  params.WinClassName = L"TkScrollingSheet";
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

// The bars' answer: a bar would go to the end of its range, the sheet
// stops where its last cells fill the view, as the system's scroll bars do.
int TScrollingSheet::LastPosition(int bar) const {
  SCROLLINFO info{};
  info.fMask = SIF_RANGE | SIF_PAGE;
  GetScrollInfo(bar, info);
  return std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
}

void TScrollingSheet::DoHScroll(TTeScrollCode code, int& position) {
  position = std::min(position, LastPosition(0));
  TTeControl::DoHScroll(code, position);
}

void TScrollingSheet::DoVScroll(TTeScrollCode code, int& position) {
  position = std::min(position, LastPosition(1));
  TTeControl::DoVScroll(code, position);
}

// Every code but the end of a scroll carries the bar's new position.
void TScrollingSheet::WMScroll(TWMScroll& m) {
  if (m.ScrollCode == SB_ENDSCROLL) return;
  SetScrollPos(m.Msg() == WM_HSCROLL ? 0 : 1, m.Pos);
  Invalidate();
  OnScrolled(this);
}

// A key steps the bar it belongs to, which tells the sheet as its mouse
// would: one way of scrolling, whatever moves it.
void TScrollingSheet::WMKeyDown(TWMKey& m) {
  const TScrollKeyBar which = ScrollKeyBar(m.CharCode);
  TTeScrollBar* bar = which == TScrollKeyBar::None ? nullptr : ScrollBar(which == TScrollKeyBar::Horizontal ? 0 : 1);
  if (bar == nullptr) {
    DefaultHandler(m.Message);
    return;
  }
  bar->ImitateKeyDown(static_cast<int>(m.CharCode));
}

// The arrows scroll the sheet instead of moving the focus; Tab moves on.
void TScrollingSheet::WMGetDlgCode(TWMGetDlgCode& m) { m.SetCode(DLGC_WANTARROWS); }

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
  if (HasFocusFlag()) {
    RECT focus{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    SetTextColor(canvas.Handle(), RGB(0, 0, 0));
    SetBkColor(canvas.Handle(), RGB(255, 255, 255));
    DrawFocusRect(canvas.Handle(), &focus);
  }
}

#include "controls/te_scroll_bar_frame.h"

#include "controls/scroll_keys.h"
#include "controls/te_scroll_bar.h"
#include "theme/background_painters.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/dialog_messages.h"

const TClassInfo& TTeScrollBarFrame::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeScrollBarFrame, TTeControl>("TTeScrollBarFrame", [](auto&) {});
  return info;
}

TTeScrollBarFrame::TTeScrollBarFrame(TComponent* owner) : TTeControl(owner) {
  SetTabStop(true);
  SetPerformance(kspDoubleBuffer);
}

void TTeScrollBarFrame::CreateParams(TCreateParams& params) {
  TTeControl::CreateParams(params);
  params.WinClassName = L"TkTeScrollBarFrame";
}

TTeScrollBar* TTeScrollBarFrame::Bar() const {
  for (TControl* control : Controls())
    if (auto* bar = dynamic_cast<TTeScrollBar*>(control)) return bar;
  return nullptr;
}

void TTeScrollBarFrame::Loaded() {
  TTeControl::Loaded();
  PlaceBar();
}

void TTeScrollBarFrame::SetBounds(int left, int top, int width, int height) {
  TTeControl::SetBounds(left, top, width, height);
  PlaceBar();
}

void TTeScrollBarFrame::PlaceBar() {
  if (TTeScrollBar* bar = Bar())
    bar->SetBounds(kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin);
}

void TTeScrollBarFrame::PaintBuffer(TCanvas& canvas) {
  // The frame only holds the bar: around it the parent shows through.
  if (Parent() != nullptr) {
    DrawControlBackground(this, canvas.Handle());
  } else {
    TTeControl::PaintBuffer(canvas);
  }
  if (HasFocusFlag()) {
    RECT focus{0, 0, CachedWidth(), CachedHeight()};
    // The canvas's colours decide the dots: black on white, so they show
    // on any skin.
    SetTextColor(canvas.Handle(), RGB(0, 0, 0));
    SetBkColor(canvas.Handle(), RGB(255, 255, 255));
    DrawFocusRect(canvas.Handle(), &focus);
  }
}

const MessageTable& TTeScrollBarFrame::Messages() {
  static const MessageTable table = MessageTable::Of<TTeScrollBarFrame, TTeControl>(
      On<WM_KEYDOWN, &TTeScrollBarFrame::WMKeyDown>(), On<WM_GETDLGCODE, &TTeScrollBarFrame::WMGetDlgCode>());
  return table;
}

// A held key repeats its step, as a held arrow of the bar does.
void TTeScrollBarFrame::WMKeyDown(TWMKey& m) {
  TTeScrollBar* bar = Bar();
  if (bar == nullptr || !bar->Enabled() || ScrollKeyBar(m.CharCode) == TScrollKeyBar::None) {
    DefaultHandler(m.Message);
    return;
  }
  bar->ImitateKeyDown(static_cast<int>(m.CharCode));
}

// The arrows are the frame's, not the dialog navigation's; Tab still moves on.
void TTeScrollBarFrame::WMGetDlgCode(TWMGetDlgCode& m) { m.SetCode(DLGC_WANTARROWS); }

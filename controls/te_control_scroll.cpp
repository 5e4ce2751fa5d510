// A skinned control's own scroll bars: skinned bars along its bottom and
// right edge (the corner between them left free), read and set like the
// system's, whose scrolling reaches the control as WM_HSCROLL and
// WM_VSCROLL. The client rectangle leaves room for them.
#include "controls/te_control.h"
#include "controls/te_scroll_bar.h"

namespace {

// Bar index 0 picks the horizontal bar; every other index picks the vertical one.
constexpr int kHorizontal = 0;

}  // namespace

TTeScrollBar* TTeControl::CreateScrollBar() { return new TTeScrollBar(this); }

// One size serves both bars: the height of the horizontal bar and the width of the vertical one.
int TTeControl::GetScrollBarHeight() const { return GetSystemMetrics(SM_CYVTHUMB); }

void TTeControl::SetScrollBars(TScrollStyle value) {
  // An unchanged style returns at once, so existing bars are neither rebuilt nor re-placed.
  if (value == scroll_bars_) return;
  scroll_bars_ = value;
  MakeScrollBars();
}

// The bars are windowless children of the control: they come and go
// without a new window.
void TTeControl::MakeScrollBars() {
  const bool horizontal = scroll_bars_ == ssHorizontal || scroll_bars_ == ssBoth;
  const bool vertical = scroll_bars_ == ssVertical || scroll_bars_ == ssBoth;
  // For each bar, an unwanted bar is deleted, a wanted one that exists is kept, and a missing one
  // is created, oriented, parented and given an OnScroll that routes to DoHScroll or DoVScroll by
  // the captured message.
  const auto make = [this](TTeScrollBar*& bar, bool wanted, TTeScrollOrientation orientation, UINT message) {
    if (!wanted) {
      delete bar;
      bar = nullptr;
      return;
    }
    if (bar != nullptr) return;
    bar = CreateScrollBar();
    bar->SetOrientation(orientation);
    bar->SetParent(this);
    bar->OnScroll = [this, message](TObject*, TTeScrollCode code, int& position) {
      if (message == WM_HSCROLL) {
        DoHScroll(code, position);
      } else {
        DoVScroll(code, position);
      }
    };
  };
  make(horizontal_bar_, horizontal, ksoHorizontal, WM_HSCROLL);
  make(vertical_bar_, vertical, ksoVertical, WM_VSCROLL);
  // Placing comes after both bars are settled, because each bar's length depends on whether the
  // other exists.
  PlaceScrollBars();
  Invalidate();
}

void TTeControl::PlaceScrollBars() {
  const RECT b = GetBorderRect();
  const int size = GetScrollBarHeight();
  if (horizontal_bar_ != nullptr)
    horizontal_bar_->SetBounds(b.left, b.bottom - size, b.right - b.left - (vertical_bar_ ? size : 0), size);
  if (vertical_bar_ != nullptr)
    vertical_bar_->SetBounds(b.right - size, b.top, size, b.bottom - b.top - (horizontal_bar_ ? size : 0));
}

RECT TTeControl::GetClientRect() const {
  RECT r = GetBorderRect();
  // The client rect is shrunk only by the bars that exist, matching PlaceScrollBars.
  if (vertical_bar_ != nullptr) r.right -= GetScrollBarHeight();
  if (horizontal_bar_ != nullptr) r.bottom -= GetScrollBarHeight();
  return r;
}

void TTeControl::DoHScroll(TTeScrollCode code, int& position) {
  // The position goes in the high word as a WORD, so only its low 16 bits reach the handler.
  Perform(WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
}

void TTeControl::DoVScroll(TTeScrollCode code, int& position) {
  Perform(WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
}

TTeScrollBar* TTeControl::ScrollBar(int bar) const {
  return bar == kHorizontal ? horizontal_bar_ : vertical_bar_;
}

int TTeControl::GetScrollPos(int bar) const {
  const TTeScrollBar* b = ScrollBar(bar);
  // A missing bar reads as position 0.
  return b != nullptr ? b->Position() : 0;
}

void TTeControl::SetScrollPos(int bar, int position) {
  if (TTeScrollBar* b = ScrollBar(bar)) b->SetPosition(position);
}

void TTeControl::GetScrollRange(int bar, int& min, int& max) const {
  const TTeScrollBar* b = ScrollBar(bar);
  min = b != nullptr ? b->Min() : 0;
  max = b != nullptr ? b->Max() : 0;
}

void TTeControl::SetScrollRange(int bar, int min, int max) {
  TTeScrollBar* b = ScrollBar(bar);
  if (b == nullptr) return;
  // Max first when the range moves up, so Min never passes it.
  if (min > b->Max()) {
    // Example: moving from 0..10 to 20..30 sets Max to 30, then Min to 20.
    b->SetMax(max);
    b->SetMin(min);
  } else {
    b->SetMin(min);
    b->SetMax(max);
  }
}

bool TTeControl::GetScrollInfo(int bar, SCROLLINFO& info) const {
  const TTeScrollBar* b = ScrollBar(bar);
  if (b == nullptr) return false;
  if (info.fMask & SIF_RANGE) {
    info.nMin = b->Min();
    info.nMax = b->Max();
  }
  if (info.fMask & SIF_PAGE) info.nPage = static_cast<UINT>(b->PageSize());
  if (info.fMask & SIF_POS) info.nPos = b->Position();
  // The track position reports the bar's current position.
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = b->Position();
  return true;
}

void TTeControl::SetScrollInfo(int bar, const SCROLLINFO& info) {
  TTeScrollBar* b = ScrollBar(bar);
  if (b == nullptr) return;
  // The range goes through SetScrollRange so that its Min/Max ordering applies.
  if (info.fMask & SIF_RANGE) SetScrollRange(bar, info.nMin, info.nMax);
  if (info.fMask & SIF_PAGE) b->SetPageSize(static_cast<int>(info.nPage));
  if (info.fMask & SIF_POS) b->SetPosition(info.nPos);
}

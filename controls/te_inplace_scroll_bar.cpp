#include "controls/te_inplace_scroll_bar.h"

#include "controls/te_sub_scroll_bar.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/win_rect.h"

// WM_MOUSEWHEEL: nothing of it is read here; it goes on as it came.
struct TWMMouseWheel : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  static constexpr bool Accepts(UINT msg) { return msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL; }
};

TTeInplaceScrollBar::TTeInplaceScrollBar(TComponent* owner, const TScrollBarFactory& factory)
    : TCustomControl(owner) {
  SetAnchors(0);
  bar_ = factory ? factory(this) : new TTeScrollBar(this);
  bar_->SetBorderWidth(0);
  bar_->SetPerformance(kspDoubleBuffer);
  bar_->SetOrientation(ksoVertical);
  bar_->SetParent(this);
  bar_->SetBounds(0, 0, Width(), Height());
  bar_->SetVisible(true);
  bar_->OnScroll = [this](TObject* sender, TTeScrollCode code, int& position) { DoScroll(sender, code, position); };
}

void TTeInplaceScrollBar::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.WinClassName = L"TkTeInplaceScrollBar";
  params.Style &= ~static_cast<DWORD>(WS_TABSTOP);
}

void TTeInplaceScrollBar::SetBounds(int left, int top, int width, int height) {
  if (updating_) TCustomControl::SetBounds(left, top, width, height);
}

bool TTeInplaceScrollBar::Serving() const {
  return control_ != nullptr && control_->HandleAllocated() &&
         !control_->ComponentState().Contains(csDestroying) && HandleAllocated() && !dead_;
}

void TTeInplaceScrollBar::ScrollBarWndProc(TMessage& message) {
  if (!Serving()) return;
  switch (message.Msg) {
    case WM_DESTROY:
      // The served control's window goes: nothing is left to cover until
      // it has a new one, which paints and so shows the bar again.
      Show(false);
      break;
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSCROLLBAR:
      ScrollBarUpdate();
      break;
    default: break;
  }
}

void TTeInplaceScrollBar::ScrollBarUpdate() {
  if (!Serving()) return;
  const HWND served = control_->WindowHandle();
  const bool vertical = Orientation() == ksoVertical;
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  // Without the system's answer the system bar counts as invisible: it
  // stays, and no skinned bar covers it.
  if (!GetScrollBarInfo(served, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info) ||
      (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) != 0 || !control_->Visible()) {
    Show(false);
    return;
  }
  RECT r = info.rcScrollBar;
  if (const HWND parent = GetParent(WindowHandle()); parent != nullptr)
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  const RECT now = ToRECT(BoundsRect());
  const bool moved = !EqualRect(&now, &r);
  if (moved) {
    updating_ = true;
    SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    updating_ = false;
  }
  const bool shown = !Visible();
  Show(true);
  // Above the served control, whose own bar would otherwise show through.
  if (moved || shown) SetWindowPos(WindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  if (!GetScrollInfo(served, vertical ? SB_VERT : SB_HORZ, &si)) return;
  bar_->SetEnabled(control_->Enabled());
  bar_->SetMin(si.nMin);
  bar_->SetMax(si.nMax);
  bar_->SetPageSize(static_cast<int>(si.nPage));
  // Each change repaints the bar; a paint of the served control that
  // changed nothing leaves it alone. While the user holds the slider the
  // slider is where the mouse puts it: a system bar does not take the
  // position of a drag before the drag ends.
  if (follow_position_ && !bar_->Model().GetSliderPressed()) bar_->SetPosition(si.nPos);
}

void TTeInplaceScrollBar::Show(bool show) {
  if (show != Visible()) SetVisible(show);
}

void TTeInplaceScrollBar::DoScroll(TObject*, TTeScrollCode code, int& position) {
  if (!Serving()) return;
  const UINT msg = Orientation() == ksoVertical ? WM_VSCROLL : WM_HSCROLL;
  if (code == kscLineUp || code == kscLineDown) {
    SendMessageW(control_->WindowHandle(), msg, static_cast<WPARAM>(code), 0);
    return;
  }
  // The served control answers with a repaint that would copy its
  // position back while the user still moves the slider.
  follow_position_ = false;
  SendMessageW(control_->WindowHandle(), msg, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
  follow_position_ = true;
}

const MessageTable& TTeInplaceScrollBar::Messages() {
  static const MessageTable table = MessageTable::Of<TTeInplaceScrollBar, TCustomControl>(
      On<WM_ERASEBKGND, &TTeInplaceScrollBar::WMEraseBkgnd>(), On<WM_SIZE, &TTeInplaceScrollBar::WMSize>(),
      On<WM_DESTROY, &TTeInplaceScrollBar::WMDestroy>(), On<WM_MOUSEWHEEL, &TTeInplaceScrollBar::WMMouseWheel>(),
      On<WM_MOUSEHWHEEL, &TTeInplaceScrollBar::WMMouseWheel>());
  return table;
}

// The bar covers all of the window.
void TTeInplaceScrollBar::WMEraseBkgnd(TWMEraseBkgnd& m) { m.SetErased(true); }

void TTeInplaceScrollBar::WMSize(TWMSize& m) {
  DefaultHandler(m.Message);
  bar_->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TTeInplaceScrollBar::WindowCreated() {
  TCustomControl::WindowCreated();
  dead_ = false;
}

void TTeInplaceScrollBar::WMDestroy(TWMNoParams& m) {
  dead_ = true;
  DefaultHandler(m.Message);
}

// The wheel over the skinned bar scrolls what it serves, as over the
// system's bar.
void TTeInplaceScrollBar::WMMouseWheel(TWMMouseWheel& m) {
  if (Serving()) {
    m.SetResult(SendMessageW(control_->WindowHandle(), m.Msg(), m.Message.WParam, m.Message.LParam));
    return;
  }
  DefaultHandler(m.Message);
}

const TClassInfo& TTeInplaceScrollBar::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeInplaceScrollBar, TCustomControl>("TTeInplaceScrollBar");
  return info;
}

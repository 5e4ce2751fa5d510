// The skinned form's handlers of its window's messages. Those of the
// before-pass that call MessageHandled keep the message from the form's
// own window procedure; the after-pass runs once the form has seen one.
#include <algorithm>

#include "controls/dc_scopes.h"
#include "controls/form_window_manager.h"
#include "controls/te_form.h"
#include "controls/window_messages.h"
#include "toolkit/win/form.h"
#include "toolkit/win/win_rect.h"

const MessageTable& TTeDefaultForm::Messages() {
  static const MessageTable table = MessageTable::Of<TTeDefaultForm, TTeHook>(
      On<WM_NCCALCSIZE, &TTeDefaultForm::WMNCCalcSize>(), On<WM_NCPAINT, &TTeDefaultForm::WMNCPaint>(),
      On<WM_NCACTIVATE, &TTeDefaultForm::WMNCActivate>(), On<WM_NCHITTEST, &TTeDefaultForm::WMNCHitTest>(),
      On<WM_NCLBUTTONDOWN, &TTeDefaultForm::WMNCButtonDown>(),
      On<WM_NCRBUTTONDOWN, &TTeDefaultForm::WMNCButtonDown>(),
      On<WM_NCLBUTTONUP, &TTeDefaultForm::WMNCButtonUp>(), On<WM_NCRBUTTONUP, &TTeDefaultForm::WMNCButtonUp>(),
      On<WM_NCLBUTTONDBLCLK, &TTeDefaultForm::WMNCButtonDblClk>(),
      On<WM_NCMOUSEMOVE, &TTeDefaultForm::WMNCMouseMove>(), On<WM_MOUSEMOVE, &TTeDefaultForm::WMMouseMove>(),
      On<WM_LBUTTONUP, &TTeDefaultForm::WMLButtonUp>(), On<WM_CAPTURECHANGED, &TTeDefaultForm::WMCaptureChanged>(),
      On<WM_ACTIVATE, &TTeDefaultForm::WMActivate>(), On<WM_ENTERMENULOOP, &TTeDefaultForm::WMEnterMenuLoop>(),
      On<WM_PAINT, &TTeDefaultForm::WMPaint>(), On<WM_ERASEBKGND, &TTeDefaultForm::WMEraseBkgnd>(),
      On<WM_SETTEXT, &TTeDefaultForm::WMSetText>(),
      On<WM_WINDOWPOSCHANGING, &TTeDefaultForm::WMWindowPosChanging>(),
      On<WM_THEMECHANGED, &TTeDefaultForm::WMThemeChanged>(),
      On<WM_UPDATENONCLIENTAREA, &TTeDefaultForm::WMUpdateNonClientArea>(),
      On<WM_TIMER, &TTeDefaultForm::WMTimer>(), On<CM_PAINTTOBITMAP, &TTeDefaultForm::CMPaintToBitmap>(),
      On<WM_SYSCOMMAND, &TTeDefaultForm::WMSysCommand>(), On<WM_STARTACTION, &TTeDefaultForm::WMStartAction>(),
      On<WM_MAXIMIZEWINDOW, &TTeDefaultForm::WMStartAction>(),
      On<WM_GETMINMAXINFO, &TTeDefaultForm::WMGetMinMaxInfo>());
  return table;
}

// What the form does once its own window procedure has seen a message.
const TTeDefaultForm::AfterTable& TTeDefaultForm::AfterMessages() {
  static const AfterTable table{{WM_SETTEXT, &TTeDefaultForm::AfterTextOrIcon},
                                {WM_SETICON, &TTeDefaultForm::AfterTextOrIcon},
                                {WM_SYSCOMMAND, &TTeDefaultForm::AfterSysCommand}};
  return table;
}

void TTeDefaultForm::DoAfterMessage(TMessage& message, bool& handled) {
  TTeHook::DoAfterMessage(message, handled);
  for (const AfterEntry& entry : AfterMessages())
    if (entry.Msg == message.Msg) (this->*entry.Handler)(message);
}

void TTeDefaultForm::AfterTextOrIcon(TMessage& message) {
  if (message.Msg == WM_SETICON) GetIcon();
  if (message.Msg == WM_SETTEXT && caption_removed_) {
    caption_removed_ = false;
    SetWindowLongPtrW(GetHandle(), GWL_STYLE, GetWindowLongPtrW(GetHandle(), GWL_STYLE) | WS_CAPTION);
  }
  UpdateNonClientArea();
}

void TTeDefaultForm::AfterSysCommand(TMessage& message) {
  if ((message.WParam & 0xFFF0u) == SC_CONTEXTHELP) UpdateNonClientArea();
  // The system has shown the window again; the form puts it where its
  // state says.
  if ((message.WParam & 0xFFF0u) == SC_RESTORE) window_manager_->SystemRestored();
}

void TTeDefaultForm::WMNCCalcSize(TWMNCCalcSize& m) {
  MessageHandled();
  m.SetResult(0);
  if (!m.CalcValidRects) return;
  RECT& r = *m.Rect;
  // Before any size was accepted the frame is measured at the proposed one.
  if (width_ <= 0 || height_ <= 0) {
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
  }
  const RECT client = ClientBounds();
  r.left += client.left;
  r.top += client.top;
  r.right -= width_ - client.right;
  r.bottom -= height_ - client.bottom;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  m.Params->rgrc[1] = r;
}

void TTeDefaultForm::WMNCPaint(TWMNCPaint& m) {
  MessageHandled();
  UpdateNonClientArea();
  m.SetResult(0);
}

void TTeDefaultForm::WMNCActivate(TWMNCActivate& m) {
  MessageHandled();
  active_look_ = m.Active;
  window_manager_->FirstActivation();
  UpdateNonClientArea();
  const bool owned = GetWindowLongPtrW(GetHandle(), GWLP_HWNDPARENT) != 0;
  m.SetAllowed(!m.Active || !owned);
}

void TTeDefaultForm::WMNCHitTest(TWMNCHitTest& m) {
  MessageHandled();
  const POINT p = ToWindow(m.Pos);
  int code = SystemHitTest(GetHitTest(p.x, p.y),
                           {.Moveable = dragging_.Moveable,
                            .Sizeable = dragging_.Sizeable,
                            .Maximized = window_state_ == kwsMaximized});
  if (disabled_nc_area_ && code == HTCLIENT && !WindowlessControlAt(p)) code = HTCAPTION;
  m.SetHitTest(code);
}

bool TTeDefaultForm::WindowlessControlAt(POINT window) const {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  if (form == nullptr) return false;
  const RECT client = const_cast<TTeDefaultForm*>(this)->ClientBounds();
  const POINT p{window.x - client.left, window.y - client.top};
  for (const TControl* child : form->Controls()) {
    if (dynamic_cast<const TWinControl*>(child) != nullptr || !child->Visible()) continue;
    const RECT r = ToRECT(child->BoundsRect());
    if (PtInRect(&r, p)) return true;
  }
  return false;
}

void TTeDefaultForm::WMNCButtonDown(TWMNCMouse& m) {
  const POINT p = ToWindow(m.Pos);
  const bool left = m.Msg() == WM_NCLBUTTONDOWN;
  MessageHandled();
  if (!active_look_) SetFocus(GetHandle());
  NCMouseDown(left, false, p.x, p.y);
  m.SetResult(0);
}

void TTeDefaultForm::WMNCButtonUp(TWMNCMouse& m) {
  MessageHandled();
  const POINT p = ToWindow(m.Pos);
  NCMouseUp(m.Msg() == WM_NCLBUTTONUP, false, p.x, p.y);
  m.SetResult(0);
}

void TTeDefaultForm::WMNCButtonDblClk(TWMNCMouse& m) {
  MessageHandled();
  const POINT p = ToWindow(m.Pos);
  NCMouseDown(true, true, p.x, p.y);
  NCMouseUp(true, true, p.x, p.y);
  m.SetResult(1);
}

void TTeDefaultForm::WMNCMouseMove(TWMNCMouse& m) {
  MessageHandled();
  const POINT p = ToWindow(m.Pos);
  NCMouseMove(p.x, p.y);
  m.SetResult(0);
}

POINT TTeDefaultForm::ClientToWindow(POINT client) const {
  POINT screen = client;
  ClientToScreen(GetHandle(), &screen);
  return ToWindow(screen);
}

void TTeDefaultForm::WMMouseMove(TWMMouse& m) {
  if (left_press_) {
    const POINT p = ClientToWindow(m.Pos);
    NCMouseMove(p.x, p.y);
  } else if (hot_ != kwhtClient) {
    SetHot(kwhtClient);
  }
}

void TTeDefaultForm::WMLButtonUp(TWMMouse& m) {
  if (!left_press_) return;
  MessageHandled();
  const POINT p = ClientToWindow(m.Pos);
  NCMouseUp(true, false, p.x, p.y);
}

// Capture taken away in the middle of a press (another window, a menu):
// the press is over, nothing is done.
void TTeDefaultForm::WMCaptureChanged(TWMCaptureChanged& m) {
  if (!left_press_ || m.NewCapture == GetHandle()) return;
  window_manager_->DragCancelled();
  left_press_ = false;
  pressed_ = kwhtClient;
  UpdateNonClientArea();
}

void TTeDefaultForm::WMActivate(TWMActivate& m) {
  if (m.Active == WA_INACTIVE && m.Minimized) window_manager_->SystemMinimized();
  UpdateNonClientArea();
}

void TTeDefaultForm::WMEnterMenuLoop(TWMMenuLoop&) {
  MessageHandled();
  UpdateNonClientArea();
}

void TTeDefaultForm::WMPaint(TWMPaint&) {
  // The form paints itself and its windowless controls as ever.
  if (!shown_) {
    shown_ = true;
    OnFormShown(this);
  }
}

void TTeDefaultForm::WMEraseBkgnd(TWMEraseBkgnd& m) {
  MessageHandled();
  m.SetErased(true);
  if (!drawing_enabled_) return;
  HDC dc = m.DC;
  const bool ownDC = dc == nullptr;
  if (ownDC) dc = GetDC(GetHandle());
  if (dc == nullptr) return;
  if (disabled_nc_area_ && !background_clip_) {
    const TBorrowedCanvas borrowed(window_canvas_, dc);
    PaintNonClientArea(window_canvas_);
  } else {
    PaintBackground(dc, background_clip_ ? &background_rect_ : nullptr);
  }
  if (ownDC) ReleaseDC(GetHandle(), dc);
}

// The system paints its own caption when the text changes: without the
// caption style for the length of the change it has none to paint, and
// the skinned frame shows the new text right after.
void TTeDefaultForm::WMSetText(TWMSetText& m) {
  window_text_ = m.Text != nullptr ? std::wstring(m.Text) : std::wstring();
  const LONG_PTR style = GetWindowLongPtrW(GetHandle(), GWL_STYLE);
  if ((style & WS_CAPTION) != WS_CAPTION) return;
  caption_removed_ = true;
  SetWindowLongPtrW(GetHandle(), GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION));
}

void TTeDefaultForm::WMWindowPosChanging(TWMWindowPos& m) {
  WINDOWPOS& wp = *m.WindowPos;
  if ((wp.flags & SWP_NOSIZE) && (wp.flags & SWP_NOMOVE)) return;
  bool accepted = false;
  if (!(wp.flags & SWP_NOSIZE)) {
    const THeldSurroundings held(*this);
    const TWindowSize most = GetMaxTrackSize();
    if (most.Width > 0) wp.cx = std::min(wp.cx, most.Width);
    if (most.Height > 0) wp.cy = std::min(wp.cy, most.Height);
    if (window_state_ != kwsRollup && window_state_ != kwsMinimized) {
      const TWindowSize least = GetMinTrackSize();
      wp.cx = std::max(wp.cx, least.Width);
      wp.cy = std::max(wp.cy, least.Height);
    }
    // A size that comes with a frame change is the frame's size too.
    if (wp.cx != width_ || wp.cy != height_) {
      width_ = wp.cx;
      height_ = wp.cy;
      accepted = true;
    }
  }
  if (wp.flags & SWP_FRAMECHANGED) UpdateNonClientArea();
  if (accepted) ChangeSize();
}

void TTeDefaultForm::WMThemeChanged(TWMNoParams& m) {
  MessageHandled();
  ReadFallbackMetrics();
  ForgetImages();
  m.SetResult(0);
}

void TTeDefaultForm::WMUpdateNonClientArea(TWMUpdateNonClientArea& m) {
  MessageHandled();
  if (m.Code == 13)
    SetWindowLongPtrW(GetHandle(), GWL_STYLE, GetWindowLongPtrW(GetHandle(), GWL_STYLE) | WS_CAPTION);
  UpdateNonClientArea();
}

void TTeDefaultForm::WMTimer(TWMTimer& m) {
  if (m.TimerID != kHotTimer) return;
  MessageHandled();
  if (!IsCaptionButtonHit(hot_) || Loading()) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  const POINT p = ToWindow(cursor);
  SetHot(GetHitTest(p.x, p.y));
}

void TTeDefaultForm::CMPaintToBitmap(TCMPaintToBitmap& m) {
  MessageHandled();
  m.SetResult(0);
  if (m.DC == nullptr) return;
  PaintWindowInto(m.DC, m.Offset);
  m.SetResult(1);
}

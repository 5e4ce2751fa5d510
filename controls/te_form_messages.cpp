// The skinned form's handlers of its window's messages. Those of the
// before phase that return true keep the message from the form's own
// window procedure; the after phase runs once the form has seen one.
#include <algorithm>

#include "controls/form_window_manager.h"
#include "controls/te_form.h"
#include "controls/window_messages.h"
#include "toolkit/win/canvas.h"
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
      On<CM_PAINTTOBITMAP, &TTeDefaultForm::CMPaintToBitmap>(),
      On<WM_SYSCOMMAND, &TTeDefaultForm::WMSysCommand>(), On<WM_STARTACTION, &TTeDefaultForm::WMStartAction>(),
      On<WM_MAXIMIZEWINDOW, &TTeDefaultForm::WMMaximizeWindow>(),
      On<WM_GETMINMAXINFO, &TTeDefaultForm::WMGetMinMaxInfo>(), On<WM_CLOSE, &TTeDefaultForm::WMClose>(),
      // Once the form's own window procedure has seen the message:
      After<WM_SETTEXT, &TTeDefaultForm::TextSet>(), After<WM_SETICON, &TTeDefaultForm::IconSet>(),
      After<WM_SYSCOMMAND, &TTeDefaultForm::SysCommandDone>());
  return table;
}

// The caption text or the icon changed: the skinned frame shows the new
// one. A text change had the caption style taken away (WMSetText).
void TTeDefaultForm::TextSet(TWMSetText&) {
  if (caption_removed_) {
    caption_removed_ = false;
    SetWindowLongPtrW(GetHandle(), GWL_STYLE, GetWindowLongPtrW(GetHandle(), GWL_STYLE) | WS_CAPTION);
  }
  FrameChanged(TFrameChange::Look);
}

void TTeDefaultForm::IconSet(TWMSetIcon&) {
  GetIcon();
  FrameChanged(TFrameChange::Look);
}

void TTeDefaultForm::SysCommandDone(TWMSysCommand& m) {
  if (m.CmdType == SC_CONTEXTHELP) FrameChanged(TFrameChange::Look);
  // The system has shown the window again; the form puts it where its
  // state says.
  if (m.CmdType == SC_RESTORE) window_manager_->SystemRestored();
}

bool TTeDefaultForm::WMNCCalcSize(TWMNCCalcSize& m) {
  m.SetResult(0);
  if (!m.CalcValidRects) return true;
  RECT& r = *m.Rect;
  // Before any size was accepted the frame is measured at the proposed one.
  if (width_ <= 0 || height_ <= 0) {
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
  }
  const RECT client = picture_.ClientBounds(width_, height_);
  r.left += client.left;
  r.top += client.top;
  r.right -= width_ - client.right;
  r.bottom -= height_ - client.bottom;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  m.Params->rgrc[1] = r;
  return true;
}

bool TTeDefaultForm::WMNCPaint(TWMNCPaint& m) {
  FrameChanged(TFrameChange::Look);
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMNCActivate(TWMNCActivate& m) {
  active_look_ = m.Active;
  window_manager_->FirstActivation();
  FrameChanged(TFrameChange::Look);
  const bool owned = GetWindowLongPtrW(GetHandle(), GWLP_HWNDPARENT) != 0;
  m.SetAllowed(!m.Active || !owned);
  return true;
}

bool TTeDefaultForm::WMNCHitTest(TWMNCHitTest& m) {
  const POINT p = ToWindow(m.Pos);
  int code = SystemHitTest(GetHitTest(p.x, p.y),
                           {.Moveable = dragging_.Moveable,
                            .Sizeable = dragging_.Sizeable,
                            .Maximized = WindowState() == kwsMaximized});
  if (disabled_nc_area_ && code == HTCLIENT && !WindowlessControlAt(p)) code = HTCAPTION;
  m.SetHitTest(code);
  return true;
}

bool TTeDefaultForm::WindowlessControlAt(POINT window) const {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  if (form == nullptr) return false;
  const RECT client = picture_.ClientBounds(width_, height_);
  const POINT p{window.x - client.left, window.y - client.top};
  for (const TControl* child : form->Controls()) {
    if (dynamic_cast<const TWinControl*>(child) != nullptr || !child->Visible()) continue;
    const RECT r = ToRECT(child->BoundsRect());
    if (PtInRect(&r, p)) return true;
  }
  return false;
}

bool TTeDefaultForm::WMNCButtonDown(TWMNCMouse& m) {
  const POINT p = ToWindow(m.Pos);
  const bool left = m.Msg() == WM_NCLBUTTONDOWN;
  if (!active_look_) SetFocus(GetHandle());
  NCMouseDown(left, false, p.x, p.y);
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMNCButtonUp(TWMNCMouse& m) {
  const POINT p = ToWindow(m.Pos);
  NCMouseUp(m.Msg() == WM_NCLBUTTONUP, false, p.x, p.y);
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMNCButtonDblClk(TWMNCMouse& m) {
  const POINT p = ToWindow(m.Pos);
  NCMouseDown(true, true, p.x, p.y);
  NCMouseUp(true, true, p.x, p.y);
  m.SetResult(1);
  return true;
}

bool TTeDefaultForm::WMNCMouseMove(TWMNCMouse& m) {
  const POINT p = ToWindow(m.Pos);
  NCMouseMove(p.x, p.y);
  m.SetResult(0);
  return true;
}

POINT TTeDefaultForm::ClientToWindow(POINT client) const {
  POINT screen = client;
  ClientToScreen(GetHandle(), &screen);
  return ToWindow(screen);
}

void TTeDefaultForm::WMMouseMove(TWMMouse& m) {
  if (caption_buttons_.LeftPress()) {
    const POINT p = ClientToWindow(m.Pos);
    NCMouseMove(p.x, p.y);
  } else {
    caption_buttons_.SetHot(kwhtClient);
  }
}

bool TTeDefaultForm::WMLButtonUp(TWMMouse& m) {
  if (!caption_buttons_.LeftPress()) return false;
  const POINT p = ClientToWindow(m.Pos);
  NCMouseUp(true, false, p.x, p.y);
  return true;
}

// Capture taken away in the middle of a press (another window, a menu):
// the press is over, nothing is done.
void TTeDefaultForm::WMCaptureChanged(TWMCaptureChanged& m) {
  if (!caption_buttons_.LeftPress() || m.NewCapture == GetHandle()) return;
  window_manager_->DragCancelled();
  caption_buttons_.EndPress();
  FrameChanged(TFrameChange::Look);
}

void TTeDefaultForm::WMActivate(TWMActivate& m) {
  if (m.Active == WA_INACTIVE && m.Minimized) window_manager_->SystemMinimized();
  FrameChanged(TFrameChange::Look);
}

bool TTeDefaultForm::WMEnterMenuLoop(TWMMenuLoop&) {
  FrameChanged(TFrameChange::Look);
  return true;
}

void TTeDefaultForm::WMPaint(TWMPaint&) {
  // The form paints itself and its windowless controls as ever.
  if (!shown_) {
    shown_ = true;
    OnFormShown(this);
  }
}

bool TTeDefaultForm::WMEraseBkgnd(TWMEraseBkgnd& m) {
  m.SetErased(true);
  if (!drawing_enabled_) return true;
  HDC dc = m.DC;
  const bool ownDC = dc == nullptr;
  if (ownDC) dc = GetDC(GetHandle());
  if (dc == nullptr) return true;
  if (disabled_nc_area_ && !background_clip_) {
    const tk::BorrowedCanvas borrowed(window_canvas_, dc);
    PaintNonClientArea(window_canvas_);
  } else {
    PaintBackground(dc, background_clip_ ? &background_rect_ : nullptr);
  }
  if (ownDC) ReleaseDC(GetHandle(), dc);
  return true;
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
    if (WindowState() != kwsRollup && WindowState() != kwsMinimized) {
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
  if (wp.flags & SWP_FRAMECHANGED) FrameChanged(TFrameChange::Look);
  if (accepted) ChangeSize();
}

bool TTeDefaultForm::WMThemeChanged(TWMNoParams& m) {
  ReadFallbackMetrics();
  ForgetImages();
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMUpdateNonClientArea(TWMUpdateNonClientArea& m) {
  if (m.RestoreCaptionStyle)
    SetWindowLongPtrW(GetHandle(), GWL_STYLE, GetWindowLongPtrW(GetHandle(), GWL_STYLE) | WS_CAPTION);
  FrameChanged(TFrameChange::Look);
  return true;
}

bool TTeDefaultForm::CMPaintToBitmap(TCMPaintToBitmap& m) {
  m.SetResult(0);
  if (m.DC == nullptr) return true;
  PaintWindowInto(m.DC, m.Offset);
  m.SetResult(1);
  return true;
}

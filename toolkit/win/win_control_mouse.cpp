// The mouse in a windowed control: messages over a windowless child go to
// that child (or to the child holding the mouse), and the control and its
// windowless children hear when the mouse comes onto them and leaves.
#include "toolkit/win/control.h"

namespace {

bool IsClientMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK; }

// A double click on a control that takes none is a second press.
UINT AsPress(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDBLCLK:
      return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK:
      return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK:
      return WM_MBUTTONDOWN;
    default:
      return msg;
  }
}

}  // namespace

void TWinControl::Dispatch(TMessage& message) {
  if (IsClientMouseMessage(message.Msg)) {
    TrackMouse(tk::PointFromLParam(message.LParam));
    if (RouteMouse(message)) return;
  } else if (message.Msg == WM_MOUSELEAVE) {
    SetMouseControl(nullptr);
    SetMouseInside(false);
  } else if (message.Msg == WM_CAPTURECHANGED && capture_control_ != nullptr &&
             reinterpret_cast<HWND>(message.LParam) != window_.get()) {
    // Someone else took the mouse from the windowless child that held it.
    TControl* lost = capture_control_;
    capture_control_ = nullptr;
    lost->Perform(WM_CANCELMODE);
  }
  TControl::Dispatch(message);
}

bool TWinControl::RouteMouse(TMessage& message) {
  const POINT pos = tk::PointFromLParam(message.LParam);
  TControl* target = capture_control_ != nullptr ? capture_control_ : ControlAtPos(pos);
  if (target == nullptr) return false;
  TMessage routed = message;
  if (!target->ControlStyle().Contains(csDoubleClicks)) routed.Msg = AsPress(message.Msg);
  routed.LParam = MAKELPARAM(static_cast<WORD>(pos.x - target->Left()), static_cast<WORD>(pos.y - target->Top()));
  target->Dispatch(routed);
  message.Result = routed.Result;
  // The release let the mouse go: the pointer may rest on another child.
  // (The target may be gone by now: a click can free it.)
  const bool release = message.Msg == WM_LBUTTONUP || message.Msg == WM_RBUTTONUP || message.Msg == WM_MBUTTONUP;
  if (release && capture_control_ == nullptr) TrackMouse(pos);
  return true;
}

TControl* TWinControl::ControlAtPos(POINT pos) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* child = *it;
    if (dynamic_cast<TWinControl*>(child) != nullptr || !child->Visible() || !child->Enabled()) continue;
    const POINT local{pos.x - child->Left(), pos.y - child->Top()};
    if (local.x < 0 || local.y < 0 || local.x >= child->Width() || local.y >= child->Height()) continue;
    if (child->HitTest(local)) return child;
  }
  return nullptr;
}

void TWinControl::TrackMouse(POINT pos) {
  bool over = true;
  if (capture_control_ != nullptr || GetCapture() == window_.get()) {
    // Held mouse messages come from anywhere: is the pointer really on us?
    RECT client{};
    GetClientRect(window_.get(), &client);
    over = PtInRect(&client, pos) &&
           ChildWindowFromPointEx(window_.get(), pos, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == window_.get();
  }
  SetMouseInside(over);
  TControl* under = over ? ControlAtPos(pos) : nullptr;
  // While a windowless child holds the mouse the others stay cold.
  if (capture_control_ != nullptr && under != capture_control_) under = nullptr;
  SetMouseControl(under);
}

void TWinControl::SetMouseInside(bool inside) {
  if (inside == mouse_inside_) return;
  mouse_inside_ = inside;
  if (inside) {
    // WM_MOUSELEAVE tells us when the pointer goes.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_.get(), 0};
    TrackMouseEvent(&track);
  }
  Perform(inside ? CM_MOUSEENTER : CM_MOUSELEAVE);
}

void TWinControl::SetMouseControl(TControl* control) {
  if (control == mouse_control_) return;
  TControl* left = mouse_control_;
  mouse_control_ = control;
  if (left != nullptr) left->Perform(CM_MOUSELEAVE);
  if (control != nullptr) control->Perform(CM_MOUSEENTER);
}

void TWinControl::CaptureFor(TControl* child, bool capture) {
  if (capture) {
    capture_control_ = child;
    if (window_.valid()) SetCapture(window_.get());
    return;
  }
  if (capture_control_ != child) return;
  capture_control_ = nullptr;
  if (window_.valid() && GetCapture() == window_.get()) ReleaseCapture();
}

void TWinControl::SetMouseCapture(bool capture) {
  if (!window_.valid()) return;
  if (capture) {
    SetCapture(window_.get());
  } else if (GetCapture() == window_.get()) {
    ReleaseCapture();
  }
}

bool TWinControl::MouseCapture() const { return window_.valid() && GetCapture() == window_.get(); }

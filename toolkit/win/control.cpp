/*
 * Implements TControl: bounds, visibility, caption, colour and a font that follows the parent's
 * until set directly. Messages go through the class's handler table and fall back to
 * DefaultHandler; Perform wraps one in a TMessage. The mouse handlers do the toolkit's part,
 * capture and turning a left press and release on the control into Click, before the MouseDown,
 * MouseUp and MouseMove hooks run; capture of a windowless control goes through its parent.
 */
#include "toolkit/win/control.h"

#include <algorithm>

#include "toolkit/win/canvas.h"
#include "toolkit/win/gdi_objects.h"

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  font_->OnChange = [this](TObject*) {
    // A font set explicitly (also by the form reader) stops following the parent.
    if (!adopting_parent_font_) parent_font_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Leaves the old parent's child list before joining the new one.
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    parent_->InsertControl(this);
    if (parent_font_) AdoptParentFont();
  }
}

void TControl::AdoptParentFont() {
  // The flag makes the OnChange that Assign raises keep parent_font_ set.
  adopting_parent_font_ = true;
  font_->Assign(parent_->Font());
  adopting_parent_font_ = false;
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Invalidates twice, once for the old area and once for the new, so both are repainted.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

// Records the reported place without invalidating, since the window is already there.
void TControl::UpdateBoundsRect(const RECT& r) {
  left_ = r.left;
  top_ = r.top;
  width_ = r.right - r.left;
  height_ = r.bottom - r.top;
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // A hidden control must not keep the mouse.
  if (!v && MouseCapture()) SetMouseCapture(false);
  // Calls InvalidateRect itself because Invalidate returns for a hidden control, and the area it
  // leaves must still be repainted.
  if (parent_ && parent_->HandleAllocated()) {
    RECT r = BoundsRect();
    InvalidateRect(parent_->Handle(), &r, TRUE);
  }
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  EnabledChanged();
  Perform(CM_ENABLEDCHANGED);
  Invalidate();
}

void TControl::SetCaption(const std::wstring& text) {
  if (text == caption_) return;
  caption_ = text;
  TextChanged();
  Perform(CM_TEXTCHANGED);
  Invalidate();
}

void TControl::SetParentFont(bool v) {
  parent_font_ = v;
  if (v && parent_) AdoptParentFont();
}

void TControl::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  ColorChanged();
}

void TControl::FontChanged() { Invalidate(); }

void TControl::Invalidate() {
  // Invalidates the control's rectangle on the parent window; nothing happens before the parent
  // has a window or while hidden.
  if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
  RECT r = BoundsRect();
  InvalidateRect(parent_->Handle(), &r, TRUE);
}

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
  // Result starts at 0, which is what Perform returns when no handler sets it.
  TMessage message{msg, wparam, lparam, 0};
  Dispatch(message);
  return message.Result;
}

void TControl::Dispatch(TMessage& message) {
  // Unhandled messages go to DefaultHandler, which a window control overrides.
  if (!MessageHandlers().Dispatch(*this, message)) DefaultHandler(message);
}

// The base result is 0 for any message no handler took.
void TControl::DefaultHandler(TMessage& message) { message.Result = 0; }

void TControl::Click() {
  if (OnClick) OnClick(this);
}

const MessageTable& TControl::Messages() {
  using C = TControl;
  static const MessageTable table = MessageTable::Of<C>(
      On<WM_LBUTTONDOWN, &C::WMButtonDown>(), On<WM_LBUTTONDBLCLK, &C::WMButtonDown>(),
      On<WM_RBUTTONDOWN, &C::WMButtonDown>(), On<WM_RBUTTONDBLCLK, &C::WMButtonDown>(),
      On<WM_MBUTTONDOWN, &C::WMButtonDown>(), On<WM_MBUTTONDBLCLK, &C::WMButtonDown>(),
      On<WM_LBUTTONUP, &C::WMButtonUp>(), On<WM_RBUTTONUP, &C::WMButtonUp>(), On<WM_MBUTTONUP, &C::WMButtonUp>(),
      On<WM_MOUSEMOVE, &C::WMMouseMove>(), On<WM_CANCELMODE, &C::WMCancelMode>());
  return table;
}

namespace {

// Every message not of the right or middle button, left button ones included, counts as the left
// button.
TMouseButton ButtonOf(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TShiftState ShiftOf(const TWMMouse& m) {
  TShiftState shift;
  if (m.Keys & MK_SHIFT) shift.Include(ssShift);
  if (m.Keys & MK_CONTROL) shift.Include(ssCtrl);
  // Mouse messages carry no Alt flag, so the key's current state is read; a negative value means
  // down.
  if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
  if (m.Keys & MK_LBUTTON) shift.Include(ssLeft);
  if (m.Keys & MK_RBUTTON) shift.Include(ssRight);
  if (m.Keys & MK_MBUTTON) shift.Include(ssMiddle);
  if (m.Msg() == WM_LBUTTONDBLCLK || m.Msg() == WM_RBUTTONDBLCLK || m.Msg() == WM_MBUTTONDBLCLK)
    shift.Include(ssDouble);
  return shift;
}

}  // namespace

void TControl::WMButtonDown(TWMMouse& message) {
  DefaultHandler(message.Message);
  if (style_.Contains(csCaptureMouse)) SetMouseCapture(true);
  const TMouseButton button = ButtonOf(message.Msg());
  // The second press of a double click makes no second Click.
  if (message.Msg() == WM_LBUTTONDOWN && style_.Contains(csClickEvents)) state_.Include(csClicked);
  MouseDown(button, ShiftOf(message), message.Pos.x, message.Pos.y);
}

void TControl::WMButtonUp(TWMMouse& message) {
  DefaultHandler(message.Message);
  const TMouseButton button = ButtonOf(message.Msg());
  // The mouse stays ours while another button is still down.
  if (style_.Contains(csCaptureMouse) && !(message.Keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
    SetMouseCapture(false);
  if (button == mbLeft && state_.Contains(csClicked)) {
    state_.Exclude(csClicked);
    // Released on the control itself (its right and bottom edges are outside).
    const POINT p = message.Pos;
    // For Width 75, x = 74 clicks and x = 75 does not.
    if (p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height()) Click();
  }
  MouseUp(button, ShiftOf(message), message.Pos.x, message.Pos.y);
}

void TControl::WMMouseMove(TWMMouse& message) {
  DefaultHandler(message.Message);
  MouseMove(ShiftOf(message), message.Pos.x, message.Pos.y);
}

void TControl::WMCancelMode(TWMNoParams& message) {
  // Another window took the mouse: no click comes of the press.
  state_.Exclude(csClicked);
  if (MouseCapture()) SetMouseCapture(false);
  DefaultHandler(message.Message);
}

void TControl::SetMouseCapture(bool capture) {
  // Without a parent there is nothing to capture through, and the call does nothing.
  if (parent_ != nullptr) parent_->CaptureFor(this, capture);
}

// True only while the parent records this control as its capture holder.
bool TControl::MouseCapture() const { return parent_ != nullptr && parent_->capture_control_ == this; }

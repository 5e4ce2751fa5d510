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
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    parent_->InsertControl(this);
    if (parent_font_) AdoptParentFont();
  }
}

void TControl::AdoptParentFont() {
  adopting_parent_font_ = true;
  font_->Assign(parent_->Font());
  adopting_parent_font_ = false;
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::UpdateBoundsRect(const RECT& r) {
  left_ = r.left;
  top_ = r.top;
  width_ = r.right - r.left;
  height_ = r.bottom - r.top;
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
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
  if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
  RECT r = BoundsRect();
  InvalidateRect(parent_->Handle(), &r, TRUE);
}

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
  TMessage message{msg, wparam, lparam, 0};
  Dispatch(message);
  return message.Result;
}

void TControl::Dispatch(TMessage& message) {
  if (!MessageHandlers().Dispatch(*this, message)) DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message) { message.Result = 0; }

void TControl::Paint(TCanvas&) {}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

const MessageTable& TControl::Messages() {
  static const MessageTable table = MessageTable::Of<TControl>();
  return table;
}

/*
 * Each handler updates the model's private flags and returns a TButtonReaction rather than acting
 * on a window; an empty reaction means nothing changed. A press is followed in one of two ways:
 * tracking_ for a left mouse press and spaceDown_ for the space bar. state_ holds the look both of
 * them share. Look reads the flags in a fixed priority. The model learns about focus only through
 * Enter, Exit, Hidden and FocusChanged, so focused_ and activeDefault_ are only as current as
 * those calls.
 */
#include "controls/button_model.h"

#include <cwctype>

bool IsAccel(wchar_t ch, std::wstring_view caption) {
  // The loop stops one character before the end, so a trailing "&" has nothing after it and is
  // ignored. The first single "&" decides the result. For "Save && &Quit", the "&&" at index 5 is
  // skipped and the "&Q" matches 'q' or 'Q'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] == L'&') {
      ++i;  // an ampersand shown as itself
      continue;
    }
    return std::towupper(static_cast<wint_t>(caption[i + 1])) ==
           std::towupper(static_cast<wint_t>(ch));
  }
  return false;
}

TButtonReaction TButtonModel::Press(bool pressed) {
  const TTeInternalButtonState state = pressed ? kibsPressed : kibsNormal;
  // Returning nothing when the state already matches keeps MouseMove from repainting on every move
  // while the pointer stays inside or outside.
  if (state == state_) return {};
  state_ = state;
  return Repaint();
}

TButtonReaction TButtonModel::SetEnabled(bool enabled) {
  if (enabled == enabled_) return {};
  enabled_ = enabled;
  // Disabling clears both ways of pressing, so a later MouseUp or KeyUp finds nothing to click.
  // Enabling brings no press back.
  if (!enabled) {
    tracking_ = false;
    spaceDown_ = false;
    state_ = kibsNormal;
  }
  return Repaint();
}

TButtonReaction TButtonModel::MouseDown(TPoint) {
  if (!enabled_) return {};
  state_ = kibsPressed;
  tracking_ = true;
  return {.TakeFocus = true, .Invalidate = true};
}

TButtonReaction TButtonModel::MouseMove(TPoint p) {
  // Dragged off the button it shows raised, dragged back pressed again.
  if (!tracking_) return {};
  return Press(Inside(p));
}

TButtonReaction TButtonModel::MouseUp(TPoint p) {
  if (!tracking_) return {};
  tracking_ = false;
  state_ = kibsNormal;
  // The click needs the release inside the client size. With the default 75 x 25, a release at
  // (75, 10) is outside, because the right and bottom edges are exclusive.
  return {.Invalidate = true, .Click = Inside(p)};
}

TButtonReaction TButtonModel::CaptureLost() {
  if (!tracking_) return {};
  tracking_ = false;
  // Press(false) asks for a repaint only if the button still looked pressed; a button dragged off
  // is already raised.
  return Press(false);
}

TButtonReaction TButtonModel::MouseEnter() {
  hot_ = true;
  return Repaint();
}

TButtonReaction TButtonModel::MouseLeave() {
  hot_ = false;
  return Repaint();
}

TButtonReaction TButtonModel::KeyDown(int key, bool alt) {
  // Space with Alt held is not taken by the button.
  if (key != kKeySpace || alt || !enabled_) return {};
  spaceDown_ = true;
  state_ = kibsPressed;
  return Repaint();
}

TButtonReaction TButtonModel::KeyUp(int key) {
  // Only a space press that began on this button clicks it: a key-up whose
  // press went elsewhere (before the focus came here) is not a click.
  if (key != kKeySpace || !spaceDown_) return {};
  spaceDown_ = false;
  state_ = kibsNormal;
  return {.Invalidate = true, .Click = true, .Handled = true};
}

TButtonReaction TButtonModel::DialogKey(int key, bool modifiers, bool canFocus) {
  if (modifiers || !canFocus || !enabled_) return {};
  // Enter clicks the focused button, or the default one while no push button has the focus. Escape
  // clicks a Cancel button whether or not it is focused. Neither takes the focus.
  const bool enter = key == kKeyReturn && (activeDefault_ || focused_);
  const bool escape = key == kKeyEscape && Cancel;
  if (!enter && !escape) return {};
  return {.Click = true, .Handled = true};
}

TButtonReaction TButtonModel::DialogChar(wchar_t ch, bool canFocus) {
  if (!canFocus || !enabled_ || !IsAccel(ch, Caption)) return {};
  return {.TakeFocus = true, .Click = true, .Handled = true};
}

TButtonReaction TButtonModel::FocusChanged(bool focusIsButton) {
  // Example: with default_ set, focus moving to another push button turns activeDefault_ off, and
  // moving to an edit box turns it back on. A repaint is asked only on a flip.
  const bool activeDefault = !focusIsButton && default_;
  if (activeDefault == activeDefault_) return {};
  activeDefault_ = activeDefault;
  return Repaint();
}

TButtonReaction TButtonModel::Enter() {
  focused_ = true;
  return Repaint();
}

TButtonReaction TButtonModel::Exit() {
  focused_ = false;
  return Repaint();
}

TButtonReaction TButtonModel::Hidden() {
  // Unlike Exit, a button that was not focused asks for no repaint.
  if (!focused_) return {};
  focused_ = false;
  return Repaint();
}

TButtonLook TButtonModel::Look() const {
  // The checks run in priority order: disabled, then pressed, hot, focused and active default.
  // Only the default look gives the face and the caption different states.
  if (!enabled_) return {kbdsDisabled, kbdsDisabled, ktfButtonTextDisabled};
  if (Pressed()) return {kbdsPressed, kbdsPressed, ktfButtonTextPressed};
  if (hot_) return {kbdsHot, kbdsHot, ktfButtonTextHot};
  if (focused_) return {kbdsFocused, kbdsFocused, ktfButtonTextFocused};
  if (activeDefault_) return {kbdsDefault, kbdsNormal, ktfButtonTextNormal};
  return {kbdsNormal, kbdsNormal, ktfButtonTextNormal};
}

#pragma once
// How a skinned push button behaves, without a window: which face it shows
// (normal, hot, pressed, focused, default, disabled) as mouse, keyboard and
// focus events arrive, and when it is clicked. The control feeds it events
// and does what each returns: take the focus, repaint, click, in that
// order, so the click (which may run a long nested loop) comes last and
// finds the button's state already settled.
#include <string>
#include <string_view>

#include "bitmap/toolkit_bridge.h"
#include "theme/tables_ids.h"
#include "theme/theme_enums.h"

enum TTeInternalButtonState { kibsNormal, kibsPressed };

// What a button event asks the control to do.
struct TButtonReaction {
  bool TakeFocus = false;
  bool Invalidate = false;
  bool Click = false;
  bool Handled = false;  // the key or character is the button's; others don't see it

  friend bool operator==(const TButtonReaction&, const TButtonReaction&) = default;
};

// The draw states and the theme font a button paints with.
struct TButtonLook {
  TteButtonDrawState Face;
  TteButtonDrawState Caption;
  TteThemeFont CaptionFont;

  friend bool operator==(const TButtonLook&, const TButtonLook&) = default;
};

// True when ch is the accelerator of caption: the character after a single
// "&" ("&&" stands for an ampersand), compared regardless of letter case.
bool IsAccel(wchar_t ch, std::wstring_view caption);

class TButtonModel {
 public:
  static constexpr int kKeySpace = 32;
  static constexpr int kKeyReturn = 13;
  static constexpr int kKeyEscape = 27;

  // The button's client size: presses and releases count inside it.
  int Width = 75;
  int Height = 25;
  std::wstring Caption;
  bool Cancel = false;  // Escape clicks it

  bool Enabled() const { return enabled_; }
  // Disabling drops a press under way: a disabled button shows no press and
  // clicks on no release.
  TButtonReaction SetEnabled(bool enabled);
  bool Default() const { return default_; }
  // The control then recomputes ActiveDefault through FocusChanged.
  void SetDefault(bool value) { default_ = value; }

  // The left mouse button, in the button's coordinates.
  TButtonReaction MouseDown(TPoint p);
  TButtonReaction MouseMove(TPoint p);
  TButtonReaction MouseUp(TPoint p);
  // The mouse capture taken away while the button is held (another window
  // grabbed the mouse): the press ends without a click.
  TButtonReaction CaptureLost();
  TButtonReaction MouseEnter();
  TButtonReaction MouseLeave();

  // Keys sent to the focused button.
  TButtonReaction KeyDown(int key, bool alt);
  TButtonReaction KeyUp(int key);
  // A dialog key (Enter, Escape) offered to every button of the form;
  // modifiers: Shift, Ctrl or Alt held. canFocus: the button is visible and
  // could take the focus.
  TButtonReaction DialogKey(int key, bool modifiers, bool canFocus);
  // A character offered as a possible accelerator.
  TButtonReaction DialogChar(wchar_t ch, bool canFocus);
  // The form's focus moved; focusIsButton: to a push button (this or any
  // other). The button acts as default only while no push button has it.
  TButtonReaction FocusChanged(bool focusIsButton);
  TButtonReaction Enter();
  TButtonReaction Exit();
  // The button was hidden: it cannot keep the focus.
  TButtonReaction Hidden();

  TTeInternalButtonState State() const { return state_; }
  bool Pressed() const { return state_ == kibsPressed; }
  bool Tracking() const { return tracking_; }
  bool Hot() const { return hot_; }
  bool Focused() const { return focused_; }
  bool ActiveDefault() const { return activeDefault_; }

  TButtonLook Look() const;

 private:
  bool Inside(TPoint p) const { return p.X >= 0 && p.X < Width && p.Y >= 0 && p.Y < Height; }
  // Sets the press state; asks for a repaint when it changed.
  TButtonReaction Press(bool pressed);
  static TButtonReaction Repaint() { return {.Invalidate = true}; }

  bool enabled_ = true;
  bool default_ = false;
  TTeInternalButtonState state_ = kibsNormal;
  bool tracking_ = false;   // a left press on the button is being followed
  bool spaceDown_ = false;  // the space bar was pressed on the button
  bool hot_ = false;
  bool focused_ = false;
  bool activeDefault_ = false;
};

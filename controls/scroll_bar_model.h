#pragma once
// How a skinned scroll bar behaves, without a window: its range and
// position, which part the mouse is over or presses, dragging the slider,
// the auto-repeat of held arrows and track halves, and the keyboard steps
// the repeat performs. The control that shows the bar feeds it mouse
// events and timer ticks and answers through TScrollBarHost; it draws from
// the geometry and the part states.
#include "controls/keyboard_repeat.h"
#include "controls/scroll_bar_geometry.h"
#include "theme/theme_enums.h"

// Numerically the system's scroll codes SB_LINEUP .. SB_ENDSCROLL.
enum TTeScrollCode {
  kscLineUp, kscLineDown, kscPageUp, kscPageDown, kscPosition, kscTrack, kscTop, kscBottom,
  kscEndScroll
};

// What the model asks of the control showing it.
class TScrollBarHost {
 public:
  // Every scroll action (OnScroll); the handler may change position.
  virtual void Scroll(TTeScrollCode code, int& position) = 0;
  // Position changed (OnChange).
  virtual void Change() = 0;
  // The bar's look changed: repaint it.
  virtual void Refresh() = 0;

  virtual ~TScrollBarHost() = default;
};

// The repeat timer, as the toolkit's timers work: it fires every Interval
// ms while enabled; setting another interval, or enabling it, starts the
// wait anew.
class TRepeatTimer {
 public:
  virtual void SetInterval(int ms) = 0;
  virtual void SetEnabled(bool enabled) = 0;

  virtual ~TRepeatTimer() = default;
};

class TScrollBarModel {
 public:
  TScrollBarModel(TScrollBarHost& host, TRepeatTimer& timer) : host_(host), timer_(timer) {}
  TScrollBarModel(const TScrollBarModel&) = delete;
  TScrollBarModel& operator=(const TScrollBarModel&) = delete;

  // Size and look; the control keeps them up to date and refreshes itself.
  TScrollBarShape Shape;
  bool Enabled = true;
  int SmallChange = 1;  // a line step
  int LargeChange = 1;  // a page step when PageSize is below 1
  TKeyboardRepeat Repeat;  // the control reads it from the system's settings

  int Min() const { return range_.Min; }
  int Max() const { return range_.Max; }
  int PageSize() const { return range_.PageSize; }
  int Position() const { return range_.Position; }
  // Clamped to [Min, Max]; a new position refreshes and tells Change.
  void SetPosition(int value);
  // Raised to Min; moves Position and shrinks PageSize to fit.
  void SetMax(int value);
  // Lowered to Max; moves Position and shrinks PageSize to fit.
  void SetMin(int value);
  // Negative sizes are ignored; at most the whole range.
  void SetPageSize(int value);

  TScrollBarGeometry Geometry() const { return {Shape, range_}; }

  // Left-button mouse events in the bar's coordinates, and the mouse
  // leaving the bar.
  void MouseDown(TPoint p);
  void MouseMove(TPoint p);
  void MouseUp(TPoint p);
  void MouseLeave();
  // The repeat timer fired.
  void TimerExpired();
  // The keyboard steps: page up/down (33, 34), end (35), home (36), left or
  // up (37, 38), right or down (39, 40); other keys do nothing.
  void ImitateKeyDown(int key);
  // Scrolling on its own towards Min or Max at the repeat speed, until
  // switched off or the end is reached (one direction at a time).
  void SetAutoSrcollUp(bool on);
  void SetAutoSrcollDown(bool on);

  // A part counts as pressed only while the mouse is pressed on it and is
  // over it; the slider while it is held.
  bool GetLeftTopBtnPressed() const;
  bool GetRightBottomBtnPressed() const;
  bool GetLeftTopTrackPressed() const;
  bool GetRightBottomTrackPressed() const;
  bool GetSliderPressed() const { return grabOffset_ >= 0; }
  bool Hot(TScrollBarPart part) const;
  bool AutoScrollingUp() const { return autoUp_; }
  bool AutoScrollingDown() const { return autoDown_; }

  // How an arrow button or the slider is drawn.
  TteScrollButtonDrawState PartState(TScrollBarPart part) const;
  // The slider is drawn when the bar is enabled and it has an area.
  bool SliderVisible() const;

 private:
  enum Hover { kSlider, kLeftTopBtn, kRightBottomBtn, kLeftTopTrack, kRightBottomTrack, kHovers };
  enum Press { kPressLeftTopBtn, kPressRightBottomBtn, kPressLeftTopTrack, kPressRightBottomTrack,
               kPresses };

  // Recomputes every hover flag for the last mouse position; true when one changed.
  bool UpdateHover();
  bool AnyPartPressed() const;
  void PartPress(bool first);
  void StopTimer();

  TScrollBarHost& host_;
  TRepeatTimer& timer_;
  TScrollBarRange range_;
  TPoint lastMouse_{-1, -1};
  int grabOffset_ = -1;  // where on the slider it is held; -1 when it is not
  bool hover_[kHovers] = {};
  bool press_[kPresses] = {};
  bool autoUp_ = false;
  bool autoDown_ = false;
};

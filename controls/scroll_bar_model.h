#pragma once
// How a skinned scroll bar behaves, without a window: its range and
// position, which part the mouse is over or presses, dragging the slider,
// the auto-repeat of held arrows and track halves, and the keyboard steps
// the repeat performs. The control that shows the bar feeds it mouse
// events and timer ticks and carries out what each returns
// (ApplyScrollReaction below); it draws from the geometry and the part
// states.
#include <optional>

#include "controls/keyboard_repeat.h"
#include "controls/scroll_bar_geometry.h"
#include "theme/theme_enums.h"

// Numerically the system's scroll codes SB_LINEUP .. SB_ENDSCROLL.
enum TTeScrollCode {
  kscLineUp, kscLineDown, kscPageUp, kscPageDown, kscPosition, kscTrack, kscTop, kscBottom,
  kscEndScroll
};

// A scroll action put to the control's OnScroll, whose handler may change
// the position. The model goes on from where it asked once it has the
// answer (TScrollBarModel::Answer); what it was doing travels in the
// question, so a handler that runs a nested message loop, in which the bar
// hears other events, cannot lose it.
struct TScrollQuestion {
  enum class TThen : unsigned char {
    TakeAnswer,     // a key step: the answer is the new position
    GrabSlider,     // a press on the slider: the answer, then the parts under the press
    FollowMouse,    // a dragged slider: where the mouse puts it, whatever the answer
    ReleaseSlider,  // a release of the slider: the answer, then the end of the scroll
    EndScroll,      // the end of the scroll: the answer
  };
  TTeScrollCode Code;
  int Position;
  TThen Then = TThen::TakeAnswer;
  TPoint Press{};            // GrabSlider: where the press came
  int Dragged = 0;           // FollowMouse: the position the mouse gives
  bool StartRepeat = false;  // the first step of a held part: the repeat starts after it

  friend bool operator==(const TScrollQuestion&, const TScrollQuestion&) = default;
};

// What an event asks the control to do, in this order: repaint the bar,
// tell OnChange that Position changed, then put the question to OnScroll and
// hand its answer to Answer, which returns the next reaction.
struct TScrollBarReaction {
  bool Refresh = false;
  bool Changed = false;
  std::optional<TScrollQuestion> Ask{};

  friend bool operator==(const TScrollBarReaction&, const TScrollBarReaction&) = default;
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
  explicit TScrollBarModel(TRepeatTimer& timer) : timer_(timer) {}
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
  TScrollBarReaction SetPosition(int value);
  // Raised to Min; moves Position and shrinks PageSize to fit.
  TScrollBarReaction SetMax(int value);
  // Lowered to Max; moves Position and shrinks PageSize to fit.
  TScrollBarReaction SetMin(int value);
  // Negative sizes are ignored; at most the whole range.
  TScrollBarReaction SetPageSize(int value);

  TScrollBarGeometry Geometry() const { return {Shape, range_}; }

  // Left-button mouse events in the bar's coordinates, and the mouse
  // leaving the bar.
  TScrollBarReaction MouseDown(TPoint p);
  TScrollBarReaction MouseMove(TPoint p);
  TScrollBarReaction MouseUp(TPoint p);
  TScrollBarReaction MouseLeave();
  // The repeat timer fired.
  TScrollBarReaction TimerExpired();
  // The keyboard steps: page up/down (33, 34), end (35), home (36), left or
  // up (37, 38), right or down (39, 40); other keys do nothing.
  TScrollBarReaction ImitateKeyDown(int key);
  // Scrolling on its own towards Min or Max at the repeat speed, until
  // switched off or the end is reached (one direction at a time).
  TScrollBarReaction SetAutoSrcollUp(bool on);
  TScrollBarReaction SetAutoSrcollDown(bool on);
  // OnScroll answered question with position: the model goes on.
  TScrollBarReaction Answer(const TScrollQuestion& question, int position);
  // OnScroll failed: the repeat stops, or it would fail again at every tick.
  void ScrollFailed() { StopTimer(); }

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
  // The parts under a press are pressed; a part pressed now steps at once.
  TScrollBarReaction PressParts(TPoint p, TScrollBarReaction reaction);
  TScrollBarReaction PartPress(bool first);
  // The held part's step; startRepeat: the first one, after which the
  // repeat waits its delay.
  TScrollBarReaction Step(bool startRepeat, TScrollBarReaction reaction);
  TScrollBarReaction KeyStep(int key, bool startRepeat, TScrollBarReaction reaction);
  void StartRepeat();
  void StopTimer();
  // The press ends: nothing held, no repeat, and the end of the scroll asked.
  TScrollBarReaction EndPress(TScrollBarReaction reaction);
  // Moves Position without asking anyone; the reaction says what follows.
  void MovePosition(int value, TScrollBarReaction& reaction);

  TRepeatTimer& timer_;
  TScrollBarRange range_;
  TPoint lastMouse_{-1, -1};
  int grabOffset_ = -1;  // where on the slider it is held; -1 when it is not
  bool hover_[kHovers] = {};
  bool press_[kPresses] = {};
  bool autoUp_ = false;
  bool autoDown_ = false;
};

// Carries out what the model returned, in the reaction's order, on a
// control with Refresh(), Change() and Scroll(code, position&): each
// question goes to Scroll and its answer back to the model, until no
// question is left. A Scroll that throws stops the repeat; the exception
// goes on.
template <typename Control>
void ApplyScrollReaction(TScrollBarModel& model, TScrollBarReaction reaction, Control& control) {
  for (;;) {
    if (reaction.Refresh) control.Refresh();
    if (reaction.Changed) control.Change();
    if (!reaction.Ask) return;
    const TScrollQuestion question = *reaction.Ask;
    int position = question.Position;
    try {
      control.Scroll(question.Code, position);
    } catch (...) {
      model.ScrollFailed();
      throw;
    }
    reaction = model.Answer(question, position);
  }
}

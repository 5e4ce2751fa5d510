/*
 * Keeps the interactive state of a skinned scroll bar: its range, the parts under the pointer and
 * the parts held, a slider drag, and a repeat timer. Mouse, key and timer events become
 * TScrollBarReaction values. A reaction asks for a repaint, reports a change, or carries a
 * TScrollQuestion that holds a scroll code and a proposed position for a handler. Answer completes
 * each question with the position the handler settles on, and the question's Then picks the next
 * step: grab the slider, follow the mouse, release, end the scroll or take the answer.
 * Range.Position is assigned only in MovePosition, which the setters and Answer call.
 */
#include "controls/scroll_bar_model.h"

#include <algorithm>
#include <array>

namespace {

// The keys by their Windows virtual-key numbers (VK_PRIOR through VK_DOWN); KeyStep switches on
// them and Step passes them in.
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

}  // namespace

void TScrollBarModel::MovePosition(int value, TScrollBarReaction& reaction) {
  // Refresh and Changed are set only when the clamped value differs from where the bar stands.
  value = std::clamp(value, range_.Min, range_.Max);
  // Compared after clamping: a value beyond the end that leaves the bar
  // where it is is no change to report.
  if (value == range_.Position) return;
  range_.Position = value;
  reaction.Refresh = true;
  reaction.Changed = true;
}

TScrollBarReaction TScrollBarModel::SetPosition(int value) {
  TScrollBarReaction reaction;
  MovePosition(value, reaction);
  return reaction;
}

TScrollBarReaction TScrollBarModel::SetMax(int value) {
  if (value == range_.Max) return {};
  TScrollBarReaction reaction{.Refresh = true};
  // Max never falls below Min. A position pulled down with it reports Changed. The page is capped
  // at the span: Min 0 with SetMax(-5) gives Max 0 and a page of at most 1.
  range_.Max = std::max(value, range_.Min);
  if (range_.Position > range_.Max) MovePosition(range_.Max, reaction);
  range_.PageSize = std::min(range_.PageSize, range_.Max - range_.Min + 1);
  return reaction;
}

TScrollBarReaction TScrollBarModel::SetMin(int value) {
  if (value == range_.Min) return {};
  TScrollBarReaction reaction{.Refresh = true};
  range_.Min = std::min(value, range_.Max);
  if (range_.Position < range_.Min) MovePosition(range_.Min, reaction);
  range_.PageSize = std::min(range_.PageSize, range_.Max - range_.Min + 1);
  return reaction;
}

TScrollBarReaction TScrollBarModel::SetPageSize(int value) {
  // A negative page is ignored and a page larger than the span is capped: with Min 0 and Max 100,
  // SetPageSize(150) stores 101.
  if (value == range_.PageSize || value < 0) return {};
  range_.PageSize = std::min(value, range_.Max - range_.Min + 1);
  return {.Refresh = true};
}

bool TScrollBarModel::GetLeftTopBtnPressed() const {
  // A held part counts as pressed only while the pointer is still over it. Moving off a held
  // button draws it raised, and Step takes no step until the pointer comes back, while the timer
  // keeps running.
  return press_[kPressLeftTopBtn] && hover_[kLeftTopBtn];
}
bool TScrollBarModel::GetRightBottomBtnPressed() const {
  return press_[kPressRightBottomBtn] && hover_[kRightBottomBtn];
}
bool TScrollBarModel::GetLeftTopTrackPressed() const {
  return press_[kPressLeftTopTrack] && hover_[kLeftTopTrack];
}
bool TScrollBarModel::GetRightBottomTrackPressed() const {
  return press_[kPressRightBottomTrack] && hover_[kRightBottomTrack];
}

bool TScrollBarModel::Hot(TScrollBarPart part) const {
  switch (part) {
    case TScrollBarPart::Slider: return hover_[kSlider];
    case TScrollBarPart::LeftTopBtn: return hover_[kLeftTopBtn];
    case TScrollBarPart::RightBottomBtn: return hover_[kRightBottomBtn];
    case TScrollBarPart::LeftTopTrack: return hover_[kLeftTopTrack];
    case TScrollBarPart::RightBottomTrack: return hover_[kRightBottomTrack];
    case TScrollBarPart::None: break;
  }
  return false;
}

TteScrollButtonDrawState TScrollBarModel::PartState(TScrollBarPart part) const {
  // Disabled outranks pressed, and pressed outranks hot.
  if (!Enabled) return ksbdsDisabled;
  bool pressed = false;
  switch (part) {
    case TScrollBarPart::Slider: pressed = GetSliderPressed(); break;
    case TScrollBarPart::LeftTopBtn: pressed = GetLeftTopBtnPressed(); break;
    case TScrollBarPart::RightBottomBtn: pressed = GetRightBottomBtnPressed(); break;
    case TScrollBarPart::LeftTopTrack: pressed = GetLeftTopTrackPressed(); break;
    case TScrollBarPart::RightBottomTrack: pressed = GetRightBottomTrackPressed(); break;
    case TScrollBarPart::None: break;
  }
  if (pressed) return ksbdsPressed;
  return Hot(part) ? ksbdsHot : ksbdsNormal;
}

bool TScrollBarModel::SliderVisible() const {
  const TRect r = Geometry().GetSliderRect();
  // Hidden when disabled, or when GetSliderSize gave 0 because the slider would fill the track.
  return Enabled && r.Right - r.Left >= 1 && r.Bottom - r.Top >= 1;
}

// Recomputes every flag from lastMouse_ and reports whether any changed, so a move that stays
// within one part asks for no repaint.
bool TScrollBarModel::UpdateHover() {
  const TScrollBarGeometry g = Geometry();
  bool now[kHovers] = {};
  now[kSlider] = g.PtInSlider(lastMouse_);
  now[kLeftTopTrack] = g.PtInLeftTopTrack(lastMouse_);
  now[kRightBottomTrack] = g.PtInRightBottomTrack(lastMouse_);
  // The buttons' rectangles overlap the track when they are not shown.
  if (Shape.ShowButtons) {
    now[kLeftTopBtn] = g.PtInLeftTopBtn(lastMouse_);
    now[kRightBottomBtn] = g.PtInRightBottomBtn(lastMouse_);
  }
  bool changed = false;
  for (int i = 0; i < kHovers; ++i) {
    changed = changed || now[i] != hover_[i];
    hover_[i] = now[i];
  }
  return changed;
}

TScrollBarReaction TScrollBarModel::MouseDown(TPoint p) {
  // The part under the press is hot even when no move came first (the bar
  // may have moved under a resting pointer).
  lastMouse_ = p;
  TScrollBarReaction reaction{.Refresh = UpdateHover()};
  const TScrollBarGeometry g = Geometry();
  if (g.PtInSlider(p)) {
    // Non-negative, because the press lies inside the slider. The slider then keeps this distance
    // behind the pointer instead of jumping to it, and -1 means no drag. Answer's GrabSlider then
    // calls PressParts with the press point against the handler's position, so if the slider moved
    // away, the press lands on a track or button.
    grabOffset_ = g.Along(p) - g.PositionCoordinate(range_.Position);
    reaction.Ask = TScrollQuestion{
        .Code = kscTrack, .Position = range_.Position, .Then = TScrollQuestion::TThen::GrabSlider, .Press = p};
    return reaction;
  }
  return PressParts(p, reaction);
}

TScrollBarReaction TScrollBarModel::PressParts(TPoint p, TScrollBarReaction reaction) {
  const std::array<bool, 4> before = {GetLeftTopBtnPressed(), GetRightBottomBtnPressed(),
                                      GetLeftTopTrackPressed(), GetRightBottomTrackPressed()};
  // The geometry now: the slider may have moved under the press.
  const TScrollBarGeometry moved = Geometry();
  if (moved.PtInLeftTopBtn(p)) press_[kPressLeftTopBtn] = true;
  if (moved.PtInRightBottomBtn(p)) press_[kPressRightBottomBtn] = true;
  if (moved.PtInLeftTopTrack(p)) press_[kPressLeftTopTrack] = true;
  if (moved.PtInRightBottomTrack(p)) press_[kPressRightBottomTrack] = true;
  const std::array<bool, 4> after = {GetLeftTopBtnPressed(), GetRightBottomBtnPressed(),
                                     GetLeftTopTrackPressed(), GetRightBottomTrackPressed()};
  // Only a part that this press newly made pressed takes a step; pressing the slider, or a part
  // already held, steps nothing. Step(true) steps at once and asks for the repeat to start once
  // the step is answered.
  for (size_t i = 0; i < before.size(); ++i) {
    if (!before[i] && after[i]) {
      reaction.Refresh = true;
      return Step(true, reaction);
    }
  }
  return reaction;
}

// A first press steps at once. Otherwise, as for auto-scrolling, there is no immediate step and
// the timer ticks at Speed from now on.
TScrollBarReaction TScrollBarModel::PartPress(bool first) {
  if (first) return Step(true, {});
  timer_.SetInterval(Repeat.Speed);
  timer_.SetEnabled(true);
  return {};
}

void TScrollBarModel::StartRepeat() {
  // Delay waits before the first repeat, and Step resets the interval to Speed. A press: Step sets
  // Speed, KeyStep asks with StartRepeat, Answer calls this with Delay. Each tick: Step(false)
  // sets Speed, and its answer leaves the timer running.
  timer_.SetInterval(Repeat.Delay);
  timer_.SetEnabled(true);
}

void TScrollBarModel::StopTimer() { timer_.SetEnabled(false); }

TScrollBarReaction TScrollBarModel::TimerExpired() { return Step(false, {}); }

TScrollBarReaction TScrollBarModel::Step(bool startRepeat, TScrollBarReaction reaction) {
  timer_.SetInterval(Repeat.Speed);
  int key = 0;
  // Auto-scrolling steps like a held button, and the buttons take precedence over the track.
  if (GetLeftTopBtnPressed() || autoUp_) {
    key = kKeyLeft;
  } else if (GetRightBottomBtnPressed() || autoDown_) {
    key = kKeyRight;
  } else {
    // The slider moves under a pointer held on the track: paging stops
    // once the slider has reached it.
    const TScrollBarGeometry g = Geometry();
    // The track halves are measured again against the slider's current place, so a page step that
    // brings the slider under the pointer ends the paging.
    const bool leftTop = g.PtInLeftTopTrack(lastMouse_);
    bool changed = leftTop != hover_[kLeftTopTrack];
    hover_[kLeftTopTrack] = leftTop;
    if (GetLeftTopTrackPressed()) {
      key = kKeyPageUp;
    } else {
      const bool rightBottom = g.PtInRightBottomTrack(lastMouse_);
      changed = changed || rightBottom != hover_[kRightBottomTrack];
      hover_[kRightBottomTrack] = rightBottom;
      if (GetRightBottomTrackPressed()) key = kKeyPageDown;
    }
    if (changed) reaction.Refresh = true;
  }
  if (key != 0) return KeyStep(key, startRepeat, reaction);
  // With nothing to step, no question is asked, but a first press still starts the repeat, so
  // stepping resumes if the pointer returns over the held part.
  if (startRepeat) StartRepeat();
  return reaction;
}

TScrollBarReaction TScrollBarModel::MouseMove(TPoint p) {
  lastMouse_ = p;
  if (grabOffset_ >= 0) {
    const TScrollBarGeometry g = Geometry();
    int coordinate = g.Along(p) - grabOffset_;
    // The coordinate is kept within the track, and CoordinatePosition then keeps the position
    // within the positions the slider can reach.
    coordinate = std::max(std::min(coordinate, g.BackgroundEnd()), g.BackgroundStart());
    // While the slider is held, where it is follows the mouse alone: a
    // position the handler sets is not taken.
    const int position = g.CoordinatePosition(coordinate);
    return {.Ask = TScrollQuestion{.Code = kscTrack,
                                   .Position = position,
                                   .Then = TScrollQuestion::TThen::FollowMouse,
                                   .Dragged = position}};
  }
  return {.Refresh = UpdateHover()};
}

TScrollBarReaction TScrollBarModel::MouseUp(TPoint) {
  if (grabOffset_ >= 0) {
    // The end of a drag asks kscPosition at the position the drag left. ReleaseSlider moves to the
    // answer and then ends the press.
    return {.Ask = TScrollQuestion{
                .Code = kscPosition, .Position = range_.Position, .Then = TScrollQuestion::TThen::ReleaseSlider}};
  }
  return EndPress({});
}

TScrollBarReaction TScrollBarModel::EndPress(TScrollBarReaction reaction) {
  // Clears the drag and every press and stops the timer. The kscEndScroll question goes out, and
  // Answer's EndScroll then repaints the parts in their unpressed look.
  grabOffset_ = -1;
  std::fill(std::begin(press_), std::end(press_), false);
  StopTimer();
  reaction.Ask =
      TScrollQuestion{.Code = kscEndScroll, .Position = range_.Position, .Then = TScrollQuestion::TThen::EndScroll};
  return reaction;
}

TScrollBarReaction TScrollBarModel::MouseLeave() {
  // Repaints only when some part was hot.
  if (std::none_of(std::begin(hover_), std::end(hover_), [](bool h) { return h; })) return {};
  std::fill(std::begin(hover_), std::end(hover_), false);
  return {.Refresh = true};
}

TScrollBarReaction TScrollBarModel::ImitateKeyDown(int key) { return KeyStep(key, false, {}); }

TScrollBarReaction TScrollBarModel::KeyStep(int key, bool startRepeat, TScrollBarReaction reaction) {
  // Without a page, a page step is LargeChange. Example: PageSize 10, Position 95, Max 100:
  // PageDown proposes 105, clamped to 100, with kscPageDown.
  const int page = range_.PageSize >= 1 ? range_.PageSize : LargeChange;
  int position = range_.Position;
  TTeScrollCode code = kscLineUp;
  switch (key) {
    case kKeyPageUp: position -= page; code = kscPageUp; break;
    case kKeyPageDown: position += page; code = kscPageDown; break;
    case kKeyEnd: position = range_.Max; code = kscBottom; break;
    case kKeyHome: position = range_.Min; code = kscTop; break;
    case kKeyLeft:
    case kKeyUp: position -= SmallChange; code = kscLineUp; break;
    case kKeyRight:
    case kKeyDown: position += SmallChange; code = kscLineDown; break;
    // Any other key proposes nothing.
    default:
      if (startRepeat) StartRepeat();
      return reaction;
  }
  position = std::clamp(position, range_.Min, range_.Max);
  reaction.Ask = TScrollQuestion{.Code = code, .Position = position, .StartRepeat = startRepeat};
  return reaction;
}

TScrollBarReaction TScrollBarModel::Answer(const TScrollQuestion& question, int position) {
  TScrollBarReaction reaction;
  using TThen = TScrollQuestion::TThen;
  switch (question.Then) {
    case TThen::TakeAnswer:
      // The handler's position is taken, clamped to the range. Auto-scrolling stops, along with
      // the timer, once a line step reaches the end it runs toward.
      MovePosition(position, reaction);
      if (question.Code == kscLineDown && autoDown_ && range_.Position == range_.Max) SetAutoSrcollDown(false);
      if (question.Code == kscLineUp && autoUp_ && range_.Position == range_.Min) SetAutoSrcollUp(false);
      if (question.StartRepeat) StartRepeat();
      return reaction;
    case TThen::GrabSlider:
      MovePosition(position, reaction);
      reaction.Refresh = true;
      return PressParts(question.Press, reaction);
    case TThen::FollowMouse:
      // The handler's answer is set aside; the bar goes where the mouse dragged it.
      MovePosition(question.Dragged, reaction);
      if (UpdateHover()) reaction.Refresh = true;
      return reaction;
    case TThen::ReleaseSlider:
      MovePosition(position, reaction);
      return EndPress(reaction);
    case TThen::EndScroll:
      MovePosition(position, reaction);
      reaction.Refresh = true;
      return reaction;
  }
  return reaction;
}

TScrollBarReaction TScrollBarModel::SetAutoSrcollUp(bool on) {
  if (on == autoUp_) return {};
  autoUp_ = on;
  if (!on) {
    StopTimer();
    return {};
  }
  // Scrolling one way turns off the other. The first step comes with the first tick at Speed, not
  // at once.
  autoDown_ = false;
  return PartPress(false);
}

TScrollBarReaction TScrollBarModel::SetAutoSrcollDown(bool on) {
  if (on == autoDown_) return {};
  autoDown_ = on;
  if (!on) {
    StopTimer();
    return {};
  }
  autoUp_ = false;
  return PartPress(false);
}

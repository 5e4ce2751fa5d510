/*
 * Drives TScrollBarModel the way a control would and checks what the model asks of that control.
 * Each model call returns a TScrollBarReaction, which DrivenBar passes to ApplyScrollReaction
 * together with a RecordingHost. The host logs every scroll notification with the fake clock's
 * time and counts change and repaint requests. The fixture wires the fake timer's tick back into
 * the model, so Advance runs the repeat logic of held arrows, held track and automatic scrolling
 * in simulated milliseconds. Tests compare the recorded (time, code, position) list, the final
 * range values and the part states against worked timelines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/scroll_bar_model.h"
#include "tests/controls/fake_timer.h"

namespace {

// One OnScroll notification as the host saw it. The defaulted equality lets whole timelines be
// compared with one EXPECT_EQ, and operator<< prints each side of a mismatch readably.
struct ScrollEvent {
  int time;
  TTeScrollCode code;
  int position;
  friend bool operator==(const ScrollEvent&, const ScrollEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const ScrollEvent& e) {
  return out << "{t " << e.time << ", code " << e.code << ", pos " << e.position << "}";
}

// The control's side: what the model's reactions ask for, recorded.
class RecordingHost {
 public:
  explicit RecordingHost(const FakeTimer& clock) : clock_(clock) {}

  // The position comes by reference. It is logged before OnScroll runs, so the log keeps the value
  // the model proposed, while a handler can still overwrite the value the model goes on with.
  void Scroll(TTeScrollCode code, int& position) {
    Events.push_back({clock_.Now(), code, position});
    if (OnScroll) OnScroll(code, position);
  }
  void Change() { ++Changes; }
  void Refresh() { ++Refreshes; }

  std::vector<ScrollEvent> Events;
  std::function<void(TTeScrollCode, int&)> OnScroll;
  int Changes = 0;
  int Refreshes = 0;

 private:
  // Held by reference only, so the clock must outlive the host; the fixture declares the timer
  // before the host for this reason.
  const FakeTimer& clock_;
};

// The model as a control drives it: what each event returns is carried out
// on the recording host, in the documented order.
class DrivenBar : public TScrollBarModel {
 public:
  DrivenBar(RecordingHost& host, TRepeatTimer& timer) : TScrollBarModel(timer), host_(host) {}

  void SetPosition(int value) { Apply(TScrollBarModel::SetPosition(value)); }
  void SetMax(int value) { Apply(TScrollBarModel::SetMax(value)); }
  void SetMin(int value) { Apply(TScrollBarModel::SetMin(value)); }
  void SetPageSize(int value) { Apply(TScrollBarModel::SetPageSize(value)); }
  void MouseDown(TPoint p) { Apply(TScrollBarModel::MouseDown(p)); }
  void MouseMove(TPoint p) { Apply(TScrollBarModel::MouseMove(p)); }
  void MouseUp(TPoint p) { Apply(TScrollBarModel::MouseUp(p)); }
  void MouseLeave() { Apply(TScrollBarModel::MouseLeave()); }
  void TimerExpired() { Apply(TScrollBarModel::TimerExpired()); }
  void ImitateKeyDown(int key) { Apply(TScrollBarModel::ImitateKeyDown(key)); }
  void SetAutoSrcollUp(bool on) { Apply(TScrollBarModel::SetAutoSrcollUp(on)); }
  void SetAutoSrcollDown(bool on) { Apply(TScrollBarModel::SetAutoSrcollDown(on)); }

 private:
  // Every event method funnels through here, so each reaction reaches the host before the event
  // call returns; nested calls made from a handler land here as well.
  void Apply(const TScrollBarReaction& reaction) { ApplyScrollReaction(*this, reaction, host_); }
  RecordingHost& host_;
};

// A vertical bar: arrows at 0..17 and 117..134, a 100-pixel track between,
// repeating after 400 ms and then every 35 ms.
class ScrollBar : public ::testing::Test {
 protected:
  // The timer's tick calls back into the bar, so FakeTimer::Advance fires TimerExpired at each
  // simulated interval.
  ScrollBar() {
    timer.OnTimer = [this] { bar.TimerExpired(); };
    bar.Shape.Width = 17;
    bar.Shape.Height = 134;
    bar.Shape.Orientation = ksoVertical;
    bar.Shape.ThumbSize = 17;
    // 400 ms before the first repeat, then 35 ms between repeats.
    bar.Repeat = {400, 35};
  }

  // Members are built in declaration order: first the timer, then the host that reads the timer's
  // clock, then the bar that uses both.
  FakeTimer timer;
  RecordingHost host{timer};
  DrivenBar bar{host, timer};
};

// Points inside the up arrow (0..17) and the down arrow (117..134).
constexpr TPoint kUpArrow{8, 8};
constexpr TPoint kDownArrow{8, 125};

}  // namespace

TEST_F(ScrollBar, RangeSettersKeepPositionAndPageInsideTheRange) {
  struct Case {
    std::string what;
    std::function<void(DrivenBar&)> act;
    TScrollBarRange expected;  // Min, Max, PageSize, Position
    int changes;
  };
  // Each case starts from the default range: 0..100, page 0, position 0. Here changes come only
  // from moves of Position, so clamping -5 to the existing 0 reports none, and neither does any
  // page change. The largest page kept is Max - Min + 1, which is 101 here. Narrowing Max to 30
  // cuts a page of 60 down to 31.
  const std::vector<Case> cases = {
      {"a position inside", [](auto& b) { b.SetPosition(30); }, {0, 100, 0, 30}, 1},
      {"a position below Min", [](auto& b) { b.SetPosition(-5); }, {0, 100, 0, 0}, 0},
      {"a position above Max", [](auto& b) { b.SetPosition(500); }, {0, 100, 0, 100}, 1},
      {"the same position", [](auto& b) { b.SetPosition(0); }, {0, 100, 0, 0}, 0},
      {"Max below Position moves Position",
       [](auto& b) {
         b.SetPosition(80);
         b.SetMax(50);
       },
       {0, 50, 0, 50}, 2},
      {"Max below Min is raised to Min",
       [](auto& b) {
         b.SetMin(20);
         b.SetMax(10);
       },
       {20, 20, 0, 20}, 1},
      {"Min above Position moves Position", [](auto& b) { b.SetMin(40); }, {40, 100, 0, 40}, 1},
      {"Min above Max is lowered to Max", [](auto& b) { b.SetMin(300); }, {100, 100, 0, 100}, 1},
      {"a page", [](auto& b) { b.SetPageSize(10); }, {0, 100, 10, 0}, 0},
      {"a page larger than the range", [](auto& b) { b.SetPageSize(500); }, {0, 100, 101, 0}, 0},
      {"a negative page changes nothing",
       [](auto& b) {
         b.SetPageSize(10);
         b.SetPageSize(-1);
       },
       {0, 100, 10, 0}, 0},
      {"a narrower range shrinks the page",
       [](auto& b) {
         b.SetPageSize(60);
         b.SetMax(30);
       },
       {0, 30, 31, 0}, 0},
  };
  // A fresh clock, host and model for each case keep the counts apart. The fixture's own bar plays
  // no part in this test.
  for (const Case& c : cases) {
    FakeTimer clock;
    RecordingHost recorder(clock);
    DrivenBar model(recorder, clock);
    c.act(model);
    EXPECT_EQ(model.Min(), c.expected.Min) << c.what;
    EXPECT_EQ(model.Max(), c.expected.Max) << c.what;
    EXPECT_EQ(model.PageSize(), c.expected.PageSize) << c.what;
    EXPECT_EQ(model.Position(), c.expected.Position) << c.what;
    EXPECT_EQ(recorder.Changes, c.changes) << c.what;
  }
}

// Expected timeline: a step at the press (t 0), the next after the 400 ms delay, then one every 35
// ms at 435 and 470. The release at 500 ends with EndScroll and turns the timer off.
TEST_F(ScrollBar, AHeldArrowStepsAtOnceThenAfterTheDelayThenAtTheRepeatSpeed) {
  bar.MouseMove(kDownArrow);
  bar.MouseDown(kDownArrow);
  timer.Advance(500);
  bar.MouseUp(kDownArrow);
  timer.Advance(1000);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{0, kscLineDown, 1},
                                                   {400, kscLineDown, 2},
                                                   {435, kscLineDown, 3},
                                                   {470, kscLineDown, 4},
                                                   {500, kscEndScroll, 4}}));
  EXPECT_EQ(bar.Position(), 4);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(ScrollBar, AHeldArrowRepeatsOnlyWhileThePointerIsOnIt) {
  bar.SetPosition(50);
  bar.MouseMove(kUpArrow);
  bar.MouseDown(kUpArrow);
  timer.Advance(400);  // the first repeat
  // Moving off the arrow drops its pressed look, but the timer keeps ticking every 35 ms. So after
  // the pointer returns at 600, the next step comes on the tick at 610 (400 + 6 * 35), not at the
  // return itself.
  bar.MouseMove({8, 60});
  EXPECT_FALSE(bar.GetLeftTopBtnPressed());
  timer.Advance(200);  // off the arrow: the ticks at 435 .. 575 step nothing
  bar.MouseMove(kUpArrow);
  EXPECT_TRUE(bar.GetLeftTopBtnPressed());
  timer.Advance(35);
  bar.MouseUp(kUpArrow);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{0, kscLineUp, 49},
                                                   {400, kscLineUp, 48},
                                                   {610, kscLineUp, 47},
                                                   {635, kscEndScroll, 47}}));
}

TEST_F(ScrollBar, APressWithoutAMoveBeforeItStillSteps) {
  bar.MouseDown(kDownArrow);
  bar.MouseUp(kDownArrow);
  EXPECT_EQ(host.Events,
            (std::vector<ScrollEvent>{{0, kscLineDown, 1}, {0, kscEndScroll, 1}}));
}

// With 90 pixels of travel for 90 positions, position p puts the slider at 17 + p .. 27 + p. Each
// tick pages down by 10. After 80 the slider covers 97..107 and so holds the pointer at 100, and
// stepping stops even though the button stays held until 1000.
TEST_F(ScrollBar, AHeldTrackPagesUntilTheSliderReachesThePointer) {
  bar.SetMax(99);
  bar.SetPageSize(10);  // a 10-pixel slider travelling 90 pixels, a pixel a position
  const TPoint pointer{8, 100};
  bar.MouseMove(pointer);
  bar.MouseDown(pointer);
  timer.Advance(1000);
  bar.MouseUp(pointer);
  std::vector<ScrollEvent> expected;
  int position = 0;
  for (int time : {0, 400, 435, 470, 505, 540, 575, 610}) {
    position += 10;
    expected.push_back({time, kscPageDown, position});
  }
  expected.push_back({1000, kscEndScroll, 80});
  EXPECT_EQ(host.Events, expected);
  EXPECT_TRUE(bar.Geometry().PtInSlider(pointer));
}

TEST_F(ScrollBar, TheTrackAboveTheSliderPagesUp) {
  // At position 100 the slider sits at 100..117, so y 30 lies above it. The expected page step is
  // one position, to 99.
  bar.SetPosition(100);
  const TPoint pointer{8, 30};
  bar.MouseMove(pointer);
  bar.MouseDown(pointer);
  bar.MouseUp(pointer);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{0, kscPageUp, 99}, {0, kscEndScroll, 99}}));
}

TEST_F(ScrollBar, DraggingTheSliderTracksAndEndsWithPositionAndEndScroll) {
  // Slider at 17..34; held three pixels below its top.
  bar.MouseMove({8, 20});
  bar.MouseDown({8, 20});
  EXPECT_TRUE(bar.GetSliderPressed());
  // The press itself has already reported kscTrack with 0. A position this handler writes during
  // tracking is ignored, as the later positions show.
  host.OnScroll = [](TTeScrollCode code, int& position) {
    if (code == kscTrack) position = 7;  // not taken while tracking
  };
  bar.MouseMove({8, 62});   // slider top at 59: 42 of 83 pixels
  EXPECT_EQ(bar.Position(), 51);
  bar.MouseMove({8, 500});  // far below the bar: the end
  EXPECT_EQ(bar.Position(), 100);
  bar.MouseMove({8, -50});  // far above: the start
  EXPECT_EQ(bar.Position(), 0);
  bar.MouseMove({8, 62});
  host.OnScroll = [](TTeScrollCode code, int& position) {
    if (code == kscPosition) position = 60;  // taken at the release
  };
  bar.MouseUp({8, 62});
  EXPECT_FALSE(bar.GetSliderPressed());
  // The release reports kscPosition with the drag's 51. EndScroll then carries the handler's 60,
  // which becomes the bar's position.
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{0, kscTrack, 0},
                                                   {0, kscTrack, 51},
                                                   {0, kscTrack, 100},
                                                   {0, kscTrack, 0},
                                                   {0, kscTrack, 51},
                                                   {0, kscPosition, 51},
                                                   {0, kscEndScroll, 60}}));
  EXPECT_EQ(bar.Position(), 60);
  EXPECT_FALSE(timer.Enabled());  // a slider press does not repeat
}

TEST_F(ScrollBar, APressOnTheSlidersFirstPixelHoldsIt) {
  bar.SetPosition(50);  // slider at 59..76
  // A press on y 59, the slider's top row, grabs the slider with no offset, so a move to 60 puts
  // its top exactly at 60.
  bar.MouseDown({8, 59});
  ASSERT_TRUE(bar.GetSliderPressed());
  bar.MouseMove({8, 60});
  EXPECT_EQ(bar.Geometry().GetSliderRect().Top, 60);
}

TEST_F(ScrollBar, KeyboardStepsMoveWithinTheRange) {
  struct Case {
    int key;
    int start;
    int pageSize;
    TTeScrollCode code;
    int position;
  };
  // Keys are virtual-key codes: 33 PageUp, 34 PageDown, 35 End, 36 Home, and 37..40 Left, Up,
  // Right, Down. A page step moves by the page size when there is one (10) and by LargeChange (5)
  // when the page is 0. Line steps use SmallChange (2), and every result is clamped to 0..100.
  const std::vector<Case> cases = {
      {33, 50, 0, kscPageUp, 45},    {34, 50, 0, kscPageDown, 55},  {33, 50, 10, kscPageUp, 40},
      {34, 50, 10, kscPageDown, 60}, {33, 3, 0, kscPageUp, 0},      {34, 98, 0, kscPageDown, 100},
      {35, 50, 0, kscBottom, 100},   {36, 50, 0, kscTop, 0},        {37, 50, 0, kscLineUp, 48},
      {38, 50, 0, kscLineUp, 48},    {39, 50, 0, kscLineDown, 52},  {40, 50, 0, kscLineDown, 52},
      {38, 1, 0, kscLineUp, 0},      {40, 99, 0, kscLineDown, 100},
  };
  for (const Case& c : cases) {
    FakeTimer clock;
    RecordingHost recorder(clock);
    DrivenBar model(recorder, clock);
    model.SmallChange = 2;
    model.LargeChange = 5;
    model.SetPageSize(c.pageSize);
    model.SetPosition(c.start);
    model.ImitateKeyDown(c.key);
    EXPECT_EQ(recorder.Events, (std::vector<ScrollEvent>{{0, c.code, c.position}})) << c.key;
    EXPECT_EQ(model.Position(), c.position) << c.key;
  }
}

TEST_F(ScrollBar, KeysOutsideTheStepsDoNothingAndAHandlerMayMoveTheStep) {
  // Key 0, Space, the code just past Down, and Enter lie outside the steps and report nothing.
  for (int key : {0, 32, 41, 13}) bar.ImitateKeyDown(key);
  EXPECT_TRUE(host.Events.empty());
  host.OnScroll = [](TTeScrollCode, int& position) { position = 70; };
  // Down asks the handler, which answers 70, and the model takes that answer as the new position.
  bar.ImitateKeyDown(40);
  EXPECT_EQ(bar.Position(), 70);
}

// Automatic scrolling steps every 35 ms from the start, without the 400 ms delay. It turns itself
// and the timer off once it reaches Max 3.
TEST_F(ScrollBar, AutomaticScrollingRunsToTheEndAndSwitchesItselfOff) {
  bar.SetMax(3);
  bar.SetAutoSrcollDown(true);
  EXPECT_TRUE(timer.Enabled());
  timer.Advance(1000);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{35, kscLineDown, 1},
                                                   {70, kscLineDown, 2},
                                                   {105, kscLineDown, 3}}));
  EXPECT_FALSE(bar.AutoScrollingDown());
  EXPECT_FALSE(timer.Enabled());

  host.Events.clear();
  bar.SetAutoSrcollDown(true);
  bar.SetAutoSrcollUp(true);  // one direction at a time
  EXPECT_FALSE(bar.AutoScrollingDown());
  // The down run left the clock at 1000. So the up steps from 3 fall at 1035 and 1070, and the
  // direction is switched off at 1070 before a third step.
  timer.Advance(70);
  bar.SetAutoSrcollUp(false);
  timer.Advance(1000);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{1035, kscLineUp, 2}, {1070, kscLineUp, 1}}));
  EXPECT_FALSE(timer.Enabled());
}

// The handler's exception propagates out of Advance. The timer is expected to be off by then, so
// no further tick repeats the failing call.
TEST_F(ScrollBar, AFailingScrollHandlerStopsTheRepeat) {
  bar.SetAutoSrcollDown(true);
  host.OnScroll = [](TTeScrollCode, int&) { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(timer.Advance(100), std::runtime_error);
  EXPECT_FALSE(timer.Enabled());
}

// Hot follows the pointer and pressed follows the held part. A held arrow shows as normal once the
// pointer has left it. Disabling the bar, or a page of 101 (more than the range), hides the
// slider.
TEST_F(ScrollBar, PartsShowHotPressedAndDisabled) {
  bar.SetPosition(50);  // slider 59..76
  EXPECT_EQ(bar.PartState(TScrollBarPart::Slider), ksbdsNormal);
  bar.MouseMove({8, 60});
  EXPECT_EQ(bar.PartState(TScrollBarPart::Slider), ksbdsHot);
  EXPECT_EQ(bar.PartState(TScrollBarPart::LeftTopBtn), ksbdsNormal);
  bar.MouseMove(kDownArrow);
  bar.MouseDown(kDownArrow);
  EXPECT_EQ(bar.PartState(TScrollBarPart::RightBottomBtn), ksbdsPressed);
  EXPECT_EQ(bar.PartState(TScrollBarPart::Slider), ksbdsNormal);
  bar.MouseLeave();
  EXPECT_EQ(bar.PartState(TScrollBarPart::RightBottomBtn), ksbdsNormal);  // held, but not over it
  bar.MouseUp(kDownArrow);
  bar.Enabled = false;
  EXPECT_EQ(bar.PartState(TScrollBarPart::LeftTopBtn), ksbdsDisabled);
  EXPECT_FALSE(bar.SliderVisible());
  bar.Enabled = true;
  EXPECT_TRUE(bar.SliderVisible());
  bar.SetPageSize(101);  // nothing to scroll: no slider
  EXPECT_FALSE(bar.SliderVisible());
}

// A refresh is requested only when the hot part changes. The first leave has nothing hot, and
// moving within the up arrow keeps the same part.
TEST_F(ScrollBar, LeavingRepaintsOnlyWhenSomethingWasHot) {
  bar.MouseLeave();
  EXPECT_EQ(host.Refreshes, 0);
  bar.MouseMove(kUpArrow);
  EXPECT_EQ(host.Refreshes, 1);
  bar.MouseMove({kUpArrow.X, kUpArrow.Y + 1});  // still the same part
  EXPECT_EQ(host.Refreshes, 1);
  bar.MouseLeave();
  EXPECT_EQ(host.Refreshes, 2);
  EXPECT_FALSE(bar.Hot(TScrollBarPart::LeftTopBtn));
}

TEST(KeyboardRepeat, DelayAndSpeedComeFromTheSystemsSettings) {
  struct Case {
    int delaySetting, speedSetting;
    TKeyboardRepeat expected;
  };
  // The cases fit a delay of 200 * (setting + 1) ms and an interval of 1000 / (2.3 * (speed + 1))
  // ms, rounded. For example, speed 9 gives 1000 / 23 = 43.48, so 43. Settings outside 0..3 and
  // 0..31 clamp to the nearest end, so 4 and 40 give 800 and 14.
  const std::vector<Case> cases = {
      {0, 0, {200, 435}},  // 1000 / 2.3 = 434.8
      {1, 31, {400, 14}},  // 1000 / 73.6 = 13.6
      {3, 9, {800, 43}},   // 1000 / 23 = 43.48
      {2, 15, {600, 27}},  // 1000 / 36.8 = 27.2
      {-1, -1, {200, 435}},
      {4, 40, {800, 14}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyboardRepeatFromSettings(c.delaySetting, c.speedSetting), c.expected)
        << c.delaySetting << " " << c.speedSetting;
  }
}

// What an event returns, before any control carries it out: a press on the
// slider asks OnScroll first and says how the model goes on.
TEST_F(ScrollBar, APressOnTheSliderReturnsItsQuestionAndTheAnswerMovesTheBar) {
  bar.SetPosition(50);  // slider 59..76
  // Calling through the base class returns the reaction without carrying it out, so the question
  // can be examined before any host sees it.
  TScrollBarModel& model = bar;
  const TScrollBarReaction pressed = model.MouseDown({8, 60});
  ASSERT_TRUE(pressed.Ask.has_value());
  EXPECT_EQ(pressed.Ask->Code, kscTrack);
  EXPECT_EQ(pressed.Ask->Position, 50);
  EXPECT_EQ(pressed.Ask->Then, TScrollQuestion::TThen::GrabSlider);
  EXPECT_EQ(model.Position(), 50);  // nothing moves before the answer
  // Answer carries out the question's Then with the handler's value. The position becomes 30, and
  // the reaction asks for a repaint and reports a change.
  const TScrollBarReaction answered = model.Answer(*pressed.Ask, 30);
  EXPECT_EQ(model.Position(), 30);
  EXPECT_TRUE(answered.Refresh);
  EXPECT_TRUE(answered.Changed);
}

// A handler may run a nested message loop in which the bar hears other
// events; the step it was asked about still goes on as it would have.
TEST_F(ScrollBar, AnEventDuringAnOnScrollHandlerDoesNotLoseTheStepAsked) {
  bool nested = false;
  // The guard runs the nested End key only once, during the arrow's first step. The nested
  // kscBottom is reported with 100, but the outer answer of 1 is applied after it. The position
  // therefore ends at 1, and the timer still waits its 400 ms delay.
  host.OnScroll = [&](TTeScrollCode code, int&) {
    if (code != kscLineDown || nested) return;
    nested = true;
    bar.ImitateKeyDown(35);  // End, while the arrow's first step is asked
  };
  bar.MouseMove(kDownArrow);
  bar.MouseDown(kDownArrow);
  EXPECT_EQ(host.Events, (std::vector<ScrollEvent>{{0, kscLineDown, 1}, {0, kscBottom, 100}}));
  EXPECT_EQ(bar.Position(), 1);  // the outer answer comes last
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 400);  // the repeat waits its delay after the first step
}

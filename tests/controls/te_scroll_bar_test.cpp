// The skinned scroll bar on a real window: presses on the arrows and the
// track halves scroll by a line or a page and start the repeat timer,
// dragging the slider tracks the mouse to the end of the range, a release
// or a lost mouse capture ends the scroll, and the arrows and the slider
// show the Aqua skin's faces for each state (the platform's look without
// a theme).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aqua_form_fixture.h"
#include "test_picture.h"
#include "controls/te_scroll_bar.h"
#include "shared_form.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/visual_styles.h"
#include "toolkit/win/win_rect.h"

namespace {

// The bar's place on the form, in form client coordinates. Mouse adds kLeft and kTop to points
// given relative to the bar, so the bar point (8,75) reaches the form as (28,85).
constexpr int kLeft = 20;
constexpr int kTop = 10;
constexpr int kWidth = 17;
constexpr int kHeight = 150;

// Dispatches whatever is queued for this thread without waiting, so that posted and paint messages
// have run before the next assertion.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

using Event = std::pair<TTeScrollCode, int>;

// What a skin face covers whole: drawn on two backgrounds, the pixels that
// come out the same. Elsewhere the face lets what lies under it through.
template <typename Draw>
std::vector<bool> Covered(const RECT& r, const Draw& draw) {
  // Fuchsia and lime differ in every channel. A pixel that reads the same on both was overwritten
  // by the face; a pixel the face leaves open or blends shows its background and differs.
  TTestPicture a(r.right, r.bottom, clFuchsia);
  TTestPicture b(r.right, r.bottom, clLime);
  draw(a.Canvas());
  draw(b.Canvas());
  // Both reads walk r row by row, so index i is the same spot in both pictures and in the returned
  // mask.
  const std::vector<COLORREF> pa = a.Pixels(r);
  const std::vector<COLORREF> pb = b.Pixels(r);
  std::vector<bool> covered(pa.size());
  for (std::size_t i = 0; i < pa.size(); ++i) covered[i] = pa[i] == pb[i];
  return covered;
}

// The pixels of painted that a face covers whole, the others left out.
std::vector<COLORREF> Masked(const std::vector<COLORREF>& painted, const std::vector<bool>& covered) {
  // Keeps painted order, so two vectors masked with the same covered compare position by position.
  std::vector<COLORREF> out;
  for (std::size_t i = 0; i < painted.size(); ++i)
    if (covered[i]) out.push_back(painted[i]);
  return out;
}

// A shown form for the whole suite, a vertical bar of range 0..99 with a
// page of 10 on it for each case.
class ScrollBarTest : public TSharedFormTest<200, 220> {
 public:
  // Every case starts from a freshly built skinned bar with no recorded events. Cases that need
  // several fresh bars call Build again.
  void SetUp() override { Build(true); }
  void TearDown() override {
    // The bar is deleted before the link it was given, so it never outlives its theme link.
    delete bar_;
    delete link_;
    // A case that ends with the button still down leaves capture on the shared form, which the
    // next case reuses.
    if (GetCapture() != nullptr) ReleaseCapture();
  }

  // Replaces the bar and, with withAqua, its link. With Max 99 and PageSize 10 the last reachable
  // position is 90, the value the drag case expects. Pump lets creation and first paint finish
  // before any mouse message arrives.
  void Build(bool withAqua) {
    delete bar_;
    delete link_;
    link_ = nullptr;
    events_.clear();
    changes_ = 0;
    if (withAqua) {
      link_ = new TTestLink(shared_form_);
      link_->SetTheme(LoadAqua());
    }
    bar_ = new TTeScrollBar(shared_form_);
    bar_->SetParent(shared_form_);
    bar_->SetOrientation(ksoVertical);
    bar_->SetBounds(kLeft, kTop, kWidth, kHeight);
    bar_->SetMax(99);
    bar_->SetPageSize(10);
    if (link_ != nullptr) bar_->SetThemeLink(link_);
    // Records the code and the position as the bar passes it. The handler may also write position,
    // which the handler-override case relies on.
    bar_->OnScroll = [this](TObject*, TTeScrollCode code, int& position) { events_.emplace_back(code, position); };
    bar_->OnChange = [this](TObject*) { ++changes_; };
    Pump();
  }

  // A mouse message of the form at a point of the bar.
  void Mouse(UINT msg, POINT p) {
    // Only a press, or a move while held_, carries MK_LBUTTON. A move with no button down
    // therefore reaches the bar as hover, not as a drag, and a release carries 0.
    const WPARAM keys = msg == WM_LBUTTONDOWN || msg == WM_MOUSEMOVE ? MK_LBUTTON : 0;
    // Messages go to the form's window, which also takes the capture (the cases check GetCapture
    // against the form handle).
    SendMessageW(shared_form_->Handle(), msg, msg == WM_MOUSEMOVE && !held_ ? 0 : keys,
                 MAKELPARAM(kLeft + p.x, kTop + p.y));
    if (msg == WM_LBUTTONDOWN) held_ = true;
    if (msg == WM_LBUTTONUP) held_ = false;
  }
  // Integer midpoint; for example, a 0,0,17,17 arrow gives (8,8).
  POINT Centre(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  // The bar as it paints now.
  std::unique_ptr<TTestPicture> Painted() {
    // Sized like the bar and filled with the picture's default fill. The bar paints at its own
    // origin, so bar coordinates index it directly.
    auto picture = std::make_unique<TTestPicture>(kWidth, kHeight);
    bar_->Paint(picture->Canvas());
    return picture;
  }

  TTestLink* link_ = nullptr;
  TTeScrollBar* bar_ = nullptr;
  std::vector<Event> events_;
  int changes_ = 0;
  // Whether the left button is down, so that moves report it and a case can release a press it
  // made.
  bool held_ = false;
};

TEST_F(ScrollBarTest, PressesOnArrowsAndTrackScrollByALineOrAPageAndStartTheRepeat) {
  enum Where { kUpArrow, kDownArrow, kTopTrack, kBottomTrack };
  struct Case {
    const char* what;
    int position;
    Where where;
    Event first;
  };
  // Each case sets the position before the press. A line step at either end leaves the position
  // where it is. A page step from 0 gives 10, and from 50 gives 40.
  const Case cases[] = {
      {"down arrow", 0, kDownArrow, {kscLineDown, 1}},
      {"up arrow", 50, kUpArrow, {kscLineUp, 49}},
      {"up arrow at the start stays", 0, kUpArrow, {kscLineUp, 0}},
      {"down arrow at the end stays", 99, kDownArrow, {kscLineDown, 99}},
      {"track below the slider", 0, kBottomTrack, {kscPageDown, 10}},
      {"track above the slider", 50, kTopTrack, {kscPageUp, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    bar_->SetPosition(c.position);
    const TScrollBarGeometry g = bar_->Geometry();
    TRect target{};
    switch (c.where) {
      case kUpArrow: target = g.GetLeftTopBtnRect(); break;
      case kDownArrow: target = g.GetRightBottomBtnRect(); break;
      // The track targets are 2-pixel strips at the far end of each half, so the press lands clear
      // of the slider; the strip's centre is its edge plus 1.
      case kTopTrack: target = {g.GetLeftTopTrackRect().Left, g.GetLeftTopTrackRect().Top,
                                g.GetLeftTopTrackRect().Right, g.GetLeftTopTrackRect().Top + 2}; break;
      case kBottomTrack: target = {g.GetRightBottomTrackRect().Left, g.GetRightBottomTrackRect().Bottom - 2,
                                   g.GetRightBottomTrackRect().Right, g.GetRightBottomTrackRect().Bottom}; break;
    }
    events_.clear();
    Mouse(WM_LBUTTONDOWN, Centre(target));
    // A press gives exactly one step. Further steps come only from the repeat timer, whose first
    // interval is Repeat.Delay.
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0], c.first);
    EXPECT_EQ(bar_->Position(), c.first.second);
    EXPECT_TRUE(bar_->RepeatTimer().Enabled());
    EXPECT_EQ(bar_->RepeatTimer().Interval(), bar_->Model().Repeat.Delay);
    // With the capture on the form, a release outside the bar still arrives and ends the scroll.
    EXPECT_EQ(GetCapture(), shared_form_->Handle());

    Mouse(WM_LBUTTONUP, Centre(target));
    EXPECT_EQ(events_.back(), Event(kscEndScroll, c.first.second));
    EXPECT_FALSE(bar_->RepeatTimer().Enabled());
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(ScrollBarTest, DraggingTheSliderTracksTheMouseToTheEndOfTheRange) {
  // The slider is grabbed at position 0, which the first kscTrack event reports.
  const POINT grab = Centre(bar_->Geometry().GetSliderRect());
  Mouse(WM_LBUTTONDOWN, grab);
  EXPECT_TRUE(bar_->Model().GetSliderPressed());
  Mouse(WM_MOUSEMOVE, {grab.x, grab.y + 30});
  const int middle = bar_->Position();
  EXPECT_GT(middle, 0);
  // Far beyond the bar: the slider stops at the end, the last page shows.
  Mouse(WM_MOUSEMOVE, {grab.x, grab.y + 1000});
  // 90 is Max 99 minus PageSize 10 plus 1, the first position of the last page.
  EXPECT_EQ(bar_->Position(), 90);
  Mouse(WM_LBUTTONUP, {grab.x, grab.y + 1000});
  // The release reports kscPosition, then kscEndScroll, both at 90. changes_ is 2 because the
  // position changed twice: from 0 to middle, then to 90.
  const std::vector<Event> expected = {{kscTrack, 0},  {kscTrack, middle},   {kscTrack, 90},
                                       {kscPosition, 90}, {kscEndScroll, 90}};
  EXPECT_EQ(events_, expected);
  EXPECT_FALSE(bar_->Model().GetSliderPressed());
  EXPECT_EQ(changes_, 2);
}

TEST_F(ScrollBarTest, TheScrollHandlerMayMoveTheBarElsewhere) {
  // Only the line-down code is redirected; the bar adopts the value the handler wrote in place of
  // 1.
  bar_->OnScroll = [](TObject*, TTeScrollCode code, int& position) {
    if (code == kscLineDown) position = 42;
  };
  Mouse(WM_LBUTTONDOWN, Centre(bar_->Geometry().GetRightBottomBtnRect()));
  EXPECT_EQ(bar_->Position(), 42);
}

// Without this the repeat would go on with nobody holding the arrow.
TEST_F(ScrollBarTest, LosingTheMouseCaptureEndsAHeldPress) {
  Mouse(WM_LBUTTONDOWN, Centre(bar_->Geometry().GetRightBottomBtnRect()));
  ASSERT_TRUE(bar_->RepeatTimer().Enabled());
  // ReleaseCapture makes the form lose the capture; the press had already moved the bar from 0 to
  // 1, so the end event carries 1.
  ReleaseCapture();
  Pump();
  EXPECT_FALSE(bar_->RepeatTimer().Enabled());
  EXPECT_EQ(events_.back(), Event(kscEndScroll, 1));
  EXPECT_FALSE(bar_->Model().GetRightBottomBtnPressed());
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsOnTheMessageLoop) {
  Mouse(WM_LBUTTONDOWN, Centre(bar_->Geometry().GetRightBottomBtnRect()));
  const DWORD start = GetTickCount();
  // Waits in 50 ms slices for up to 10 s. Reaching position 4 needs the press's own step plus
  // three timer repeats. The tick subtraction is unsigned, so a tick-count wrap still measures
  // correctly.
  while (bar_->Position() < 4 && GetTickCount() - start < 10000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Pump();
  }
  EXPECT_GE(bar_->Position(), 4);
  Mouse(WM_LBUTTONUP, Centre(bar_->Geometry().GetRightBottomBtnRect()));
  const int stopped = bar_->Position();
  // Sleeping longer than the first repeat interval would let a timer left running fire and move
  // the bar.
  Sleep(static_cast<DWORD>(bar_->Model().Repeat.Delay + 100));
  Pump();
  EXPECT_EQ(bar_->Position(), stopped);
}

TEST_F(ScrollBarTest, ArrowsAndSliderShowTheSkinsFaceForEachState) {
  struct Case {
    const char* what;
    TScrollBarPart part;
    TteScrollButtonDrawState state;
  };
  const Case cases[] = {
      {"down arrow normal", TScrollBarPart::RightBottomBtn, ksbdsNormal},
      {"down arrow under the mouse", TScrollBarPart::RightBottomBtn, ksbdsHot},
      {"down arrow held", TScrollBarPart::RightBottomBtn, ksbdsPressed},
      {"down arrow disabled", TScrollBarPart::RightBottomBtn, ksbdsDisabled},
      {"slider normal", TScrollBarPart::Slider, ksbdsNormal},
      {"slider under the mouse", TScrollBarPart::Slider, ksbdsHot},
      {"slider held", TScrollBarPart::Slider, ksbdsPressed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    const TScrollBarGeometry g = bar_->Geometry();
    const bool slider = c.part == TScrollBarPart::Slider;
    const RECT r = ToRECT(slider ? g.GetSliderRect() : g.GetRightBottomBtnRect());
    const POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Hot is a move with no button down. Pressed is a real press, which takes the capture and is
    // released after the comparison.
    if (c.state == ksbdsHot) Mouse(WM_MOUSEMOVE, p);
    if (c.state == ksbdsPressed) Mouse(WM_LBUTTONDOWN, p);
    if (c.state == ksbdsDisabled) bar_->SetEnabled(false);
    ASSERT_EQ(bar_->Model().PartState(c.part), c.state);

    // The face drawn in the bar's coordinates with the class and state the bar should choose: the
    // down arrow or the vertical slider.
    TteScrollButtonInfo info;
    info.Rect = ToTRect(r);
    info.ButtonClass = slider ? ksbcVertSlider : ksbcDown;
    info.DrawState = c.state;
    const auto draw = [&](TCanvas& canvas) { link_->GetTheme()->ScrollDrawButton(ksscScrollBar, canvas, info, "default"); };
    TTestPicture expected(kWidth, kHeight);
    draw(expected.Canvas());
    const std::vector<bool> covered = Covered(r, draw);
    // At least a quarter of the part must be covered whole, so the masked comparison is not
    // vacuous; a 17 by 17 arrow needs more than 72 covered pixels.
    ASSERT_GT(std::count(covered.begin(), covered.end(), true), (r.right - r.left) * (r.bottom - r.top) / 4);
    // Only the covered pixels are compared, because elsewhere the bar's own track shows through
    // the face.
    EXPECT_EQ(Masked(Painted()->Pixels(r), covered), Masked(expected.Pixels(r), covered));
    if (held_) Mouse(WM_LBUTTONUP, p);
  }
}

TEST_F(ScrollBarTest, ADisabledBarShowsNoSlider) {
  bar_->SetEnabled(false);
  // The geometry still reports a slider rectangle. There the bar must paint exactly what the bare
  // track area paints.
  EXPECT_FALSE(bar_->Model().SliderVisible());
  const RECT slider = ToRECT(bar_->Geometry().GetSliderRect());
  TTestPicture track(kWidth, kHeight);
  TteScrollAreaInfo info;
  info.Rect = bar_->Geometry().GetBackgroundRect();
  info.ButtonClass = ksacVertical;
  info.DrawState = ksadsNormal;
  link_->GetTheme()->ScrollDrawArea(ksscScrollBar, track.Canvas(), info, "default");
  EXPECT_EQ(Painted()->Pixels(slider), track.Pixels(slider));
}

TEST_F(ScrollBarTest, WithoutAThemeTheArrowsAreThePlatformsOwn) {
  Build(false);
  // Build(false) gives the bar no link, so it paints without the skin.
  ASSERT_FALSE(bar_->Themed());
  // With visual styles on, the platform's arrows are themed and no longer match DrawFrameControl.
  if (UseThemes()) GTEST_SKIP() << "the platform draws with visual styles here";
  const RECT down = ToRECT(bar_->Geometry().GetRightBottomBtnRect());
  TTestPicture expected(kWidth, kHeight);
  RECT area = down;
  // DrawFrameControl may adjust the rectangle it is given, so it receives a copy of down.
  DrawFrameControl(expected.DC(), &area, DFC_SCROLL, DFCS_SCROLLDOWN);
  EXPECT_EQ(Painted()->Pixels(down), expected.Pixels(down));
}

}  // namespace

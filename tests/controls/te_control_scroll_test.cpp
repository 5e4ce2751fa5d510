// A skinned control's own scroll bars on a real window: where the bars lie
// and the room they leave, reading and setting them as the system's, their
// scrolling reaching the control as WM_HSCROLL and WM_VSCROLL, and the
// corner between them painted as border, outside the content.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/te_control.h"
#include "controls/te_scroll_bar.h"
#include "painted.h"
#include "shared_form.h"
#include "theme/theme_manager.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/win_rect.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;

// Content in red; writes down the scroll messages it hears.
class TScrolledControl : public TTeControl {
 public:
  using TTeControl::TTeControl;
  // The content fills its whole border rectangle with red. Any red pixel is content, and red must
  // not show where the bars or the corner lie.
  void PaintBuffer(TCanvas& canvas) override {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(ToTRect(GetBorderRect()));
  }
  void Dispatch(TMessage& message) override {
    // Records the horizontal and vertical scroll messages, then passes every message on, so the
    // control still handles them.
    if (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) heard.push_back(message);
    TTeControl::Dispatch(message);
  }
  std::vector<TMessage> heard;
};

class ControlScrollTest : public TSharedFormTest<260, 160> {
 public:
  void SetUp() override {
    // No theme is current, so the bars and the corner draw with the system colours the pixel test
    // expects.
    ASSERT_EQ(CurrentTheme(), nullptr);
    // A null owner leaves the control to the unique_ptr alone.
    control_ = std::make_unique<TScrolledControl>(nullptr);
    control_->SetParent(shared_form_);
    control_->SetBounds(10, 10, kWidth, kHeight);
  }
  // The one system metric used as the bar thickness in both directions.
  int Bar() const { return GetSystemMetrics(SM_CYVTHUMB); }
  std::unique_ptr<TScrolledControl> control_;
};

TRect Bounds(const TControl* c) { return c->BoundsRect(); }

TEST_F(ControlScrollTest, TheBarsLieAlongTheEdgesAndTheClientLeavesThemRoom) {
  EXPECT_EQ(control_->ScrollBar(0), nullptr);
  EXPECT_EQ(ToTRect(control_->GetClientRect()), (TRect{0, 0, kWidth, kHeight}));
  control_->SetScrollBars(ssBoth);
  const int b = Bar();
  ASSERT_NE(control_->ScrollBar(0), nullptr);
  ASSERT_NE(control_->ScrollBar(1), nullptr);
  EXPECT_EQ(control_->ScrollBar(0)->Orientation(), ksoHorizontal);
  EXPECT_EQ(control_->ScrollBar(1)->Orientation(), ksoVertical);
  EXPECT_EQ(control_->ScrollBar(0)->Parent(), control_.get());
  // Worked: the horizontal bar takes the bottom b rows but stops b pixels short of the right edge.
  // The vertical bar takes the right b columns and stops b short of the bottom. That leaves the
  // b-by-b corner to neither bar.
  EXPECT_EQ(Bounds(control_->ScrollBar(0)), (TRect{0, kHeight - b, kWidth - b, kHeight}));
  EXPECT_EQ(Bounds(control_->ScrollBar(1)), (TRect{kWidth - b, 0, kWidth, kHeight - b}));
  EXPECT_EQ(ToTRect(control_->GetClientRect()), (TRect{0, 0, kWidth - b, kHeight - b}));
  // A new size and a border move them along.
  control_->SetBounds(10, 10, kWidth + 20, kHeight);
  control_->SetBorderWidth(2);
  // Worked: the width is now 180 and the border is 2, so the vertical bar runs from y 2 down to 98
  // - b, still leaving room for the horizontal bar.
  EXPECT_EQ(Bounds(control_->ScrollBar(1)), (TRect{kWidth + 18 - b, 2, kWidth + 18, kHeight - 2 - b}));
  control_->SetScrollBars(ssVertical);
  EXPECT_EQ(control_->ScrollBar(0), nullptr);
  // Without the horizontal bar, the vertical one reaches down to the inner edge of the border.
  EXPECT_EQ(Bounds(control_->ScrollBar(1)), (TRect{kWidth + 18 - b, 2, kWidth + 18, kHeight - 2}));
  EXPECT_EQ(ToTRect(control_->GetClientRect()), (TRect{2, 2, kWidth + 18 - b, kHeight - 2}));
  control_->SetScrollBars(ssNone);
  EXPECT_EQ(control_->ScrollBar(1), nullptr);
}

TEST_F(ControlScrollTest, TheBarsAreReadAndSetAsTheSystemsAndAMissingOneReadsNothing) {
  control_->SetScrollBars(ssVertical);
  control_->SetScrollRange(1, 10, 50);
  control_->SetScrollPos(1, 30);
  int min = 0, max = 0;
  control_->GetScrollRange(1, min, max);
  EXPECT_EQ(min, 10);
  EXPECT_EQ(max, 50);
  EXPECT_EQ(control_->GetScrollPos(1), 30);
  // A range above the old one.
  control_->SetScrollRange(1, 60, 90);
  control_->GetScrollRange(1, min, max);
  EXPECT_EQ(min, 60);
  EXPECT_EQ(max, 90);
  SCROLLINFO info{};
  info.fMask = SIF_PAGE | SIF_POS;
  info.nPage = 5;
  info.nPos = 70;
  control_->SetScrollInfo(1, info);
  SCROLLINFO read{};
  read.fMask = SIF_ALL;
  ASSERT_TRUE(control_->GetScrollInfo(1, read));
  EXPECT_EQ(read.nMin, 60);
  EXPECT_EQ(read.nMax, 90);
  EXPECT_EQ(read.nPage, 5u);
  EXPECT_EQ(read.nPos, 70);
  // Index 0 is the horizontal bar, which is missing. Reading its info fails, and setting its
  // position is ignored, so it still reads 0.
  EXPECT_FALSE(control_->GetScrollInfo(0, read));
  control_->SetScrollPos(0, 3);
  EXPECT_EQ(control_->GetScrollPos(0), 0);
}

TEST_F(ControlScrollTest, ScrollingABarReachesTheControlAsItsScrollMessage) {
  control_->SetScrollBars(ssBoth);
  control_->ScrollBar(1)->ImitateKeyDown(VK_DOWN);
  control_->ScrollBar(0)->ImitateKeyDown(VK_END);
  ASSERT_EQ(control_->heard.size(), 2u);
  EXPECT_EQ(control_->heard[0].Msg, static_cast<UINT>(WM_VSCROLL));
  EXPECT_EQ(LOWORD(control_->heard[0].WParam), SB_LINEDOWN);
  // The high word carries the new position, here 1 after one line down from 0. GetScrollPos
  // agrees.
  EXPECT_EQ(HIWORD(control_->heard[0].WParam), 1);
  EXPECT_EQ(control_->heard[1].Msg, static_cast<UINT>(WM_HSCROLL));
  EXPECT_EQ(LOWORD(control_->heard[1].WParam), SB_BOTTOM);
  EXPECT_EQ(HIWORD(control_->heard[1].WParam), 100);
  EXPECT_EQ(control_->GetScrollPos(1), 1);
}

TEST_F(ControlScrollTest, TheCornerIsBorderAndTheContentStaysInTheClient) {
  control_->SetScrollBars(ssBoth);
  const int b = Bar();
  const TPainted painted(*control_, kWidth, kHeight);
  EXPECT_EQ(painted.Pixel(5, 5), RGB(255, 0, 0));
  // The last client pixel, just inside both bars, still shows content.
  EXPECT_EQ(painted.Pixel(kWidth - b - 1, kHeight - b - 1), RGB(255, 0, 0));
  // The corner between the bars: the control's colour, not the content's.
  EXPECT_EQ(painted.Pixel(kWidth - 2, kHeight - 2), ColorToRGB(clBtnFace));
  // The bars are drawn over the content's edges.
  EXPECT_NE(painted.Pixel(kWidth - b / 2, 10), RGB(255, 0, 0));
  EXPECT_NE(painted.Pixel(10, kHeight - b / 2), RGB(255, 0, 0));
}

TEST(ControlStyleTest, SkinnedControlsSayTheyPaintAllOfThemselves) {
  TTeControl windowed(nullptr);
  TTeGraphicControl windowless(nullptr);
  // Windowed and windowless skinned controls alike report csOpaque.
  EXPECT_TRUE(windowed.ControlStyle().Contains(csOpaque));
  EXPECT_TRUE(windowless.ControlStyle().Contains(csOpaque));
}

}  // namespace

// The frame that gives a windowless scroll bar the keyboard, on a real
// window: it keeps the bar inside its margin, asks the dialog navigation
// for the arrows only, steps the bar by each scroll key as the bar's own
// repeat would (OnChange follows, the range's ends hold), leaves other
// keys alone, and draws its focus rectangle only while it has the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "controls/te_scroll_bar.h"
#include "controls/te_scroll_bar_frame.h"
#include "shared_form.h"
#include "toolkit/win/win_rect.h"

namespace {

class ScrollBarFrameTest : public TSharedFormTest<300, 120> {
 public:
  void SetUp() override {
    frame_ = std::make_unique<TTeScrollBarFrame>(nullptr);
    frame_->SetParent(shared_form_);
    bar_ = new TTeScrollBar(frame_.get());
    bar_->SetParent(frame_.get());
    bar_->SetMax(10);
    bar_->SetPageSize(3);
    bar_->OnChange = [this](TObject*) { ++changes_; };
    frame_->SetBounds(10, 10, 176, 21);
  }
  void TearDown() override { frame_.reset(); }

  void Key(UINT key) { SendMessageW(frame_->Handle(), WM_KEYDOWN, key, 1); }

  std::unique_ptr<TTeScrollBarFrame> frame_;
  TTeScrollBar* bar_ = nullptr;  // owned by the frame
  int changes_ = 0;
};

TEST_F(ScrollBarFrameTest, KeepsItsBarInsideTheMargin) {
  ASSERT_EQ(frame_->Bar(), bar_);
  const int m = TTeScrollBarFrame::kMargin;
  EXPECT_EQ(bar_->BoundsRect(), (TRect{m, m, 176 - m, 21 - m}));
  frame_->SetBounds(10, 10, 200, 25);
  EXPECT_EQ(bar_->BoundsRect(), (TRect{m, m, 200 - m, 25 - m}));
}

TEST_F(ScrollBarFrameTest, TakesTheArrowsFromTheNavigationAndTabStops) {
  EXPECT_TRUE(frame_->TabStop());
  EXPECT_EQ(SendMessageW(frame_->Handle(), WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(ScrollBarFrameTest, EachScrollKeyStepsTheBar) {
  struct Step {
    const char* name;
    UINT key;
    int position;
  };
  // One line, a page, the ends, and back; the ends hold.
  const Step steps[] = {
      {"Right", VK_RIGHT, 1}, {"Down", VK_DOWN, 2},  {"Next", VK_NEXT, 5},   {"End", VK_END, 10},
      {"Right at the end", VK_RIGHT, 10}, {"Left", VK_LEFT, 9}, {"Prior", VK_PRIOR, 6}, {"Up", VK_UP, 5},
      {"Home", VK_HOME, 0}, {"Up at the start", VK_UP, 0},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(bar_->Position(), s.position) << s.name;
  }
  EXPECT_EQ(changes_, 8);
}

TEST_F(ScrollBarFrameTest, OtherKeysAndADisabledBarLeaveItWhereItIs) {
  Key(VK_SPACE);
  Key('A');
  EXPECT_EQ(bar_->Position(), 0);
  bar_->SetEnabled(false);
  Key(VK_RIGHT);
  EXPECT_EQ(bar_->Position(), 0);
  EXPECT_EQ(changes_, 0);
}

// The dots of the focus rectangle lie on the frame's edge, outside the bar.
TEST_F(ScrollBarFrameTest, ShowsTheFocusOnlyWhileFocused) {
  shared_form_->Handle();
  SetForegroundWindow(shared_form_->Handle());
  const auto edge = [this] {
    RedrawWindow(frame_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(frame_->Handle());
    int dark = 0;
    for (int x = 0; x < 176; ++x) {
      const COLORREF c = GetPixel(dc, x, 0);
      if (GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64) ++dark;
    }
    ReleaseDC(frame_->Handle(), dc);
    return dark;
  };
  EXPECT_EQ(edge(), 0);
  frame_->SetFocus();
  ASSERT_TRUE(frame_->Focused());
  EXPECT_GT(edge(), 40);
  // (The form would hand its focus straight back to the frame.)
  SetFocus(nullptr);
  EXPECT_EQ(edge(), 0);
}

}  // namespace

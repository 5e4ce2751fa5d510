#include <gtest/gtest.h>

#include "serial/comport.h"
#include "tests/serial/bar_positions.h"
#include "toolkit/win/form.h"
#include "toolkit/win/progress_bar.h"

namespace {

// The bar as the serial port's long operations drive it, with and without
// its window (a form shows it; the port's tests do not need one).
class ProgressTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    bar_.SetParent(&form_);
    ASSERT_NE(bar_.Handle(), nullptr);
  }
  TForm form_;
  TProgressBar bar_{nullptr};
};

TEST_P(ProgressTest, StepThatReachesTheMaximumWrapsToZero) {
  CComport port;
  ASSERT_TRUE(port.Set_Progress_Bar(&bar_));
  EXPECT_TRUE(port.Init_Progress(10));
  EXPECT_EQ(bar_.Min(), 0);
  EXPECT_EQ(bar_.Max(), 10);
  EXPECT_EQ(bar_.Position(), 0);
  EXPECT_TRUE(port.Step_Progress(4));
  EXPECT_EQ(bar_.Position(), 4);
  EXPECT_FALSE(port.Step_Progress(6));  // exactly the maximum
  EXPECT_EQ(bar_.Position(), 0);
  EXPECT_TRUE(port.Step_Progress(9));
  EXPECT_FALSE(port.Step_Progress(5));  // past the maximum: clamped, then wrapped
  EXPECT_EQ(bar_.Position(), 0);
}

TEST_P(ProgressTest, SecondBarIsRefused) {
  CComport port;
  TProgressBar other(nullptr);
  ASSERT_TRUE(port.Set_Progress_Bar(&bar_));
  EXPECT_FALSE(port.Set_Progress_Bar(&other));
  port.Init_Progress(100);
  port.Step_Progress(30);
  EXPECT_EQ(bar_.Position(), 30);
  EXPECT_EQ(other.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindow, ProgressTest, ::testing::Bool());

// What reaches the control itself stays within its range, whatever the step.
TEST(ProgressControl, GetsOnlyPositionsWithinTheRange) {
  TForm form;
  TProgressBar bar(nullptr);
  bar.SetParent(&form);
  ASSERT_NE(bar.Handle(), nullptr);
  BarPositions positions(bar.Handle());
  CComport port;
  ASSERT_TRUE(port.Set_Progress_Bar(&bar));
  port.Init_Progress(10);
  port.Step_Progress(9);
  EXPECT_FALSE(port.Step_Progress(5));
  port.Step_Progress(3);
  EXPECT_TRUE(port.Step_Progress(-20));
  port.Step_Progress(2147483647);
  EXPECT_EQ(positions.Positions(), (std::vector<int>{0, 9, 10, 0, 3, 0, 10, 0}));
}

TEST(ProgressWithoutBar, OperationsSucceedDoingNothing) {
  CComport port;
  EXPECT_TRUE(port.Init_Progress(100));
  EXPECT_TRUE(port.Step_Progress(1000));
}

}  // namespace

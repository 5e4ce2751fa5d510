// The skinned frame's own size limits: read with the form and copied from
// it, they bound every size the window takes (a drag of its border, a move,
// the system's tracking), and a frame change keeps the client size even of
// a window whose size they fix.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "form_window_fixture.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/win/code_page.h"

namespace {

constexpr char kLimitedFormText[] = R"(object Form1: TForm
  Left = 120
  Top = 80
  ClientHeight = 394
  ClientWidth = 377
  Constraints.MinWidth = 300
  Constraints.MinHeight = 200
  Constraints.MaxWidth = 500
  Constraints.MaxHeight = 480
  object TeThemeLink1: TTestLink
  end
  object TeForm1: TTeForm
    ThemeLink = TeThemeLink1
  end
end
)";

TEST(FormConstraints, TheFrameTakesTheFormsLimitsAndTheWindowKeepsWithinThem) {
  RegisterClass(TTestLink::StaticClass());
  TForm form;
  ReadComponent(form, TextToObject(kLimitedFormText), SystemCodePageCodec());
  auto& frame = dynamic_cast<TTeForm&>(*form.FindComponent("TeForm1"));
  EXPECT_EQ(form.Constraints().MinWidth, 300);
  EXPECT_EQ(frame.Constraints().MinWidth, 300);
  EXPECT_EQ(frame.Constraints().MinHeight, 200);
  EXPECT_EQ(frame.Constraints().MaxWidth, 500);
  EXPECT_EQ(frame.Constraints().MaxHeight, 480);
  MINMAXINFO info{};
  SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 300);
  EXPECT_EQ(info.ptMinTrackSize.y, 200);
  EXPECT_EQ(info.ptMaxTrackSize.x, 500);
  EXPECT_EQ(info.ptMaxTrackSize.y, 480);
  struct Case {
    const char* what;
    int width, height, expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {"too small", 50, 60, 300, 200},
      {"too large", 900, 800, 500, 480},
      {"within", 400, 300, 400, 300},
      {"at the limits", 300, 480, 300, 480},
  };
  for (const Case& c : cases) {
    frame.MoveWindow(100, 100, c.width, c.height);
    RECT r{};
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.right - r.left, c.expectedWidth) << c.what << ", by the frame";
    EXPECT_EQ(r.bottom - r.top, c.expectedHeight) << c.what << ", by the frame";
    form.SetBounds(100, 100, c.width, c.height);
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.right - r.left, c.expectedWidth) << c.what << ", by the form";
    EXPECT_EQ(r.bottom - r.top, c.expectedHeight) << c.what << ", by the form";
  }
  // Rolled up, the window is its frame alone, below the least height;
  // rolled down, it has its size again.
  frame.MoveWindow(100, 100, 400, 300);
  frame.Rollup();
  ASSERT_EQ(frame.WindowState(), kwsRollup);
  RECT r{};
  GetWindowRect(form.Handle(), &r);
  EXPECT_LT(r.bottom - r.top, 200) << "rolled up";
  frame.Restore();
  GetWindowRect(form.Handle(), &r);
  EXPECT_EQ(r.bottom - r.top, 300) << "rolled down";
}

TEST(FormConstraints, AFormWithoutAFrameKeepsItsOwnLimits) {
  TForm form;
  form.Constraints().MinWidth = 250;
  form.Constraints().MaxHeight = 300;
  form.SetBounds(100, 100, 400, 400);
  (void)form.Handle();
  RECT r{};
  GetWindowRect(form.Handle(), &r);
  EXPECT_EQ(r.bottom - r.top, 300);
  form.SetBounds(100, 100, 100, 200);
  GetWindowRect(form.Handle(), &r);
  EXPECT_EQ(r.right - r.left, 250);
  EXPECT_EQ(r.bottom - r.top, 200);
}

using ConstraintsDragTest = FormWindowTest;

TEST_F(ConstraintsDragTest, DraggingABorderStopsAtTheLimits) {
  Frame().Constraints().MinWidth = kWindowWidth - 100;
  Frame().Constraints().MaxHeight = kWindowHeight + 50;
  Show();
  // The right border far to the left, the bottom border far down.
  Drag({kWindowWidth - 2, kWindowHeight / 2}, -300, 0);
  RECT r = Bounds();
  EXPECT_EQ(r.right - r.left, kWindowWidth - 100);
  Drag({kWindowWidth / 2, kWindowHeight - 2}, 0, 300);
  r = Bounds();
  EXPECT_EQ(r.bottom - r.top, kWindowHeight + 50);
  // From the left the right edge stays where it was.
  const RECT before = Bounds();
  Drag({1, kWindowHeight / 2}, 300, 0);
  r = Bounds();
  EXPECT_EQ(r.right, before.right);
  EXPECT_EQ(r.right - r.left, kWindowWidth - 100);
}

// A frame change (here: no frame at all) keeps the client size. Limits that
// fix the size give way for it; a least alone does not.
TEST_F(ConstraintsDragTest, AFrameChangeKeepsTheClientSizeEvenOfAFixedSize) {
  struct Case {
    const char* what;
    int minWidth, maxWidth, minHeight, maxHeight;
    int width, height;  // the window's size after the change
  };
  const Case cases[] = {
      {"fixed width and height", kWindowWidth, kWindowWidth, kWindowHeight, kWindowHeight, kClientWidth,
       kClientHeight},
      {"fixed width", kWindowWidth, kWindowWidth, 0, 0, kClientWidth, kClientHeight},
      // Nothing fixed: the least width holds, and the client area grows.
      {"least width only", kWindowWidth, 0, 0, 0, kWindowWidth, kClientHeight},
  };
  for (const Case& c : cases) {
    form_.reset();
    Pump();
    form_ = std::make_unique<TSkinnedForm>();
    TSizeConstraints& limits = Frame().Constraints();
    limits.MinWidth = c.minWidth;
    limits.MaxWidth = c.maxWidth;
    limits.MinHeight = c.minHeight;
    limits.MaxHeight = c.maxHeight;
    Frame().SetDisabledNCArea(true);
    const RECT r = Bounds();
    EXPECT_EQ(r.right - r.left, c.width) << c.what;
    EXPECT_EQ(r.bottom - r.top, c.height) << c.what;
    // The limits are the form's again afterwards.
    EXPECT_EQ(limits.MinWidth, c.minWidth) << c.what;
    EXPECT_EQ(limits.MinHeight, c.minHeight) << c.what;
  }
}

}  // namespace

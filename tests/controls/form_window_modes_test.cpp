// The skinned form's window management in its other modes and over longer
// runs: outline dragging with the outline on the screen, a form that stays
// on top, a form that goes to the tray alone rather than with the
// application, and the bounds a chain of actions comes back to.
#include <functional>
#include <string>
#include <vector>

#include "form_window_fixture.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"

namespace {

// The screen's pixel at p, as the screen shows it now.
COLORREF ScreenPixel(POINT p) {
  const HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return pixel;
}

TEST_F(FormWindowTest, AnOutlineDragSizesFromWhereItStartedAndSnapsWhenReleased) {
  const RECT work = WorkArea(Wnd());
  struct Case {
    const char* what;
    POINT grip;  // window point
    int dx;
    int dy;
    RECT bounds;  // where the window ends, relative to the start
  };
  const int w = kWindowWidth, h = kWindowHeight;
  const int nearLeft = work.left + 12 - start_.left;
  const Case cases[] = {
      {"bottom-right corner", {w - 2, h - 2}, 30, 20, {0, 0, w + 30, h + 20}},
      {"right edge inwards", {w - 2, h / 2}, -50, 0, {0, 0, w - 50, h}},
      {"left edge outwards", {1, h / 2}, -25, 0, {-25, 0, w, h}},
      {"bottom edge up stops at the frame", {w / 2, h - 2}, 0, -h, {0, 0, w, kFrameHeight}},
      {"caption", kCaptionPoint, 80, 60, {80, 60, w + 80, h + 60}},
      {"caption released near the left edge snaps", kCaptionPoint, nearLeft, 30,
       {work.left - start_.left, 30, work.left - start_.left + w, h + 30}},
  };
  Frame().Dragging().DragMode = kfdmBorder;
  for (const Case& c : cases) {
    Frame().MoveWindow(start_);
    const POINT from = F().Screen(c.grip.x, c.grip.y);
    F().FrameMouse(WM_NCLBUTTONDOWN, c.grip.x, c.grip.y);
    for (int k = 1; k <= 4; ++k) MouseTo(Wnd(), WM_MOUSEMOVE, {from.x + c.dx * k / 4, from.y + c.dy * k / 4});
    // Only the outline follows the mouse; the window waits, and so does
    // its frame's painting.
    EXPECT_EQ(Text(Bounds()), Text(start_)) << c.what;
    EXPECT_FALSE(Frame().DrawingEnabled()) << c.what;
    MouseTo(Wnd(), WM_LBUTTONUP, {from.x + c.dx, from.y + c.dy});
    EXPECT_EQ(Text(Bounds()), Text({start_.left + c.bounds.left, start_.top + c.bounds.top,
                                    start_.left + c.bounds.right, start_.top + c.bounds.bottom}))
        << c.what;
    EXPECT_TRUE(Frame().DrawingEnabled()) << c.what;
    EXPECT_FALSE(Frame().IsDragging()) << c.what;
  }
}

TEST_F(FormWindowTest, TheOutlineShowsOnTheScreenOnlyWhileTheDragLasts) {
  Frame().Dragging().DragMode = kfdmBorder;
  // Points of the outline's bottom edge below the window, on the bare
  // screen (the form stays hidden), when the drag has taken the window 60
  // and 90 pixels down.
  const auto bottomEdge = [this](int dy) { return POINT{start_.left + kWindowWidth / 2, start_.bottom + dy - 1}; };
  const COLORREF at60 = ScreenPixel(bottomEdge(60));
  const COLORREF at90 = ScreenPixel(bottomEdge(90));
  const POINT from = F().Screen(kCaptionPoint.x, kCaptionPoint.y);
  F().FrameMouse(WM_NCLBUTTONDOWN, kCaptionPoint.x, kCaptionPoint.y);
  MouseTo(Wnd(), WM_MOUSEMOVE, {from.x + 40, from.y + 30});
  MouseTo(Wnd(), WM_MOUSEMOVE, {from.x, from.y + 60});
  EXPECT_NE(ScreenPixel(bottomEdge(60)), at60) << "the outline is drawn";
  MouseTo(Wnd(), WM_MOUSEMOVE, {from.x, from.y + 90});
  EXPECT_EQ(ScreenPixel(bottomEdge(60)), at60) << "the last outline is taken away";
  EXPECT_NE(ScreenPixel(bottomEdge(90)), at90) << "the new one is drawn";
  MouseTo(Wnd(), WM_LBUTTONUP, {from.x, from.y + 90});
  EXPECT_EQ(ScreenPixel(bottomEdge(90)), at90) << "the outline is gone";
  EXPECT_EQ(Text(Bounds()), Text(Offset(start_, 0, 90)));
}

// A skinned form that stays on top, as a form resource stores it.
constexpr char kTopmostFormText[] = R"(object Form1: TForm
  object TeForm1: TTeForm
    StayOnTop = True
  end
end
)";

bool Topmost(HWND wnd) { return (GetWindowLongPtrW(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST(FormStayingOnTop, AFormReadStayingOnTopIsTopmostUntilToldOtherwise) {
  TForm form;
  ReadComponent(form, TextToObject(kTopmostFormText), SystemCodePageCodec());
  auto* frame = dynamic_cast<TTeForm*>(form.FindComponent("TeForm1"));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->StayOnTop());
  EXPECT_TRUE(Topmost(form.Handle())) << "read with the form";
  frame->SetStayOnTop(false);
  EXPECT_FALSE(Topmost(form.Handle())) << "switched off";
  frame->SetStayOnTop(true);
  EXPECT_TRUE(Topmost(form.Handle())) << "switched on again";
}

TEST_F(TrayTest, WithoutMinimizeApplicationTheFormAloneGoesToTheTrayUnderItsCaption) {
  const std::wstring caption =
      L"A caption longer than a tray icon's tip can hold, which the icon cuts to its length";
  Frame().SetMinimizeApplication(false);
  F().Form().SetCaption(caption);
  int minimized = 0;
  app_.OnMinimize = [&minimized](TObject*) { ++minimized; };
  SendMessageW(Wnd(), WM_NCACTIVATE, TRUE, 0);
  Click(kbiTray);
  EXPECT_EQ(Frame().WindowState(), kwsTray);
  EXPECT_FALSE(IsWindowVisible(Wnd()));
  ASSERT_NE(Tray(), nullptr);
  EXPECT_EQ(Tray()->IconTip(), caption.substr(0, 63));
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_LBUTTONDBLCLK);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_TRUE(IsWindowVisible(Wnd()));
  EXPECT_EQ(Text(Bounds()), Text(start_));
  // The application's own minimizing is not the form's business then.
  app_.OnMinimize(nullptr);
  Pump();
  EXPECT_EQ(minimized, 1);
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
}

TEST_F(TrayTest, ChainsOfActionsComeBackToTheBoundsTheUserLeft) {
  const auto fromTray = [this] {
    SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_LBUTTONDBLCLK);
    Pump();
  };
  const auto systemRestore = [this] {
    SendMessageW(Wnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
  };
  const auto maximize = [this] { Click(kbiMaximize); };
  const auto rollup = [this] { Click(kbiRollup); };
  const auto minimize = [this] { Click(kbiMinimize); };
  const auto tray = [this] { Click(kbiTray); };
  const auto drag = [this] { Drag(kCaptionPoint, 40, 30); };
  const RECT dragged = Offset(start_, 40, 30);
  const RECT rolled{start_.left, start_.top, start_.right, start_.top + kFrameHeight};
  struct Chain {
    const char* what;
    std::vector<std::function<void()>> steps;
    TTeWindowState state;
    RECT bounds;
  };
  const Chain chains[] = {
      {"dragged, maximized, to the tray and back, restored", {drag, maximize, tray, fromTray, maximize}, kwsNormal,
       dragged},
      {"rolled up, to the tray and back, rolled down", {rollup, tray, fromTray, rollup}, kwsNormal, start_},
      {"minimized, restored, rolled up, maximized, restored", {minimize, systemRestore, rollup, maximize, maximize},
       kwsRollup, rolled},
      {"minimized, to the tray and back", {minimize, tray, fromTray}, kwsNormal, start_},
      {"rolled up, dragged, maximized, restored, rolled down", {rollup, drag, maximize, maximize, rollup}, kwsNormal,
       dragged},
  };
  for (const Chain& chain : chains) {
    for (const auto& step : chain.steps) step();
    EXPECT_EQ(Frame().WindowState(), chain.state) << chain.what;
    EXPECT_EQ(Text(Bounds()), Text(chain.bounds)) << chain.what;
    EXPECT_TRUE(IsWindowVisible(Wnd()) && !IsIconic(Wnd())) << chain.what;
    // The next chain starts from a normal window where the test began.
    for (int tries = 0; tries < 3 && Frame().WindowState() != kwsNormal; ++tries) Frame().Restore();
    Pump();
    Frame().MoveWindow(start_);
  }
}

}  // namespace

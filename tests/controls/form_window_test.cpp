// The skinned form's window management on a real window skinned by Aqua:
// dragging and sizing with the form's own mouse capture, snapping, the
// caption buttons and double clicks, minimizing and the system's restore,
// the tray, the skinned system menu with its mouse and keys, the system
// commands that must not start the system's own loops, and the link with
// the application's minimize and restore.
#include <functional>
#include <string>
#include <vector>

#include "controls/window_messages.h"
#include "theme/theme_manager.h"
#include "form_window_fixture.h"

namespace {

TEST_F(FormWindowTest, TheCaptionDragsTheWindowAndItsEdgesSnapToTheWorkArea) {
  const RECT work = WorkArea(Wnd());
  struct Case {
    const char* what;
    int toLeft;  // where the drag takes the window's left and top edges
    int toTop;
    int left;  // where they end
    int top;
  };
  const Case cases[] = {
      {"in the open", 237, 221, 237, 221},
      {"19 pixels from the left edge snaps", work.left + 19, 300, work.left, 300},
      {"20 pixels from the left edge stays", work.left + 20, 300, work.left + 20, 300},
      {"near the top edge snaps", 300, work.top + 7, 300, work.top},
      {"beyond the left edge by less than 20 snaps back", work.left - 12, 300, work.left, 300},
      {"near the right edge snaps its right edge", work.right - kWindowWidth - 15, 300, work.right - kWindowWidth,
       300},
      {"near the bottom edge snaps its bottom edge", 300, work.bottom - kWindowHeight + 11, 300,
       work.bottom - kWindowHeight},
  };
  for (const Case& c : cases) {
    const RECT before = Bounds();
    Drag(kCaptionPoint, c.toLeft - before.left, c.toTop - before.top);
    EXPECT_EQ(Text(Bounds()), Text({c.left, c.top, c.left + kWindowWidth, c.top + kWindowHeight})) << c.what;
    EXPECT_FALSE(Frame().IsDragging()) << c.what;
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
  }
}

TEST_F(FormWindowTest, EdgesAndCornersSizeTheWindowDownToItsFrame) {
  struct Case {
    const char* what;
    POINT grip;  // window point
    int dx;
    int dy;
    RECT bounds;  // relative to the start
  };
  const int w = kWindowWidth, h = kWindowHeight;
  const Case cases[] = {
      {"bottom-right corner", {w - 2, h - 2}, 30, 20, {0, 0, w + 30, h + 20}},
      {"right edge", {w - 2, h / 2}, -50, 9, {0, 0, w - 50, h}},
      {"bottom edge", {w / 2, h - 2}, 9, -40, {0, 0, w, h - 40}},
      {"left edge outwards", {1, h / 2}, -25, 0, {-25, 0, w, h}},
      {"left edge inwards stops at 140 wide", {1, h / 2}, w, 0, {w - 140, 0, w, h}},
      {"bottom edge up stops at the frame", {w / 2, h - 2}, 0, -h, {0, 0, w, kFrameHeight}},
      {"bottom-left corner", {1, h - 2}, -10, 15, {-10, 0, w, h + 15}},
  };
  for (const Case& c : cases) {
    Frame().MoveWindow(start_);
    Drag(c.grip, c.dx, c.dy);
    const RECT expected{start_.left + c.bounds.left, start_.top + c.bounds.top, start_.left + c.bounds.right,
                        start_.top + c.bounds.bottom};
    EXPECT_EQ(Text(Bounds()), Text(expected)) << c.what;
  }
}

TEST_F(FormWindowTest, AnOutlineDragMovesTheWindowOnlyWhenReleased) {
  Frame().Dragging().DragMode = kfdmBorder;
  const POINT start = F().Screen(kCaptionPoint.x, kCaptionPoint.y);
  F().FrameMouse(WM_NCLBUTTONDOWN, kCaptionPoint.x, kCaptionPoint.y);
  MouseTo(Wnd(), WM_MOUSEMOVE, {start.x + 40, start.y + 30});
  MouseTo(Wnd(), WM_MOUSEMOVE, {start.x + 80, start.y + 60});
  EXPECT_EQ(Text(Bounds()), Text(start_));
  EXPECT_FALSE(Frame().DrawingEnabled());
  MouseTo(Wnd(), WM_LBUTTONUP, {start.x + 80, start.y + 60});
  EXPECT_EQ(Text(Bounds()), Text(Offset(start_, 80, 60)));
  EXPECT_TRUE(Frame().DrawingEnabled());
}

TEST_F(FormWindowTest, CaptionButtonsAndDoubleClicksLeadFromStateToState) {
  const RECT work = WorkArea(Wnd());
  const RECT rolled{start_.left, start_.top, start_.right, start_.top + kFrameHeight};
  struct Step {
    const char* what;
    std::function<void()> act;
    TTeWindowState state;
    RECT bounds;
  };
  const Step steps[] = {
      {"maximize fills the work area", [&] { Click(kbiMaximize); }, kwsMaximized, work},
      {"its restore button gives the old bounds back", [&] { Click(kbiMaximize); }, kwsNormal, start_},
      {"roll-up leaves the caption", [&] { Click(kbiRollup); }, kwsRollup, rolled},
      {"maximizing a rolled window", [&] { Click(kbiMaximize); }, kwsMaximized, work},
      {"restoring goes back to rolled up", [&] { Click(kbiMaximize); }, kwsRollup, rolled},
      {"roll-down", [&] { Click(kbiRollup); }, kwsNormal, start_},
      {"double click on the caption maximizes", [&] { DoubleClickCaption(); }, kwsMaximized, work},
      {"the caption does not drag a maximized window", [&] { Drag(kCaptionPoint, 50, 50); }, kwsMaximized, work},
      {"and a second double click restores", [&] { DoubleClickCaption(); }, kwsNormal, start_},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Frame().WindowState(), step.state) << step.what;
    EXPECT_EQ(Text(Bounds()), Text(step.bounds)) << step.what;
  }
}

// A theme change gives a maximized window the maximized bounds of its new
// frame: without a theme the classic frame lies outside the work area by
// its border; with the theme again, the work area.
TEST_F(FormWindowTest, AMaximizedWindowTakesTheMaximizedBoundsOfTheFrameAThemeChangeGivesIt) {
  const RECT work = WorkArea(Wnd());
  RECT classic = work;
  const int border = GetSystemMetrics(SM_CXFRAME);
  InflateRect(&classic, border, border);
  Click(kbiMaximize);
  ASSERT_EQ(Text(Bounds()), Text(work));
  ASSERT_EQ(CurrentTheme(), nullptr) << "no theme but the link's";
  Frame().SetThemeLink(nullptr);
  Pump();
  ASSERT_EQ(Frame().FrameTheme(), nullptr);
  EXPECT_EQ(Frame().WindowState(), kwsMaximized);
  EXPECT_EQ(Text(Bounds()), Text(classic)) << "the classic frame";
  Frame().SetThemeLink(&F().Link());
  Pump();
  EXPECT_EQ(Text(Bounds()), Text(work)) << "the theme's frame again";
  Click(kbiMaximize);
  EXPECT_EQ(Text(Bounds()), Text(start_)) << "restored where it was";
}

TEST_F(FormWindowTest, ARolledUpWindowIsRolledDownWhereItWasDragged) {
  Click(kbiRollup);
  Drag(kCaptionPoint, 70, 40);
  Click(kbiRollup);
  EXPECT_EQ(Text(Bounds()), Text(Offset(start_, 70, 40)));
}

TEST_F(FormWindowTest, MinimizeLetsTheSystemMinimizeAndItsRestoreBringsTheBoundsBack) {
  Show();
  Click(kbiMinimize);
  EXPECT_TRUE(IsIconic(Wnd()));
  EXPECT_EQ(Frame().WindowState(), kwsMinimized);
  // A click on the task bar button.
  SendMessageW(Wnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(IsIconic(Wnd()));
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_EQ(Text(Bounds()), Text(start_));
}

TEST_F(FormWindowTest, MinimizedFromMaximizedTheSystemsRestoreMaximizesAgain) {
  Show();
  Click(kbiMaximize);
  Click(kbiMinimize);
  ASSERT_TRUE(IsIconic(Wnd()));
  SendMessageW(Wnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsMaximized);
  EXPECT_EQ(Text(Bounds()), Text(WorkArea(Wnd())));
  Click(kbiMaximize);
  EXPECT_EQ(Text(Bounds()), Text(start_));
}

TEST_F(TrayTest, TheTrayButtonHidesTheWindowBehindAnIconThatBringsItBack) {
  Click(kbiTray);
  EXPECT_FALSE(IsWindowVisible(Wnd()));
  EXPECT_EQ(Frame().WindowState(), kwsTray);
  ASSERT_NE(Tray(), nullptr);
  EXPECT_TRUE(Tray()->IconShown());
  EXPECT_EQ(Tray()->IconTip(), L"Window management test");
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_LBUTTONDBLCLK);
  Pump();
  EXPECT_TRUE(IsWindowVisible(Wnd()));
  EXPECT_FALSE(IsIconic(Wnd()));
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_FALSE(Tray()->IconShown());
  EXPECT_EQ(Text(Bounds()), Text(start_));
}

TEST_F(TrayTest, AMaximizedWindowComesBackFromTheTrayMaximized) {
  Click(kbiMaximize);
  Click(kbiTray);
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_LBUTTONDBLCLK);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsMaximized);
  EXPECT_EQ(Text(Bounds()), Text(WorkArea(Wnd())));
  Click(kbiMaximize);
  EXPECT_EQ(Text(Bounds()), Text(start_));
}

TEST_F(TrayTest, AnOnMaximizeThatRunsAMessageLoopDoesNotLoseTheWayBackFromTheTray) {
  // The way back asks the window, OnMinToTray, then OnMaximize; the last
  // handler pumps messages, and a posted system-menu key opens the menu in
  // that nested loop before the handler returns.
  Click(kbiMaximize);
  Click(kbiTray);
  int asked = 0;
  bool menuOpenInside = false;
  Frame().OnMaximize = [&](TObject*, bool&) {
    ++asked;
    PostMessageW(Wnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    Pump();
    menuOpenInside = MenuOpen();
  };
  // The tray action again, as the icon's menu gives it: out of the tray.
  Frame().MinToTray();
  Pump();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(menuOpenInside) << "the nested loop took a step of its own";
  EXPECT_EQ(Frame().WindowState(), kwsMaximized);
  EXPECT_EQ(Text(Bounds()), Text(WorkArea(Wnd())));
  EXPECT_TRUE(IsWindowVisible(Wnd()));
  EXPECT_FALSE(Tray()->IconShown());
  if (MenuOpen()) Menu()->CloseMenu();
  Frame().OnMaximize = nullptr;
  Click(kbiMaximize);
  EXPECT_EQ(Text(Bounds()), Text(start_)) << "restored where it was before it was maximized";
}

TEST_F(TrayTest, TheIconsRightButtonOpensTheMenuOfAWindowInTheTray) {
  Click(kbiTray);
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_RBUTTONUP);
  Pump();
  ASSERT_TRUE(MenuOpen());
  // Only restoring and closing make sense for a window out of sight.
  EXPECT_EQ(MenuCaptions(), (std::vector<std::wstring>{L"&Restore", L"-", L"&Close"}));
  Keys({VK_RETURN});
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_TRUE(IsWindowVisible(Wnd()));
  EXPECT_FALSE(Tray()->IconShown());
}

TEST_F(TrayTest, TheSessionsEndTakesTheIconAway) {
  Click(kbiTray);
  ASSERT_TRUE(Tray()->IconShown());
  EXPECT_EQ(SendMessageW(Tray()->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessageW(Tray()->Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(Tray()->IconShown());
}

TEST_F(TrayTest, TheApplicationsMinimizeAndRestoreReachTheForm) {
  int minimized = 0, restored = 0;
  app_.OnMinimize = [&minimized](TObject*) { ++minimized; };
  app_.OnRestore = [&restored](TObject*) { ++restored; };
  SendMessageW(Wnd(), WM_NCACTIVATE, TRUE, 0);
  app_.OnMinimize(nullptr);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsMinimized);
  EXPECT_TRUE(IsIconic(Wnd()));
  EXPECT_EQ(minimized, 1);
  app_.OnRestore(nullptr);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_FALSE(IsIconic(Wnd()));
  EXPECT_EQ(Text(Bounds()), Text(start_));
  EXPECT_EQ(restored, 1);
  // Gone with the form, the application's own handlers are back.
  form_.reset();
  app_.OnMinimize(nullptr);
  EXPECT_EQ(minimized, 2);
}

// Each form that minimizes with the application joins its chain of
// handlers; freed in any order, the others must still hear it, and no
// handler of a freed form may be left in the chain.
TEST_F(TrayTest, FormsFreedOutOfOrderLeaveTheApplicationsChainWhole) {
  int minimized = 0;
  app_.OnMinimize = [&minimized](TObject*) { ++minimized; };
  SendMessageW(Wnd(), WM_NCACTIVATE, TRUE, 0);
  auto second = std::make_unique<TSkinnedForm>();
  second->Form().Show();
  SendMessageW(second->Handle(), WM_NCACTIVATE, TRUE, 0);
  Pump();
  // The first form, chained first, goes first.
  form_.reset();
  Pump();
  app_.OnMinimize(nullptr);
  Pump();
  EXPECT_EQ(second->Frame().WindowState(), kwsMinimized) << "the second form no longer hears the application";
  EXPECT_EQ(minimized, 1);
  second.reset();
  Pump();
  app_.OnMinimize(nullptr);
  EXPECT_EQ(minimized, 2);
}

TEST_F(FormWindowTest, TheSystemIconOpensTheMenuOfTheStateBelowIt) {
  Click(kbiSystemMenu);
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(MenuCaptions(),
            (std::vector<std::wstring>{L"Mi&nimize", L"Ma&ximize", L"Ro&llup", L"Minimize to &Tray", L"-", L"&Close"}));
  EXPECT_EQ(Menu()->ShownItems().back().ShortCut, L"Alt+F4");
  EXPECT_EQ(Menu()->Selected(), 0);
  RECT menu{};
  GetWindowRect(Menu()->Handle(), &menu);
  const RECT icon = Frame().GetCaptionButtonRect(kbiSystemMenu);
  EXPECT_EQ(menu.left, start_.left + icon.left);
  EXPECT_EQ(menu.top, start_.top + icon.bottom);
  // The form keeps the focus and the active look.
  EXPECT_NE(GetActiveWindow(), Menu()->Handle());
}

TEST_F(FormWindowTest, TheMenuFollowsTheKeys) {
  struct Case {
    const char* what;
    std::vector<UINT> keys;
    TTeWindowState state;
    bool open;
  };
  const Case cases[] = {
      {"Enter on the top item minimizes", {VK_RETURN}, kwsMinimized, false},
      {"two down, Enter rolls up", {VK_DOWN, VK_DOWN, VK_RETURN}, kwsRollup, false},
      {"up wraps round to Close, then over the separator", {VK_UP, VK_UP, VK_RETURN}, kwsTray, false},
      {"an access key", {'X'}, kwsMaximized, false},
      {"Escape closes and does nothing", {VK_ESCAPE}, kwsNormal, false},
      {"Alt closes and does nothing", {VK_MENU}, kwsNormal, false},
      {"the arrows across do nothing", {VK_LEFT, VK_RIGHT}, kwsNormal, true},
  };
  Show();
  for (const Case& c : cases) {
    Click(kbiSystemMenu);
    ASSERT_TRUE(MenuOpen()) << c.what;
    for (const UINT key : c.keys) Keys({key});
    EXPECT_EQ(Frame().WindowState(), c.state) << c.what;
    EXPECT_EQ(MenuOpen(), c.open) << c.what;
    if (MenuOpen()) Menu()->CloseMenu();
    Frame().Restore();
    PumpFor(100);
    ASSERT_EQ(Frame().WindowState(), kwsNormal) << c.what;
    SetForegroundWindow(Wnd());
  }
}

TEST_F(FormWindowTest, AltAndAltSpaceOpenTheMenuAndAltClosesIt) {
  Show();
  Keys({VK_MENU});
  EXPECT_TRUE(MenuOpen()) << "Alt";
  Keys({VK_MENU});
  EXPECT_FALSE(MenuOpen()) << "Alt again";
  // The Alt of Alt+Space comes up after the menu opened: it leaves it open.
  Chord(VK_MENU, VK_SPACE);
  EXPECT_TRUE(MenuOpen()) << "Alt+Space";
  EXPECT_EQ(Menu()->Selected(), 0);
  Keys({VK_ESCAPE});
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
}

TEST_F(FormWindowTest, TheMenuFollowsTheMouse) {
  Click(kbiSystemMenu);
  ASSERT_TRUE(MenuOpen());
  const HWND menu = Menu()->Handle();
  MouseTo(menu, WM_MOUSEMOVE, MenuItemPoint(2));
  EXPECT_EQ(Menu()->Selected(), 2);
  MouseTo(menu, WM_MOUSEMOVE, MenuItemPoint(4));  // the separator is not selected
  EXPECT_EQ(Menu()->Selected(), 2);
  MouseTo(menu, WM_LBUTTONDOWN, MenuItemPoint(2));
  EXPECT_FALSE(MenuOpen());
  // The action waits until the menu has gone.
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  Pump();
  EXPECT_EQ(Frame().WindowState(), kwsRollup);
}

TEST_F(FormWindowTest, APressOutsideTheMenuClosesItAndDoesNothing) {
  int closes = 0;
  F().Form().OnClose = [&closes](TObject*, TCloseAction& action) {
    ++closes;
    action = caNone;
  };
  Click(kbiSystemMenu);
  MouseTo(Menu()->Handle(), WM_LBUTTONDOWN, F().Screen(kWindowWidth / 2, kWindowHeight / 2));
  Pump();
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  EXPECT_EQ(closes, 0);
  // The first click of a double click on the system icon opened the menu;
  // the second, on the icon again, closes the window.
  Click(kbiSystemMenu);
  const POINT icon = Centre(Frame().GetCaptionButtonRect(kbiSystemMenu));
  MouseTo(Menu()->Handle(), WM_LBUTTONDOWN, F().Screen(icon.x, icon.y));
  Pump();
  EXPECT_EQ(closes, 1);
}

TEST_F(FormWindowTest, ARightClickOnTheCaptionOpensTheMenuAtTheMouse) {
  F().FrameMouse(WM_NCRBUTTONDOWN, 150, 10);
  F().FrameMouse(WM_NCRBUTTONUP, 150, 10);
  ASSERT_TRUE(MenuOpen());
  RECT menu{};
  GetWindowRect(Menu()->Handle(), &menu);
  EXPECT_EQ(menu.left, start_.left + 150);
  EXPECT_EQ(menu.top, start_.top + 10);
}

TEST_F(FormWindowTest, AMenuThatWouldLeaveTheScreenOpensLeftOfAndAboveTheMouse) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Wnd(), MONITOR_DEFAULTTONEAREST), &monitor);
  // The caption's point 50 pixels from the screen's right edge and 10 from
  // its bottom.
  Frame().MoveWindow(monitor.rcMonitor.right - 200, monitor.rcMonitor.bottom - 20, kWindowWidth, kWindowHeight);
  F().FrameMouse(WM_NCRBUTTONDOWN, 150, 10);
  F().FrameMouse(WM_NCRBUTTONUP, 150, 10);
  ASSERT_TRUE(MenuOpen());
  RECT menu{};
  GetWindowRect(Menu()->Handle(), &menu);
  EXPECT_EQ(menu.right, monitor.rcMonitor.right - 50);
  EXPECT_EQ(menu.bottom, monitor.rcMonitor.bottom - 10);
}

TEST_F(FormWindowTest, TheSystemsOwnLoopsNeverRun) {
  // A key waiting in the queue: a modal loop would take it.
  for (const WPARAM command : {WPARAM{SC_MOVE}, WPARAM{SC_SIZE}}) {
    PostMessageW(Wnd(), WM_KEYDOWN, VK_ESCAPE, 1);
    SendMessageW(Wnd(), WM_SYSCOMMAND, command, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, Wnd(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) << command;
    EXPECT_EQ(Text(Bounds()), Text(start_));
  }
  // The keyboard's menu command opens the skinned menu and returns.
  SendMessageW(Wnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  EXPECT_TRUE(MenuOpen());
}

TEST_F(FormWindowTest, ARefusedActionLeavesTheWindowAsItIs) {
  struct Case {
    const char* what;
    TTeFormActionEvent TTeDefaultForm::*event;
    TTeBorderIcon button;
  };
  const Case cases[] = {
      {"maximize", &TTeDefaultForm::OnMaximize, kbiMaximize},
      {"minimize", &TTeDefaultForm::OnMinimize, kbiMinimize},
      {"roll-up", &TTeDefaultForm::OnRollup, kbiRollup},
      {"tray", &TTeDefaultForm::OnMinToTray, kbiTray},
  };
  Show();
  for (const Case& c : cases) {
    int asked = 0;
    Frame().*c.event = [&asked](TObject*, bool& allow) {
      ++asked;
      allow = false;
    };
    Click(c.button);
    EXPECT_EQ(asked, 1) << c.what;
    EXPECT_EQ(Frame().WindowState(), kwsNormal) << c.what;
    EXPECT_TRUE(IsWindowVisible(Wnd()) && !IsIconic(Wnd())) << c.what;
    EXPECT_EQ(Text(Bounds()), Text(start_)) << c.what;
  }
}

TEST_F(FormWindowTest, ASizeAskedOfTheWindowStaysWithinItsLimits) {
  const RECT work = WorkArea(Wnd());
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  struct Case {
    const char* what;
    SIZE asked, kept;
  };
  const Case cases[] = {
      {"within the limits", {300, 200}, {300, 200}},
      {"larger than the work area", {workWidth + 300, workHeight + 200}, {workWidth, workHeight}},
      {"smaller than the frame", {20, 10}, {140, kFrameHeight}},
      {"wide and too low", {workWidth + 1, 1}, {workWidth, kFrameHeight}},
  };
  for (const Case& c : cases) {
    SetWindowPos(Wnd(), nullptr, work.left, work.top, c.asked.cx, c.asked.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(Wnd(), &r);
    EXPECT_EQ(r.right - r.left, c.kept.cx) << c.what;
    EXPECT_EQ(r.bottom - r.top, c.kept.cy) << c.what;
    EXPECT_EQ(Frame().FrameWidth(), c.kept.cx) << c.what;
    EXPECT_EQ(Frame().FrameHeight(), c.kept.cy) << c.what;
  }
}

TEST_F(FormWindowTest, TheWindowAsksTheSystemForItsOwnSizeLimits) {
  MINMAXINFO info{};
  SendMessageW(Wnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const RECT work = WorkArea(Wnd());
  EXPECT_EQ(info.ptMinTrackSize.x, 140);
  EXPECT_EQ(info.ptMinTrackSize.y, kFrameHeight);
  EXPECT_EQ(info.ptMaxTrackSize.x, work.right - work.left);
  EXPECT_EQ(info.ptMaxTrackSize.y, work.bottom - work.top);
}

}  // namespace

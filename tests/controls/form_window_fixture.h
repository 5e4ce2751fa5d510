#pragma once
// A skinned form on a real window, driven as the mouse and the keys would
// drive it, for the tests of its window management.
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "aqua_form_fixture.h"
#include "controls/form_window_manager.h"
#include "controls/popup_menu_window.h"
#include "controls/tray_window.h"
#include "toolkit/win/application.h"

inline constexpr int kCaption = 24;
inline constexpr int kBorder = 4;
inline constexpr int kFrameHeight = kCaption + kBorder;  // a rolled-up window
inline constexpr int kWindowWidth = kClientWidth + 2 * kBorder;
inline constexpr int kWindowHeight = kClientHeight + kCaption + kBorder;
// A point of the caption with no button or title under it.
inline constexpr POINT kCaptionPoint{60, kCaption / 2};

inline std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

inline RECT Offset(RECT r, int dx, int dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

inline void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Input reaches the queue through the server: messages for a while.
inline void PumpFor(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Pump();
  }
}

inline RECT WorkArea(HWND wnd) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

// A skinned form driven as the mouse would drive it. It stays hidden
// unless a test needs it on the screen: Wine waits for a shown window to go
// when it is hidden or destroyed.
class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pump();
    form_ = std::make_unique<TSkinnedForm>();
    Pump();
    start_ = form_->WindowRect();
  }
  void Show() {
    form_->Form().Show();
    SetForegroundWindow(Wnd());
    PumpFor(100);
  }
  void TearDown() override {
    ReleaseCapture();
    form_.reset();
    Pump();
  }

  TSkinnedForm& F() { return *form_; }
  TTeForm& Frame() { return form_->Frame(); }
  HWND Wnd() { return form_->Handle(); }
  RECT Bounds() { return form_->WindowRect(); }
  TTePopupWindow* Menu() { return Frame().WindowManager().Menu(); }
  bool MenuOpen() { return Menu() != nullptr && Menu()->IsOpen(); }

  // A mouse message at the screen point, as the window with the capture
  // gets it: in its client coordinates.
  void MouseTo(HWND wnd, UINT msg, POINT screen) {
    ScreenToClient(wnd, &screen);
    SendMessageW(wnd, msg, msg == WM_MOUSEMOVE ? MK_LBUTTON : 0, MAKELPARAM(screen.x, screen.y));
  }
  // Presses at a window point of the frame and drags the mouse by (dx, dy)
  // in steps, then releases it.
  void Drag(POINT from, int dx, int dy, int steps = 4) {
    const POINT start = F().Screen(from.x, from.y);
    F().FrameMouse(WM_NCLBUTTONDOWN, from.x, from.y);
    for (int k = 1; k <= steps; ++k) MouseTo(Wnd(), WM_MOUSEMOVE, {start.x + dx * k / steps, start.y + dy * k / steps});
    MouseTo(Wnd(), WM_LBUTTONUP, {start.x + dx, start.y + dy});
  }
  void Click(TTeBorderIcon button) {
    const POINT p = Centre(Frame().GetCaptionButtonRect(button));
    F().FrameMouse(WM_NCLBUTTONDOWN, p.x, p.y);
    F().FrameMouse(WM_NCLBUTTONUP, p.x, p.y);
    Pump();
  }
  void DoubleClickCaption() {
    F().FrameMouse(WM_NCLBUTTONDBLCLK, kCaptionPoint.x, kCaptionPoint.y);
    Pump();
  }
  // Keys pressed and released on the keyboard, to the window with the focus.
  void Keys(std::initializer_list<UINT> keys) {
    for (const UINT key : keys) {
      INPUT input[2]{};
      for (INPUT& i : input) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = static_cast<WORD>(key);
      }
      input[1].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(2, input, sizeof(INPUT));
      PumpFor(100);
    }
  }
  // A chord: modifier held while key goes down and up (Alt+F4).
  void Chord(WORD modifier, WORD key) {
    INPUT input[4]{};
    const WORD keys[] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
      input[i].type = INPUT_KEYBOARD;
      input[i].ki.wVk = keys[i];
      input[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, input, sizeof(INPUT));
    PumpFor(150);
  }
  std::vector<std::wstring> MenuCaptions() {
    std::vector<std::wstring> captions;
    for (const TPopupMenuItem& item : Menu()->ShownItems()) captions.push_back(item.Caption);
    return captions;
  }
  // The centre of a shown menu item, on the screen.
  POINT MenuItemPoint(int item) {
    const TRect& r = Menu()->Layout().Items[static_cast<std::size_t>(item)];
    RECT menu{};
    GetWindowRect(Menu()->Handle(), &menu);
    return {menu.left + (r.Left + r.Right) / 2, menu.top + (r.Top + r.Bottom) / 2};
  }

  std::unique_ptr<TSkinnedForm> form_;
  RECT start_{};
};

// The form shown, with an application of its own whose title the tray
// icon takes.
class TrayTest : public FormWindowTest {
 protected:
  void SetUp() override {
    FormWindowTest::SetUp();
    Show();
    app_.SetTitle(L"Window management test");
    previous_ = Application;
    Application = &app_;
  }
  void TearDown() override {
    FormWindowTest::TearDown();
    Application = previous_;
  }
  TTrayWindow* Tray() { return Frame().WindowManager().Tray(); }

  TApplication app_;
  TApplication* previous_ = nullptr;
};

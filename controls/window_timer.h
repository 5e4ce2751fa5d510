#pragma once
// A repeat timer on the message loop: a hidden message-only window of its
// own gets WM_TIMER and calls OnTimer. The window is made on the first
// start, so a control that never repeats costs nothing; it goes with the
// timer.
#include <windows.h>

#include <functional>

#include "controls/scroll_bar_model.h"
#include "toolkit/win/handles.h"

class TWindowTimer : public TRepeatTimer {
 public:
  TWindowTimer() = default;
  TWindowTimer(const TWindowTimer&) = delete;
  TWindowTimer& operator=(const TWindowTimer&) = delete;

  // Called at every tick. An exception it throws stops the timer and goes
  // to the application's handler: it must not cross the system's code.
  std::function<void()> OnTimer;

  void SetInterval(int ms) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  void Start();
  void Tick();

  tk::Window window_;
  int interval_ = 1000;
  bool enabled_ = false;
};

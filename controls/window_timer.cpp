/*
 * Runs a repeat timer through a hidden window made on the first start. SetEnabled and SetInterval
 * call Start, which sets a system timer on that window. WindowProc then hands each WM_TIMER to
 * Tick, which calls OnTimer.
 */
#include "controls/window_timer.h"

#include <exception>

#include "toolkit/win/application.h"
#include "toolkit/win/message_window.h"

namespace {

constexpr const wchar_t* kClassName = L"TkRepeatTimer";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

void TWindowTimer::SetInterval(int ms) {
  // An unchanged interval returns early, so a running wait is not restarted.
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) Start();
}

void TWindowTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else if (window_.valid()) {
    KillTimer(window_.get(), kTimerId);
  }
}

// Setting the timer again starts its wait anew.
void TWindowTimer::Start() {
  if (!window_.valid()) {
    window_ = tk::MakeMessageWindow(kClassName, WindowProc, this);
    if (!window_.valid()) return;  // no timer then; the press still works once
  }
  // An interval of zero or less is set as 1 ms.
  SetTimer(window_.get(), kTimerId, static_cast<UINT>(interval_ > 0 ? interval_ : 1), nullptr);
}

void TWindowTimer::Tick() {
  // A WM_TIMER already queued when the timer was disabled does nothing here.
  if (!enabled_ || !OnTimer) return;
  try {
    OnTimer();
  } catch (const std::exception& error) {
    SetEnabled(false);
    if (Application != nullptr) Application->ShowException(error);
  } catch (...) {
    SetEnabled(false);
  }
}

LRESULT CALLBACK TWindowTimer::WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_TIMER && wparam == kTimerId) {
    if (auto* timer = tk::MessageWindowOwner<TWindowTimer>(wnd)) timer->Tick();
    return 0;
  }
  if (msg == WM_NCDESTROY) tk::ForgetMessageWindowOwner(wnd);
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

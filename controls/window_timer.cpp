#include "controls/window_timer.h"

#include <exception>

#include "toolkit/win/application.h"

namespace {

constexpr const wchar_t* kClassName = L"TkRepeatTimer";
constexpr UINT_PTR kTimerId = 1;

void RegisterTimerClass(WNDPROC proc) {
  static const bool registered = [proc] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

}  // namespace

void TWindowTimer::SetInterval(int ms) {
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
    RegisterTimerClass(WindowProc);
    const HWND wnd = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    if (wnd == nullptr) return;  // no timer then; the press still works once
    SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = tk::Window(wnd);
  }
  SetTimer(window_.get(), kTimerId, static_cast<UINT>(interval_ > 0 ? interval_ : 1), nullptr);
}

void TWindowTimer::Tick() {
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
    if (auto* timer = reinterpret_cast<TWindowTimer*>(GetWindowLongPtrW(wnd, GWLP_USERDATA))) timer->Tick();
    return 0;
  }
  if (msg == WM_NCDESTROY) SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

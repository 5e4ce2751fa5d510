/*
 * Creates a hidden popup window and hands each message it receives to the handler, then to the
 * default procedure. The constructor passes this as the creation parameter, and WM_NCCREATE stores
 * it in the window's user data, where WindowProc finds it for every later message. Messages that
 * arrive before WM_NCCREATE find no pointer and go only to DefWindowProcW.
 */
#include "theme/theme_utility_window.h"


namespace {

constexpr wchar_t kClassName[] = L"TteThemeManagerWindow";

void RegisterWindowClass(WNDPROC proc) {
  WNDCLASSW wc{};
  if (GetClassInfoW(GetModuleHandleW(nullptr), kClassName, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);
}

}  // namespace

TteUtilityWindow::TteUtilityWindow(Handler handler) : handler_(std::move(handler)) {
  RegisterWindowClass(&WindowProc);
  // Not a message-only window: those miss WM_SYSCOLORCHANGE and the other
  // broadcasts this window is for.
  wnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         GetModuleHandleW(nullptr), this);
}

TteUtilityWindow::~TteUtilityWindow() {
  if (wnd_ != nullptr) {
    // Cleared first, so that messages sent while the window is being destroyed reach no handler of
    // an object that is going away.
    SetWindowLongPtrW(wnd_, GWLP_USERDATA, 0);
    DestroyWindow(wnd_);
  }
}

LRESULT CALLBACK TteUtilityWindow::WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TteUtilityWindow*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (self != nullptr && self->handler_) {
    // No exception may travel through the system's code.
    try {
      self->handler_(msg);
    } catch (...) {
    }
  }
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

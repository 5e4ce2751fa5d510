/*
 * Provides a plain window of its own class for hook tests: its class is registered once, and each
 * instance makes a 50 by 40 popup. The object's address goes into GWLP_USERDATA so the shared
 * static procedure can find the object and write into its log. Messages that arrive before the
 * address is stored find zero there and go straight to DefWindowProcW.
 */
#include "tests/toolkit_win/test_windows.h"

namespace tk_test {

namespace {
constexpr wchar_t kForeignClass[] = L"TkTestForeignWindow";
}

ForeignWindow::ForeignWindow() {
  WNDCLASSW wc{};
  // The class is registered only when it is not yet known to this module, so many instances share
  // it.
  if (!GetClassInfoW(GetModuleHandleW(nullptr), kForeignClass, &wc)) {
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kForeignClass;
    RegisterClassW(&wc);
  }
  window_ = tk::Window(CreateWindowExW(0, kForeignClass, L"", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
  // Messages sent while CreateWindowExW runs come before this line and so are never logged.
  SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Lets tests compare a window's current procedure with the class's own.
WNDPROC ForeignWindow::Procedure() { return &WindowProc; }

LRESULT CALLBACK ForeignWindow::WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (auto* self = reinterpret_cast<ForeignWindow*>(GetWindowLongPtrW(wnd, GWLP_USERDATA))) {
    if (msg == kProbeMessage) self->log_ += "window;";
    if (msg == CM_TEXTCHANGED) self->log_ += "window got a private message;";
    if (msg == WM_NCDESTROY) {
      self->log_ += "window gone;";
      // WM_NCDESTROY is the window's last message, so the handle is released on that message.
      self->window_.release();
    }
  }
  // Every message, logged or not, ends in DefWindowProcW.
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

}  // namespace tk_test

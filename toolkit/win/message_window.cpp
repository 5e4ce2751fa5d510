/*
 * Creates a message-only window (parent HWND_MESSAGE) and stores the owner pointer in its user
 * data, where its procedure looks it up.
 */
#include "toolkit/win/message_window.h"

namespace tk {

Window MakeMessageWindow(const wchar_t* className, WNDPROC proc, void* owner) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  // Registers the class only when this module has not registered it already.
  if (!GetClassInfoW(instance, className, &wc)) {
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
  }
  Window window(CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
  if (window.valid()) SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  return window;
}

}  // namespace tk

#pragma once
// A hidden message-only window for code that only needs its own posted
// messages or timers delivered on the GUI thread. Its procedure finds its
// owner through the window's user data.
#include <windows.h>

#include "toolkit/win/handles.h"

namespace tk {

// Registers `className` with `proc` on first use and makes the window with
// `owner` as its user data; an empty owner when the system refuses.
Window MakeMessageWindow(const wchar_t* className, WNDPROC proc, void* owner);

// The owner given when the window was made, or null once it was forgotten.
template <class T>
T* MessageWindowOwner(HWND wnd) {
  return reinterpret_cast<T*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
}

// Stops the window's messages reaching its owner (before the owner goes).
inline void ForgetMessageWindowOwner(HWND wnd) {
  if (wnd != nullptr) SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
}

}  // namespace tk

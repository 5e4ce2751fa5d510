// The floor of the start-up benchmark: a minimal Win32 program that shows a
// window with the updater's frame style and client size, and nothing else.
// Built a second time with BARE_WINDOW_COMMON_CONTROLS, it first loads the
// common controls, version 6 as the updater's manifest asks, as any window
// with a progress bar must: the floor of such a window. Built a third time
// with BARE_WINDOW_SYSTEM_DLLS as well, it also has every system library the
// updater has before its window shows: it imports the visual styles' library
// and asks it whether styles are in use, and loads msimg32: the floor of the
// updater's window, whatever the updater's own code does.
// Usage: bare_window [CLIENT_WIDTH CLIENT_HEIGHT]   (377 394 by default)
#include <windows.h>
#ifdef BARE_WINDOW_COMMON_CONTROLS
#include <commctrl.h>
#endif
#ifdef BARE_WINDOW_SYSTEM_DLLS
#include <uxtheme.h>
#endif

#include <cstdlib>
#include <cwchar>

namespace {

// The updater's main window: caption, sizing frame, no system menu.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The runtime's own split of the command line: no shell library to load.
int Argument(int index, int fallback) {
  return index < __argc ? static_cast<int>(std::wcstol(__wargv[index], nullptr, 10)) : fallback;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
#ifdef BARE_WINDOW_COMMON_CONTROLS
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  if (!InitCommonControlsEx(&controls)) return 1;
#endif
#ifdef BARE_WINDOW_SYSTEM_DLLS
  IsThemeActive();
  if (!LoadLibraryW(L"msimg32.dll")) return 1;
#endif
  RECT frame{0, 0, Argument(1, 377), Argument(2, 394)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"BareWindow";
  if (!RegisterClassExW(&window_class)) return 1;

  const HWND window = CreateWindowExW(kExStyle, L"BareWindow", L"Bare window", kStyle, 370, 116,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

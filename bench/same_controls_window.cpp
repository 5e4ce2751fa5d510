// A floor of the start-up benchmark: the updater's window as plain Win32
// would show it (see same_controls.h). What it takes Wine to show these is
// what no program showing this window can go under; the rest of the
// updater's time is its own work (the skin, the toolkit, the image check).
#include <windows.h>

#include "bench/same_controls.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const auto window = TSameControlsWindow::Make(instance);
  if (window == nullptr) return 1;
  ShowWindow(window->Handle(), SW_SHOWNORMAL);
  UpdateWindow(window->Handle());

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

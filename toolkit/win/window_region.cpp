#include "toolkit/win/window_region.h"

namespace tk {

bool SetWindowRegion(HWND wnd, Region region, bool redraw) {
  if (!IsWindow(wnd)) return false;
  if (!::SetWindowRgn(wnd, region.get(), redraw ? TRUE : FALSE)) return false;
  region.release();
  return true;
}

Region WindowRegion(HWND wnd) {
  // GetWindowRgn copies into a region we already own.
  Region copy(CreateRectRgn(0, 0, 0, 0));
  if (!copy.valid()) return Region();
  const int kind = GetWindowRgn(wnd, copy.get());
  if (kind == ERROR) return Region();
  return copy;
}

}  // namespace tk

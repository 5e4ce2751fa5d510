/*
 * A window counts as a child only with WS_CHILD set. Without it, both functions fall back: no
 * parent area, and bounds unchanged.
 */
#include "controls/child_form_parent.h"

namespace {

HWND ParentOf(HWND wnd) {
  if (wnd == nullptr || (GetWindowLongPtrW(wnd, GWL_STYLE) & WS_CHILD) == 0) return nullptr;
  return GetParent(wnd);
}

}  // namespace

std::optional<TRect> ParentClientOnScreen(HWND wnd) {
  const HWND parent = ParentOf(wnd);
  if (parent == nullptr) return std::nullopt;
  RECT r{};
  GetClientRect(parent, &r);
  // The RECT is mapped as two POINTs, converting both corners. Example: client (0,0,200,100) with
  // its origin at screen (50,30) becomes (50,30,250,130).
  MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return TRect{r.left, r.top, r.right, r.bottom};
}

TRect ScreenToPlacement(HWND wnd, const TRect& screen) {
  const HWND parent = ParentOf(wnd);
  if (parent == nullptr) return screen;
  RECT r{screen.Left, screen.Top, screen.Right, screen.Bottom};
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

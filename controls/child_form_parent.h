#pragma once
// A skinned form inside another window (a child window): the frame measures
// its bounds on the screen, the system places a child in its parent's
// client coordinates. These turn one into the other, and give the parent's
// client area on the screen, which is what such a form snaps to and is
// minimized into.
#include <windows.h>

#include <optional>

#include "bitmap/toolkit_bridge.h"

// The parent's client area on the screen; none for a top-level window.
std::optional<TRect> ParentClientOnScreen(HWND wnd);
// Screen bounds as the window's position is given: unchanged for a
// top-level window.
TRect ScreenToPlacement(HWND wnd, const TRect& screen);

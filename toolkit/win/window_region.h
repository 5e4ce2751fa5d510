#pragma once
// Window regions held by their owner type. A region given to a window
// belongs to the window from then on; one read from a window is a copy the
// caller owns.
#include <windows.h>

#include "toolkit/win/handles.h"

namespace tk {

// Gives region to the window (none removes the window's region). On success
// the system owns and frees it; on failure it is freed here. Returns whether
// the window took it.
bool SetWindowRegion(HWND wnd, Region region, bool redraw);

// A copy of the window's region, in window coordinates; none when the window
// has no region (or is not a window).
Region WindowRegion(HWND wnd);

}  // namespace tk

#pragma once
// Where a skinned form's window goes when its state changes, and how large
// it may be: computed from the monitors (or the parent window) around it and
// the size of its frame, so the form's window code only asks the system for
// those and moves the window.
#include <vector>

#include "bitmap/toolkit_bridge.h"
#include "controls/window_state.h"

struct TMonitorArea {
  TRect Monitor;  // the whole monitor, in screen coordinates
  TRect Work;     // the monitor less the task bar and other docked bars
  friend bool operator==(const TMonitorArea&, const TMonitorArea&) = default;
};

struct TWindowSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TWindowSize&, const TWindowSize&) = default;
};

// The form's own size limits; a 0 leaves that limit to the frame.
struct TWindowConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;
};

// What the rectangles below are computed from.
struct TWindowSurroundings {
  std::vector<TMonitorArea> Monitors;  // the first is the primary monitor
  // A form inside another window: that window's client rectangle, in the
  // coordinates of the form's bounds.
  bool HasParent = false;
  TRect ParentClient;
  int FrameHeight = 0;      // window height less client height: the frame alone
  bool ThemedFrame = true;  // the theme draws the frame; false for the fallback frame
  int ClientLeftInset = 0;  // the client area's left edge in the window
  bool StayOnTop = false;
  int MinimizedWidth = 160;  // the system's width of a minimized window
  TWindowConstraints Constraints;
};

// The monitor that shows most of bounds; the nearest one when bounds lies
// on none; an empty area when there are no monitors.
TMonitorArea MonitorOf(const TRect& bounds, const std::vector<TMonitorArea>& monitors);

// The window's monitor less its bars (the whole monitor for a topmost
// form). The fallback frame is pushed outside it by its border, so that
// only the client area and the caption stay on the screen.
TRect GetMaximizedRect(const TRect& bounds, const TWindowSurroundings& around);
// What the window lies in: its parent's client area, else its monitor as
// for maximizing (the fallback frame's border not added).
TRect ParentRect(const TRect& bounds, const TWindowSurroundings& around);
// A strip as high as the frame and as wide as the system's minimized
// window, at the bottom-left of the parent rectangle.
TRect GetMinimizedRect(const TRect& bounds, const TWindowSurroundings& around);
// The window shrunk to its frame: same left, top and width.
TRect GetRollupRect(const TRect& bounds, const TWindowSurroundings& around);

// 140 wide and as high as the frame, unless the constraints say otherwise.
TWindowSize GetMinTrackSize(const TWindowSurroundings& around);
// The size of the maximized rectangle, unless the constraints say otherwise.
TWindowSize GetMaxTrackSize(const TRect& bounds, const TWindowSurroundings& around);

// The rectangle a move or size to proposed ends with: its size at most the
// maximum track size and, unless the window is rolled up or minimized, at
// least the minimum; the left and top stay.
TRect LimitSize(const TRect& proposed, TTeWindowState state, const TWindowSurroundings& around);

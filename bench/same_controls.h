#pragma once
// The updater's window as plain Win32 would show it, without the skin and
// without the program's toolkit: the same system libraries as the updater
// (common controls version 6 through its manifest, the visual styles'
// library, msimg32), a hidden helper window made first as the updater's
// theme manager makes one, then the main window with the updater's client
// size, style, alpha blending, caption and children: the log memo (an edit
// control with the updater's font and the text it shows at start), the two
// windows that cover the memo's scroll bar, the progress bar, the two push
// buttons and the two labels' texts. The start-up benchmark shows it as its
// floor; the frame benchmark repaints it beside the skinned window.
#include <windows.h>

#include <memory>

#include "toolkit/win/handles.h"

struct TSameControlsFonts {
  tk::Font memo;
  tk::Font buttons;
  tk::Font status_label;
  tk::Font memo_label;
};

// The window and what it holds; it is made hidden, where the updater's
// form resource places it.
class TSameControlsWindow {
 public:
  // Null when the system refuses any part of it.
  static std::unique_ptr<TSameControlsWindow> Make(HINSTANCE instance);
  TSameControlsWindow(const TSameControlsWindow&) = delete;
  TSameControlsWindow& operator=(const TSameControlsWindow&) = delete;

  HWND Handle() const { return window_.get(); }

 private:
  TSameControlsWindow() = default;

  TSameControlsFonts fonts_;  // the window paints with them: they outlive it
  tk::Window helper_;
  tk::Window window_;
};

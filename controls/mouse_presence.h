#pragma once
// Tells a windowed control when the mouse comes onto its window and when it
// goes: CM_MOUSEENTER on the first move over the window, CM_MOUSELEAVE when
// the system reports the mouse gone (TrackMouseEvent). A control feeds it
// its WM_MOUSEMOVE and WM_MOUSELEAVE.
#include <windows.h>

class TWinControl;

class TMousePresence {
 public:
  // On WM_MOUSEMOVE: the first move over the window announces the mouse
  // and asks the system for the leave.
  void Moved(TWinControl& control);
  // On WM_MOUSELEAVE, and when the window goes: the mouse is announced
  // gone once.
  void Gone(TWinControl& control);
  bool Inside() const { return inside_; }

 private:
  bool inside_ = false;
};

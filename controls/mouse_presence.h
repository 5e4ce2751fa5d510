#pragma once
// Tells a windowed control when the mouse comes onto its window and when it
// goes: CM_MOUSEENTER on the first move over the client area, CM_MOUSELEAVE
// when the system reports the mouse gone (TrackMouseEvent) or a move the
// control sees while it holds the mouse lies outside. A control feeds it
// its WM_MOUSEMOVE and WM_MOUSELEAVE.
#include <windows.h>

class TWinControl;

class TMousePresence {
 public:
  // On WM_MOUSEMOVE at p (client coordinates): the first move over the
  // client area announces the mouse and asks the system for the leave; a
  // move outside (the control holds the mouse capture) announces it gone.
  void Moved(TWinControl& control, POINT p);
  // On WM_MOUSELEAVE, and when the window goes: the mouse is announced
  // gone once.
  void Gone(TWinControl& control);
  bool Inside() const { return inside_; }

 private:
  bool inside_ = false;
};

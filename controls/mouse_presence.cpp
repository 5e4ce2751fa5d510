#include "controls/mouse_presence.h"

#include "toolkit/win/control.h"

void TMousePresence::Moved(TWinControl& control) {
  if (inside_ || !control.HandleAllocated()) return;
  inside_ = true;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = control.WindowHandle();
  TrackMouseEvent(&track);
  control.Perform(CM_MOUSEENTER);
}

void TMousePresence::Gone(TWinControl& control) {
  if (!inside_) return;
  inside_ = false;
  control.Perform(CM_MOUSELEAVE);
}

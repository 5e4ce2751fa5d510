#include "controls/mouse_presence.h"

#include "toolkit/win/control.h"

void TMousePresence::Moved(TWinControl& control, POINT p) {
  if (!control.HandleAllocated()) return;
  RECT client{};
  GetClientRect(control.WindowHandle(), &client);
  if (!PtInRect(&client, p)) {
    // Captured moves arrive from anywhere; the system sends no leave
    // while the capture is held.
    Gone(control);
    return;
  }
  if (inside_) return;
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

#pragma once
// The other skinned forms around a form: the thread's visible windows whose
// frame is an active skinned form, as the form's snapping and an owned
// form's drag see them; and the forms an owned form takes along while it is
// dragged by its caption.
#include <windows.h>

#include <vector>

#include "bitmap/toolkit_bridge.h"

struct TSkinnedWindow {
  HWND Window = nullptr;
  TRect Bounds;               // on the screen
  bool SnapsToForms = false;  // its own Gravitation.SnapToForms
};

// The thread's visible windows other than self with an active skinned
// frame, in the order the system lists them.
std::vector<TSkinnedWindow> OtherSkinnedForms(HWND self);

// The forms docked to an owned form when its caption drag starts: those
// that snap to forms and touch it edge to edge. Each move of the owned form
// moves them by the same offset, without taking the focus or changing
// their order on the screen.
class TOwnedForms {
 public:
  void Collect(HWND self, const TRect& bounds);
  void Follow(const TRect& from, const TRect& to);
  void Clear() { docked_.clear(); }
  const std::vector<HWND>& Docked() const { return docked_; }
  bool Holds(HWND window) const;

 private:
  std::vector<HWND> docked_;
};

/*
 * Records each PBM_SETPOS value sent to a progress bar by swapping in its own window procedure.
 * The constructor installs it and the destructor puts the old one back, so the object must outlive
 * every message sent to the bar while it is installed. Record appends under the mutex and wakes
 * waiters, and WaitForRestart reports once a position of at least top is followed by a 0.
 */
#include "tests/serial/bar_positions.h"

#include <commctrl.h>

namespace {
constexpr const wchar_t* kRecorderProperty = L"OrvaTestBarPositions";
}

BarPositions::BarPositions(HWND bar) : bar_(bar) {
  SetPropW(bar_, kRecorderProperty, this);
  // SetPropW comes first, so Proc can already find this object when the first message arrives
  // through the new procedure.
  previous_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BarPositions::Proc)));
}

BarPositions::~BarPositions() {
  SetWindowLongPtrW(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  RemovePropW(bar_, kRecorderProperty);
}

LRESULT CALLBACK BarPositions::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = static_cast<BarPositions*>(GetPropW(window, kRecorderProperty));
  // The message still goes on to the bar's own procedure, so the bar keeps drawing as it would
  // without the recorder.
  if (message == PBM_SETPOS) self->Record(static_cast<int>(wparam));
  return CallWindowProcW(self->previous_, window, message, wparam, lparam);
}

void BarPositions::Record(int position) {
  {
    std::lock_guard lock(mutex_);
    positions_.push_back(position);
    // top_ stays 0 until WaitForRestart is called, so no position counts as reaching the top
    // before then.
    if (top_ != 0 && position >= top_) reached_top_ = true;
    if (reached_top_ && position == 0) restarted_ = true;
  }
  // Waiters are woken and OnPosition is called after the lock is released, so the callback may
  // call Positions without deadlocking.
  changed_.notify_all();
  if (OnPosition) OnPosition(position);
}

std::vector<int> BarPositions::Positions() const {
  std::lock_guard lock(mutex_);
  return positions_;
}

bool BarPositions::WaitForRestart(int top, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  top_ = top;
  // Positions set before the wait began are scanned again. With 0, 50, 100, 0 already recorded and
  // top 100, restarted_ is set here, and wait_for returns true at once.
  for (int p : positions_) {
    if (p >= top_) reached_top_ = true;
    if (reached_top_ && p == 0) restarted_ = true;
  }
  return changed_.wait_for(lock, limit, [this] { return restarted_; });
}

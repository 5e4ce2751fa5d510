/*
 * The setters store the value and send it on once the window exists. WindowCreated replays the
 * range and then the position, and the position is clamped to the range on every change.
 */
#include "toolkit/win/progress_bar.h"

#include <commctrl.h>

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 16);
  // Registers the common controls' progress bar class before any window of it is made.
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&init);
}

void TProgressBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = PROGRESS_CLASSW;
}

void TProgressBar::WindowCreated() {
  ApplyRange();
  SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

void TProgressBar::ApplyRange() {
  if (HandleAllocated())
    SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
  // When max is below min, the upper bound becomes min, so with min 10 and max 5 any position
  // clamps to 10.
  position_ = std::clamp(position_, min_, std::max(min_, max_));
}

int TProgressBar::Position() const {
  if (!HandleAllocated()) return position_;
  return static_cast<int>(SendMessageW(WindowHandle(), PBM_GETPOS, 0, 0));
}

void TProgressBar::SetMin(int v) {
  min_ = v;
  ApplyRange();
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  ApplyRange();
}

void TProgressBar::SetPosition(int v) {
  // The control gets the clamped position: what it would do with one out of
  // range is its own affair.
  position_ = std::clamp(v, min_, std::max(min_, max_));
  if (HandleAllocated()) SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

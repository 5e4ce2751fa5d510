#pragma once
// Which caption button of a skinned frame is under the mouse (hot) and
// which one a left press began on, with the timer that takes the hot look
// away once the mouse has left the window without a message of the frame.
// The frame hands in hit codes; whenever the hot button changes, it is told
// to repaint.
#include <functional>
#include <optional>

#include "controls/form_frame.h"
#include "controls/window_timer.h"

class TCaptionButtonTracking {
 public:
  // underCursor: the hit code under the mouse now, none when the frame
  // cannot say (no window, loading); repaint: the hot button changed.
  TCaptionButtonTracking(std::function<std::optional<TteWindowHitTest>()> underCursor,
                         std::function<void()> repaint);
  TCaptionButtonTracking(const TCaptionButtonTracking&) = delete;
  TCaptionButtonTracking& operator=(const TCaptionButtonTracking&) = delete;

  TteWindowHitTest Hot() const { return hot_; }
  TteWindowHitTest Pressed() const { return pressed_; }
  // A left press on the frame is going on.
  bool LeftPress() const { return left_press_; }

  // The mouse is over hot (kwhtClient: over no part of the frame).
  void SetHot(TteWindowHitTest hot);
  // A left press on code: pressed there and hot.
  void Press(TteWindowHitTest code);
  // The press is over, or was taken away; returns the code it began on.
  TteWindowHitTest EndPress();
  // What a button's look depends on.
  TCaptionMouse Mouse(bool dragging, bool formActive) const;

 private:
  static constexpr int kInterval = 400;  // ms

  void Tick();

  std::function<std::optional<TteWindowHitTest>()> under_cursor_;
  std::function<void()> repaint_;
  TteWindowHitTest hot_ = kwhtClient;
  TteWindowHitTest pressed_ = kwhtClient;
  bool left_press_ = false;
  TWindowTimer timer_;
};

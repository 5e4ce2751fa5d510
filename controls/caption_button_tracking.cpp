/*
 * Holds the caption button under the mouse and the one a left press began on. SetHot changes the
 * hot code. The timer runs exactly while the hot code is a caption button hit, and each tick asks
 * under_cursor_ what lies below the mouse now, so a button the mouse left silently cools down.
 */
#include "controls/caption_button_tracking.h"

#include <utility>

TCaptionButtonTracking::TCaptionButtonTracking(std::function<std::optional<TteWindowHitTest>()> underCursor,
                                               std::function<void()> repaint)
    : under_cursor_(std::move(underCursor)), repaint_(std::move(repaint)) {
  timer_.SetInterval(kInterval);
  // The callback captures this, and copying is deleted.
  timer_.OnTimer = [this] { Tick(); };
}

void TCaptionButtonTracking::SetHot(TteWindowHitTest hot) {
  if (hot == hot_) return;
  hot_ = hot;
  // A button left without a message of the frame (the mouse leaving the
  // window) loses its hot look on the next tick.
  const bool wantTimer = IsCaptionButtonHit(hot_);
  if (wantTimer != timer_.Enabled()) timer_.SetEnabled(wantTimer);
  repaint_();
}

void TCaptionButtonTracking::Press(TteWindowHitTest code) {
  pressed_ = code;
  left_press_ = true;
  SetHot(code);
}

TteWindowHitTest TCaptionButtonTracking::EndPress() {
  left_press_ = false;
  // pressed_ falls back to kwhtClient, so a second call returns kwhtClient.
  return std::exchange(pressed_, kwhtClient);
}

TCaptionMouse TCaptionButtonTracking::Mouse(bool dragging, bool formActive) const {
  return {.Pressed = pressed_, .Hot = hot_, .LeftPress = left_press_, .Dragging = dragging, .FormActive = formActive};
}

void TCaptionButtonTracking::Tick() {
  if (!IsCaptionButtonHit(hot_)) return;
  // When under_cursor_ gives nothing, the hot button stays until a later tick can tell.
  if (const std::optional<TteWindowHitTest> under = under_cursor_()) SetHot(*under);
}

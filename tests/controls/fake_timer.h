#pragma once
// A repeat timer on a clock the test moves by hand: Advance fires the timer
// at every due time on the way, in order, without sleeping.
#include <functional>

#include "controls/scroll_bar_model.h"

class FakeTimer : public TRepeatTimer {
 public:
  std::function<void()> OnTimer;

  void SetInterval(int ms) override {
    if (ms == interval_) return;
    interval_ = ms;
    due_ = now_ + interval_;
  }
  void SetEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    due_ = now_ + interval_;
  }

  void Advance(int ms) {
    const int end = now_ + ms;
    while (enabled_ && interval_ > 0 && due_ <= end) {
      now_ = due_;
      due_ = now_ + interval_;
      OnTimer();
    }
    now_ = end;
  }

  int Now() const { return now_; }
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }

 private:
  int now_ = 0;
  int interval_ = 1000;
  int due_ = 0;
  bool enabled_ = false;
};

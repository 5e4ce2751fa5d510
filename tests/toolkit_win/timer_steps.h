#pragma once
// Steps run one by one from a timer of the thread: a test runs them inside
// a message loop it has started, a modal form's say.
#include <windows.h>

#include <deque>
#include <functional>

namespace tk_test {

class Steps {
 public:
  explicit Steps(std::deque<std::function<void()>> steps) {
    queue_ = std::move(steps);
    timer_ = SetTimer(nullptr, 0, 20, Fire);
  }
  ~Steps() {
    KillTimer(nullptr, timer_);
    queue_.clear();
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
    if (queue_.empty()) return;
    const std::function<void()> step = std::move(queue_.front());
    queue_.pop_front();
    step();
  }
  static inline std::deque<std::function<void()>> queue_;
  UINT_PTR timer_ = 0;
};

}  // namespace tk_test

#pragma once
// Records every position set on a progress bar's window, in order, by
// sitting in front of its window procedure. Another thread may wait for the
// bar to fill and restart.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class BarPositions {
 public:
  explicit BarPositions(HWND bar);
  ~BarPositions();
  BarPositions(const BarPositions&) = delete;
  BarPositions& operator=(const BarPositions&) = delete;

  std::vector<int> Positions() const;
  // Called on the bar's own thread with every position set, as it is set.
  std::function<void(int)> OnPosition;
  // True once the bar was set to `top` or beyond and then back to 0.
  bool WaitForRestart(int top, std::chrono::milliseconds limit);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Record(int position);

  HWND bar_;
  WNDPROC previous_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> positions_;
  bool reached_top_ = false;
  int top_ = 0;
  bool restarted_ = false;
};

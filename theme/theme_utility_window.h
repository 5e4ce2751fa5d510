#pragma once
// The theme manager's hidden top-level window: it hears the system-wide
// broadcasts (colour, display and visual-style changes) that only top-level
// windows receive. Owns the window; move-only.
#include <windows.h>

#include <functional>

class TteUtilityWindow {
 public:
  using Handler = std::function<void(UINT msg)>;

  explicit TteUtilityWindow(Handler handler);
  ~TteUtilityWindow();
  TteUtilityWindow(const TteUtilityWindow&) = delete;
  TteUtilityWindow& operator=(const TteUtilityWindow&) = delete;

  HWND Handle() const { return wnd_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);

  Handler handler_;
  HWND wnd_ = nullptr;
};

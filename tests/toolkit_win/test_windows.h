#pragma once
// Windows the toolkit tests stand on: a hidden top-level toolkit control,
// and a plain window of a class the toolkit knows nothing of, which writes
// down the messages its own procedure receives.
#include <windows.h>

#include <string>

#include "toolkit/win/control.h"
#include "toolkit/win/handles.h"

namespace tk_test {

// A top-level toolkit window, never shown.
class TTopLevelControl : public TWinControl {
 public:
  explicit TTopLevelControl(TComponent* owner = nullptr) : TWinControl(owner) { SetVisible(false); }

 protected:
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.Style = WS_POPUP | WS_CLIPCHILDREN;
    params.WndParent = nullptr;
  }
};

// A window of a class of its own, as a system control's would be. Its
// procedure writes into Log() the messages the tests send it, so hooks can
// write into the same log and show the order.
class ForeignWindow {
 public:
  ForeignWindow();
  ForeignWindow(const ForeignWindow&) = delete;
  ForeignWindow& operator=(const ForeignWindow&) = delete;
  HWND get() const { return window_.get(); }
  std::string& Log() { return log_; }
  static WNDPROC Procedure();

 private:
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  std::string log_;
  tk::Window window_;
};

inline constexpr UINT kProbeMessage = WM_APP + 7;  // a public message of the window's class

}  // namespace tk_test

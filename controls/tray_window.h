#pragma once
// The hidden window behind a skinned form's tray icon: the shell tells it
// of the mouse over the icon, and it takes the icon away when the session
// ends. A hidden top-level window rather than a message-only one, which the
// end of a session would not reach.
#include <functional>
#include <string>

#include "controls/window_messages.h"
#include "toolkit/win/control.h"
#include "toolkit/win/handles.h"

class TTrayWindow : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTrayWindow();

  // Shows the tray icon with tip, or changes it; false when the shell
  // refused it.
  bool ShowIcon(HICON icon, const std::wstring& tip);
  void RemoveIcon() { icon_.Remove(); }
  bool IconShown() const { return icon_.shown(); }
  std::wstring IconTip() const { return icon_.tip(); }

  // The mouse message the icon reported (WM_LBUTTONDBLCLK, WM_RBUTTONUP, ...).
  std::function<void(UINT mouseMsg)> OnIconMouse;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  // The icon's number among the window's icons; the window has one.
  static constexpr UINT kIconId = 1;

  void WMTrayNotify(TWMTrayNotify& m);
  void WMQueryEndSession(TWMEndSession& m);
  void WMEndSession(TWMEndSession& m);

  tk::TrayIcon icon_;
};

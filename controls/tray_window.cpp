/*
 * A hidden top-level tool window that owns one tray icon. It passes the shell's mouse reports to
 * OnIconMouse and removes the icon when the session ends.
 */
#include "controls/tray_window.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TTrayWindow::StaticClass() {
  static const TClassInfo info = DeclareClass<TTrayWindow, TWinControl>("TTrayWindow");
  return info;
}

TTrayWindow::TTrayWindow() : TWinControl(nullptr) { SetVisible(false); }

void TTrayWindow::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = L"TTrayWindow";
  // A popup with no owner and the tool-window style, which keeps it off the taskbar.
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOOLWINDOW;
  params.WndParent = nullptr;
}

bool TTrayWindow::ShowIcon(HICON icon, const std::wstring& tip) {
  return icon_.Show(Handle(), kIconId, WM_TRAYNOTIFY, icon, tip);
}

const MessageTable& TTrayWindow::Messages() {
  static const MessageTable table = MessageTable::Of<TTrayWindow, TWinControl>(
      On<WM_TRAYNOTIFY, &TTrayWindow::WMTrayNotify>(), On<WM_QUERYENDSESSION, &TTrayWindow::WMQueryEndSession>(),
      On<WM_ENDSESSION, &TTrayWindow::WMEndSession>());
  return table;
}

void TTrayWindow::WMTrayNotify(TWMTrayNotify& m) {
  if (OnIconMouse) OnIconMouse(m.MouseMsg);
}

void TTrayWindow::WMQueryEndSession(TWMEndSession& m) { m.SetResult(TRUE); }

void TTrayWindow::WMEndSession(TWMEndSession& m) {
  // The icon stays when the session does not actually end.
  if (m.Ending) icon_.Remove();
}

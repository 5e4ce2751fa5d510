// The skinned form's window management as the form offers it: its window
// actions, its state, moving its window, and the window messages that lead
// to the actions. TFormWindowManager does the work.
#include "controls/form_window_manager.h"
#include "controls/te_form.h"
#include "controls/window_messages.h"
#include "toolkit/win/win_rect.h"

void TTeDefaultForm::Close() { window_manager_->Perform(TWindowAction::Close); }
void TTeDefaultForm::Restore() { window_manager_->Perform(TWindowAction::Restore); }
void TTeDefaultForm::Maximize() { window_manager_->Perform(TWindowAction::Maximize); }
void TTeDefaultForm::Minimize() { window_manager_->Perform(TWindowAction::Minimize); }
void TTeDefaultForm::Rollup() { window_manager_->Perform(TWindowAction::Rollup); }
void TTeDefaultForm::MinToTray() { window_manager_->Perform(TWindowAction::MinToTray); }
void TTeDefaultForm::Help() { window_manager_->Perform(TWindowAction::Help); }
void TTeDefaultForm::SysMenu() { window_manager_->Perform(TWindowAction::SysMenu); }

TTeFormActionEvent* TTeDefaultForm::ActionEvent(TWindowAction action) {
  switch (action) {
    case TWindowAction::Close: return &OnClose;
    case TWindowAction::Maximize: return &OnMaximize;
    case TWindowAction::Minimize: return &OnMinimize;
    case TWindowAction::Rollup: return &OnRollup;
    case TWindowAction::MinToTray: return &OnMinToTray;
    default: return nullptr;
  }
}

TTeWindowState TTeDefaultForm::WindowState() const { return window_manager_->Machine().State(); }

void TTeDefaultForm::SetWindowState(TTeWindowState value) { window_manager_->SetWindowState(value, Loading()); }

TTeWindowState TTeDefaultForm::PreviousState() const { return window_manager_->Machine().Previous(); }

RECT TTeDefaultForm::RestoreBounds() const { return ToRECT(window_manager_->Machine().RestoreBounds()); }

bool TTeDefaultForm::IsDragging() const { return window_manager_->Dragging(); }

void TTeDefaultForm::SetStayOnTop(bool value) {
  stay_on_top_ = value;
  if (!HasWindow() || Loading()) return;
  SetWindowPos(GetHandle(), value ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void TTeDefaultForm::MoveWindow(int left, int top, int width, int height) {
  window_manager_->MoveWindow({left, top, left + width, top + height});
}

void TTeDefaultForm::MoveWindow(const RECT& bounds) { window_manager_->MoveWindow(ToTRect(bounds)); }

void TTeDefaultForm::MoveWindow(int dx, int dy) {
  if ((dx == 0 && dy == 0) || !HasWindow()) return;
  RECT r{};
  GetWindowRect(GetHandle(), &r);
  OffsetRect(&r, dx, dy);
  MoveWindow(r);
}

RECT TTeDefaultForm::ApplyGravitation(const RECT& rect) {
  return ToRECT(window_manager_->ApplyGravitation(ToTRect(rect)));
}

// The system's own menu loop and its modal move and size loop never run:
// the skinned system menu stands in for the first, and the commands that
// would start the others do nothing (the form moves and sizes itself with
// the mouse).
bool TTeDefaultForm::WMSysCommand(TWMSysCommand& m) {
  switch (m.CmdType) {
    case SC_KEYMENU:
    case SC_MOUSEMENU:
      SysMenu();
      m.SetResult(0);
      return true;
    case SC_MOVE:
    case SC_SIZE: m.SetResult(0); return true;
    case SC_MAXIMIZE:
      Maximize();
      m.SetResult(0);
      return true;
    case SC_MINIMIZE:
      // The form takes the state; the system then minimizes the window.
      window_manager_->SystemMinimized();
      return false;
    default: return false;
  }
}

bool TTeDefaultForm::WMStartAction(TWMStartAction& m) {
  if (m.State) window_manager_->StartAction(*m.State);
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMMaximizeWindow(TWMMaximizeWindow& m) {
  Maximize();
  m.SetResult(0);
  return true;
}

// Alt+F4, the system's Close and a close from outside (the task bar, the
// window manager) close as the caption's close button does: the frame asks
// first, and carries out the form's answer its own way.
bool TTeDefaultForm::WMClose(TWMNoParams& m) {
  Close();
  m.SetResult(0);
  return true;
}

bool TTeDefaultForm::WMGetMinMaxInfo(TWMGetMinMaxInfo& m) {
  if (m.Info != nullptr) window_manager_->FillMinMaxInfo(*m.Info);
  m.SetResult(0);
  return true;
}

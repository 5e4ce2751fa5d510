#pragma once
// The window management of a skinned form on its real window: the state
// machine of its window actions and the model of its mouse drags, fed from
// the form's messages, with the window operations they ask for carried out
// here; the skinned system menu, the tray icon with its hidden window, and
// the link with the application's own minimizing and restoring.
//
// The window is moved and sized with our own mouse capture, one mouse
// message at a time, and the system menu is our own window that follows
// the mouse and the keys as messages come: neither the system's modal move
// loop nor a menu loop ever runs, so whatever the program does between
// messages (an update talking to the phone while it pumps them) goes on
// while the user drags the window or has its menu open.
#include <windows.h>

#include <memory>
#include <vector>

#include "controls/window_actions.h"
#include "controls/owned_forms.h"
#include "controls/window_drag.h"
#include "controls/window_system_menu.h"
#include "toolkit/core/events.h"

#include "controls/managed_frame.h"

class TCustomForm;
class TTeItem;
class TTePopupMenu;
class TTePopupMenuOptions;
class TTePopupWindow;
class TTrayWindow;

class TFormWindowManager final {
 public:
  explicit TFormWindowManager(TManagedFrame& form);
  ~TFormWindowManager();
  TFormWindowManager(const TFormWindowManager&) = delete;
  TFormWindowManager& operator=(const TFormWindowManager&) = delete;

  const TWindowStateMachine& Machine() const { return machine_; }
  bool Dragging() const { return drag_.Active(); }

  // --- the actions and what leads to them ---
  void Perform(TWindowAction action);
  void SetWindowState(TTeWindowState value, bool loading);
  // The form has been read: a state read with it is applied once the
  // message loop runs.
  void Loaded();
  // WM_STARTACTION: the action that leads to state.
  void StartAction(TTeWindowState state);
  // The system minimizes the window (SC_MINIMIZE, or an activation change
  // that says so), or has restored it (after SC_RESTORE).
  void SystemMinimized();
  void SystemRestored();
  // The first activation of the window: from now on the application's
  // minimizing and restoring reach the form.
  void FirstActivation();

  // --- the mouse on the frame (window coordinates) ---
  // A left press on code: the caption, an edge or a corner start a drag.
  void PressStarted(TteWindowHitTest code, POINT p);
  // A move with the left button held: true when a drag took it.
  bool DragMoved(POINT p);
  // The left button came up, or the capture went: the drag ends at p.
  void DragEnded(POINT p);
  void DragCancelled();
  // A release on the frame: the caption buttons' actions, the double
  // clicks, the system menu from the system icon and the right button.
  void Released(bool left, bool doubleClick, TteWindowHitTest pressed, TteWindowHitTest released, POINT p);

  // --- the window ---
  // Moves and sizes the window, within the limits its WM_GETMINMAXINFO
  // gives, and paints what the move uncovered at once.
  void MoveWindow(const TRect& bounds);
  TRect ApplyGravitation(const TRect& rect);
  void FillMinMaxInfo(MINMAXINFO& info);
  // A maximized window's frame changed: it takes the maximized bounds that
  // frame gives.
  void Remaximize();
  // The form's window is going: the tray icon and an open menu go with it.
  void WindowGoing();

  // --- for the form's owner and its tests ---
  TTePopupWindow* Menu() const { return menu_.get(); }
  TTrayWindow* Tray() const { return tray_.get(); }
  const std::vector<TSystemMenuItem>& MenuItems() const { return menu_items_; }

 private:
  // The form's answer to a question of the machine: its action event, or
  // the window's WM_QUERYMINTOTRAY.
  bool GoesOn(const TWindowQuestion& question);

  // Facts and surroundings as they are now, before each step of the model.
  void Prepare();
  // One step of the model, with the facts as they are now: its operations
  // carried out in order, each question answered and the step resumed
  // with the answer until it asks no more.
  template <typename Step>
  void Run(Step step);
  void Execute(const TWindowOp& op);
  void MoveWindowTo(const TRect& bounds, bool paintNow);
  void ShowSystemMenu();
  void ShowLinkedMenu(TTePopupMenu& menu, const TTePopupMenuOptions& options, bool tray, TPoint at);
  void ShowTrayIcon(const std::wstring& tip);
  void TrayIconMouse(UINT mouseMsg);
  void QueryClose();
  void MenuChosen(int item);
  void PressOutsideMenu(POINT screen);

  HWND Window() const;
  // The toolkit's form whose frame this is; none for a frame on another
  // kind of window.
  TCustomForm* Form() const;
  // The program's window that the task bar shows: its main form's.
  HWND ApplicationWindow() const;
  TRect Bounds() const;
  POINT ToScreen(POINT window) const;
  TDragContext DragContext();
  TSnapTargets SnapTargets(const TRect& bounds);
  void ApplyStep(const TDragStep& step, POINT p);
  static void XorFrames(const std::vector<TRect>& frames);

  void ApplicationMinimized();
  void ApplicationRestored();
  // The model's step for the application's change.
  void ApplicationChanged(TWindowReaction (TWindowStateMachine::*step)(const TRect&));

  TManagedFrame& form_;
  TWindowStateMachine machine_;
  TWindowDrag drag_;
  // The forms this one drags along, from the press on its caption to the release.
  TOwnedForms owned_;
  std::unique_ptr<TTePopupWindow> menu_;
  std::unique_ptr<TTrayWindow> tray_;
  std::vector<TSystemMenuItem> menu_items_;
  // The program's own items copied into the menu shown, first or last.
  std::vector<TTeItem*> merged_;
  bool merged_at_first_ = false;
  // Where the caption asked the system menu to open (screen); (0, 0) unset.
  TPoint menu_position_;
  // When a click on the system icon opened the menu, and where the icon
  // was: a second click there soon after is a double click.
  DWORD menu_opened_at_ = 0;
  bool menu_from_icon_ = false;
  // The last drag was an outline drag: its replay leaves painting to the
  // ordinary loop.
  bool outline_replay_ = false;
  bool in_application_event_ = false;
  // Our place in the application's minimize and restore chains. The
  // application and any form chained after us keep the link, so it
  // outlives us: gone, we leave it passing the events straight on to the
  // handlers we found, whatever order the forms are freed in.
  struct TApplicationLink {
    TFormWindowManager* manager = nullptr;
    TNotifyEvent previous_minimize;
    TNotifyEvent previous_restore;
  };
  std::shared_ptr<TApplicationLink> application_link_;
};

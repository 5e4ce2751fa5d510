#pragma once
// The window actions of a skinned form, without a window: maximize,
// minimize, roll up to the caption, hide to the notification area, restore,
// close, help and the system menu, with the state each leaves the form in,
// the bounds to restore, and the window operations each asks for. The form
// executes the operations in order; nothing here waits or runs a loop of
// its own, so an action taken during an update holds the update up no
// longer than the operations themselves take.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bitmap/toolkit_bridge.h"
#include "controls/window_areas.h"
#include "controls/window_state.h"
#include "theme/theme_enums.h"
#include "toolkit/core/events.h"

// Asked before a window action; clearing allow stops it.
using TTeFormActionEvent = TEvent<void(TObject* sender, bool& allow)>;

enum class TWindowAction : std::uint8_t {
  None, Close, Help, Restore, Maximize, Minimize, Rollup, MinToTray, SysMenu
};

enum class TWindowOpKind : std::uint8_t {
  ResetHotCode,           // no caption button stays hot: hot code := kwhtNonClient
  MoveWindow,             // the form's MoveWindow(Bounds)
  InvalidateForm,
  RepaintFrame,
  PostMinimizeCommand,    // post the window WM_SYSCOMMAND SC_MINIMIZE: the system minimizes it
  MinimizeApplication,
  RestoreApplication,
  HideApplicationWindow,  // ShowWindow(SW_HIDE) on the application's window
  ShowApplicationWindow,  // ShowWindow(SW_RESTORE) and SetForegroundWindow on it
  HideForm,               // ShowWindow(SW_HIDE) on the form's window
  HideClosedForm,         // the form's own Hide: closed, it is no longer shown to the program either
  ShowForm,               // ShowWindow(SW_RESTORE) and SetForegroundWindow on it
  AddTrayIcon,            // Shell_NotifyIcon(NIM_ADD) with the tip in Text
  RemoveTrayIcon,         // Shell_NotifyIcon(NIM_DELETE)
  ShowSystemMenu,
  ContextHelp,            // send the window WM_SYSCOMMAND SC_CONTEXTHELP
  DesignClose,            // at design time: the form's own Close
  CancelModal,            // a modal form: ModalResult := mrCancel (its loop then asks the form)
  QueryClose,             // CloseQuery, then the close handler; its action goes to Closed
  TerminateApplication,
  FreeForm,
  ShowBelowScreen,        // SetWindowPos(Bounds, SWP_SHOWWINDOW): shown, out of sight
  PostStartAction,        // post WM_STARTACTION with State
};

struct TWindowOp {
  TWindowOpKind Kind = TWindowOpKind::ResetHotCode;
  TRect Bounds{};
  std::wstring Text{};
  TTeWindowState State = kwsNormal;
  friend bool operator==(const TWindowOp&, const TWindowOp&) = default;
};

// What the form answers during an action: its action events and the
// window's WM_QUERYMINTOTRAY.
class TWindowActionHost {
 public:
  // OnClose, OnMaximize, OnMinimize, OnRollup or OnMinToTray: false stops
  // the action.
  virtual bool Allow(TWindowAction action) = 0;
  // The window answered WM_QUERYMINTOTRAY with 1: it stays out of the tray.
  virtual bool RefusesTray() = 0;

  virtual ~TWindowActionHost() = default;
};

// What the form knows of itself when it acts.
struct TWindowFacts {
  bool HasForm = true;
  bool Designing = false;
  bool Modal = false;
  bool HasOwnerWindow = true;  // the program's form: the application's window owns it
  bool MinimizeApplication = true;
  bool Shadow = false;
  std::wstring ApplicationTitle;
  std::wstring Caption;
};

// The tray icon's tip holds at most this many characters.
constexpr std::size_t kTrayTipLength = 63;

// The action a release of the mouse on the frame asks for. pressed: the
// code under the last left press; released: the code under the release.
// A right release on the caption opens the system menu; a left one acts
// when it comes down on the button that was pressed; a double click on the
// caption maximizes (restores from minimized) and on the system icon
// closes.
TWindowAction FrameReleaseAction(bool left, bool doubleClick, TteWindowHitTest pressed,
                                 TteWindowHitTest released, TTeBorderIcons icons,
                                 TTeWindowState state);

// WM_STARTACTION carries the state to apply as its number: the state a
// number stands for, none for a number that is no state's.
std::optional<TTeWindowState> StartActionState(std::uintmax_t number);

class TWindowStateMachine {
 public:
  explicit TWindowStateMachine(TWindowActionHost& host) : host_(host) {}
  TWindowStateMachine(const TWindowStateMachine&) = delete;
  TWindowStateMachine& operator=(const TWindowStateMachine&) = delete;

  TWindowFacts Facts;
  TWindowSurroundings Surroundings;

  TTeWindowState State() const { return state_; }
  // The state the last action left; what a later Restore returns to.
  TTeWindowState Previous() const { return previous_; }
  // A state read with the form, applied once the message loop runs.
  TTeWindowState Pending() const { return pending_; }
  // The bounds of the normal window, kept while it is in another state.
  const TRect& RestoreBounds() const { return restore_; }

  // Each call is given the window's bounds now and returns the operations
  // that carry it out, in order.

  // An action asked for by a caption button, the system menu, the tray
  // icon or the program. An action for the state the window is already in
  // restores it.
  std::vector<TWindowOp> Perform(TWindowAction action, const TRect& bounds);
  // The WindowState property: stored at design time, kept for later while
  // loading, else the action that leads to it (nothing when already there).
  std::vector<TWindowOp> SetWindowState(TTeWindowState value, bool loading, const TRect& bounds);
  // The form has been read: a pending state is prepared and its action
  // posted.
  std::vector<TWindowOp> Loaded(const TRect& bounds);
  // WM_STARTACTION: the action that leads to state (nothing for the normal
  // state); ignored while another is under way.
  std::vector<TWindowOp> StartAction(TTeWindowState state, const TRect& bounds);
  // The system minimizes the window (SC_MINIMIZE, or WM_ACTIVATE saying
  // minimized) or restores it (SC_RESTORE).
  std::vector<TWindowOp> SystemMinimize(const TRect& bounds);
  std::vector<TWindowOp> SystemRestore(const TRect& bounds);
  // The application was minimized or restored.
  std::vector<TWindowOp> ApplicationMinimized(const TRect& bounds);
  std::vector<TWindowOp> ApplicationRestored(const TRect& bounds);
  // The form's close handler chose action (after QueryClose).
  std::vector<TWindowOp> Closed(TCloseAction action, bool mainForm, const TRect& bounds);

 private:
  template <typename Steps>
  std::vector<TWindowOp> Run(const TRect& bounds, Steps steps);
  void Emit(TWindowOpKind kind) { ops_.push_back({.Kind = kind}); }
  void Move(const TRect& rect);
  void Act(TWindowAction action);
  void Close();
  void Maximize();
  void Minimize();
  void Rollup();
  void MinToTray();
  void Restore();
  void RestoreFromMinimized();
  void RestoreFromTray();
  // Back to the state before the one being left: maximized, rolled up or
  // normal.
  void ReturnToPrevious(TTeWindowState leaving);
  // Shows a minimized window or one in the tray again.
  void ShowMinimized();
  void ShowFromTray();
  // Brings a window hidden by minimizing or in the tray back before
  // another action moves it.
  void BringBack();
  // R := the bounds, when leaving the normal state with no state pending.
  void SaveRestoreBounds(bool evenIfPending = false);

  // How the window was minimized, and so how it comes back.
  enum class TMinimizedBy : std::uint8_t { Application, System, Move };

  TWindowActionHost& host_;
  TTeWindowState state_ = kwsNormal;
  TTeWindowState previous_ = kwsNormal;
  TTeWindowState pending_ = kwsNormal;
  TRect restore_;
  TRect bounds_;  // the window's bounds as the operations so far leave them
  // Where the last roll-up put the window, and whether it rolled up a
  // normal window: one the user moves while rolled up is restored there.
  TRect rolledAt_;
  bool rolledFromNormal_ = false;
  std::vector<TWindowOp> ops_;
  int depth_ = 0;
  TMinimizedBy minimizedBy_ = TMinimizedBy::Move;
  bool startingAction_ = false;
  bool restoring_ = false;             // inside a restore from minimized or from the tray
  bool applicationRestoring_ = false;  // the application is restoring itself
  bool systemRestoring_ = false;       // the system is restoring the window
};

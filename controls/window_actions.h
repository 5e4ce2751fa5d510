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

// What a step asks the form before it goes on. The form answers, then hands
// the question back with its answer to TWindowStateMachine::Answer, which
// returns the rest of the step. Everything the step was doing travels in
// the question, so a handler that runs a nested message loop, in which the
// machine takes other steps, cannot lose it.
enum class TWindowAsk : std::uint8_t {
  Event,      // the action's event (OnClose, OnMaximize, OnMinimize, OnRollup,
              // OnMinToTray): go on unless it clears allow
  TrayQuery,  // WM_QUERYMINTOTRAY: go on unless the window answers 1
};

// What a step that led to the question does once the question's own action
// is over, innermost first.
struct TWindowResume {
  enum class TKind : std::uint8_t {
    ReturnToPrevious,   // back from minimized or the tray: Leaving is left
    KeepRestoreBounds,  // back from the tray: the restore bounds are Kept again
    EndRollDown,        // rolled down into maximized: nothing before it to restore to
    EndStartAction,     // a start action is over: the next may come
    RepaintFrame,       // the application restored the window
  };
  TKind Kind = TKind::ReturnToPrevious;
  TTeWindowState Leaving = kwsNormal;
  TRect Kept{};
  friend bool operator==(const TWindowResume&, const TWindowResume&) = default;
};

struct TWindowQuestion {
  TWindowAction Action = TWindowAction::None;
  TWindowAsk Ask = TWindowAsk::Event;
  std::vector<TWindowResume> Then{};
  friend bool operator==(const TWindowQuestion&, const TWindowQuestion&) = default;
};

// What a step asks of the form, in this order: carry out the operations,
// then answer the question, if there is one.
struct TWindowReaction {
  std::vector<TWindowOp> Ops{};
  std::optional<TWindowQuestion> Ask{};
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
  TWindowStateMachine() = default;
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
  // that carry it out, in order, and the question that holds up the rest.

  // An action asked for by a caption button, the system menu, the tray
  // icon or the program. An action for the state the window is already in
  // restores it.
  TWindowReaction Perform(TWindowAction action, const TRect& bounds);
  // The WindowState property: stored at design time, kept for later while
  // loading, else the action that leads to it (nothing when already there).
  TWindowReaction SetWindowState(TTeWindowState value, bool loading, const TRect& bounds);
  // The form has been read: a pending state is prepared and its action
  // posted.
  TWindowReaction Loaded(const TRect& bounds);
  // WM_STARTACTION: the action that leads to state (nothing for the normal
  // state); ignored while another is under way.
  TWindowReaction StartAction(TTeWindowState state, const TRect& bounds);
  // The system minimizes the window (SC_MINIMIZE, or WM_ACTIVATE saying
  // minimized) or restores it (SC_RESTORE).
  TWindowReaction SystemMinimize(const TRect& bounds);
  TWindowReaction SystemRestore(const TRect& bounds);
  // The application was minimized or restored.
  TWindowReaction ApplicationMinimized(const TRect& bounds);
  TWindowReaction ApplicationRestored(const TRect& bounds);
  // The form's close handler chose action (after QueryClose).
  TWindowReaction Closed(TCloseAction action, bool mainForm, const TRect& bounds);
  // The form's answer to a question a step returned: go on, or stop the
  // question's action. bounds: the window's bounds now.
  TWindowReaction Answer(const TWindowQuestion& question, bool goOn, const TRect& bounds);

 private:
  template <typename Steps>
  TWindowReaction Run(const TRect& bounds, Steps steps);
  // The step stops here with a question for the form.
  void Ask(TWindowAction action, TWindowAsk ask = TWindowAsk::Event);
  // A question is out: the caller adds what it does afterwards and returns.
  bool Asking(const TWindowResume& then);
  // The rest of the action a question held up, once answered.
  void Answered(const TWindowQuestion& question, bool goOn);
  void Resume(const TWindowResume& then);
  void Emit(TWindowOpKind kind) { ops_.push_back({.Kind = kind}); }
  void Move(const TRect& rect);
  void Act(TWindowAction action);
  // Each action asks first; its second half runs once allowed.
  void Close();
  void CloseAllowed();
  void Maximize();
  void MaximizeAllowed();
  void Minimize();
  void MinimizeAllowed();
  void Rollup();
  void RollupAllowed();
  void MinToTray();
  void MinToTrayAllowed();
  void Restore();
  void RestoreFromMinimized();
  void RestoreFromTray();
  // Back to the state before the one being left: maximized, rolled up or
  // normal.
  void ReturnToPrevious(TTeWindowState leaving);
  void ReturnedToPrevious(TTeWindowState leaving);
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
  std::optional<TWindowQuestion> ask_;
  TMinimizedBy minimizedBy_ = TMinimizedBy::Move;
  bool startingAction_ = false;        // until the start action's last question is answered
  bool restoring_ = false;             // inside a restore from minimized or from the tray
  bool applicationRestoring_ = false;  // the application is restoring itself
  bool systemRestoring_ = false;       // the system is restoring the window
};

/*
 * Drives a window state machine that turns frame actions (maximize, minimize, roll up, tray,
 * restore, close) and system events into lists of operations, sometimes stopping on a question.
 * World plays the host: it applies each operation to a simulated window, with bounds, visibility
 * of the form and the application, and a tray icon. It answers each question through Host and
 * passes the answer back to the machine's Answer, which resumes the stopped step. Text turns
 * operations and questions into short words, so a case states the expected sequence as one string.
 * Cases run Steps on a fresh World and compare state, previous state, bounds, visibility, the tray
 * icon and the restore bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bitmap/rect_ops.h"
#include "controls/window_actions.h"
#include "tests/controls/rect_text.h"

namespace {

// Moves and below-screen placements carry their bounds in rectangle text, such as
// move(0,0,1024,728). A start action carries its state number, so post-start-1 is kwsMaximized.
std::string Text(const TWindowOp& op) {
  switch (op.Kind) {
    case TWindowOpKind::ResetHotCode: return "hot";
    case TWindowOpKind::MoveWindow: return "move" + Text(op.Bounds);
    case TWindowOpKind::InvalidateForm: return "invalidate";
    case TWindowOpKind::RepaintFrame: return "frame";
    case TWindowOpKind::PostMinimizeCommand: return "post-minimize";
    case TWindowOpKind::MinimizeApplication: return "minimize-app";
    case TWindowOpKind::RestoreApplication: return "restore-app";
    case TWindowOpKind::HideApplicationWindow: return "hide-app";
    case TWindowOpKind::ShowApplicationWindow: return "show-app";
    case TWindowOpKind::HideForm: return "hide-form";
    case TWindowOpKind::HideClosedForm: return "hide-closed";
    case TWindowOpKind::ShowForm: return "show-form";
    case TWindowOpKind::AddTrayIcon: return "tray-add";
    case TWindowOpKind::RemoveTrayIcon: return "tray-remove";
    case TWindowOpKind::ShowSystemMenu: return "system-menu";
    case TWindowOpKind::ContextHelp: return "help";
    case TWindowOpKind::DesignClose: return "design-close";
    case TWindowOpKind::CancelModal: return "cancel-modal";
    case TWindowOpKind::QueryClose: return "query-close";
    case TWindowOpKind::TerminateApplication: return "terminate";
    case TWindowOpKind::FreeForm: return "free";
    case TWindowOpKind::ShowBelowScreen: return "below" + Text(op.Bounds);
    case TWindowOpKind::PostStartAction: return "post-start-" + std::to_string(op.State);
  }
  return "?";
}

// A tray query reads as query-tray? whatever its action field holds. Every other question reads as
// its action followed by a question mark.
std::string Text(const TWindowQuestion& question) {
  if (question.Ask == TWindowAsk::TrayQuery) return "query-tray?";
  switch (question.Action) {
    case TWindowAction::Close: return "close?";
    case TWindowAction::Maximize: return "maximize?";
    case TWindowAction::Minimize: return "minimize?";
    case TWindowAction::Rollup: return "rollup?";
    case TWindowAction::MinToTray: return "tray?";
    default: return "?";
  }
}

// Words are joined by single spaces, so no operations gives the empty string that several cases
// expect.
std::string Text(const std::vector<TWindowOp>& ops) {
  std::string text;
  for (const TWindowOp& op : ops) text += (text.empty() ? "" : " ") + Text(op);
  return text;
}

// The form's answers: every action allowed unless refused here.
struct Host {
  // Tray queries are answered from refusesTray and are not added to asked, so asked lists only
  // action questions. onAllow runs before the answer is returned, letting a case re-enter the
  // machine while a question is outstanding; it runs even for refused actions.
  bool GoesOn(const TWindowQuestion& question) {
    if (question.Ask == TWindowAsk::TrayQuery) return !refusesTray;
    asked.push_back(question.Action);
    if (onAllow) onAllow(question.Action);
    return refused.count(question.Action) == 0;
  }

  std::set<TWindowAction> refused;
  bool refusesTray = false;
  std::vector<TWindowAction> asked;
  std::function<void(TWindowAction)> onAllow;
};

// The program's window, 400 x 300 with a 28-pixel frame, on a 1024 x 768
// screen with a 40-pixel task bar; the application's window owns it and
// minimizing it minimizes the application.
const TRect kNormal{200, 150, 600, 450};
// The work area is the 768-pixel screen less the 40-pixel task bar. Rolled-up bounds keep the
// normal width and top with only the 28-pixel frame: 150 + 28 = 178.
const TRect kWork{0, 0, 1024, 728};
const TRect kRolled{200, 150, 600, 178};

// The machine with a window that carries out its operations: bounds,
// whether the form, the application and the tray icon show.
class World {
 public:
  World() {
    // One monitor given as a pair of full bounds and work area. The frame height sets both the
    // rolled-up height and the minimized strip's height.
    machine.Surroundings.Monitors = {{{0, 0, 1024, 768}, kWork}};
    machine.Surroundings.FrameHeight = 28;
    machine.Facts.ApplicationTitle = L"Orva V562";
    machine.Facts.Caption = L"V562 Updater";
  }

  // Each action is performed on the bounds the simulated window has now, including any DragBy
  // since the last step.
  std::vector<TWindowOp> Do(TWindowAction action) { return Execute(machine.Perform(action, bounds)); }
  // The user brings the minimized application back (its task bar button).
  std::vector<TWindowOp> RestoreApplication() {
    // The flag is cleared before the machine hears of it, as the application is already back when
    // the restore arrives.
    applicationMinimized = false;
    return Execute(machine.ApplicationRestored(bounds));
  }
  // Carries out a step's operations, answering its questions as the
  // host does; returns all the operations in the order carried out.
  std::vector<TWindowOp> Execute(TWindowReaction reaction) {
    // Applies each reaction's operations, then records them, and asks its question if it has one.
    // The answer yields a new reaction and the loop continues until a reaction asks nothing.
    // Questions go into conversation but not into the returned operations.
    std::vector<TWindowOp> all;
    for (;;) {
      Execute(reaction.Ops);
      all.insert(all.end(), reaction.Ops.begin(), reaction.Ops.end());
      for (const TWindowOp& op : reaction.Ops) Say(Text(op));
      if (!reaction.Ask) return all;
      const TWindowQuestion question = *reaction.Ask;
      Say(Text(question));
      const bool goOn = host.GoesOn(question);
      reaction = machine.Answer(question, goOn, bounds);
    }
  }
  void Execute(const std::vector<TWindowOp>& ops) {
    for (const TWindowOp& op : ops) {
      switch (op.Kind) {
        case TWindowOpKind::MoveWindow:
        case TWindowOpKind::ShowBelowScreen:
          // New bounds pass through LimitSize with the machine's current state and surroundings,
          // so World holds the bounds that function allows.
          bounds = LimitSize(op.Bounds, machine.State(), machine.Surroundings);
          break;
        case TWindowOpKind::MinimizeApplication: applicationMinimized = true; break;
        case TWindowOpKind::RestoreApplication: applicationMinimized = false; break;
        case TWindowOpKind::HideApplicationWindow: applicationHidden = true; break;
        case TWindowOpKind::ShowApplicationWindow: applicationHidden = false; break;
        case TWindowOpKind::HideForm: formHidden = true; break;
        case TWindowOpKind::ShowForm:
          formHidden = false;
          // A form shown again is no longer minimized by the system.
          iconic = false;
          break;
        case TWindowOpKind::AddTrayIcon:
          trayIcon = true;
          tip = op.Text;
          break;
        case TWindowOpKind::RemoveTrayIcon: trayIcon = false; break;
        case TWindowOpKind::PostMinimizeCommand:
          // The posted SC_MINIMIZE comes back to the form before the
          // system minimizes the window.
          EXPECT_EQ(Text(Execute(machine.SystemMinimize(bounds))), "") << "our own SC_MINIMIZE";
          iconic = true;
          break;
        default: break;
      }
    }
  }

  void Say(const std::string& what) { conversation += (conversation.empty() ? "" : " ") + what; }

  // The window counts as showing only when none of the four ways of hiding it applies.
  bool Shows() const { return !formHidden && !applicationMinimized && !applicationHidden && !iconic; }

  Host host;
  TWindowStateMachine machine;
  // Every World starts as a normal window at kNormal, shown, with no tray icon.
  TRect bounds = kNormal;
  bool applicationMinimized = false;
  bool applicationHidden = false;
  bool formHidden = false;
  bool iconic = false;
  bool trayIcon = false;
  std::wstring tip;
  // Operations and questions as they came, across every step.
  std::string conversation;
};

using Step = std::function<void(World&)>;
Step Do(TWindowAction action) {
  // Each Step captures its action by value, so the shared constants below can run on any World.
  return [=](World& w) { w.Do(action); };
}
const Step kMaximize = Do(TWindowAction::Maximize);
const Step kMinimize = Do(TWindowAction::Minimize);
const Step kRollup = Do(TWindowAction::Rollup);
const Step kTray = Do(TWindowAction::MinToTray);
const Step kRestore = Do(TWindowAction::Restore);
const Step kApplicationRestored = [](World& w) { w.RestoreApplication(); };
// Moves the bounds directly, as a user dragging the window would. The machine learns of it only
// through the bounds passed with the next step.
Step DragBy(int dx, int dy) {
  return [=](World& w) {
    w.bounds = {w.bounds.Left + dx, w.bounds.Top + dy, w.bounds.Right + dx, w.bounds.Bottom + dy};
  };
}

// Where a window stands after its steps.
struct Outcome {
  TTeWindowState state;
  TTeWindowState previous;
  TRect bounds;
  bool shows;
  bool trayIcon;
};

// States compare as ints and rectangles as text, so a failure prints readable values with the
// case's name.
void ExpectOutcome(const World& w, const Outcome& o, const std::string& what) {
  EXPECT_EQ(int{w.machine.State()}, int{o.state}) << what;
  EXPECT_EQ(int{w.machine.Previous()}, int{o.previous}) << what;
  EXPECT_EQ(Text(w.bounds), Text(o.bounds)) << what;
  EXPECT_EQ(w.Shows(), o.shows) << what;
  EXPECT_EQ(w.trayIcon, o.trayIcon) << what;
}

}  // namespace

TEST(WindowActions, EachActionLeadsFromEachStateToItsTarget) {
  struct Case {
    std::string what;
    std::vector<Step> steps;
    Outcome outcome;
    // Restore bounds the machine should hold afterwards; most cases leave kNormal there.
    TRect restore = kNormal;
  };
  // Maximized, then rolled up: the work area's top edge with the 28-pixel frame height.
  const TRect maximizedRolled{0, 0, 1024, 28};
  // Repeating an action toggles back: maximize, minimize, roll up or tray twice returns to normal.
  // An action taken from a temporary state records that state as previous, and a restore from
  // tray, minimize or roll-up returns to the state kept beneath it.
  const std::vector<Case> cases = {
      {"normal, maximize", {kMaximize}, {kwsMaximized, kwsNormal, kWork, true, false}},
      {"normal, minimize", {kMinimize}, {kwsMinimized, kwsNormal, kNormal, false, false}},
      {"normal, roll up", {kRollup}, {kwsRollup, kwsNormal, kRolled, true, false}},
      {"normal, tray", {kTray}, {kwsTray, kwsNormal, kNormal, false, true}},
      {"normal, restore: stays where it is", {kRestore}, {kwsNormal, kwsNormal, kNormal, true, false},
       {}},
      {"maximized, maximize", {kMaximize, kMaximize}, {kwsNormal, kwsMaximized, kNormal, true, false}},
      {"maximized, restore", {kMaximize, kRestore}, {kwsNormal, kwsMaximized, kNormal, true, false}},
      {"maximized, minimize", {kMaximize, kMinimize},
       {kwsMinimized, kwsMaximized, kWork, false, false}},
      {"maximized, roll up", {kMaximize, kRollup},
       {kwsRollup, kwsMaximized, maximizedRolled, true, false}},
      {"maximized, tray", {kMaximize, kTray}, {kwsTray, kwsMaximized, kWork, false, true}},
      {"minimized, the application restored", {kMinimize, kApplicationRestored},
       {kwsNormal, kwsNormal, kNormal, true, false}},
      {"minimized, restore", {kMinimize, kRestore}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"minimized, minimize", {kMinimize, kMinimize}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"minimized, maximize", {kMinimize, kMaximize},
       {kwsMaximized, kwsMinimized, kWork, true, false}},
      {"minimized, roll up", {kMinimize, kRollup}, {kwsRollup, kwsMinimized, kRolled, true, false}},
      {"minimized, tray", {kMinimize, kTray}, {kwsTray, kwsMinimized, kNormal, false, true}},
      {"maximized and minimized, the application restored",
       {kMaximize, kMinimize, kApplicationRestored}, {kwsMaximized, kwsNormal, kWork, true, false}},
      {"rolled up and minimized, the application restored",
       {kRollup, kMinimize, kApplicationRestored}, {kwsRollup, kwsNormal, kRolled, true, false}},
      {"rolled up, roll up", {kRollup, kRollup}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"rolled up, restore", {kRollup, kRestore}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"rolled up and moved, restore: unrolled where it stands", {kRollup, DragBy(100, 50), kRestore},
       {kwsNormal, kwsNormal, {300, 200, 700, 500}, true, false}, {300, 200, 700, 500}},
      {"rolled up, maximize", {kRollup, kMaximize}, {kwsMaximized, kwsRollup, kWork, true, false}},
      {"rolled up, minimize", {kRollup, kMinimize}, {kwsMinimized, kwsRollup, kRolled, false, false}},
      {"rolled up, tray", {kRollup, kTray}, {kwsTray, kwsRollup, kRolled, false, true}},
      {"rolled up from maximized, restore: maximized again", {kMaximize, kRollup, kRestore},
       {kwsMaximized, kwsNormal, kWork, true, false}},
      {"tray, tray", {kTray, kTray}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"tray, restore", {kTray, kRestore}, {kwsNormal, kwsNormal, kNormal, true, false}},
      {"maximized and in the tray, restore", {kMaximize, kTray, kRestore},
       {kwsMaximized, kwsNormal, kWork, true, false}},
      {"rolled up and in the tray, restore", {kRollup, kTray, kRestore},
       {kwsRollup, kwsNormal, kRolled, true, false}},
      {"tray, maximize: out of the tray first", {kTray, kMaximize},
       {kwsMaximized, kwsTray, kWork, true, false}},
      {"tray, roll up: out of the tray first", {kTray, kRollup},
       {kwsRollup, kwsTray, kRolled, true, false}},
  };
  // Each case starts from a fresh World, so no state carries over between cases.
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.steps) step(w);
    ExpectOutcome(w, c.outcome, c.what);
    EXPECT_EQ(Text(w.machine.RestoreBounds()), Text(c.restore)) << c.what << ": the restore bounds";
  }
}

TEST(WindowActions, RestoreBoundsSurviveChainsOfTransitions) {
  struct Check {
    Step step;
    TTeWindowState state;
  };
  struct Case {
    std::string what;
    std::vector<Check> chain;
  };
  // Each chain nests temporary states and unwinds them. Whatever the path, the restore bounds stay
  // kNormal at every step, and the chain ends normal at kNormal, shown, without a tray icon.
  const std::vector<Case> cases = {
      {"maximize, roll up, restore, restore",
       {{kMaximize, kwsMaximized}, {kRollup, kwsRollup}, {kRestore, kwsMaximized},
        {kRestore, kwsNormal}}},
      {"roll up, maximize, restore, restore",
       {{kRollup, kwsRollup}, {kMaximize, kwsMaximized}, {kRestore, kwsRollup}, {kRestore, kwsNormal}}},
      {"maximize, tray, restore, restore",
       {{kMaximize, kwsMaximized}, {kTray, kwsTray}, {kRestore, kwsMaximized}, {kRestore, kwsNormal}}},
      {"roll up, tray, restore, restore",
       {{kRollup, kwsRollup}, {kTray, kwsTray}, {kRestore, kwsRollup}, {kRestore, kwsNormal}}},
      {"maximize, minimize, restore the application, roll up, restore, restore",
       {{kMaximize, kwsMaximized}, {kMinimize, kwsMinimized}, {kApplicationRestored, kwsMaximized},
        {kRollup, kwsRollup}, {kRestore, kwsMaximized}, {kRestore, kwsNormal}}},
      {"minimize, restore the application, maximize, minimize, restore the application, restore",
       {{kMinimize, kwsMinimized}, {kApplicationRestored, kwsNormal}, {kMaximize, kwsMaximized},
        {kMinimize, kwsMinimized}, {kApplicationRestored, kwsMaximized}, {kRestore, kwsNormal}}},
      {"maximize, tray, tray, roll up, minimize, restore the application, roll up",
       {{kMaximize, kwsMaximized}, {kTray, kwsTray}, {kTray, kwsMaximized}, {kRollup, kwsRollup},
        {kMinimize, kwsMinimized}, {kApplicationRestored, kwsRollup}, {kRollup, kwsMaximized},
        {kMaximize, kwsNormal}}},
  };
  for (const Case& c : cases) {
    World w;
    // The state and the restore bounds are checked after every step, with the step's 1-based
    // number in the failure message.
    for (size_t i = 0; i < c.chain.size(); ++i) {
      c.chain[i].step(w);
      EXPECT_EQ(int{w.machine.State()}, int{c.chain[i].state}) << c.what << ", step " << i + 1;
      EXPECT_EQ(Text(w.machine.RestoreBounds()), Text(kNormal)) << c.what << ", step " << i + 1;
    }
    EXPECT_EQ(Text(w.bounds), Text(kNormal)) << c.what << ": back where it was";
    EXPECT_TRUE(w.Shows()) << c.what;
    EXPECT_FALSE(w.trayIcon) << c.what;
  }
}

TEST(WindowActions, AWindowMovedWhileRolledUpComesBackWhereItWasMoved) {
  struct Case {
    std::string what;
    std::vector<Step> steps;
    TTeWindowState state;
    TRect bounds;
  };
  // te::Offset shifts a rectangle, so the expected bounds are the rolled or normal bounds moved by
  // the same 70,40 as the drag.
  const std::vector<Case> cases = {
      {"rolled up, moved, maximized, restored: rolled up where it was moved",
       {kRollup, DragBy(70, 40), kMaximize, kRestore}, kwsRollup, te::Offset(kRolled, 70, 40)},
      {"and rolled down there", {kRollup, DragBy(70, 40), kMaximize, kRestore, kRestore}, kwsNormal,
       te::Offset(kNormal, 70, 40)},
      {"minimized on the way: the same", {kRollup, kMinimize, kApplicationRestored, DragBy(70, 40), kMaximize,
       kRestore, kRestore}, kwsNormal, te::Offset(kNormal, 70, 40)},
      // Rolled up from maximized, the window returns to the bounds it had
      // before it was maximized: it was never moved as a normal window.
      {"maximized, rolled up, moved, restored twice", {kMaximize, kRollup, DragBy(50, 60), kRestore, kRestore},
       kwsNormal, kNormal},
  };
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.steps) step(w);
    EXPECT_EQ(int{w.machine.State()}, int{c.state}) << c.what;
    EXPECT_EQ(Text(w.bounds), Text(c.bounds)) << c.what;
    EXPECT_TRUE(w.Shows()) << c.what;
  }
}

TEST(WindowActions, EachActionAsksForTheseOperations) {
  struct Case {
    std::string what;
    std::vector<Step> before;
    TWindowAction action;
    std::string ops;
  };
  // Most actions begin with hot, a reset of the frame's hot button; help and close do not. Going
  // to the tray minimizes the application, hides its window, then adds the icon. Coming back
  // reverses those operations before the move.
  const std::vector<Case> cases = {
      {"maximize", {}, TWindowAction::Maximize, "hot move(0,0,1024,728) invalidate frame"},
      {"restore from maximized", {kMaximize}, TWindowAction::Restore, "hot move(200,150,600,450)"},
      {"minimize", {}, TWindowAction::Minimize, "hot minimize-app"},
      {"roll up", {}, TWindowAction::Rollup, "hot move(200,150,600,178)"},
      {"tray", {}, TWindowAction::MinToTray, "hot minimize-app hide-app tray-add"},
      {"restore from the tray", {kTray}, TWindowAction::Restore,
       "hot restore-app show-app tray-remove move(200,150,600,450)"},
      {"restore from minimized", {kMinimize}, TWindowAction::Restore,
       "hot restore-app move(200,150,600,450)"},
      {"restore when normal", {}, TWindowAction::Restore, "hot"},
      {"system menu", {}, TWindowAction::SysMenu, "hot system-menu"},
      {"help", {}, TWindowAction::Help, "help"},
      {"close", {}, TWindowAction::Close, "query-close"},
      {"nothing", {}, TWindowAction::None, ""},
  };
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.before) step(w);
    EXPECT_EQ(Text(w.Do(c.action)), c.ops) << c.what;
  }
  World w;
  w.Do(TWindowAction::MinToTray);
  // The tip comes from the facts' application title.
  EXPECT_EQ(w.tip, L"Orva V562") << "the tray icon's tip is the application's title";
}

TEST(WindowActions, ARefusedActionChangesNothing) {
  struct Case {
    std::string what;
    std::vector<Step> before;
    TWindowAction action;
    TWindowAction refused;
  };
  // The refused action is the one each case performs; roll down is roll up performed while rolled
  // up.
  const std::vector<Case> cases = {
      {"maximize", {}, TWindowAction::Maximize, TWindowAction::Maximize},
      {"minimize", {}, TWindowAction::Minimize, TWindowAction::Minimize},
      {"roll up", {}, TWindowAction::Rollup, TWindowAction::Rollup},
      {"tray", {}, TWindowAction::MinToTray, TWindowAction::MinToTray},
      {"roll up when maximized", {kMaximize}, TWindowAction::Rollup, TWindowAction::Rollup},
      {"roll down", {kRollup}, TWindowAction::Rollup, TWindowAction::Rollup},
      {"out of the tray by its button", {kTray}, TWindowAction::MinToTray, TWindowAction::MinToTray},
      {"close", {}, TWindowAction::Close, TWindowAction::Close},
  };
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.before) step(w);
    const TTeWindowState state = w.machine.State();
    const TTeWindowState previous = w.machine.Previous();
    const TRect bounds = w.bounds;
    const bool shows = w.Shows();
    // Only the case's own action is refused, so any question for another action would still go on.
    w.host.refused = {c.refused};
    const std::string ops = Text(w.Do(c.action));
    EXPECT_TRUE(ops == "hot" || ops.empty()) << c.what << ": " << ops;
    // Unchanged state, previous state, bounds and visibility. The tray icon stays only where the
    // single prior step put the window in the tray.
    ExpectOutcome(w, {state, previous, bounds, shows, c.before.size() == 1 && state == kwsTray}, c.what);
  }
  World w;
  // The tray query itself is refused, so the tray action's own question is never asked.
  w.host.refusesTray = true;
  EXPECT_EQ(Text(w.Do(TWindowAction::MinToTray)), "hot") << "the window refuses the tray";
  EXPECT_EQ(int{w.machine.State()}, int{kwsNormal});
  EXPECT_TRUE(w.host.asked.empty()) << "OnMinToTray is not asked then";
}

TEST(WindowActions, AStepThatAsksAgainResumesWhereItStopped) {
  struct Case {
    std::string what;
    std::vector<Step> before;
    TWindowAction action;
    std::set<TWindowAction> refused;
    std::string conversation;
    TTeWindowState state;
    TRect bounds;
  };
  const TRect maximizedRolled{0, 0, 1024, 28};
  // The first case reads: query the tray, ask tray?, come out of the tray to normal. From a
  // stacked state, the machine leaves the outer one, asks about the state beneath, and only then
  // moves there. A refused inner question leaves the window normal at kNormal.
  const std::vector<Case> cases = {
      {"in the tray, tray", {kTray}, TWindowAction::MinToTray, {},
       "hot query-tray? tray? restore-app show-app tray-remove move(200,150,600,450)", kwsNormal, kNormal},
      {"maximized and in the tray, tray", {kMaximize, kTray}, TWindowAction::MinToTray, {},
       "hot query-tray? tray? restore-app show-app tray-remove maximize? move(0,0,1024,728) invalidate frame",
       kwsMaximized, kWork},
      {"maximized and in the tray, tray, maximize refused: shown normal", {kMaximize, kTray},
       TWindowAction::MinToTray, {TWindowAction::Maximize},
       "hot query-tray? tray? restore-app show-app tray-remove maximize? move(200,150,600,450)", kwsNormal,
       kNormal},
      {"rolled up and in the tray, restore", {kRollup, kTray}, TWindowAction::Restore, {},
       "hot restore-app show-app tray-remove rollup? move(200,150,600,178)", kwsRollup, kRolled},
      {"maximized and minimized, minimize", {kMaximize, kMinimize}, TWindowAction::Minimize, {},
       "hot minimize? restore-app maximize? move(0,0,1024,728) invalidate frame", kwsMaximized, kWork},
      {"rolled up from maximized, roll up", {kMaximize, kRollup}, TWindowAction::Rollup, {},
       "hot rollup? maximize? move(0,0,1024,728) invalidate frame", kwsMaximized, kWork},
      {"maximized from rolled up, maximize", {kRollup, kMaximize}, TWindowAction::Maximize, {},
       "hot move(200,150,600,450) rollup? move(200,150,600,178)", kwsRollup, kRolled},
      {"maximized, rolled up and in the tray, restore", {kMaximize, kRollup, kTray}, TWindowAction::Restore, {},
       "hot restore-app show-app tray-remove rollup? move(0,0,1024,28)", kwsRollup, maximizedRolled},
  };
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.before) step(w);
    // Only what this action says and asks is compared; the steps before it are cleared from
    // conversation.
    w.conversation.clear();
    w.host.refused = c.refused;
    w.Do(c.action);
    EXPECT_EQ(w.conversation, c.conversation) << c.what;
    EXPECT_EQ(int{w.machine.State()}, int{c.state}) << c.what;
    EXPECT_EQ(Text(w.bounds), Text(c.bounds)) << c.what;
    EXPECT_TRUE(w.Shows()) << c.what;
    EXPECT_FALSE(w.trayIcon) << c.what;
  }
}

TEST(WindowActions, AHandlerThatRunsANestedLoopDoesNotLoseTheStepItAnswers) {
  // Maximized, then in the tray; the tray button brings it back and the
  // maximize on the way asks OnMaximize, whose handler pumps messages:
  // the user opens the system menu and clicks close, which asks its own
  // question, before the handler returns.
  World w;
  w.Do(TWindowAction::Maximize);
  w.Do(TWindowAction::MinToTray);
  w.conversation.clear();
  std::string nested;
  // onAllow clears itself on the first maximize question, so the nested actions cannot recurse
  // into it again. The system menu and close run while that question is still open.
  w.host.onAllow = [&](TWindowAction action) {
    if (action != TWindowAction::Maximize) return;
    w.host.onAllow = nullptr;
    nested = Text(w.Do(TWindowAction::SysMenu));
    nested += " | " + Text(w.Do(TWindowAction::Close));
  };
  w.Do(TWindowAction::MinToTray);
  EXPECT_EQ(nested, "hot system-menu | query-close");
  // The nested words fall between maximize? and the outer step's move. The outer step still
  // completes its maximize with the answer it was given.
  EXPECT_EQ(w.conversation,
            "hot query-tray? tray? restore-app show-app tray-remove maximize? hot system-menu close? query-close "
            "move(0,0,1024,728) invalidate frame");
  EXPECT_EQ(int{w.machine.State()}, int{kwsMaximized});
  EXPECT_EQ(int{w.machine.Previous()}, int{kwsNormal});
  EXPECT_EQ(Text(w.bounds), Text(kWork));
  EXPECT_EQ(Text(w.machine.RestoreBounds()), Text(kNormal));
  EXPECT_TRUE(w.Shows());
  EXPECT_FALSE(w.trayIcon);
  w.Do(TWindowAction::Restore);
  EXPECT_EQ(Text(w.bounds), Text(kNormal)) << "and restored where it was";
}

TEST(WindowActions, ModalDesignTimeAndFormlessFormsActOnlyWhereTheyMay) {
  struct Case {
    std::string what;
    std::function<void(TWindowFacts&)> facts;
    TWindowAction action;
    std::string ops;
  };
  // Each case changes one or two facts of a fresh machine. A modal form closes by cancelling and
  // never goes to the tray. Design time blocks the frame actions except close, which uses
  // design-close. Without a form, minimize gives only hot and close gives nothing.
  const std::vector<Case> cases = {
      {"a modal form minimizes the application", [](TWindowFacts& f) { f.Modal = true; },
       TWindowAction::Minimize, "hot minimize-app"},
      {"a modal form alone does not minimize",
       [](TWindowFacts& f) {
         f.Modal = true;
         f.MinimizeApplication = false;
       },
       TWindowAction::Minimize, "hot"},
      {"a modal form does not go to the tray", [](TWindowFacts& f) { f.Modal = true; },
       TWindowAction::MinToTray, "hot"},
      {"a modal form closes by cancelling", [](TWindowFacts& f) { f.Modal = true; },
       TWindowAction::Close, "cancel-modal"},
      {"design time: no minimize", [](TWindowFacts& f) { f.Designing = true; },
       TWindowAction::Minimize, "hot"},
      {"design time: no roll-up", [](TWindowFacts& f) { f.Designing = true; }, TWindowAction::Rollup,
       "hot"},
      {"design time: no tray", [](TWindowFacts& f) { f.Designing = true; }, TWindowAction::MinToTray,
       "hot"},
      {"design time: no system menu", [](TWindowFacts& f) { f.Designing = true; },
       TWindowAction::SysMenu, "hot"},
      {"design time: no help", [](TWindowFacts& f) { f.Designing = true; }, TWindowAction::Help, ""},
      {"design time: the form's own close", [](TWindowFacts& f) { f.Designing = true; },
       TWindowAction::Close, "design-close"},
      {"no form: no minimize", [](TWindowFacts& f) { f.HasForm = false; }, TWindowAction::Minimize,
       "hot"},
      {"no form: no close", [](TWindowFacts& f) { f.HasForm = false; }, TWindowAction::Close, ""},
  };
  for (const Case& c : cases) {
    World w;
    // The facts are set before the first action; nothing after construction changes them in these
    // cases.
    c.facts(w.machine.Facts);
    EXPECT_EQ(Text(w.Do(c.action)), c.ops) << c.what;
  }
}

TEST(WindowActions, WindowsThatDoNotMinimizeTheApplication) {
  // Unowned: the system minimizes the window; its own SC_MINIMIZE coming
  // back does not toggle it (World checks), its SC_RESTORE brings it back.
  World unowned;
  // An unowned window minimizes through the posted system command and is counted as hidden. Only
  // the system restore, or the program's own restore, shows it again.
  unowned.machine.Facts.HasOwnerWindow = false;
  EXPECT_EQ(Text(unowned.Do(TWindowAction::Minimize)), "hot post-minimize");
  EXPECT_EQ(int{unowned.machine.State()}, int{kwsMinimized});
  EXPECT_FALSE(unowned.Shows());
  EXPECT_EQ(Text(unowned.Execute(unowned.machine.SystemRestore(unowned.bounds))), "hot move(200,150,600,450)");
  EXPECT_EQ(int{unowned.machine.State()}, int{kwsNormal});

  World restoredByProgram;
  restoredByProgram.machine.Facts.HasOwnerWindow = false;
  restoredByProgram.Do(TWindowAction::Minimize);
  // The program's restore shows the form before moving it back.
  EXPECT_EQ(Text(restoredByProgram.Do(TWindowAction::Restore)), "hot show-form move(200,150,600,450)");
  EXPECT_TRUE(restoredByProgram.Shows());

  // Owned, without minimizing the application: a strip at the bottom-left.
  World strip;
  strip.machine.Facts.MinimizeApplication = false;
  // Without minimizing the application, minimize moves the window to a strip at the work area's
  // bottom-left: 160 wide and frame-high, from 700 to 728.
  EXPECT_EQ(Text(strip.Do(TWindowAction::Minimize)), "hot move(0,700,160,728)");
  EXPECT_TRUE(strip.Shows());
  EXPECT_EQ(Text(strip.Do(TWindowAction::Maximize)), "hot move(0,0,1024,728) invalidate frame");
  EXPECT_EQ(Text(strip.Do(TWindowAction::Restore)), "hot move(200,150,600,450)")
      << "maximized straight from minimized, restore goes to normal";
  // With the application left alone, the tray hides only the form, and the tip comes from the
  // caption instead of the application title.
  EXPECT_EQ(Text(strip.Do(TWindowAction::MinToTray)), "hot hide-form tray-add");
  EXPECT_EQ(strip.tip, L"V562 Updater") << "the tip is the form's caption";
  EXPECT_EQ(Text(strip.Do(TWindowAction::Restore)), "hot show-form tray-remove move(200,150,600,450)");

  World longTitle;
  longTitle.machine.Facts.ApplicationTitle = std::wstring(70, L'x');
  longTitle.Do(TWindowAction::MinToTray);
  // A 70-character title becomes a 63-character tip.
  EXPECT_EQ(longTitle.tip, std::wstring(63, L'x'));
}

TEST(WindowActions, TheSystemAndTheApplicationMinimizeAndRestoreWithoutToggling) {
  struct Case {
    std::string what;
    std::vector<Step> before;
    std::function<std::vector<TWindowOp>(World&)> event;
    std::string ops;
    TTeWindowState state;
  };
  // System and application events arrive with the current bounds, as the window would report them.
  const auto systemMinimize = [](World& w) { return w.Execute(w.machine.SystemMinimize(w.bounds)); };
  const auto systemRestore = [](World& w) { return w.Execute(w.machine.SystemRestore(w.bounds)); };
  const auto appMinimized = [](World& w) {
    // The application is already minimized when the machine hears of it, so the flag is set first.
    w.applicationMinimized = true;
    return w.Execute(w.machine.ApplicationMinimized(w.bounds));
  };
  const auto appRestored = [](World& w) { return w.RestoreApplication(); };
  // An event that finds the window already minimized or in the tray produces no operations, so it
  // never toggles the state back. The application restored while the window is normal is ignored
  // as well.
  const std::vector<Case> cases = {
      {"SC_MINIMIZE when normal", {}, systemMinimize, "hot minimize-app", kwsMinimized},
      {"SC_MINIMIZE when minimized", {kMinimize}, systemMinimize, "", kwsMinimized},
      {"SC_MINIMIZE in the tray", {kTray}, systemMinimize, "", kwsTray},
      {"SC_RESTORE when normal", {}, systemRestore, "hot", kwsNormal},
      {"SC_RESTORE when maximized", {kMaximize}, systemRestore, "hot move(200,150,600,450)", kwsNormal},
      {"the application minimized", {}, appMinimized, "hot minimize-app", kwsMinimized},
      {"the application minimized by our minimize", {kMinimize}, appMinimized, "", kwsMinimized},
      {"the application minimized in the tray", {kTray}, appMinimized, "", kwsTray},
      {"the application restored", {kMinimize}, appRestored, "hot move(200,150,600,450) frame",
       kwsNormal},
      {"the application restored when normal", {}, appRestored, "", kwsNormal},
  };
  for (const Case& c : cases) {
    World w;
    for (const Step& step : c.before) step(w);
    EXPECT_EQ(Text(c.event(w)), c.ops) << c.what;
    EXPECT_EQ(int{w.machine.State()}, int{c.state}) << c.what;
  }
  World alone;
  alone.machine.Facts.MinimizeApplication = false;
  // With MinimizeApplication off, the application's minimize leaves the window untouched.
  EXPECT_EQ(Text(alone.Execute(alone.machine.ApplicationMinimized(alone.bounds))), "")
      << "a form that does not minimize the application ignores it";
}

TEST(WindowActions, AStateReadWithTheFormIsAppliedOnceTheLoopRuns) {
  struct Case {
    TTeWindowState state;
    std::string loaded;
    TRect afterStart;
  };
  // Loading stores the state as pending and does nothing yet. Loaded places the window below the
  // screen, at top 768 with its normal size, except for a roll-up, then posts the start action
  // with the state's number. Minimized and tray stay below the screen after the start action.
  const std::vector<Case> cases = {
      {kwsMaximized, "below(200,768,600,1068) post-start-1", kWork},
      {kwsMinimized, "below(200,768,600,1068) post-start-2", {200, 768, 600, 1068}},
      {kwsRollup, "post-start-3", kRolled},
      {kwsTray, "below(200,768,600,1068) post-start-4", {200, 768, 600, 1068}},
  };
  for (const Case& c : cases) {
    World w;
    // The second argument marks the state as read with the form, so nothing is applied until
    // Loaded and StartAction run.
    EXPECT_EQ(Text(w.Execute(w.machine.SetWindowState(c.state, true, w.bounds))), "");
    EXPECT_EQ(int{w.machine.Pending()}, int{c.state});
    EXPECT_EQ(Text(w.Execute(w.machine.Loaded(w.bounds))), c.loaded) << int{c.state};
    w.Execute(w.machine.StartAction(c.state, w.bounds));
    EXPECT_EQ(int{w.machine.State()}, int{c.state});
    EXPECT_EQ(int{w.machine.Pending()}, int{kwsNormal});
    EXPECT_EQ(Text(w.bounds), Text(c.afterStart)) << int{c.state};
    EXPECT_EQ(Text(w.machine.RestoreBounds()), Text(kNormal)) << int{c.state};
    // A minimized window is brought back by restoring the application; every other state uses
    // Restore. All must return to kNormal, the bounds they were read with.
    if (c.state == kwsMinimized) {
      w.RestoreApplication();
    } else {
      w.Do(TWindowAction::Restore);
    }
    EXPECT_EQ(Text(w.bounds), Text(kNormal)) << int{c.state} << ": restored where it was read";
    EXPECT_TRUE(w.Shows()) << int{c.state};
  }
  World normal;
  // With nothing pending, Loaded produces no operations.
  EXPECT_EQ(Text(normal.Execute(normal.machine.Loaded(normal.bounds))), "") << "nothing pending";
}

TEST(WindowActions, OneStartActionAtATime) {
  World w;
  std::string nested = "not asked";
  w.host.onAllow = [&](TWindowAction action) {
    // The nested start action runs while the maximize question of the first one is still
    // unanswered.
    if (action == TWindowAction::Maximize) nested = Text(w.Execute(w.machine.StartAction(kwsRollup, w.bounds)));
  };
  w.Execute(w.machine.StartAction(kwsMaximized, w.bounds));
  EXPECT_EQ(nested, "") << "a start action during another is ignored";
  EXPECT_EQ(int{w.machine.State()}, int{kwsMaximized});
  EXPECT_EQ(Text(w.Execute(w.machine.StartAction(kwsNormal, w.bounds))), "") << "the normal state has no start action";
  // The tray asks twice (the window, then OnMinToTray); once both are
  // answered the start action is over and the next one acts.
  World tray;
  // The tray start asks twice; once the window is restored, the start action is over and the next
  // one runs fully.
  tray.Execute(tray.machine.StartAction(kwsTray, tray.bounds));
  EXPECT_EQ(int{tray.machine.State()}, int{kwsTray});
  tray.Do(TWindowAction::Restore);
  EXPECT_EQ(Text(tray.Execute(tray.machine.StartAction(kwsMaximized, tray.bounds))),
            "hot move(0,0,1024,728) invalidate frame");
}

TEST(WindowActions, StartActionNumbersAreTheStates) {
  const struct {
    std::uintmax_t number;
    std::optional<TTeWindowState> state;
  } cases[] = {{0, kwsNormal}, {1, kwsMaximized}, {2, kwsMinimized}, {3, kwsRollup}, {4, kwsTray},
               {5, std::nullopt}, {9, std::nullopt}, {UINTMAX_MAX, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(StartActionState(c.number), c.state) << c.number;
}

TEST(WindowActions, SettingTheWindowStateTakesItsAction) {
  World w;
  // Without the loading flag, the state is applied at once, as the matching action would apply it.
  EXPECT_EQ(Text(w.Execute(w.machine.SetWindowState(kwsMaximized, false, w.bounds))),
            "hot move(0,0,1024,728) invalidate frame");
  // Setting the current state again is not treated as a toggle and yields nothing.
  EXPECT_EQ(Text(w.Execute(w.machine.SetWindowState(kwsMaximized, false, w.bounds))), "")
      << "the same state again does not restore";
  EXPECT_EQ(Text(w.Execute(w.machine.SetWindowState(kwsNormal, false, w.bounds))),
            "hot move(200,150,600,450)");
  World design;
  design.machine.Facts.Designing = true;
  // At design time the state is only stored; no operation is produced.
  EXPECT_EQ(Text(design.Execute(design.machine.SetWindowState(kwsRollup, false, design.bounds))), "");
  EXPECT_EQ(int{design.machine.State()}, int{kwsRollup}) << "design time stores the state";
}

TEST(WindowActions, TheCloseHandlersActionDecidesWhatHappensToTheForm) {
  struct Case {
    TCloseAction action;
    bool mainForm;
    std::string ops;
  };
  // caNone does nothing. On the main form, hide and free both terminate the application. On
  // another form, hide gives hide-closed and free gives free. caMinimize minimizes the
  // application.
  const std::vector<Case> cases = {
      {caNone, true, ""},         {caHide, true, "terminate"}, {caFree, true, "terminate"},
      {caNone, false, ""},        {caHide, false, "hide-closed"}, {caFree, false, "free"},
      {caMinimize, false, "hot minimize-app"},
  };
  for (const Case& c : cases) {
    World w;
    EXPECT_EQ(Text(w.Execute(w.machine.Closed(c.action, c.mainForm, w.bounds))), c.ops)
        << c.action << (c.mainForm ? " main" : "");
  }
}

TEST(WindowActions, AReleaseOnTheFrameActsOnTheButtonItPressed) {
  // The default border icons, so that every frame button is present unless a case narrows the set.
  const TTeBorderIcons program = kDefaultBorderIcons;
  struct Case {
    std::string what;
    bool left;
    bool doubleClick;
    TteWindowHitTest pressed;
    TteWindowHitTest released;
    TTeBorderIcons icons;
    TTeWindowState state;
    TWindowAction action;
  };
  using A = TWindowAction;
  // A left release acts only on the button it was pressed on; elsewhere it does nothing. A double
  // click on the caption maximizes, which toggles when already maximized, or restores when
  // minimized, and does nothing without a maximize icon. A double click on the system icon closes.
  // A right release on the caption opens the system menu whatever was pressed.
  const std::vector<Case> cases = {
      {"close", true, false, kwhtCloseButton, kwhtCloseButton, program, kwsNormal, A::Close},
      {"help", true, false, kwhtHelpButton, kwhtHelpButton, program, kwsNormal, A::Help},
      {"minimize", true, false, kwhtMinButton, kwhtMinButton, program, kwsNormal, A::Minimize},
      {"maximize", true, false, kwhtMaxButton, kwhtMaxButton, program, kwsNormal, A::Maximize},
      {"roll", true, false, kwhtRollButton, kwhtRollButton, program, kwsNormal, A::Rollup},
      {"tray", true, false, kwhtTrayButton, kwhtTrayButton, program, kwsNormal, A::MinToTray},
      {"system icon", true, false, kwhtSysMenu, kwhtSysMenu, program, kwsNormal, A::SysMenu},
      {"released elsewhere", true, false, kwhtCloseButton, kwhtClient, program, kwsNormal, A::None},
      {"released on another button", true, false, kwhtCloseButton, kwhtMaxButton, program, kwsNormal,
       A::None},
      {"caption click", true, false, kwhtCaption, kwhtCaption, program, kwsNormal, A::None},
      {"double click on the caption", true, true, kwhtCaption, kwhtCaption, program, kwsNormal,
       A::Maximize},
      {"double click on the maximized caption", true, true, kwhtCaption, kwhtCaption, program,
       kwsMaximized, A::Maximize},
      {"double click on the minimized caption", true, true, kwhtCaption, kwhtCaption, program,
       kwsMinimized, A::Restore},
      {"double click on a caption without maximize", true, true, kwhtCaption, kwhtCaption,
       {kbiClose}, kwsNormal, A::None},
      {"double click on the system icon", true, true, kwhtSysMenu, kwhtSysMenu, program, kwsNormal,
       A::Close},
      {"double click on a button", true, true, kwhtMaxButton, kwhtMaxButton, program, kwsNormal,
       A::None},
      {"right click on the caption", false, false, kwhtClient, kwhtCaption, program, kwsNormal,
       A::SysMenu},
      {"right click on a button", false, false, kwhtClient, kwhtCloseButton, program, kwsNormal,
       A::None},
  };
  for (const Case& c : cases) {
    // Actions compare as ints, so a failure prints numbers next to the case's name.
    EXPECT_EQ(int(FrameReleaseAction(c.left, c.doubleClick, c.pressed, c.released, c.icons, c.state)),
              int(c.action))
        << c.what;
  }
}

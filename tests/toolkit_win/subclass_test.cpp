// Subclassing a window: several hooks on one window, taken off in any
// order, while messages run through them, or never because the window went
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/subclass.h"

namespace {

using tk_test::ForeignWindow;
using tk_test::kProbeMessage;

// Writes its name for the probe message, then passes every message on.
tk::Subclass Recording(HWND wnd, const std::string& name, std::string& log) {
  // The name is captured by value and the log by reference, so the log must outlive the hook.
  return tk::Subclass::Install(wnd, [name, &log](tk::SubclassCall& call) {
    if (call.Message().Msg == kProbeMessage) log += name + ";";
    // Passes the message down the chain; the last link is the window's own procedure, which writes
    // "window;" for the probe.
    call.CallNext();
  });
}

WNDPROC CurrentProcedure(HWND wnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(wnd, GWLP_WNDPROC)); }

// The log is cleared first, so the string returned holds only what this one probe caused.
std::string Probe(ForeignWindow& window) {
  window.Log().clear();
  SendMessageW(window.get(), kProbeMessage, 0, 0);
  return window.Log();
}

// next_permutation starting from the sorted {0,1,2} walks all six removal orders, each on a fresh
// window.
TEST(Subclass, HooksComeOffInEveryOrderAndTheWindowGetsItsProcedureBack) {
  std::array<int, 3> order{0, 1, 2};
  do {
    const std::string permutation = std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
    ForeignWindow window;
    std::vector<tk::Subclass> hooks;  // growing moves the owners around
    for (int i = 0; i < 3; ++i) hooks.push_back(Recording(window.get(), "hook" + std::to_string(i), window.Log()));
    // The hook installed last runs first, so the log reads from hook2 down to the window.
    EXPECT_EQ(Probe(window), "hook2;hook1;hook0;window;") << permutation;
    std::array<bool, 3> installed{true, true, true};
    for (const int removed : order) {
      hooks[static_cast<std::size_t>(removed)].Remove();
      installed[static_cast<std::size_t>(removed)] = false;
      std::string expected;
      // Lists the hooks still installed from the highest index down; for order 1,0,2, after
      // removing 1 this gives "hook2;hook0;window;".
      for (int i = 2; i >= 0; --i)
        if (installed[static_cast<std::size_t>(i)]) expected += "hook" + std::to_string(i) + ";";
      EXPECT_EQ(Probe(window), expected + "window;") << permutation << " after removing " << removed;
    }
    // Once all three are off, the window's procedure is its class procedure again.
    EXPECT_EQ(CurrentProcedure(window.get()), ForeignWindow::Procedure()) << permutation;
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Subclass, HookOutlivingItsWindowHoldsNothing) {
  struct Case {
    const char* name;
    bool toolkit_window;
  };
  for (const Case c : {Case{"foreign window destroyed", false}, Case{"toolkit control deleted", true}}) {
    ForeignWindow foreign;
    // The control gets a window only when Handle() is called, which happens only in the toolkit
    // case.
    auto control = std::make_unique<tk_test::TTopLevelControl>();
    const HWND wnd = c.toolkit_window ? control->Handle() : foreign.get();
    std::string seen;
    tk::Subclass hook = tk::Subclass::Install(wnd, [&seen](tk::SubclassCall& call) {
      if (call.Message().Msg == WM_DESTROY) seen += "destroy;";
      if (call.Message().Msg == WM_NCDESTROY) seen += "ncdestroy;";
      call.CallNext();
    });
    ASSERT_TRUE(hook.Attached()) << c.name;
    EXPECT_EQ(hook.Window(), wnd) << c.name;
    if (c.toolkit_window) {
      control.reset();
    } else {
      DestroyWindow(wnd);
      // The foreign window's procedure writes "window gone;" at WM_NCDESTROY, so it still ran
      // under the hook.
      EXPECT_EQ(foreign.Log(), "window gone;") << c.name;  // the window's own procedure still ran
    }
    // The hook saw both destruction messages, in order, before it let go of the window.
    EXPECT_EQ(seen, "destroy;ncdestroy;") << c.name;
    EXPECT_FALSE(hook.Attached()) << c.name;
    EXPECT_EQ(hook.Window(), nullptr) << c.name;
    hook.Remove();  // harmless now
  }
}

// "answering" is installed after "below", so it runs first. For the probe it skips CallNext, so
// neither "below" nor the window sees it, and Result 42 becomes SendMessageW's return.
TEST(Subclass, AnsweredMessageGoesNoFurther) {
  ForeignWindow window;
  const tk::Subclass below = Recording(window.get(), "below", window.Log());
  const tk::Subclass answering = tk::Subclass::Install(window.get(), [&window](tk::SubclassCall& call) {
    if (call.Message().Msg != kProbeMessage) {
      call.CallNext();
      return;
    }
    window.Log() += "answering;";
    call.Message().Result = 42;
  });
  window.Log().clear();
  EXPECT_EQ(SendMessageW(window.get(), kProbeMessage, 0, 0), 42);
  EXPECT_EQ(window.Log(), "answering;");
}

TEST(Subclass, HookRemovedWhileAMessageRunsThroughIt) {
  struct Case {
    const char* name;
    bool removes_itself;  // else the hook below it
    const char* during;
    const char* after;
  };
  // In the first case top removes itself mid-message, yet its CallNext still reaches bottom; the
  // next probe skips top. In the second, bottom goes before top's CallNext, so it is skipped in
  // that same message.
  const Case cases[] = {
      {"removes itself", true, "top;bottom;window;", "bottom;window;"},
      {"removes the hook below", false, "top;window;", "top;window;"},
  };
  for (const Case& c : cases) {
    ForeignWindow window;
    tk::Subclass bottom = Recording(window.get(), "bottom", window.Log());
    // Top is declared before its Install so the lambda can capture it by reference and remove it.
    tk::Subclass top;
    top = tk::Subclass::Install(window.get(), [&](tk::SubclassCall& call) {
      if (call.Message().Msg == kProbeMessage) {
        window.Log() += "top;";
        (c.removes_itself ? top : bottom).Remove();
      }
      call.CallNext();
    });
    EXPECT_EQ(Probe(window), c.during) << c.name;
    EXPECT_EQ(Probe(window), c.after) << c.name;
  }
}

// Handles one private message on a toolkit window.
class TPrivateProbe : public tk_test::TTopLevelControl {
 public:
  static const MessageTable& Messages() {
    // Chains to TTopLevelControl's table and adds a handler only for CM_TEXTCHANGED.
    static const MessageTable table = MessageTable::Of<TPrivateProbe, tk_test::TTopLevelControl>(
        On<CM_TEXTCHANGED, &TPrivateProbe::CMTextChanged>());
    return table;
  }
  const MessageTable& MessageHandlers() const override { return Messages(); }
  bool got_it = false;

 private:
  void CMTextChanged(TWMNoParams&) { got_it = true; }
};

TEST(Subclass, PrivateMessagesPassedOnReachOnlyToolkitProcedures) {
  const auto pass_on = [](tk::SubclassCall& call) { call.CallNext(); };
  ForeignWindow foreign;
  const tk::Subclass on_foreign = tk::Subclass::Install(foreign.get(), pass_on);
  SendMessageW(foreign.get(), CM_TEXTCHANGED, 0, 0);
  // The window's own procedure would log "window got a private message;" had the passed-on private
  // message reached it.
  EXPECT_EQ(foreign.Log(), "");
  EXPECT_EQ(Probe(foreign), "window;");  // public messages still arrive

  TPrivateProbe probe;
  const tk::Subclass on_toolkit = tk::Subclass::Install(probe.Handle(), pass_on);
  SendMessageW(probe.Handle(), CM_TEXTCHANGED, 0, 0);
  // On a toolkit window, the same pass-on reaches the control's CM_TEXTCHANGED handler.
  EXPECT_TRUE(probe.got_it);
}

TEST(Subclass, FailingHookStillLetsTheMessageThrough) {
  ForeignWindow window;
  // The exception must not stop the message or leave SendMessageW: the window still logs after
  // "failing;".
  const tk::Subclass failing = tk::Subclass::Install(window.get(), [&window](tk::SubclassCall& call) {
    if (call.Message().Msg == kProbeMessage) {
      window.Log() += "failing;";
      throw std::runtime_error("hook failed");
    }
    call.CallNext();
  });
  EXPECT_EQ(Probe(window), "failing;window;");
}

TEST(Subclass, OwnerMovesAndEmptyOwnersHoldNothing) {
  ForeignWindow window;
  tk::Subclass first = Recording(window.get(), "hook", window.Log());
  // Moving leaves the source empty and the hook still installed once, under the new owner.
  tk::Subclass second = std::move(first);
  EXPECT_FALSE(first.Attached());  // NOLINT(bugprone-use-after-move): moved-from owners are empty
  EXPECT_TRUE(second.Attached());
  EXPECT_EQ(Probe(window), "hook;window;");
  // Assigning an empty owner removes the hook it held, restoring the class procedure.
  second = tk::Subclass();
  EXPECT_EQ(Probe(window), "window;");
  EXPECT_EQ(CurrentProcedure(window.get()), ForeignWindow::Procedure());

  // Neither a null window nor an empty procedure gives an attached owner.
  EXPECT_FALSE(tk::Subclass::Install(nullptr, [](tk::SubclassCall& call) { call.CallNext(); }).Attached());
  EXPECT_FALSE(tk::Subclass::Install(window.get(), tk::Subclass::Procedure()).Attached());
}

// The hooks of a window are found from the window on every message: a window
// of the toolkit's classes keeps them in bytes of its own, beside its
// control's and behind a system class's; any other window in a property.
// Either way the window keeps its own state, and a window that goes takes
// its hooks with it, so the one made in its place starts clean.
enum class Kind { Toolkit, ExtendedSystemClass, Foreign };

struct KindCase {
  const char* name;
  Kind kind;
  bool own_bytes;  // the toolkit's classes need no window property for their hooks
};

constexpr KindCase kKinds[] = {
    {"toolkit window", Kind::Toolkit, true},
    {"system class the toolkit extends", Kind::ExtendedSystemClass, true},
    {"foreign window", Kind::Foreign, false},
};

// "one\r\ntwo" counts 8 characters with the CR and LF, hence kTextLength.
constexpr wchar_t kText[] = L"one\r\ntwo";
constexpr LRESULT kTextLength = 8;

// One window of a kind, made again when asked after it went.
class HookTarget {
 public:
  // Only the ExtendedSystemClass kind builds the memo; for the other kinds memo_ stays null.
  explicit HookTarget(Kind kind) : kind_(kind) {
    if (kind_ != Kind::ExtendedSystemClass) return;
    memo_ = new TMemo(&parent_);
    memo_->SetParent(&parent_);
    memo_->SetBounds(0, 0, 120, 60);
  }

  // The toolkit kinds return Handle(), which makes a new window after the old one was destroyed.
  // The foreign kind builds a new ForeignWindow on the first call and again once the last one is
  // no longer a window.
  HWND Window() {
    switch (kind_) {
      case Kind::Toolkit:
        return parent_.Handle();
      case Kind::ExtendedSystemClass:
        return memo_->Handle();
      case Kind::Foreign:
        break;
    }
    if (!foreign_ || !IsWindow(foreign_->get())) foreign_ = std::make_unique<ForeignWindow>();
    return foreign_->get();
  }

  HWND WindowWithText() {
    const HWND wnd = Window();
    SetWindowTextW(wnd, kText);
    return wnd;
  }

  // Returns null for the foreign kind, which has no control.
  TWinControl* Control() {
    if (kind_ == Kind::Toolkit) return &parent_;
    return memo_;
  }

 private:
  Kind kind_;
  tk_test::TTopLevelControl parent_;
  TMemo* memo_ = nullptr;  // parent_'s
  std::unique_ptr<ForeignWindow> foreign_;
};

// Writes its name when the window is asked for its text's length.
tk::Subclass Measuring(HWND wnd, const std::string& name, std::string& log) {
  return tk::Subclass::Install(wnd, [name, &log](tk::SubclassCall& call) {
    if (call.Message().Msg == WM_GETTEXTLENGTH) log += name + ";";
    call.CallNext();
  });
}

int Properties(HWND wnd) {
  int found = 0;
  // The callback bumps the counter passed through lParam and returns nonzero, so enumeration goes
  // on through every property.
  EnumPropsExW(
      wnd, [](HWND, LPWSTR, HANDLE, ULONG_PTR count) -> BOOL { return ++*reinterpret_cast<int*>(count) > 0; },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring Text(HWND wnd) {
  wchar_t text[32] = {};
  // Reads at most 31 characters plus the terminator, enough for kText.
  GetWindowTextW(wnd, text, 32);
  return text;
}

TEST(SubclassKinds, HooksRunOnEveryKindOfWindowWhichKeepsItsOwnState) {
  for (const KindCase& c : kKinds) {
    HookTarget target(c.kind);
    const HWND wnd = target.WindowWithText();
    // The procedure and property count before hooking are the baseline that the window must return
    // to once bare.
    const WNDPROC own = CurrentProcedure(wnd);
    const int properties = Properties(wnd);
    std::string log;
    tk::Subclass first = Measuring(wnd, "first", log);
    tk::Subclass second = Measuring(wnd, "second", log);
    ASSERT_TRUE(first.Attached() && second.Attached()) << c.name;

    EXPECT_EQ(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0), kTextLength) << c.name;
    EXPECT_EQ(log, "second;first;") << c.name;
    EXPECT_EQ(Text(wnd), kText) << c.name;
    if (c.kind != Kind::Foreign) {
      EXPECT_EQ(TWinControl::FromHandle(wnd), target.Control()) << c.name;
    }
    // Kinds with their own bytes must add no property while hooked; the foreign window may add
    // one, so it is checked only after all hooks are off.
    if (c.own_bytes) {
      EXPECT_EQ(Properties(wnd), properties) << c.name;
    }

    first.Remove();
    log.clear();
    EXPECT_EQ(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0), kTextLength) << c.name;
    EXPECT_EQ(log, "second;") << c.name;
    second.Remove();
    EXPECT_EQ(CurrentProcedure(wnd), own) << c.name;
    EXPECT_EQ(Properties(wnd), properties) << c.name;
    EXPECT_EQ(Text(wnd), kText) << c.name;
    if (c.kind != Kind::Foreign) {
      EXPECT_EQ(TWinControl::FromHandle(wnd), target.Control()) << c.name;
    }

    // Hooked again once bare.
    log.clear();
    const tk::Subclass again = Measuring(wnd, "again", log);
    EXPECT_EQ(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0), kTextLength) << c.name;
    EXPECT_EQ(log, "again;") << c.name;
  }
}

TEST(SubclassKinds, WindowThatWentUnderItsHooksIsMadeAgainAndHookedAfresh) {
  struct Going {
    const char* name;
    bool from_a_hook;  // else from outside, between messages
  };
  for (const KindCase& c : kKinds) {
    for (const Going going : {Going{"destroyed from outside", false}, Going{"destroyed by its hook", true}}) {
      HookTarget target(c.kind);
      const HWND gone = target.Window();
      std::string seen;
      const tk::Subclass below = tk::Subclass::Install(gone, [&seen](tk::SubclassCall& call) {
        if (call.Message().Msg == WM_NCDESTROY) seen += "ncdestroy;";
        call.CallNext();
      });
      tk::Subclass destroying = tk::Subclass::Install(gone, [&seen](tk::SubclassCall& call) {
        if (call.Message().Msg == kProbeMessage) {
          DestroyWindow(call.Window());
          seen += "destroyed;";
        }
        call.CallNext();  // passes on into a window that is no more
      });
      if (going.from_a_hook)
        SendMessageW(gone, kProbeMessage, 0, 0);
      else
        DestroyWindow(gone);
      EXPECT_FALSE(IsWindow(gone)) << c.name << ", " << going.name;
      // From a hook, "ncdestroy;" comes before "destroyed;" because DestroyWindow runs
      // WM_NCDESTROY through the hook below before it returns.
      EXPECT_EQ(seen, going.from_a_hook ? "ncdestroy;destroyed;" : "ncdestroy;") << c.name << ", " << going.name;
      EXPECT_FALSE(below.Attached() || destroying.Attached()) << c.name << ", " << going.name;

      // Window() makes a new window of the same kind here, since the old one went.
      const HWND made = target.WindowWithText();
      ASSERT_TRUE(IsWindow(made)) << c.name << ", " << going.name;
      const WNDPROC own = CurrentProcedure(made);
      std::string log;
      tk::Subclass fresh = Measuring(made, "fresh", log);
      // Removing an owner of the dead window must leave the new window's chain untouched.
      destroying.Remove();  // the old owners reach nothing of the new window
      EXPECT_EQ(SendMessageW(made, WM_GETTEXTLENGTH, 0, 0), kTextLength) << c.name << ", " << going.name;
      EXPECT_EQ(log, "fresh;") << c.name << ", " << going.name;
      if (c.kind != Kind::Foreign) {
        EXPECT_EQ(TWinControl::FromHandle(made), target.Control()) << c.name;
      }
      fresh.Remove();
      EXPECT_EQ(CurrentProcedure(made), own) << c.name << ", " << going.name;
    }
  }
}

// Top answers the probe by sending WM_GETTEXTLENGTH, which passes top then bottom, and bottom
// removes itself there. Back in the outer probe, top's CallNext finds bottom gone, so "bottom sees
// the probe" is never written.
TEST(SubclassKinds, HookRemovedInAMessageSentFromInsideAnotherHook) {
  for (const KindCase& c : kKinds) {
    HookTarget target(c.kind);
    const HWND wnd = target.WindowWithText();
    const WNDPROC own = CurrentProcedure(wnd);
    std::string log;
    tk::Subclass bottom;
    bottom = tk::Subclass::Install(wnd, [&](tk::SubclassCall& call) {
      if (call.Message().Msg == WM_GETTEXTLENGTH) {
        log += "bottom;";
        bottom.Remove();
      }
      if (call.Message().Msg == kProbeMessage) log += "bottom sees the probe;";
      call.CallNext();
    });
    tk::Subclass top = tk::Subclass::Install(wnd, [&](tk::SubclassCall& call) {
      if (call.Message().Msg == WM_GETTEXTLENGTH) log += "top;";
      if (call.Message().Msg == kProbeMessage) {
        const LRESULT length = SendMessageW(call.Window(), WM_GETTEXTLENGTH, 0, 0);
        log += "inner answer " + std::to_string(length) + ";";
      }
      call.CallNext();
    });
    SendMessageW(wnd, kProbeMessage, 0, 0);
    EXPECT_EQ(log, "top;bottom;inner answer 8;") << c.name;
    EXPECT_FALSE(bottom.Attached()) << c.name;
    log.clear();
    // Only top remains, and the window's own answer is still 8.
    EXPECT_EQ(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0), kTextLength) << c.name;
    EXPECT_EQ(log, "top;") << c.name;
    top.Remove();
    EXPECT_EQ(CurrentProcedure(wnd), own) << c.name;
  }
}

}  // namespace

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
#include "toolkit/win/subclass.h"

namespace {

using tk_test::ForeignWindow;
using tk_test::kProbeMessage;

// Writes its name for the probe message, then passes every message on.
tk::Subclass Recording(HWND wnd, const std::string& name, std::string& log) {
  return tk::Subclass::Install(wnd, [name, &log](tk::SubclassCall& call) {
    if (call.Message().Msg == kProbeMessage) log += name + ";";
    call.CallNext();
  });
}

WNDPROC CurrentProcedure(HWND wnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(wnd, GWLP_WNDPROC)); }

std::string Probe(ForeignWindow& window) {
  window.Log().clear();
  SendMessageW(window.get(), kProbeMessage, 0, 0);
  return window.Log();
}

TEST(Subclass, HooksComeOffInEveryOrderAndTheWindowGetsItsProcedureBack) {
  std::array<int, 3> order{0, 1, 2};
  do {
    const std::string permutation = std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
    ForeignWindow window;
    std::vector<tk::Subclass> hooks;  // growing moves the owners around
    for (int i = 0; i < 3; ++i) hooks.push_back(Recording(window.get(), "hook" + std::to_string(i), window.Log()));
    EXPECT_EQ(Probe(window), "hook2;hook1;hook0;window;") << permutation;
    std::array<bool, 3> installed{true, true, true};
    for (const int removed : order) {
      hooks[static_cast<std::size_t>(removed)].Remove();
      installed[static_cast<std::size_t>(removed)] = false;
      std::string expected;
      for (int i = 2; i >= 0; --i)
        if (installed[static_cast<std::size_t>(i)]) expected += "hook" + std::to_string(i) + ";";
      EXPECT_EQ(Probe(window), expected + "window;") << permutation << " after removing " << removed;
    }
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
      EXPECT_EQ(foreign.Log(), "window gone;") << c.name;  // the window's own procedure still ran
    }
    EXPECT_EQ(seen, "destroy;ncdestroy;") << c.name;
    EXPECT_FALSE(hook.Attached()) << c.name;
    EXPECT_EQ(hook.Window(), nullptr) << c.name;
    hook.Remove();  // harmless now
  }
}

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
  const Case cases[] = {
      {"removes itself", true, "top;bottom;window;", "bottom;window;"},
      {"removes the hook below", false, "top;window;", "top;window;"},
  };
  for (const Case& c : cases) {
    ForeignWindow window;
    tk::Subclass bottom = Recording(window.get(), "bottom", window.Log());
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
  EXPECT_EQ(foreign.Log(), "");
  EXPECT_EQ(Probe(foreign), "window;");  // public messages still arrive

  TPrivateProbe probe;
  const tk::Subclass on_toolkit = tk::Subclass::Install(probe.Handle(), pass_on);
  SendMessageW(probe.Handle(), CM_TEXTCHANGED, 0, 0);
  EXPECT_TRUE(probe.got_it);
}

TEST(Subclass, FailingHookStillLetsTheMessageThrough) {
  ForeignWindow window;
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
  tk::Subclass second = std::move(first);
  EXPECT_FALSE(first.Attached());  // NOLINT(bugprone-use-after-move): moved-from owners are empty
  EXPECT_TRUE(second.Attached());
  EXPECT_EQ(Probe(window), "hook;window;");
  second = tk::Subclass();
  EXPECT_EQ(Probe(window), "window;");
  EXPECT_EQ(CurrentProcedure(window.get()), ForeignWindow::Procedure());

  EXPECT_FALSE(tk::Subclass::Install(nullptr, [](tk::SubclassCall& call) { call.CallNext(); }).Attached());
  EXPECT_FALSE(tk::Subclass::Install(window.get(), tk::Subclass::Procedure()).Attached());
}

}  // namespace

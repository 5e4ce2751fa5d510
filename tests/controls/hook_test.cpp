// Hooks on real windows: what each hook sees before and after the control,
// what a handled message keeps from it, several hooks on one control taken
// off in any order, a re-created window hooked again, and a hook outliving
// its control or its control outliving the hook.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/hook.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/control.h"

namespace {

using Log = std::vector<std::string>;
// An application-range message, so no system message is mistaken for the probe.
constexpr UINT kProbe = WM_APP + 1;

// A probe message decoded: nothing in it.
struct TProbeMessage : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  // The probe and WM_DESTROY both decode to this type, so the control and the hook each serve both
  // with one handler.
  static constexpr bool Accepts(UINT msg) { return msg == kProbe || msg == WM_DESTROY; }
};

// A top-level window that logs the probe and its own destruction.
class TLoggingControl : public TWinControl {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TLoggingControl, TWinControl>("TLoggingControl");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TLoggingControl(Log& log) : TWinControl(nullptr), log_(log) {}

  static const MessageTable& Messages() {
    static const MessageTable table = MessageTable::Of<TLoggingControl, TWinControl>(
        On<kProbe, &TLoggingControl::Probe>(), On<WM_DESTROY, &TLoggingControl::Probe>());
    return table;
  }
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  // A popup with no parent makes a top-level window under a class name of its own.
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.Style = WS_POPUP;
    params.WndParent = nullptr;
    params.WinClassName = L"TkLoggingControl";
  }

 private:
  // Answering 7 lets a test tell whether the control's result reached the sender or was replaced
  // by a hook's.
  void Probe(TProbeMessage& m) {
    log_.push_back(m.Msg() == kProbe ? "control" : "control destroy");
    m.SetResult(7);
  }
  Log& log_;
};

// A hook that logs, and keeps the probe from the control when told to.
class TLoggingHook : public TTeHook {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TLoggingHook, TTeHook>("TLoggingHook");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  TLoggingHook(Log& log, std::string name) : TTeHook(nullptr), log_(log), name_(std::move(name)) {}

  // When set, Before answers 42 and returns true, which, by the tests below, keeps the message
  // from both the control and the after pass.
  bool Handles = false;
  bool Throws = false;
  // Used to check that a nested message does not clear the outer message's handled state.
  bool SendsInside = false;  // sends its window another message before answering

  static const MessageTable& Messages() {
    static const MessageTable table = MessageTable::Of<TLoggingHook, TTeHook>(
        On<kProbe, &TLoggingHook::Before>(), On<WM_DESTROY, &TLoggingHook::Before>(),
        After<kProbe, &TLoggingHook::AfterProbe>());
    return table;
  }
  const MessageTable& MessageHandlers() const override { return Messages(); }

  void DoBeforeDestruction() override { log_.push_back(name_ + " before destruction"); }

 private:
  // The returned bool marks the message as handled. The throw comes after logging, so a faulty
  // hook still leaves its line in the log.
  bool Before(TProbeMessage& m) {
    log_.push_back(name_ + (m.Msg() == kProbe ? " before" : " before destroy"));
    if (Throws) throw std::runtime_error("a hook's fault");
    if (Handles) m.SetResult(42);
    if (SendsInside && m.Msg() == kProbe) SendMessageW(GetHandle(), WM_NULL, 0, 0);
    return Handles;
  }
  // Logs the result the control left, so "a after 7" shows the after pass ran with the control's
  // answer.
  void AfterProbe(TProbeMessage& m) { log_.push_back(name_ + " after " + std::to_string(m.Result())); }
  Log& log_;
  std::string name_;
};

// Handles the posted messages of the hook list (re-subclassing, freeing).
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

class HookTest : public ::testing::Test {
 protected:
  // Pumping first handles anything posted by the previous test's teardown before a new control
  // exists.
  void SetUp() override {
    Pump();
    control_ = std::make_unique<TLoggingControl>(log_);
  }
  // Hooks go before the control they watch; the pump then runs the freeing and re-subclassing
  // messages that the hook list posts.
  void TearDown() override {
    hooks_.clear();
    control_.reset();
    Pump();
  }
  // hooks_ owns the hook, and the returned reference stays valid because only the unique_ptr moves
  // when the vector grows.
  TLoggingHook& AddHook(const std::string& name) {
    hooks_.push_back(std::make_unique<TLoggingHook>(log_, name));
    hooks_.back()->SetWinControl(control_.get());
    return *hooks_.back();
  }
  LRESULT Probe() { return SendMessageW(control_->Handle(), kProbe, 0, 0); }
  // Returns the log and leaves it empty, so each expectation sees only what happened since the
  // last Take.
  Log Take() { return std::exchange(log_, {}); }

  Log log_;
  std::unique_ptr<TLoggingControl> control_;
  std::vector<std::unique_ptr<TLoggingHook>> hooks_;
};

TEST_F(HookTest, AHookSeesTheMessageBeforeAndAfterTheControl) {
  AddHook("a");
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Take(), (Log{"a before", "control", "a after 7"}));
}

TEST_F(HookTest, AHandledMessageReachesNeitherTheControlNorTheAfterPass) {
  AddHook("a").Handles = true;
  EXPECT_EQ(Probe(), 42);
  EXPECT_EQ(Take(), (Log{"a before"}));
}

TEST_F(HookTest, AMessageSentFromInsideAHandlerLeavesTheOuterOneHandled) {
  TLoggingHook& a = AddHook("a");
  a.Handles = true;
  a.SendsInside = true;
  EXPECT_EQ(Probe(), 42);
  EXPECT_EQ(Take(), (Log{"a before"}));
}

// Before passes run from the last attached hook to the first, and after passes in the same order;
// b handling the probe keeps it from a as well.
TEST_F(HookTest, TheLastHookAttachedHearsFirstAndCanStopTheOthers) {
  AddHook("a");
  AddHook("b");
  Probe();
  EXPECT_EQ(Take(), (Log{"b before", "a before", "control", "b after 7", "a after 7"}));
  hooks_[1]->Handles = true;
  Probe();
  EXPECT_EQ(Take(), (Log{"b before"}));
}

// Each case attaches three fresh hooks and takes them off in its own order. After every removal it
// rebuilds the expected log from the hooks still on: before lines from c down to a, then the
// control, then after lines in the same order.
TEST_F(HookTest, HooksComeOffInAnyOrder) {
  struct Case {
    const char* what;
    std::vector<int> removal;  // indices into a, b, c
  };
  const Case cases[] = {{"first attached first", {0, 1, 2}},
                        {"last attached first", {2, 1, 0}},
                        {"middle first", {1, 0, 2}}};
  for (const Case& c : cases) {
    AddHook("a");
    AddHook("b");
    AddHook("c");
    const char* names[] = {"a", "b", "c"};
    std::vector<bool> on{true, true, true};
    for (const int i : c.removal) {
      hooks_[static_cast<std::size_t>(i)]->SetActive(false);
      on[static_cast<std::size_t>(i)] = false;
      // Drops anything logged while the hook came off, so only the probe's lines are compared.
      Take();
      Probe();
      Log expected;
      for (int h = 2; h >= 0; --h)
        if (on[static_cast<std::size_t>(h)]) expected.push_back(std::string(names[h]) + " before");
      expected.push_back("control");
      for (int h = 2; h >= 0; --h)
        if (on[static_cast<std::size_t>(h)]) expected.push_back(std::string(names[h]) + " after 7");
      EXPECT_EQ(Take(), expected) << c.what << ", after taking off " << names[i];
    }
    // Clearing and pumping lets the next case start with no hooks on the control.
    hooks_.clear();
    Pump();
  }
}

TEST_F(HookTest, AHookTurnedOnAgainHearsAgain) {
  TLoggingHook& a = AddHook("a");
  a.SetActive(false);
  Probe();
  EXPECT_EQ(Take(), (Log{"control"}));
  a.SetActive(true);
  Probe();
  EXPECT_EQ(Take(), (Log{"a before", "control", "a after 7"}));
}

// Even with Handles set, WM_DESTROY still reaches the control, and the hook is told about the
// window going after both have seen the message.
TEST_F(HookTest, DestroyAlwaysReachesTheControlAndTheHookHearsTheWindowGo) {
  AddHook("a").Handles = true;
  control_->DestroyHandle();
  const Log log = Take();
  EXPECT_EQ(log, (Log{"a before destroy", "control destroy", "a before destruction"}));
}

// Re-hooking the new window is posted, so until Pump runs the hook would not see the probe.
TEST_F(HookTest, ARecreatedWindowIsHookedAgainOnceThePostedMessageIsHandled) {
  AddHook("a");
  control_->DestroyHandle();
  control_->HandleNeeded();
  Take();
  Pump();
  Probe();
  EXPECT_EQ(Take(), (Log{"a before", "control", "a after 7"}));
}

// The hidden window is made by the first message it must carry, and the
// list made fresh works as before through it.
TEST_F(HookTest, TheHookListMakesItsWindowWhenItFirstHasAMessageToCarry) {
  // After FreeHookList, attaching a hook makes a new list without a window. A plain probe does not
  // create the window, but destroying the control's handle does, because that is when the list has
  // a message to post.
  FreeHookList();
  AddHook("a");
  ASSERT_NE(HookList(false), nullptr);
  EXPECT_FALSE(HookList(false)->HasWindow());
  Probe();
  EXPECT_FALSE(HookList(false)->HasWindow());
  control_->DestroyHandle();
  EXPECT_TRUE(HookList(false)->HasWindow());
  control_->HandleNeeded();
  Take();
  Pump();
  Probe();
  EXPECT_EQ(Take(), (Log{"a before", "control", "a after 7"}));
}

// The message posted on destruction only re-hooks a window that exists; it does not call for a new
// handle.
TEST_F(HookTest, AWindowLetGoIsNotMadeAgainByTheHook) {
  AddHook("a");
  control_->DestroyHandle();
  Pump();
  EXPECT_FALSE(control_->HandleAllocated());
}

// Destroying the control detaches the hook from both the control and its handle. Toggling the hook
// off and on afterwards finds nothing to hook.
TEST_F(HookTest, AHookOutlivesItsControl) {
  TLoggingHook& a = AddHook("a");
  const HWND wnd = control_->Handle();
  control_.reset();
  Pump();
  EXPECT_FALSE(IsWindow(wnd));
  EXPECT_EQ(a.GetWinControl(), nullptr);
  EXPECT_EQ(a.GetHandle(), nullptr);
  a.SetActive(false);
  a.SetActive(true);  // nothing to hook, nothing breaks
}

// Once its only hook is freed, the control's messages reach just the control, and the list holds
// no entries.
TEST_F(HookTest, AControlOutlivesItsHook) {
  AddHook("a");
  hooks_.clear();
  Pump();
  Take();
  Probe();
  EXPECT_EQ(Take(), (Log{"control"}));
  EXPECT_EQ(HookList()->Count(), 0);
}

// The exception from the before pass does not reach the sender. The control still answers 7, and
// the after pass still runs.
TEST_F(HookTest, AFaultyHookDoesNotKeepTheMessageFromTheControl) {
  AddHook("a").Throws = true;
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Take(), (Log{"a before", "control", "a after 7"}));
}

}  // namespace

// A control's window from creation to destruction: one window per control,
// and a window that goes while the whole object still exists, so the most
// derived class hears WM_DESTROY and WM_NCDESTROY.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/memo.h"

namespace {

using Log = std::vector<std::string>;

// Writes down, from its own handlers and destructor, how its window goes.
class TDestroyProbe : public tk_test::TTopLevelControl {
 public:
  TDestroyProbe(TComponent* owner, std::string name, Log& log)
      : TTopLevelControl(owner), name_(std::move(name)), log_(log) {}
  ~TDestroyProbe() override {
    // A control being destroyed must not make itself a new window.
    log_.push_back(name_ + ": destructor" + (Handle() != nullptr ? ", made a new window" : ""));
  }

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
  void Note(TWMNoParams& m, const char* what) {
    std::string line = name_ + ": " + what;
    if (WindowHandle() == nullptr) line += ", without its handle";
    if (!ComponentState().Contains(csDestroying)) line += ", not marked destroying";
    log_.push_back(line);
    DefaultHandler(m.Message);
  }
  void WMDestroy(TWMNoParams& m) { Note(m, "WM_DESTROY"); }
  void WMNCDestroy(TWMNoParams& m) { Note(m, "WM_NCDESTROY"); }

  std::string name_;
  Log& log_;
};

const MessageTable& TDestroyProbe::Messages() {
  static const MessageTable table = MessageTable::Of<TDestroyProbe, tk_test::TTopLevelControl>(
      On<WM_DESTROY, &TDestroyProbe::WMDestroy>(), On<WM_NCDESTROY, &TDestroyProbe::WMNCDestroy>());
  return table;
}

// A probe whose window is a child of its parent's.
class TChildProbe : public TDestroyProbe {
 public:
  using TDestroyProbe::TDestroyProbe;

 protected:
  void CreateParams(TCreateParams& params) override { TWinControl::CreateParams(params); }
};

struct LifetimeCase {
  const char* name;
  // Makes the controls with their windows and frees them; returns the
  // windows made, which must all be gone afterwards.
  std::function<std::vector<HWND>(Log&)> run;
  Log expected;
};

TEST(WinControlLifetime, MostDerivedClassSeesItsWindowGoBeforeItsDestructor) {
  const Log alone{"probe: WM_DESTROY", "probe: WM_NCDESTROY", "probe: destructor"};
  const LifetimeCase cases[] = {
      {"deleted",
       [](Log& log) {
         auto* probe = new TDestroyProbe(nullptr, "probe", log);
         const HWND wnd = probe->Handle();
         delete probe;
         return std::vector<HWND>{wnd};
       },
       alone},
      {"held by a unique_ptr",
       [](Log& log) {
         auto probe = std::make_unique<TDestroyProbe>(nullptr, "probe", log);
         const HWND wnd = probe->Handle();
         probe.reset();
         return std::vector<HWND>{wnd};
       },
       alone},
      {"freed by its owner",
       [](Log& log) {
         auto owner = std::make_unique<TComponent>(nullptr);
         const HWND wnd = (new TDestroyProbe(owner.get(), "probe", log))->Handle();
         owner.reset();
         return std::vector<HWND>{wnd};
       },
       alone},
      {"a child window going with its parent's",
       [](Log& log) {
         auto* parent = new TDestroyProbe(nullptr, "parent", log);
         auto* child = new TChildProbe(parent, "child", log);
         child->SetParent(parent);
         const std::vector<HWND> windows{parent->Handle(), child->Handle()};
         delete parent;
         return windows;
       },
       {"parent: WM_DESTROY", "child: WM_DESTROY", "child: WM_NCDESTROY", "parent: WM_NCDESTROY",
        "parent: destructor", "child: destructor"}},
  };
  for (const LifetimeCase& c : cases) {
    Log log;
    const std::vector<HWND> windows = c.run(log);
    EXPECT_EQ(log, c.expected) << c.name;
    for (const HWND wnd : windows) {
      EXPECT_NE(wnd, nullptr) << c.name;
      EXPECT_FALSE(IsWindow(wnd)) << c.name;
    }
  }
}

TEST(WinControlLifetime, ControlOnTheStackStillTakesItsWindowAlong) {
  HWND wnd = nullptr;
  {
    tk_test::TTopLevelControl control;
    wnd = control.Handle();
    ASSERT_TRUE(IsWindow(wnd));
  }
  EXPECT_FALSE(IsWindow(wnd));
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Counts the windows made for it.
class TCreationCounter : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const MessageTable& Messages() {
    static const MessageTable table =
        MessageTable::Of<TCreationCounter, TWinControl>(On<WM_CREATE, &TCreationCounter::WMCreate>());
    return table;
  }
  const MessageTable& MessageHandlers() const override { return Messages(); }
  int created = 0;

 private:
  void WMCreate(TWMCreate& m) {
    ++created;
    DefaultHandler(m.Message);
  }
};

TEST(WinControlLifetime, ChildAskedForItsWindowBeforeItsParentGetsOnlyOne) {
  tk_test::TTopLevelControl parent;
  auto* child = new TCreationCounter(&parent);
  child->SetParent(&parent);
  ASSERT_FALSE(parent.HandleAllocated());
  const HWND wnd = child->Handle();  // makes the parent's window first
  EXPECT_EQ(child->created, 1);
  int children = 0;
  EnumChildWindows(parent.WindowHandle(), &CountWindow, reinterpret_cast<LPARAM>(&children));
  EXPECT_EQ(children, 1);
  EXPECT_EQ(GetParent(wnd), parent.WindowHandle());
  EXPECT_EQ(TWinControl::FromHandle(wnd), child);
}

TEST(WinControlLifetime, WindowDestroyedFromOutsideLeavesTheControlWithout) {
  tk_test::TTopLevelControl control;
  const HWND wnd = control.Handle();
  DestroyWindow(wnd);
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_EQ(TWinControl::FromHandle(wnd), nullptr);
  // Asked again, it makes a new one.
  EXPECT_TRUE(IsWindow(control.Handle()));
}

// The control is found from its window through the window's own bytes,
// which only the toolkit's classes have.
TEST(WinControlBinding, AWindowLeadsToItsControlOnlyForTheToolkitsClasses) {
  tk_test::TTopLevelControl parent;
  auto* memo = new TMemo(&parent);  // a system class the toolkit extends
  memo->SetParent(&parent);
  memo->SetBounds(0, 0, 120, 60);
  tk_test::ForeignWindow foreign;
  tk_test::TTopLevelControl gone;
  const HWND goneWindow = gone.Handle();
  gone.DestroyHandle();
  struct Case {
    const char* what;
    HWND wnd;
    TWinControl* expected;
  } const cases[] = {
      {"own class", parent.Handle(), &parent},
      {"extended system class", memo->Handle(), memo},
      {"foreign class", foreign.get(), nullptr},
      {"desktop", GetDesktopWindow(), nullptr},
      {"destroyed window", goneWindow, nullptr},
      {"no window", nullptr, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(TWinControl::FromHandle(c.wnd), c.expected) << c.what;
}

TEST(WinControlBinding, AnExtendedSystemClassKeepsItsOwnWindowBytes) {
  tk_test::TTopLevelControl parent;
  auto* memo = new TMemo(&parent);
  memo->SetParent(&parent);
  memo->SetBounds(0, 0, 120, 60);
  // The edit keeps its state behind its own bytes: it would lose its text
  // and lines if the control's slot lay over them.
  SetWindowTextW(memo->Handle(), L"one\r\ntwo\r\nthree");
  EXPECT_EQ(SendMessageW(memo->Handle(), EM_GETLINECOUNT, 0, 0), 3);
  wchar_t text[32] = {};
  GetWindowTextW(memo->Handle(), text, 32);
  EXPECT_STREQ(text, L"one\r\ntwo\r\nthree");
  EXPECT_EQ(TWinControl::FromHandle(memo->Handle()), memo);
}

}  // namespace

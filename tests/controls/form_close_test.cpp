// Closing a skinned form through its own close button: the form is asked
// whether it may close, its close handler says what becomes of it, and the
// frame carries that out; a modal form's close ends its modal loop.
#include <functional>
#include <string>
#include <vector>

#include "form_window_fixture.h"
#include "toolkit/win/form.h"

namespace {

using CloseTest = TrayTest;

TEST_F(CloseTest, TheCloseButtonAsksTheFormAndDoesWhatItsHandlerChose) {
  struct Case {
    const char* what;
    bool canClose;
    TCloseAction action;
    bool handlerAsked;
    bool shown;               // the window on the screen, not minimized
    bool visible;             // what the form tells the program
    TTeWindowState state;
  };
  const Case cases[] = {
      {"refused by the query", false, caHide, false, true, true, kwsNormal},
      {"nothing", true, caNone, true, true, true, kwsNormal},
      {"hidden", true, caHide, true, false, false, kwsNormal},
      {"minimized the skinned way", true, caMinimize, true, false, true, kwsMinimized},
  };
  for (const Case& c : cases) {
    form_.reset();
    Pump();
    form_ = std::make_unique<TSkinnedForm>();
    Show();
    int queried = 0, handled = 0;
    F().Form().OnCloseQuery = [&](TObject*, bool& canClose) {
      ++queried;
      canClose = c.canClose;
    };
    F().Form().OnClose = [&](TObject*, TCloseAction& action) {
      ++handled;
      EXPECT_EQ(action, caHide) << c.what;
      action = c.action;
    };
    Click(kbiClose);
    PumpFor(100);
    EXPECT_EQ(queried, 1) << c.what;
    EXPECT_EQ(handled, c.handlerAsked ? 1 : 0) << c.what;
    EXPECT_EQ(IsWindowVisible(Wnd()) && !IsIconic(Wnd()), c.shown) << c.what;
    EXPECT_EQ(F().Form().Visible(), c.visible) << c.what;
    EXPECT_EQ(Frame().WindowState(), c.state) << c.what;
  }
}

// A form shown modally; each step runs inside its modal loop, from a
// timer's message, one after another. A loop the steps leave running is
// cancelled without asking the form.
class ModalCloseTest : public CloseTest {
 protected:
  TModalResult ShowModalWith(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    current_ = this;
    F().Form().Hide();
    PumpFor(50);
    timer_ = SetTimer(nullptr, 0, 50, &ModalCloseTest::Fire);
    const TModalResult result = F().Form().ShowModal();
    // A step that ended the loop left the next one waiting.
    KillTimer(nullptr, timer_);
    return result;
  }

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    ModalCloseTest& test = *current_;
    TCustomForm& form = test.F().Form();
    if (test.next_ < test.steps_.size()) test.steps_[test.next_++]();
    else form.CancelModal();
    if (form.Modal()) test.timer_ = SetTimer(nullptr, 0, 100, &ModalCloseTest::Fire);
  }

  UINT_PTR timer_ = 0;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
  static inline ModalCloseTest* current_ = nullptr;
};

TEST_F(ModalCloseTest, TheCloseButtonEndsTheModalLoopAfterAskingTheForm) {
  int queried = 0;
  bool asked = false;
  F().Form().OnCloseQuery = [&](TObject*, bool&) { ++queried; };
  F().Form().OnClose = [&](TObject*, TCloseAction&) { asked = true; };
  const TModalResult result = ShowModalWith({[&] { Click(kbiClose); }});
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(queried, 1);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(IsWindowVisible(Wnd()));
}

TEST_F(ModalCloseTest, AModalFormRefusingToCloseStaysInItsLoop) {
  int queried = 0;
  F().Form().OnCloseQuery = [&](TObject*, bool& canClose) {
    ++queried;
    canClose = false;
  };
  bool stillModal = false;
  const TModalResult result = ShowModalWith({
      [&] { Click(kbiClose); },
      [&] { stillModal = F().Form().Modal() && IsWindowVisible(Wnd()); },
  });
  EXPECT_EQ(queried, 1);
  EXPECT_TRUE(stillModal);
  EXPECT_EQ(result, mrCancel);  // the fixture's own cancel
}

TEST_F(ModalCloseTest, AModalFormGoesNeitherToTheTrayNorDownUnlessTheApplicationDoes) {
  Frame().SetMinimizeApplication(false);
  TTeWindowState afterTray = kwsNormal, afterMinimize = kwsNormal;
  const TModalResult result = ShowModalWith({[&] {
    Click(kbiTray);
    afterTray = Frame().WindowState();
    Click(kbiMinimize);
    afterMinimize = Frame().WindowState();
    F().Form().SetModalResult(mrOk);
  }});
  EXPECT_EQ(afterTray, kwsNormal);
  EXPECT_EQ(afterMinimize, kwsNormal);
  EXPECT_EQ(result, mrOk);
}

}  // namespace

// Closing a skinned form through its own close button: the form is asked
// whether it may close, its close handler says what becomes of it, and the
// frame carries that out; a modal form's close ends its modal loop.
#include <algorithm>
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

// Tells when the form that owns it is freed.
class TFreeWatch : public TComponent {
 public:
  TFreeWatch(TComponent* owner, bool& freed) : TComponent(owner), freed_(freed) {}
  ~TFreeWatch() override { freed_ = true; }

 private:
  bool& freed_;
};

TEST_F(CloseTest, AFormItsHandlerFreesGoesOnceTheMessageThatClosedItIsOver) {
  bool freed = false;
  new TFreeWatch(&F().Form(), freed);
  F().Form().OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  const HWND wnd = Wnd();
  Click(kbiClose);
  // Still there for the rest of the message; the application's loop frees
  // it, its window and the frame's hook with it.
  EXPECT_FALSE(freed);
  form_->GiveUpForm();
  app_.ProcessMessages();
  EXPECT_TRUE(freed);
  EXPECT_FALSE(IsWindow(wnd));
  // Nothing left behind reaches the freed form: the frame's posted
  // messages and timers die with its window.
  PumpFor(600);
  app_.ProcessMessages();
}

// Every way the user closes the window goes through the frame: its close
// event first, then the form's query and close handler, whose minimize is
// the frame's own.
TEST_F(CloseTest, AltF4TheSystemMenuAndTheCloseMessageCloseAsTheCaptionButtonDoes) {
  struct Way {
    const char* what;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"the caption's close button", [this] { Click(kbiClose); }},
      {"Alt+F4", [this] { Chord(VK_MENU, VK_F4); }},
      {"the system menu's Close",
       [this] {
         Click(kbiSystemMenu);
         ASSERT_TRUE(MenuOpen());
         const std::vector<std::wstring> captions = MenuCaptions();
         const auto close = std::find(captions.begin(), captions.end(), L"&Close");
         ASSERT_NE(close, captions.end());
         const POINT item = MenuItemPoint(static_cast<int>(close - captions.begin()));
         MouseTo(Menu()->Handle(), WM_MOUSEMOVE, item);
         MouseTo(Menu()->Handle(), WM_LBUTTONDOWN, item);
         Pump();
       }},
      {"WM_CLOSE", [this] { SendMessageW(Wnd(), WM_CLOSE, 0, 0); }},
  };
  for (const Way& way : ways) {
    for (const bool allowed : {false, true}) {
      form_.reset();
      Pump();
      form_ = std::make_unique<TSkinnedForm>();
      Show();
      int frameAsked = 0, queried = 0;
      Frame().OnClose = [&](TObject*, bool& allow) {
        ++frameAsked;
        allow = allowed;
      };
      F().Form().OnCloseQuery = [&](TObject*, bool&) { ++queried; };
      F().Form().OnClose = [](TObject*, TCloseAction& action) { action = caMinimize; };
      way.close();
      PumpFor(100);
      const std::string what = std::string(way.what) + (allowed ? "" : ", refused by the frame's event");
      EXPECT_EQ(frameAsked, 1) << what;
      EXPECT_EQ(queried, allowed ? 1 : 0) << what;
      EXPECT_EQ(Frame().WindowState(), allowed ? kwsMinimized : kwsNormal) << what;
      EXPECT_TRUE(F().Form().Visible()) << what;
    }
  }
}

// A form in a designer is edited, not run: its frame shows the buttons
// and rolls, minimizes and opens no menu; a close is the form's own.
TEST_F(CloseTest, AFormBeingDesignedTakesNoWindowAction) {
  F().Form().SetDesigning(true);
  int queried = 0;
  F().Form().OnCloseQuery = [&](TObject*, bool& canClose) {
    ++queried;
    canClose = false;
  };
  const RECT before = Bounds();
  Click(kbiRollup);
  Click(kbiMinimize);
  Click(kbiTray);
  Click(kbiSystemMenu);
  PumpFor(100);
  EXPECT_EQ(Frame().WindowState(), kwsNormal);
  const RECT after = Bounds();
  EXPECT_TRUE(EqualRect(&before, &after)) << Text(before) << " " << Text(after);
  EXPECT_FALSE(MenuOpen());
  Click(kbiClose);
  EXPECT_EQ(queried, 1);
  F().Form().SetDesigning(false);
  Click(kbiRollup);
  EXPECT_EQ(Frame().WindowState(), kwsRollup);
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

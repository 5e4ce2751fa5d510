// Modal forms and closing: ShowModal's own loop with the owner disabled,
// ModalResult and CancelModal ending it, CloseQuery keeping a form open,
// and each close action, caFree freeing the form only after the message
// that asked for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "tests/toolkit_win/timer_steps.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"

namespace {

// A form that says when it is freed.
class TWatchedForm : public TForm {
 public:
  // A fixed position and size gives each form a definite window; freed_ may be null, and then
  // nothing is reported.
  explicit TWatchedForm(bool* freed = nullptr) : freed_(freed) { SetBounds(60, 60, 200, 120); }
  ~TWatchedForm() override {
    if (freed_ != nullptr) *freed_ = true;
  }

 private:
  bool* freed_;
};

class ModalFormTest : public ::testing::Test {
 protected:
  // The global Application points to the fixture's own instance for the length of each test and is
  // cleared afterwards.
  void SetUp() override { Application = &application_; }
  void TearDown() override { Application = nullptr; }

  TApplication application_;
};

TEST_F(ModalFormTest, ModalResultEndsTheLoopWithTheOwnerDisabledMeanwhile) {
  TWatchedForm owner;
  owner.Show();
  SetActiveWindow(owner.Handle());
  TWatchedForm dialog;
  bool ownerEnabledInside = true;
  bool modalInside = false;
  // These steps run while ShowModal's loop is going, which is why they see the owner disabled and
  // the dialog modal.
  const tk_test::Steps steps({[&] {
    ownerEnabledInside = IsWindowEnabled(owner.Handle()) != FALSE;
    modalInside = dialog.Modal();
    dialog.SetModalResult(mrYes);
  }});
  // ShowModal returns the result that was set, after enabling the owner again and hiding the
  // dialog.
  EXPECT_EQ(dialog.ShowModal(), mrYes);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(modalInside);
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
  EXPECT_FALSE(dialog.Modal());
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(ModalFormTest, CloseQueryCanRefuseAndTheLoopGoesOn) {
  TWatchedForm dialog;
  int asked = 0;
  bool allow = false;
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) {
    ++asked;
    canClose = allow;
  };
  // The first attempt is refused by CloseQuery, so the result goes back to mrNone and the loop
  // goes on; the second step allows it.
  const tk_test::Steps steps({[&] { dialog.SetModalResult(mrOk); },
                     [&] {
                       EXPECT_TRUE(dialog.Modal());
                       EXPECT_EQ(dialog.ModalResult(), mrNone);
                       allow = true;
                       dialog.SetModalResult(mrOk);
                     }});
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(asked, 2);
}

TEST_F(ModalFormTest, CloseOfAModalFormEndsItWithCancelAndCancelModalDoesNotAsk) {
  struct Case {
    const char* what;
    std::function<void(TForm&)> end;
    int asked;
  };
  // OnCloseQuery here leaves canClose as given. WM_CLOSE and Close therefore ask once and end with
  // mrCancel, while CancelModal ends with mrCancel without asking.
  const Case cases[] = {
      {"WM_CLOSE", [](TForm& f) { PostMessageW(f.Handle(), WM_CLOSE, 0, 0); }, 1},
      {"Close", [](TForm& f) { f.Close(); }, 1},
      {"CancelModal", [](TForm& f) { f.CancelModal(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWatchedForm dialog;
    int asked = 0;
    dialog.OnCloseQuery = [&](TObject*, bool&) { ++asked; };
    const tk_test::Steps steps({[&] { c.end(dialog); }});
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(ModalFormTest, ShowingAShownOrModalFormModallyIsRefused) {
  TWatchedForm shown;
  shown.Show();
  // A form already shown cannot be made modal; a ShowModal nested inside its own loop throws too,
  // and the step then ends the outer loop.
  EXPECT_THROW(shown.ShowModal(), EInvalidOperation);
  TWatchedForm dialog;
  bool nested = false;
  const tk_test::Steps steps({[&] {
    try {
      dialog.ShowModal();
    } catch (const EInvalidOperation&) {
      nested = true;
    }
    dialog.SetModalResult(mrAbort);
  }});
  EXPECT_EQ(dialog.ShowModal(), mrAbort);
  EXPECT_TRUE(nested);
}

TEST_F(ModalFormTest, TheEndOfTheProgramEndsTheLoop) {
  TWatchedForm dialog;
  // A quit message ends the modal loop with mrCancel and marks the application terminated.
  const tk_test::Steps steps({[] { PostQuitMessage(0); }});
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(ModalFormTest, CloseActions) {
  struct Case {
    TCloseAction action;
    bool visible, iconic, freed;
  };
  // caMinimize leaves the form visible but iconic, and caFree destroys both the window and the
  // object.
  const Case cases[] = {
      {caNone, true, false, false},
      {caHide, false, false, false},
      {caMinimize, true, true, false},
      {caFree, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    bool freed = false;
    auto* form = new TWatchedForm(&freed);
    form->Show();
    const HWND wnd = form->Handle();
    bool freedInHandler = false;
    form->OnClose = [&](TObject*, TCloseAction& action) {
      action = c.action;
      // Closed from its own window's message: freeing waits until the
      // handler has returned (a second Release changes nothing).
      if (action == caFree) form->Release();
      freedInHandler = freed;
    };
    PostMessageW(wnd, WM_CLOSE, 0, 0);
    // Delivers the posted WM_CLOSE and, for caFree, the deferred free that follows it.
    application_.ProcessMessages();
    EXPECT_FALSE(freedInHandler);
    EXPECT_EQ(freed, c.freed);
    // A freed form's window no longer exists and the object must not be deleted again; any other
    // form is deleted here.
    EXPECT_EQ(IsWindow(wnd) != FALSE, !c.freed);
    if (!c.freed) {
      EXPECT_EQ(IsWindowVisible(wnd) != FALSE, c.visible);
      EXPECT_EQ(IsIconic(wnd) != FALSE, c.iconic);
      delete form;
    }
  }
}

TEST_F(ModalFormTest, RefusedCloseQueryKeepsTheFormWithoutAskingOnClose) {
  TWatchedForm form;
  form.Show();
  bool closeAsked = false;
  // A refused CloseQuery stops Close before OnClose, so the form stays visible.
  form.OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  form.OnClose = [&](TObject*, TCloseAction&) { closeAsked = true; };
  form.Close();
  EXPECT_FALSE(closeAsked);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

TEST_F(ModalFormTest, AModalFormFreedOnItsWayOutIsFreedAfterTheLoop) {
  bool freed = false;
  auto* dialog = new TWatchedForm(&freed);
  dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  bool freedInside = false;
  const tk_test::Steps steps({[&] { dialog->SetModalResult(mrOk); }});
  // caFree does not end the form inside ShowModal: the result is still read and the object still
  // exists when the loop returns.
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  freedInside = freed;
  // Freeing happens only once queued messages are processed after the loop, so the dialog is never
  // deleted by hand.
  application_.ProcessMessages();
  EXPECT_FALSE(freedInside);
  EXPECT_TRUE(freed);
}

}  // namespace

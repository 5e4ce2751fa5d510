// The form's default and cancel buttons: who hears Enter, Escape and the
// focus, and that a membership and its list may end in either order.
#include "toolkit/core/dialog_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Key codes passed to DialogKey and logged as numbers, so they appear as 13 and 27 in the expected
// logs.
constexpr int kReturn = 13;
constexpr int kEscape = 27;

// Takes the keys it is given and logs what it hears.
class TLoggingButton : public TDialogButton {
 public:
  // takes lists the keys DialogKey answers true for; buttons share the log by reference, so it
  // records the order of calls across them.
  TLoggingButton(std::string name, std::vector<int> takes, std::vector<std::string>& log)
      : name_(std::move(name)), takes_(std::move(takes)), log_(log) {}

  bool DialogKey(int key) override {
    log_.push_back(name_ + " key " + std::to_string(key));
    return std::find(takes_.begin(), takes_.end(), key) != takes_.end();
  }
  void FocusMoved(bool toPushButton) override {
    log_.push_back(name_ + (toPushButton ? " focus button" : " focus other"));
  }

  // Bound to this button on construction; Join and Leave on it move the button between forms.
  TDialogButtons::TMembership Membership{*this};

 private:
  std::string name_;
  std::vector<int> takes_;
  std::vector<std::string>& log_;
};

TEST(DialogButtonsTest, KeysGoInJoiningOrderUntilOneButtonTakesThem) {
  struct Case {
    const char* what;
    int key;
    bool taken;
    std::vector<std::string> heard;
  };
  // Each case builds a fresh form with ok joined before cancel. Key offers the key to the members
  // in that order and stops at the first one that returns true; it returns false if no member
  // takes the key.
  const Case cases[] = {
      {"Enter: the default takes it, the cancel button never hears it", kReturn, true, {"ok key 13"}},
      {"Escape: the default passes it on to the cancel button", kEscape, true, {"ok key 27", "cancel key 27"}},
      {"a key no button takes", 'A', false, {"ok key 65", "cancel key 65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    TDialogButtons form;
    TLoggingButton ok("ok", {kReturn}, log);
    TLoggingButton cancel("cancel", {kEscape}, log);
    ok.Membership.Join(&form);
    cancel.Membership.Join(&form);
    EXPECT_EQ(form.Key(c.key), c.taken);
    EXPECT_EQ(log, c.heard);
  }
}

TEST(DialogButtonsTest, EveryMemberHearsWhereTheFocusWent) {
  std::vector<std::string> log;
  TDialogButtons form;
  TLoggingButton ok("ok", {}, log);
  TLoggingButton cancel("cancel", {}, log);
  ok.Membership.Join(&form);
  cancel.Membership.Join(&form);
  form.FocusMoved(true);
  form.FocusMoved(false);
  // Each FocusMoved call reaches every member in joining order.
  EXPECT_EQ(log, (std::vector<std::string>{"ok focus button", "cancel focus button", "ok focus other",
                                           "cancel focus other"}));
}

TEST(DialogButtonsTest, AButtonIsAMemberOfOneFormAtMostAndOnlyOnce) {
  std::vector<std::string> log;
  TDialogButtons first, second;
  TLoggingButton ok("ok", {kReturn}, log);
  ok.Membership.Join(&first);
  // A second Join to the same form is ignored: Count stays 1.
  ok.Membership.Join(&first);
  EXPECT_EQ(first.Count(), 1);
  // Joining another form first leaves the old one, so first no longer offers Enter to ok.
  ok.Membership.Join(&second);
  EXPECT_EQ(first.Count(), 0);
  EXPECT_EQ(second.Count(), 1);
  EXPECT_FALSE(first.Key(kReturn));
  ok.Membership.Leave();
  EXPECT_EQ(second.Count(), 0);
  EXPECT_EQ(ok.Membership.List(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST(DialogButtonsTest, EitherTheButtonOrTheFormMayGoFirst) {
  std::vector<std::string> log;
  auto form = std::make_unique<TDialogButtons>();
  {
    TLoggingButton gone("gone", {kReturn}, log);
    gone.Membership.Join(form.get());
  }
  // The button's destruction took it off the form, so the form has no members and nothing takes
  // Enter.
  EXPECT_EQ(form->Count(), 0);
  EXPECT_FALSE(form->Key(kReturn));

  TLoggingButton stays("stays", {kReturn}, log);
  stays.Membership.Join(form.get());
  // Freeing the form clears the member's List, so a later Leave has nothing to do.
  form.reset();
  EXPECT_EQ(stays.Membership.List(), nullptr);
  stays.Membership.Leave();  // the list is gone: nothing to touch
  EXPECT_TRUE(log.empty());
}

// A click may run a nested loop whose handlers take buttons off the form.
TEST(DialogButtonsTest, AButtonLeavingWhileItAnswersEndsTheOffer) {
  std::vector<std::string> log;
  TDialogButtons form;
  struct TLeaving : TDialogButton {
    TDialogButtons::TMembership Membership{*this};
    bool DialogKey(int) override {
      // Leaves the form in the middle of the offer and takes the key: the form returns true, after
      // never hears the key, and one member remains.
      Membership.Leave();
      return true;
    }
    void FocusMoved(bool) override {}
  } leaving;
  TLoggingButton after("after", {kReturn}, log);
  leaving.Membership.Join(&form);
  after.Membership.Join(&form);
  EXPECT_TRUE(form.Key(kReturn));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form.Count(), 1);
}

}  // namespace

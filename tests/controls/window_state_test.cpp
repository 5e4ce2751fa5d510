/*
 * Checks how caption buttons follow the window state. CaptionButtonClass picks the button class
 * for a border icon in a given state, and ButtonsShownInState filters a form's buttons down to
 * those a state displays.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/window_state.h"

// An icon takes its restore variant in the state it leads to, such as kbiMaximize in kwsMaximized.
// kbiTray stays kwbTray even in kwsTray, and kbiTop and kbiCustom have no class.
TEST(WindowState, EachIconIsDrawnAsItsRestoreButtonInItsOwnState) {
  struct Case {
    TTeBorderIcon icon;
    TTeWindowState state;
    std::optional<TteWindowButtonClass> cls;
  };
  const std::vector<Case> cases = {
      {kbiClose, kwsNormal, kwbClose},          {kbiClose, kwsMaximized, kwbClose},
      {kbiSystemMenu, kwsRollup, kwbSysMenu},    {kbiHelp, kwsNormal, kwbHelp},
      {kbiMinimize, kwsNormal, kwbMin},          {kbiMinimize, kwsMaximized, kwbMin},
      {kbiMinimize, kwsMinimized, kwbMinRestore}, {kbiMaximize, kwsNormal, kwbMax},
      {kbiMaximize, kwsRollup, kwbMax},          {kbiMaximize, kwsMaximized, kwbMaxRestore},
      {kbiRollup, kwsNormal, kwbRoll},           {kbiRollup, kwsMaximized, kwbRoll},
      {kbiRollup, kwsRollup, kwbRollRestore},    {kbiTray, kwsNormal, kwbTray},
      {kbiTray, kwsTray, kwbTray},               {kbiTop, kwsNormal, std::nullopt},
      {kbiCustom, kwsMaximized, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionButtonClass(c.icon, c.state), c.cls) << "icon " << int{c.icon} << " in state "
                                                          << int{c.state};
  }
}

TEST(WindowState, EachStateShowsOnlyTheRestoreButtonsThatLeadBackFromIt) {
  // Sets every bit from 0 through kwbCustom, since (1u << (n + 1)) - 1 has its n + 1 lowest bits
  // set.
  const TteWindowButtons all = TteWindowButtons::FromBits((1u << (kwbCustom + 1)) - 1);
  const TteWindowButtons fixed{kwbSysMenu, kwbClose, kwbHelp, kwbTray, kwbTopmost, kwbTopmostRestore,
                               kwbCustom};
  struct Case {
    TTeWindowState state;
    TteWindowButtons shown;  // besides the buttons every state shows
  };
  // kwsRollup shows both kwbMax and kwbMaxRestore, and kwsTray shows every variant. Each other
  // state swaps one button for its restore form.
  const std::vector<Case> cases = {
      {kwsNormal, {kwbMin, kwbMax, kwbRoll}},
      {kwsMaximized, {kwbMin, kwbMaxRestore, kwbRoll}},
      {kwsMinimized, {kwbMinRestore, kwbMax, kwbRoll}},
      {kwsRollup, {kwbMin, kwbMax, kwbMaxRestore, kwbRollRestore}},
      {kwsTray, {kwbMin, kwbMinRestore, kwbMax, kwbMaxRestore, kwbRoll, kwbRollRestore}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonsShownInState(all, c.state).Bits(), (fixed + c.shown).Bits())
        << "state " << int{c.state};
  }
  // A button the form lacks never appears.
  EXPECT_EQ(ButtonsShownInState({kwbClose}, kwsMaximized).Bits(), TteWindowButtons{kwbClose}.Bits());
}

/*
 * Checks the built system menu. BuildSystemMenu lists the items that a window state and its border
 * icons allow, and SystemMenuAction maps a caption back to its action through the strings.
 * ChooseSystemMenu decides whether the built menu or one of the form's own menus is used, and
 * SystemMenuPosition picks where the menu pops up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/window_system_menu.h"

namespace {

// Captions in the order of TSystemMenuStrings' fields: Restore, Minimize, Maximize, Rollup,
// MinToTray, Close.
const TSystemMenuStrings kStrings{L"&Restore", L"Mi&nimize", L"Ma&ximize", L"Ro&llup",
                                  L"Minimize to &Tray", L"&Close"};

// The menu as "caption[image]" words, separators as "-", close with its
// shortcut.
std::string Text(const std::vector<TSystemMenuItem>& items) {
  std::string text;
  for (const TSystemMenuItem& item : items) {
    std::string word(item.Caption.begin(), item.Caption.end());
    // Separators get no image index, so a separator reads "-". Close reads "&Close[0]Alt+F4", and
    // an item given no image index shows [-1].
    if (!item.IsSeparator()) word += "[" + std::to_string(item.ImageIndex) + "]";
    if (!item.ShortCut.empty()) word += std::string(item.ShortCut.begin(), item.ShortCut.end());
    // Words are joined with " | ", so an empty menu gives an empty string.
    text += (text.empty() ? "" : " | ") + word;
  }
  return text;
}

}  // namespace

TEST(WindowSystemMenu, EachStateOffersTheActionsThatLeadAwayFromIt) {
  struct Case {
    TTeWindowState state;
    TTeBorderIcons icons;
    std::string menu;
  };
  const TTeBorderIcons program = kDefaultBorderIcons;
  // No state here offers itself: kwsMaximized drops Maximize and gains Restore, while kwsMinimized
  // and kwsTray offer only Restore and Close. The separator appears only when Close has an item
  // before it, and Restore stays even with no icons.
  const std::vector<Case> cases = {
      {kwsNormal, program,
       "Mi&nimize[1] | Ma&ximize[2] | Ro&llup[4] | Minimize to &Tray[5] | - | &Close[0]Alt+F4"},
      {kwsMaximized, program,
       "&Restore[3] | Mi&nimize[1] | Ro&llup[4] | Minimize to &Tray[5] | - | &Close[0]Alt+F4"},
      {kwsMinimized, program, "&Restore[3] | - | &Close[0]Alt+F4"},
      {kwsRollup, program,
       "&Restore[3] | Mi&nimize[1] | Ma&ximize[2] | Minimize to &Tray[5] | - | &Close[0]Alt+F4"},
      {kwsTray, program, "&Restore[3] | - | &Close[0]Alt+F4"},
      {kwsNormal, {kbiClose}, "&Close[0]Alt+F4"},
      {kwsNormal, {kbiMinimize, kbiMaximize}, "Mi&nimize[1] | Ma&ximize[2]"},
      {kwsNormal, {}, ""},
      {kwsMaximized, {}, "&Restore[3]"},
      {kwsRollup, {kbiRollup, kbiClose}, "&Restore[3] | - | &Close[0]Alt+F4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(BuildSystemMenu(c.state, c.icons, kStrings)), c.menu)
        << "state " << int{c.state} << ", icons " << c.icons.Bits();
  }
}

TEST(WindowSystemMenu, EveryItemIsEnabledUncheckedAndDoesWhatItsCaptionSays) {
  for (const TTeWindowState state : {kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray}) {
    for (const TSystemMenuItem& item : BuildSystemMenu(state, kDefaultBorderIcons, kStrings)) {
      EXPECT_TRUE(item.Enabled);
      EXPECT_FALSE(item.Checked);
      EXPECT_EQ(int(SystemMenuAction(item.Caption, kStrings)), int(item.Action))
          << std::string(item.Caption.begin(), item.Caption.end());
    }
  }
  struct Case {
    std::wstring caption;
    TWindowAction action;
  };
  // Only the exact caption matches, accelerator included: "Close" without its ampersand maps to
  // None, and so does the separator.
  const std::vector<Case> cases = {
      {L"&Restore", TWindowAction::Restore},     {L"Mi&nimize", TWindowAction::Minimize},
      {L"Ma&ximize", TWindowAction::Maximize},   {L"Ro&llup", TWindowAction::Rollup},
      {L"Minimize to &Tray", TWindowAction::MinToTray}, {L"&Close", TWindowAction::Close},
      {L"-", TWindowAction::None},               {L"Close", TWindowAction::None},
      {L"&About", TWindowAction::None},          {L"", TWindowAction::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int(SystemMenuAction(c.caption, kStrings)), int(c.action))
        << std::string(c.caption.begin(), c.caption.end());
  }
  EXPECT_EQ(int(SystemMenuAction(L"", TSystemMenuStrings{})), int(TWindowAction::None))
      << "a caption missing from the resources matches nothing";
}

TEST(WindowSystemMenu, TheFormsOwnItemsJoinAtEitherEndOutsideTheTray) {
  // The form's own items come after the built ones when the last argument is false and before them
  // when it is true; in kwsTray they are left out.
  const std::vector<TSystemMenuItem> own = {{.Caption = L"&About"}, {.Caption = L"&Log"}};
  const TTeBorderIcons icons{kbiMaximize, kbiClose};
  EXPECT_EQ(Text(BuildSystemMenu(kwsNormal, icons, kStrings, own, false)),
            "Ma&ximize[2] | - | &Close[0]Alt+F4 | &About[-1] | &Log[-1]");
  EXPECT_EQ(Text(BuildSystemMenu(kwsNormal, icons, kStrings, own, true)),
            "&About[-1] | &Log[-1] | Ma&ximize[2] | - | &Close[0]Alt+F4");
  EXPECT_EQ(Text(BuildSystemMenu(kwsTray, icons, kStrings, own, true)), "&Restore[3] | - | &Close[0]Alt+F4");
}

TEST(WindowSystemMenu, TheTrayMenuAndTheFormsOwnMenuReplaceTheBuiltOne) {
  struct Case {
    std::string what;
    TTeWindowState state;
    bool trayLink, systemLink, merge;
    TSystemMenuSource source;
  };
  // The form's system menu replaces the built one unless it is merged in. The tray menu replaces
  // it only in kwsTray, where it also wins over the system menu. In the tray without a tray menu,
  // the built menu is used even if a system menu is linked.
  const std::vector<Case> cases = {
      {"no menus of its own", kwsNormal, false, false, false, TSystemMenuSource::Built},
      {"its system menu", kwsNormal, false, true, false, TSystemMenuSource::SystemMenuLink},
      {"its system menu merged", kwsMaximized, false, true, true, TSystemMenuSource::Built},
      {"its tray menu outside the tray", kwsNormal, true, false, false, TSystemMenuSource::Built},
      {"its tray menu in the tray", kwsTray, true, true, false, TSystemMenuSource::TrayMenuLink},
      {"no tray menu in the tray", kwsTray, false, true, false, TSystemMenuSource::Built},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseSystemMenu(c.state, c.trayLink, c.systemLink, c.merge), c.source) << c.what;
  }
}

TEST(WindowSystemMenu, TheMenuPopsUpAtTheMouseInTheTrayElseWhereTheCaptionSaid) {
  const TPoint cursor{900, 700};
  const TPoint icon{205, 175};
  const TPoint client{204, 174};
  // In the tray the menu opens at the cursor; elsewhere it opens at the icon point, or at the
  // client point when the icon point is empty.
  EXPECT_EQ(SystemMenuPosition(kwsTray, cursor, icon, client), cursor);
  EXPECT_EQ(SystemMenuPosition(kwsNormal, cursor, icon, client), icon);
  EXPECT_EQ(SystemMenuPosition(kwsMaximized, cursor, {}, client), client);
}

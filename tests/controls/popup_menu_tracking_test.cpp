/*
 * Checks TMenuTracking, the selection and response logic of a popup menu, driven by item indices
 * and keys instead of windows. Each input returns a TMenuResponse that says whether to redraw,
 * whether to close, and which index was chosen; Selected reports the current item. The tests cover
 * the first selection, arrow movement, keys that choose or close, access keys, and mouse moves,
 * presses and releases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/popup_menu_tracking.h"

namespace {

// The system menu of a normal window with a disabled item and an invisible
// one thrown in: 0 Minimize, 1 Maximize (disabled), 2 hidden, 3 Rollup,
// 4 separator, 5 Close.
std::vector<TTrackedItem> Items() {
  return {{L"Mi&nimize"},          {L"Ma&ximize", false, false}, {L"&Hidden", false, true, false},
          {L"Ro&llup"},            {L"-", true},                 {L"&Close"}};
}

// Words follow a fixed order with a trailing space after redraw and close, so "close " means
// closing without a choice, and "nothing" means an empty response.
std::string Text(const TMenuResponse& r) {
  std::string text;
  if (r.Redraw) text += "redraw ";
  if (r.Close) text += "close ";
  if (r.Chosen >= 0) text += "choose " + std::to_string(r.Chosen);
  return text.empty() ? "nothing" : text;
}

TEST(PopupMenuTracking, OpensOnTheTopItem) {
  // The menu opens on the first item it can select, skipping a leading separator, and an empty
  // menu selects -1.
  EXPECT_EQ(TMenuTracking(Items()).Selected(), 0);
  EXPECT_EQ(TMenuTracking({{L"-", true}, {L"&Close"}}).Selected(), 1);
  EXPECT_EQ(TMenuTracking({}).Selected(), -1);
}

TEST(PopupMenuTracking, ArrowKeysStepOverSeparatorsAndHiddenItemsAndWrapRound) {
  struct Case {
    int from;
    TMenuKey key;
    int to;
  };
  // Down from 1 skips the hidden item 2, down from 3 skips the separator 4, and down from 5 wraps
  // to 0. Up does the reverse, and the disabled item 1 can still be selected.
  const Case cases[] = {
      {0, TMenuKey::Down, 1}, {1, TMenuKey::Down, 3}, {3, TMenuKey::Down, 5}, {5, TMenuKey::Down, 0},
      {0, TMenuKey::Up, 5},   {5, TMenuKey::Up, 3},   {3, TMenuKey::Up, 1},
      // Across, Tab and Space: nothing in a menu without sub-menus.
      {3, TMenuKey::Left, 3}, {3, TMenuKey::Right, 3}, {3, TMenuKey::Tab, 3}, {3, TMenuKey::Space, 3},
  };
  for (const Case& c : cases) {
    TMenuTracking menu(Items());
    menu.MouseMove(c.from);
    ASSERT_EQ(menu.Selected(), c.from);
    const TMenuResponse r = menu.Key(c.key, 0, false);
    EXPECT_EQ(menu.Selected(), c.to) << c.from << " key " << static_cast<int>(c.key);
    // A redraw is asked for only when the selection actually moved.
    EXPECT_EQ(r.Redraw, c.to != c.from);
    EXPECT_FALSE(r.Close);
  }
}

TEST(PopupMenuTracking, KeysChooseOrClose) {
  struct Case {
    const char* what;
    int selected;
    TMenuKey key;
    wchar_t ch;
    const char* response;
    int selectedAfter;
  };
  // Access keys match in either case, so 'C' chooses Close. The 'x' of the disabled Maximize only
  // selects it, with a redraw and no close. 'o' appears in several captions but never right after
  // an ampersand.
  const Case cases[] = {
      {"Enter chooses the selected item", 3, TMenuKey::Enter, 0, "close choose 3", 3},
      {"Enter on a disabled item does nothing", 1, TMenuKey::Enter, 0, "nothing", 1},
      {"Escape closes", 3, TMenuKey::Escape, 0, "close ", 3},
      {"Alt closes", 3, TMenuKey::Alt, 0, "close ", 3},
      {"F10 closes", 3, TMenuKey::F10, 0, "close ", 3},
      {"an access key chooses its item", 0, TMenuKey::Other, L'l', "close choose 3", 3},
      {"access keys in either case", 0, TMenuKey::Other, L'C', "close choose 5", 5},
      {"a disabled item's access key only selects it", 0, TMenuKey::Other, L'x', "redraw ", 1},
      {"a hidden item's access key does nothing", 0, TMenuKey::Other, L'h', "nothing", 0},
      {"a letter without a mark before it does nothing", 0, TMenuKey::Other, L'o', "nothing", 0},
      {"a key that types nothing does nothing", 0, TMenuKey::Other, 0, "nothing", 0},
  };
  for (const Case& c : cases) {
    TMenuTracking menu(Items());
    menu.MouseMove(c.selected);
    EXPECT_EQ(Text(menu.Key(c.key, c.ch, false)), c.response) << c.what;
    EXPECT_EQ(menu.Selected(), c.selectedAfter) << c.what;
  }
}

// The true third argument means the left button is held; then even Escape and Down leave the
// selection at 0 and ask for nothing.
TEST(PopupMenuTracking, KeysWaitWhileTheLeftButtonIsHeld) {
  TMenuTracking menu(Items());
  EXPECT_EQ(Text(menu.Key(TMenuKey::Escape, 0, true)), "nothing");
  EXPECT_EQ(Text(menu.Key(TMenuKey::Down, 0, true)), "nothing");
  EXPECT_EQ(menu.Selected(), 0);
}

TEST(PopupMenuTracking, AnAmpersandShownAsSuchIsNoAccessKey) {
  // "&&" shows a single ampersand, so the Q after it is not marked, and 'q' reaches the second
  // item.
  TMenuTracking menu({{L"Save &&Quit"}, {L"&Quit"}});
  EXPECT_EQ(Text(menu.Key(TMenuKey::Other, L'q', false)), "close choose 1");
}

TEST(PopupMenuTracking, TheMouseSelectsWhatItIsOverAndChoosesWhereItPresses) {
  struct Case {
    const char* what;
    int moveTo;  // -2: no move
    int pressAt;
    bool release;  // a left release instead of a press
    const char* response;
  };
  // moveTo -2 skips the move, while -1 moves off every item. Moving off keeps the selection at 0,
  // so a press on 0 still chooses it. A press on an item the mouse never selected, on the
  // separator or outside the menu closes without choosing; a press on the disabled item does
  // nothing.
  const Case cases[] = {
      {"press on the item moved to", 3, 3, false, "close choose 3"},
      {"release on the item moved to", 5, 5, true, "close choose 5"},
      {"press outside every item", 3, -1, false, "close "},
      {"release outside every item", 3, -1, true, "close "},
      {"moving off the items keeps the selection", -1, 0, false, "close choose 0"},
      {"press on the separator", 4, 4, false, "close "},
      {"press on a disabled item", 1, 1, false, "nothing"},
      {"press on an item the mouse did not select", -2, 3, false, "close "},
  };
  for (const Case& c : cases) {
    TMenuTracking menu(Items());
    if (c.moveTo != -2) menu.MouseMove(c.moveTo);
    const TMenuResponse r = c.release ? menu.LeftRelease(c.pressAt) : menu.Press(c.pressAt);
    EXPECT_EQ(Text(r), c.response) << c.what;
  }
}

// The separator cannot be selected and a move off the items keeps the last selection, so neither
// changes anything to redraw, and item 3 stays selected.
TEST(PopupMenuTracking, MovingRedrawsOnlyWhenTheSelectionChanges) {
  TMenuTracking menu(Items());
  EXPECT_TRUE(menu.MouseMove(3).Redraw);
  EXPECT_FALSE(menu.MouseMove(3).Redraw);
  EXPECT_FALSE(menu.MouseMove(4).Redraw);  // the separator is not selected
  EXPECT_FALSE(menu.MouseMove(-1).Redraw);
  EXPECT_EQ(menu.Selected(), 3);
}

}  // namespace

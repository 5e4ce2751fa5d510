/*
 * Checks the popup menu's layout functions, which need no window. Item height and width come from
 * the menu metrics and each item's measurements. LayoutMenu stacks the items inside the frame's
 * margins, MenuItemAt maps a point to an item index, and PlaceMenu keeps the menu on the monitor
 * that holds the point.
 */
#include <gtest/gtest.h>

#include "controls/popup_menu_layout.h"
#include "tests/controls/rect_text.h"

namespace {

// Prints points so that a failure shows the coordinates; rectangles use the Text from rect_text.h.
std::string Text(TPoint p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; }

TEST(PopupMenuLayout, ItemSizesFollowTheMenuHeightThePicturesAndTheTexts) {
  struct Case {
    const char* what;
    TMenuMetrics metrics;
    TMenuItemMeasure item;
    int height;
    int width;
  };
  // Widths are the text width plus 22 and 42, plus any shortcut width. Pictures 30 wide turn the
  // 22 into 36. With 16-pixel pictures an item is 20 high, above the menu height of 19, while a
  // menu height of 24 wins. A separator is 15 high and has no text width.
  const Case cases[] = {
      {"no pictures", {19, 0, 0}, {false, 50, 0}, 19, 50 + 22 + 42},
      {"16-pixel pictures make the item 20 high", {19, 16, 16}, {false, 50, 0}, 20, 50 + 22 + 42},
      {"a taller menu height wins over the pictures", {24, 16, 16}, {false, 50, 0}, 24, 50 + 22 + 42},
      {"a shortcut widens the item", {19, 16, 16}, {false, 50, 36}, 20, 50 + 22 + 42 + 36},
      {"pictures wider than an item widen the glyph column", {19, 30, 16}, {false, 50, 0}, 20, 50 + 36 + 42},
      {"a separator is 15 high whatever the pictures", {19, 16, 40}, {true, 0, 0}, 15, 22 + 42},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuItemHeight(c.item.Separator, c.metrics), c.height) << c.what;
    EXPECT_EQ(MenuItemWidth(c.item, c.metrics), c.width) << c.what;
  }
}

TEST(PopupMenuLayout, ItemsStackInsideTheFrameAsWideAsTheWidest) {
  const TMenuMetrics metrics{19, 16, 16};
  const std::vector<TMenuItemMeasure> items{{false, 40, 0}, {true, 0, 0}, {false, 70, 30}};
  // The margins put the first item at left 3 and top 2. Heights of 20, 15 and 20 give tops of 2,
  // 22 and 37 and a bottom of 57. The third item is the widest at 70 + 22 + 42 + 30 = 164, so
  // every item is that wide, the menu is 3 + 164 + 4 wide, and it is 57 + 5 high.
  const TMenuLayout layout = LayoutMenu(items, metrics, {3, 2, 4, 5});
  const int widest = 70 + 22 + 42 + 30;
  ASSERT_EQ(layout.Items.size(), 3u);
  EXPECT_EQ(Text(layout.Items[0]), Text(TRect{3, 2, 3 + widest, 22}));
  EXPECT_EQ(Text(layout.Items[1]), Text(TRect{3, 22, 3 + widest, 37}));
  EXPECT_EQ(Text(layout.Items[2]), Text(TRect{3, 37, 3 + widest, 57}));
  EXPECT_EQ(layout.Width, 3 + widest + 4);
  EXPECT_EQ(layout.Height, 57 + 5);
}

TEST(PopupMenuLayout, PointsFindTheItemUnderThem) {
  const TMenuLayout layout = LayoutMenu({{false, 40, 0}, {true, 0, 0}, {false, 40, 0}}, {19, 0, 0}, {3, 3, 3, 3});
  struct Case {
    TPoint p;
    int item;
  };
  // Items span y 3 to 22, 22 to 37 and 37 to 56, each bottom edge excluded, so y 21 is in item 0
  // and 22 is in item 1. Points in any margin, including x at Width - 3 on the right, find no item
  // and give -1.
  const Case cases[] = {{{3, 3}, 0},  {{50, 21}, 0}, {{50, 22}, 1}, {{50, 37}, 2},
                        {{2, 10}, -1}, {{50, 2}, -1}, {{50, 56}, -1}, {{layout.Width - 3, 10}, -1}};
  for (const Case& c : cases) EXPECT_EQ(MenuItemAt(layout, c.p), c.item) << Text(c.p);
}

TEST(PopupMenuLayout, TheMenuStaysOnTheMonitorOfThePoint) {
  const TRect monitor{0, 0, 1280, 1024};
  struct Case {
    const char* what;
    TPoint at;
    TPoint placed;
  };
  // The menu is 200 by 100 on a 1280 by 1024 monitor. At x 1080 its right edge lands exactly on
  // 1280 and fits. At 1081 it flips left of the point to 881, and at y 950 it flips above the
  // point to 850.
  const Case cases[] = {
      {"room everywhere: the top-left corner at the point", {100, 200}, {100, 200}},
      {"exactly fits at the right edge", {1080, 200}, {1080, 200}},
      {"crossing the right edge: left of the point", {1081, 200}, {881, 200}},
      {"crossing the bottom edge: above the point", {100, 950}, {100, 850}},
      {"at the bottom-right corner: both", {1270, 1020}, {1070, 920}},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(PlaceMenu(c.at, 200, 100, monitor)), Text(c.placed)) << c.what;
  // On a second monitor to the right, the first one's edges do not count.
  EXPECT_EQ(Text(PlaceMenu({1300, 10}, 200, 100, {1280, 0, 2560, 1024})), Text({1300, 10}));
  // Too wide for either side of the point: it starts at the monitor's edge.
  EXPECT_EQ(Text(PlaceMenu({100, 10}, 1200, 100, monitor)), Text({0, 10}));
}

}  // namespace

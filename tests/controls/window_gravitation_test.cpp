/*
 * Checks that ApplyGravitation shifts a window rectangle so that an edge within reach of a work
 * area's edge or another form's edge lands on it, keeping the window's size in every case here. It
 * also checks that DockedForms finds the forms that touch a window along part of a side. Rows are
 * compared through Text, so a failure prints both rectangles and the row's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/window_gravitation.h"
#include "tests/controls/rect_text.h"

namespace {

// A 400 x 300 window is flush right when its left is 1024 - 400 = 624, and flush with the bottom
// when its top is 728 - 300 = 428; these are the snapped results below.
const TRect kWorkArea{0, 0, 1024, 728};
// Starts where kWorkArea ends, so the last case can show that a right edge near x 1024 is not
// pulled to this area's left edge.
const TRect kSecondWorkArea{1024, 0, 2304, 1024};

// A 400 x 300 window with its top-left corner at (x, y).
TRect Window(int x, int y) { return {x, y, x + 400, y + 300}; }

}  // namespace

// The program's settings: on, 20 pixels, the desktop only.
TEST(WindowGravitation, AWindowWithin19PixelsOfAWorkAreaEdgeSticksToIt) {
  struct Case {
    std::string what;
    TRect rect;
    TRect parent;
    TRect result;
  };
  // Reach is strictly under 20 on either side of an edge: Window(605, 100) ends at 1005, 19 short
  // of 1024, so it moves to 624. When both opposite edges are in reach, the left or top edge
  // decides: {3, ..., 1020} moves by -3 even though its right edge is only 4 away.
  const std::vector<Case> cases = {
      {"19 pixels from the left", Window(19, 100), kWorkArea, Window(0, 100)},
      {"20 pixels from the left", Window(20, 100), kWorkArea, Window(20, 100)},
      {"19 pixels past the left", Window(-19, 100), kWorkArea, Window(0, 100)},
      {"20 pixels past the left", Window(-20, 100), kWorkArea, Window(-20, 100)},
      {"19 pixels from the right", Window(605, 100), kWorkArea, Window(624, 100)},
      {"20 pixels from the right", Window(604, 100), kWorkArea, Window(604, 100)},
      {"19 pixels from the top", Window(300, 19), kWorkArea, Window(300, 0)},
      {"20 pixels from the top", Window(300, 20), kWorkArea, Window(300, 20)},
      {"19 pixels past the task bar", Window(300, 447), kWorkArea, Window(300, 428)},
      {"19 pixels above the task bar", Window(300, 409), kWorkArea, Window(300, 428)},
      {"20 pixels above the task bar", Window(300, 408), kWorkArea, Window(300, 408)},
      {"into the top-left corner", Window(-5, 7), kWorkArea, Window(0, 0)},
      {"into the bottom-right corner", Window(630, 420), kWorkArea, Window(624, 428)},
      {"in the middle", Window(300, 200), kWorkArea, Window(300, 200)},
      {"near both sides: the left wins", {3, 100, 1020, 400}, kWorkArea, {0, 100, 1017, 400}},
      {"near both ends: the top wins", {300, 10, 700, 730}, kWorkArea, {300, 0, 700, 720}},
      {"on the second monitor's left edge", Window(1030, 100), kSecondWorkArea, Window(1024, 100)},
      {"the primary's right edge is not the second's", Window(640, 100), kSecondWorkArea,
       Window(640, 100)},
  };
  TTeGravitation gravitation;
  for (const Case& c : cases) {
    // The empty list of other forms leaves only the work area's edges in play.
    EXPECT_EQ(Text(ApplyGravitation(c.rect, gravitation, {c.parent, {}})), Text(c.result)) << c.what;
  }
}

TEST(WindowGravitation, SettingsDecideWhetherAndHowFarAWindowSnaps) {
  struct Case {
    std::string what;
    bool enabled;
    bool desktop;
    int size;
    int shadow;
    TRect rect;
    TRect result;
  };
  // A size of 5 gives a reach of 4. The shadow comes off the right and bottom before measuring:
  // {614, ..., 1018, 404} has its own right edge at 1014, 10 short of 1024, so it moves 10 and its
  // shadow ends past the work area.
  const std::vector<Case> cases = {
      {"off", false, true, 20, 0, Window(5, 5), Window(5, 5)},
      {"not to the desktop", true, false, 20, 0, Window(5, 5), Window(5, 5)},
      {"5 pixels: 4 away snaps", true, true, 5, 0, Window(4, 300), Window(0, 300)},
      {"5 pixels: 5 away does not", true, true, 5, 0, Window(5, 300), Window(5, 300)},
      {"a shadow does not count: the window's own edge snaps", true, true, 20, 4,
       {614, 100, 1018, 404}, {624, 100, 1028, 404}},
      {"a shadow does not count at the bottom either", true, true, 20, 4, {300, 418, 704, 722},
       {300, 428, 704, 732}},
  };
  for (const Case& c : cases) {
    TTeGravitation gravitation;
    gravitation.Enabled = c.enabled;
    gravitation.SnapToDesktop = c.desktop;
    gravitation.SetSize(c.size);
    EXPECT_EQ(Text(ApplyGravitation(c.rect, gravitation, {kWorkArea, {}}, c.shadow)), Text(c.result))
        << c.what;
  }
}

TEST(WindowGravitation, AWindowSnapsToTheEdgesOfOtherFormsItComesNear) {
  // A window's facing edge snaps to this form's side, and then a parallel edge within reach aligns
  // too: {810, 110, ...} moves 10 left onto 800 and 10 up onto the top at 100.
  const TRect other{500, 100, 800, 400};
  struct Case {
    std::string what;
    TRect rect;
    TRect result;
  };
  const std::vector<Case> cases = {
      {"right of it, tops aligned", {810, 110, 1010, 310}, {800, 100, 1000, 300}},
      {"right of it, bottoms aligned", {810, 190, 1010, 390}, {800, 200, 1000, 400}},
      {"left of it, nothing to align", {195, 150, 495, 250}, {200, 150, 500, 250}},
      {"below it, lefts aligned", {510, 410, 710, 610}, {500, 400, 700, 600}},
      {"above it, rights aligned", {590, -110, 790, 85}, {600, -95, 800, 100}},
      {"out of reach", {0, 600, 100, 700}, {0, 600, 100, 700}},
      {"over it, no edge near", {550, 150, 650, 250}, {550, 150, 650, 250}},
  };
  TTeGravitation gravitation;
  gravitation.SnapToForms = true;
  gravitation.SnapToDesktop = false;
  for (const Case& c : cases) {
    EXPECT_EQ(Text(ApplyGravitation(c.rect, gravitation, {kWorkArea, {other}})), Text(c.result))
        << c.what;
  }
  TTeGravitation desktopOnly;
  EXPECT_EQ(Text(ApplyGravitation({810, 150, 960, 310}, desktopOnly, {kWorkArea, {other}})),
            Text({810, 150, 960, 310}))
      << "the program's settings leave other forms alone";
}

TEST(WindowGravitation, FormsDockedToAWindowSharePartOfASideWithIt) {
  const TRect bounds{100, 100, 400, 300};
  // A form counts when one of its sides lies on a side of bounds and the two overlap by more than
  // a point along it: form 2 meets bounds only at (400, 300), and form 3 is a pixel off.
  const std::vector<TRect> forms = {
      {400, 150, 600, 250},  // 0: on the right
      {0, 300, 200, 400},    // 1: below, sharing part of the bottom
      {400, 300, 500, 400},  // 2: only a corner
      {401, 100, 500, 300},  // 3: one pixel away
      {100, 0, 400, 100},    // 4: above
      {0, 0, 100, 100},      // 5: only a corner
      {-100, 120, 100, 200},  // 6: on the left
  };
  EXPECT_EQ(DockedForms(bounds, forms), (std::vector<std::size_t>{0, 1, 4, 6}));
  EXPECT_TRUE(DockedForms(bounds, {}).empty());
}

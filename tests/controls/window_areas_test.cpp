/*
 * Checks the pure window-geometry functions against a fixed two-monitor desktop: which monitor
 * owns a window, the maximized, parent, minimized and rolled-up rectangles, the track sizes, and
 * how a proposed size is clamped. Variants of Desktop() change one setting each, so every expected
 * rectangle can be traced from the two monitor areas, the 28-pixel frame height and the 4-pixel
 * inset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/window_areas.h"
#include "tests/controls/rect_text.h"

namespace {

// A 1024 x 768 primary monitor with a 40-pixel task bar at the bottom, and
// a 1280 x 1024 monitor to its right without one.
const TMonitorArea kPrimary{{0, 0, 1024, 768}, {0, 0, 1024, 728}};
const TMonitorArea kSecond{{1024, 0, 2304, 1024}, {1024, 0, 2304, 1024}};

// The program's window: a 24-pixel caption and 4-pixel borders.
TWindowSurroundings Desktop() {
  TWindowSurroundings around;
  around.Monitors = {kPrimary, kSecond};
  // 28 is the caption plus one border; it returns as the height of the minimized and rolled-up
  // rectangles and of the least track size.
  around.FrameHeight = 28;
  around.ClientLeftInset = 4;
  return around;
}

}  // namespace

TEST(WindowAreas, TheWindowBelongsToTheMonitorShowingMostOfItElseTheNearest) {
  struct Case {
    std::string what;
    TRect bounds;
    TMonitorArea monitor;
  };
  // Overlap decides: 700..1100 covers 324 pixels of the primary and 76 of the second, while
  // 900..1300 covers 124 and 276. Windows off every screen, and empty ones that overlap nothing,
  // go to the nearest monitor.
  const std::vector<Case> cases = {
      {"inside the primary", {100, 100, 500, 400}, kPrimary},
      {"inside the second", {1200, 100, 1600, 400}, kSecond},
      {"more on the primary", {700, 100, 1100, 400}, kPrimary},
      {"more on the second", {900, 100, 1300, 400}, kSecond},
      {"below the primary, off every screen", {100, 900, 500, 1200}, kPrimary},
      {"beyond the right of the second", {2400, 100, 2800, 400}, kSecond},
      {"left of the primary", {-600, 100, -200, 400}, kPrimary},
      {"an empty window counts by distance", {1500, 100, 1500, 100}, kSecond},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonitorOf(c.bounds, {kPrimary, kSecond}), c.monitor) << c.what;
  }
  // An empty monitor list yields a default TMonitorArea.
  EXPECT_EQ(MonitorOf({0, 0, 10, 10}, {}), TMonitorArea{}) << "no monitor known";
}

TEST(WindowAreas, TargetRectanglesComeFromMonitorWorkAreaParentAndFrame) {
  TWindowSurroundings topmost = Desktop();
  topmost.StayOnTop = true;
  TWindowSurroundings fallback = Desktop();
  fallback.ThemedFrame = false;
  TWindowSurroundings child = Desktop();
  child.HasParent = true;
  child.ParentClient = {0, 0, 600, 400};
  struct Case {
    std::string what;
    TWindowSurroundings around;
    TRect bounds;
    TRect maximized, parent, minimized, rollup;
  };
  // The minimized rectangle is 160 wide and 28 tall at the bottom-left of the parent rectangle,
  // e.g. 700..728 on the primary; the rolled-up one keeps top and width at height 28. A parent
  // window replaces only the parent rectangle, and without the themed frame the maximized
  // rectangle grows by the 4-pixel inset on each side.
  const std::vector<Case> cases = {
      {"on the primary: its work area", Desktop(), {100, 50, 500, 350},
       {0, 0, 1024, 728}, {0, 0, 1024, 728}, {0, 700, 160, 728}, {100, 50, 500, 78}},
      {"on the second", Desktop(), {1100, 60, 1500, 360},
       {1024, 0, 2304, 1024}, {1024, 0, 2304, 1024}, {1024, 996, 1184, 1024}, {1100, 60, 1500, 88}},
      {"topmost: the whole monitor", topmost, {100, 50, 500, 350},
       {0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 740, 160, 768}, {100, 50, 500, 78}},
      {"the fallback frame lies outside the screen", fallback, {100, 50, 500, 350},
       {-4, -4, 1028, 732}, {0, 0, 1024, 728}, {0, 700, 160, 728}, {100, 50, 500, 78}},
      {"inside a parent window", child, {10, 10, 300, 200},
       {0, 0, 1024, 728}, {0, 0, 600, 400}, {0, 372, 160, 400}, {10, 10, 300, 38}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(GetMaximizedRect(c.bounds, c.around)), Text(c.maximized)) << c.what;
    EXPECT_EQ(Text(ParentRect(c.bounds, c.around)), Text(c.parent)) << c.what;
    EXPECT_EQ(Text(GetMinimizedRect(c.bounds, c.around)), Text(c.minimized)) << c.what;
    EXPECT_EQ(Text(GetRollupRect(c.bounds, c.around)), Text(c.rollup)) << c.what;
  }
}

TEST(WindowAreas, TrackSizesComeFromFrameAndMonitorUnlessConstraintsSetThem) {
  struct Case {
    std::string what;
    TWindowConstraints constraints;
    TWindowSize least, most;
  };
  // Defaults are 140 wide by FrameHeight at least and the primary's work area at most, as the
  // sample bounds lie on the primary; a constraint replaces only the value it sets.
  const std::vector<Case> cases = {
      {"no constraints", {}, {140, 28}, {1024, 728}},
      {"minimum width", {.MinWidth = 300}, {300, 28}, {1024, 728}},
      {"minimum height", {.MinHeight = 200}, {140, 200}, {1024, 728}},
      {"maximum size", {.MaxWidth = 800, .MaxHeight = 600}, {140, 28}, {800, 600}},
  };
  for (const Case& c : cases) {
    TWindowSurroundings around = Desktop();
    around.Constraints = c.constraints;
    EXPECT_EQ(GetMinTrackSize(around), c.least) << c.what;
    EXPECT_EQ(GetMaxTrackSize({100, 50, 500, 350}, around), c.most) << c.what;
  }
}

TEST(WindowAreas, SizeIsLimitedToTrackSizesExceptTheMinimumWhenRolledUpOrMinimized) {
  struct Case {
    std::string what;
    TRect proposed;
    TTeWindowState state;
    TRect result;
  };
  // Clamping keeps Left and Top: 50 x 10 grows to 140 x 28, ending at 240, 78, and 1510 x 1010
  // shrinks to 1024 x 728, ending at 1014, 718. Rolled-up and minimized windows skip only the
  // minimum.
  const std::vector<Case> cases = {
      {"within the limits", {100, 50, 500, 350}, kwsNormal, {100, 50, 500, 350}},
      {"too narrow and too low", {100, 50, 150, 60}, kwsNormal, {100, 50, 240, 78}},
      {"larger than the work area", {-10, -10, 1500, 1000}, kwsNormal, {-10, -10, 1014, 718}},
      {"rolled up to the frame", {100, 50, 500, 78}, kwsRollup, {100, 50, 500, 78}},
      {"rolled up narrower than the minimum", {100, 50, 120, 78}, kwsRollup, {100, 50, 120, 78}},
      {"minimized", {0, 700, 100, 710}, kwsMinimized, {0, 700, 100, 710}},
      {"minimized, still no larger than the maximum", {0, 0, 1500, 1000}, kwsMinimized,
       {0, 0, 1024, 728}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(LimitSize(c.proposed, c.state, Desktop())), Text(c.result)) << c.what;
  }
}

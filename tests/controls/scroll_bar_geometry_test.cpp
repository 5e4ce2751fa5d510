/*
 * Checks the pixel layout and the coordinate-to-position mapping that TScrollBarGeometry computes
 * from a TScrollBarShape and a TScrollBarRange (Min, Max, PageSize, Position). Each table case
 * builds a geometry and compares its button size, its six part rectangles, its slider-coordinate
 * conversions or its hit test against worked values. Rectangles are compared as text so that a
 * failure prints both sides. Most cases use a 134-pixel vertical bar. Its two 17-pixel arrows
 * leave a 100-pixel track, and a 17-pixel fixed slider has 83 pixels of travel on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/scroll_bar_geometry.h"

namespace {

// A vertical bar whose track is 100 pixels between two 17-pixel arrows.
TScrollBarShape Vertical134() {
  TScrollBarShape shape;
  shape.Width = 17;
  shape.Height = 134;
  shape.Orientation = ksoVertical;
  shape.ThumbSize = 17;
  return shape;
}

// The horizontal twin: 121 pixels wide less two 17-pixel arrows leaves an 87-pixel track, which
// gives a 17-pixel slider 70 pixels of travel.
TScrollBarShape Horizontal121() {
  TScrollBarShape shape;
  shape.Width = 121;
  shape.Height = 17;
  shape.Orientation = ksoHorizontal;
  shape.ThumbSize = 17;
  return shape;
}

// Takes the shape by value, so the shape passed in is left as it was and one base shape can feed
// several cases.
TScrollBarShape WithHeight(TScrollBarShape shape, int height) {
  shape.Height = height;
  return shape;
}

// Without arrows the whole height is track, so NoButtons(37) gives a 17-pixel slider 37 - 17 = 20
// pixels of travel.
TScrollBarShape NoButtons(int height) {
  TScrollBarShape shape = WithHeight(Vertical134(), height);
  shape.ShowButtons = false;
  return shape;
}

std::string Text(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom) + ")";
}

}  // namespace

// Rectangles are expected left-top inclusive and right-bottom exclusive, so the up arrow
// {0,0,17,17} and the track that starts at 17 meet without a gap or an overlap.
TEST(ScrollBarGeometry, PartsLieWhereSizeRangePageAndPositionPutThem) {
  struct Case {
    std::string what;
    TScrollBarShape shape;
    TScrollBarRange range;  // Min, Max, PageSize, Position
    int button;
    TRect leftTopBtn, rightBottomBtn, background, slider, leftTopTrack, rightBottomTrack;
  };
  TScrollBarShape bordered = Vertical134();
  bordered.Width = 21;
  bordered.Height = 138;
  bordered.BorderWidth = 2;
  // Height 100 without arrows: the track spans 0..100, yet the expected arrow rectangles are still
  // the 17-pixel ends of the bar.
  TScrollBarShape noButtons = WithHeight(Vertical134(), 100);
  noButtons.ShowButtons = false;
  // A page slider is expected to be Track * PageSize / (Max - Min + 1) pixels. For {0,99,10,45}
  // that is 100 * 10 / 100 = 10 pixels, with 90 pixels of travel and a last position of 90, so 45
  // lands at 17 + 45 = 62. A page at least as large as the range expects an empty slider at the
  // track's start. A 1-in-1000 page still expects a 10-pixel slider.
  const std::vector<Case> cases = {
      // 50 of 100 over 83 pixels of travel is 41.5, which rounds to even.
      {"fixed slider in the middle", Vertical134(), {0, 100, 0, 50}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 59, 17, 76}, {0, 17, 17, 59},
       {0, 76, 17, 117}},
      {"page sized slider", Vertical134(), {0, 99, 10, 45}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 62, 17, 72}, {0, 17, 17, 62},
       {0, 72, 17, 117}},
      {"a position beyond the last page puts the slider at the end", Vertical134(), {0, 99, 10, 91},
       17, {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 107, 17, 117},
       {0, 17, 17, 107}, {0, 117, 17, 117}},
      {"a page as large as the range leaves no slider", Vertical134(), {0, 9, 10, 0}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 17, 17, 17}, {0, 17, 17, 17},
       {0, 17, 17, 117}},
      {"a page larger than the range leaves no slider", Vertical134(), {0, 9, 50, 5}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 17, 17, 17}, {0, 17, 17, 17},
       {0, 17, 17, 117}},
      {"a zero range keeps the slider at the start", Vertical134(), {0, 0, 0, 0}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 17, 17, 34}, {0, 17, 17, 17},
       {0, 34, 17, 117}},
      {"a tiny page gets the least slider", Vertical134(), {0, 999, 1, 0}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 17, 17, 27}, {0, 17, 17, 17},
       {0, 27, 17, 117}},
      {"a range not starting at 0", Vertical134(), {50, 150, 0, 100}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 59, 17, 76}, {0, 17, 17, 59},
       {0, 76, 17, 117}},
      {"horizontal at the start", Horizontal121(), {0, 100, 0, 0}, 17,
       {0, 0, 17, 17}, {104, 0, 121, 17}, {17, 0, 104, 17}, {17, 0, 34, 17}, {17, 0, 17, 17},
       {34, 0, 104, 17}},
      // 15 of 100 over 70 pixels is 10.5: halves round to even, here down.
      {"horizontal, a half rounded down to even", Horizontal121(), {0, 100, 0, 15}, 17,
       {0, 0, 17, 17}, {104, 0, 121, 17}, {17, 0, 104, 17}, {27, 0, 44, 17}, {17, 0, 27, 17},
       {44, 0, 104, 17}},
      // 100 pixels for 5 of 40 is 12.5: the slider is 12.
      {"a page slider of a half pixel more", Vertical134(), {0, 39, 5, 0}, 17,
       {0, 0, 17, 17}, {0, 117, 17, 134}, {0, 17, 17, 117}, {0, 17, 17, 29}, {0, 17, 17, 17},
       {0, 29, 17, 117}},
      {"horizontal at the end", Horizontal121(), {0, 100, 0, 100}, 17,
       {0, 0, 17, 17}, {104, 0, 121, 17}, {17, 0, 104, 17}, {87, 0, 104, 17}, {17, 0, 87, 17},
       {104, 0, 104, 17}},
      {"a border insets every part", bordered, {0, 100, 0, 0}, 17,
       {2, 2, 19, 19}, {2, 119, 19, 136}, {2, 19, 19, 119}, {2, 19, 19, 36}, {2, 19, 19, 19},
       {2, 36, 19, 119}},
      {"without buttons the track is the whole bar", noButtons, {0, 100, 0, 0}, 17,
       {0, 0, 17, 17}, {0, 83, 17, 100}, {0, 0, 17, 100}, {0, 0, 17, 17}, {0, 0, 17, 0},
       {0, 17, 17, 100}},
      {"a bar too short for two arrows halves it", WithHeight(Vertical134(), 30), {0, 100, 0, 0}, 15,
       {0, 0, 17, 15}, {0, 15, 17, 30}, {0, 15, 17, 15}, {0, 15, 17, 15}, {0, 15, 17, 15},
       {0, 15, 17, 15}},
      {"an odd short bar leaves one pixel of track", WithHeight(Vertical134(), 31), {0, 100, 0, 0},
       15, {0, 0, 17, 15}, {0, 16, 17, 31}, {0, 15, 17, 16}, {0, 15, 17, 15}, {0, 15, 17, 15},
       {0, 15, 17, 16}},
      {"a bar of no length", WithHeight(Vertical134(), 0), {0, 100, 0, 0}, 0,
       {0, 0, 17, 0}, {0, 0, 17, 0}, {0, 0, 17, 0}, {0, 0, 17, 0}, {0, 0, 17, 0}, {0, 0, 17, 0}},
  };
  // Every case checks all seven outputs, so a change that moves one part is caught in the others
  // too.
  for (const Case& c : cases) {
    const TScrollBarGeometry g(c.shape, c.range);
    EXPECT_EQ(g.GetBtnSize(), c.button) << c.what;
    EXPECT_EQ(Text(g.GetLeftTopBtnRect()), Text(c.leftTopBtn)) << c.what;
    EXPECT_EQ(Text(g.GetRightBottomBtnRect()), Text(c.rightBottomBtn)) << c.what;
    EXPECT_EQ(Text(g.GetBackgroundRect()), Text(c.background)) << c.what;
    EXPECT_EQ(Text(g.GetSliderRect()), Text(c.slider)) << c.what;
    EXPECT_EQ(Text(g.GetLeftTopTrackRect()), Text(c.leftTopTrack)) << c.what;
    EXPECT_EQ(Text(g.GetRightBottomTrackRect()), Text(c.rightBottomTrack)) << c.what;
  }
}

// A border of 8 at each end is more than the 10-pixel length can hold, so the expected arrow size
// is 0 rather than a negative length.
TEST(ScrollBarGeometry, ABorderWiderThanHalfTheBarLeavesNoButtons) {
  TScrollBarShape shape = WithHeight(Vertical134(), 10);
  shape.BorderWidth = 8;
  EXPECT_EQ(TScrollBarGeometry(shape, {}).GetBtnSize(), 0);
}

// CoordinatePosition takes the slider's leading edge, not the pointer. On Vertical134 that edge
// runs from 17 to 100, and it is scaled to the positions left for travel, rounded and clamped.
// With a page of 10 there are 90 pixels for 90 positions, so 62 answers 45.
TEST(ScrollBarGeometry, ASliderDraggedToACoordinateGivesAPositionInTheRange) {
  struct Case {
    std::string what;
    TScrollBarRange range;
    int coordinate;
    int position;
    // The shape comes last with a default so that most cases can leave it out.
    TScrollBarShape shape = Vertical134();
  };
  const std::vector<Case> cases = {
      {"at the start", {0, 100, 0, 0}, 17, 0},
      {"at the end of travel", {0, 100, 0, 0}, 100, 100},
      {"in between, rounded", {0, 100, 0, 0}, 59, 51},  // 42 * 100 / 83 = 50.6
      {"before the start", {0, 100, 0, 0}, 0, 0},
      {"past the end of travel stays at Max", {0, 100, 0, 0}, 117, 100},
      {"with a page, the end is the last page", {0, 99, 10, 0}, 107, 90},
      {"with a page, past the end", {0, 99, 10, 0}, 117, 90},
      {"with a page, in between", {0, 99, 10, 0}, 62, 45},
      {"an offset range", {50, 150, 0, 50}, 17, 50},
      {"an offset range at the end", {50, 150, 0, 50}, 100, 150},
      {"a zero range answers Min", {5, 5, 0, 5}, 60, 5},
      {"a page covering the range answers Min", {7, 16, 10, 7}, 60, 7},
      {"no track to travel answers Min", {3, 100, 0, 3}, 15, 3, WithHeight(Vertical134(), 30)},
      // 5 pixels of 20 for 10 positions is 2.5, which rounds to even.
      {"a half position rounds to even", {0, 10, 0, 0}, 5, 2, NoButtons(37)},
      {"a half position rounds to even, up", {0, 10, 0, 0}, 7, 4, NoButtons(37)},
  };
  for (const Case& c : cases) {
    const TScrollBarGeometry g(c.shape, c.range);
    EXPECT_EQ(g.CoordinatePosition(c.coordinate), c.position) << c.what;
  }
}

TEST(ScrollBarGeometry, EveryPositionMapsBackToItself) {
  // On a track with at least a pixel a position, the slider placed for a
  // position and dragged nowhere keeps the position.
  for (int page : {0, 1, 10, 33}) {
    // last is the final position that can be reached: 99 with no page, else 100 - page, the first
    // position of the last page, so page 33 gives 67.
    const int last = 99 - page + (page != 0 ? 1 : 0);
    for (int position = 0; position <= last; ++position) {
      // Height 434 leaves a 400-pixel track, so there are more pixels of travel than positions.
      // The ASSERT guards this before the round trip is checked, because with fewer pixels two
      // positions could share a coordinate.
      const TScrollBarGeometry g(WithHeight(Vertical134(), 434), {0, 99, page, position});
      ASSERT_GE(g.Travel(), g.Range());
      EXPECT_EQ(g.CoordinatePosition(g.PositionCoordinate(position)), position)
          << "page " << page << " position " << position;
    }
  }
}

// Position 50 puts the slider at 59..76. The cases probe the edges of each part, showing that a
// rectangle's right and bottom edges lie outside it.
TEST(ScrollBarGeometry, APointHitsOnePart) {
  struct Case {
    std::string what;
    TScrollBarShape shape;
    TPoint p;
    TScrollBarPart part;
  };
  // With the arrows hidden, the point in the top 17 pixels is expected to hit the track instead.
  TScrollBarShape noButtons = Vertical134();
  noButtons.ShowButtons = false;
  const std::vector<Case> cases = {
      {"up arrow", Vertical134(), {8, 5}, TScrollBarPart::LeftTopBtn},
      {"up arrow's last row", Vertical134(), {8, 16}, TScrollBarPart::LeftTopBtn},
      {"down arrow", Vertical134(), {8, 120}, TScrollBarPart::RightBottomBtn},
      {"track above the slider", Vertical134(), {8, 17}, TScrollBarPart::LeftTopTrack},
      {"slider's first row", Vertical134(), {8, 59}, TScrollBarPart::Slider},
      {"slider's last row", Vertical134(), {0, 75}, TScrollBarPart::Slider},
      {"track below the slider", Vertical134(), {16, 76}, TScrollBarPart::RightBottomTrack},
      {"right of the bar", Vertical134(), {17, 60}, TScrollBarPart::None},
      {"below the bar", Vertical134(), {8, 134}, TScrollBarPart::None},
      {"left of the bar", Vertical134(), {-1, 60}, TScrollBarPart::None},
      {"hidden arrows are track", noButtons, {8, 5}, TScrollBarPart::LeftTopTrack},
  };
  for (const Case& c : cases) {
    const TScrollBarGeometry g(c.shape, {0, 100, 0, 50});
    EXPECT_EQ(g.PartAt(c.p), c.part) << c.what;
  }
}

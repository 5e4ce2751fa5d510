// The skinned form's kept pictures: drawn again only when what they show
// changed or the theme's drawing did, and the client bounds measured again
// only for a new size or after such a change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/frame_picture.h"

namespace {

// Counts how often the measuring and painting callbacks run, and holds the rectangle the measuring
// callback returns, so a step can change what a fresh measurement would report.
struct Counted {
  int measured = 0;
  int framePainted = 0;
  RECT bounds{4, 24, 396, 296};
};

TEST(FramePicture, KeepsWhatItDrewUntilItsLookOrTheThemeChanges) {
  Counted counted;
  TFramePicture picture([&counted] {
    ++counted.measured;
    return counted.bounds;
  });
  const auto paint = [&counted](TCanvas&) { ++counted.framePainted; };
  TFrameLook look;
  look.Width = 40;
  look.Height = 30;
  look.Active = true;
  struct Step {
    std::string what;
    std::function<void()> act;
    int measured;
    int framePainted;
  };
  // The counts are running totals, so a step that expects the same two numbers as the step before
  // proves nothing was measured or painted again.
  const std::vector<Step> steps = {
      {"first bounds are measured", [&] { picture.ClientBounds(400, 300); }, 1, 0},
      {"the same size: kept", [&] { picture.ClientBounds(400, 300); }, 1, 0},
      {"a new size: measured", [&] { picture.ClientBounds(401, 300); }, 2, 0},
      {"first frame is drawn", [&] { picture.Frame(look, paint); }, 2, 1},
      {"the same look: a copy", [&] { picture.Frame(look, paint); }, 2, 1},
      {"another look: drawn",
       [&] {
         // Only the Active flag changes, and that alone makes the kept frame stale, so it is
         // painted a second time.
         look.Active = false;
         picture.Frame(look, paint);
       },
       2, 2},
      {"the theme changed",
       [&] {
         // Forget neither measures nor paints, as the unchanged totals of 2 and 2 show; it only
         // drops what was kept, so the next calls rebuild it.
         picture.Forget();
         // New bounds make a second measurement visible in what ClientBounds returns, not only in
         // the count.
         counted.bounds = {8, 30, 392, 292};
       },
       2, 2},
      {"bounds measured again", [&] { picture.ClientBounds(401, 300); }, 3, 2},
      {"frame drawn again", [&] { picture.Frame(look, paint); }, 3, 3},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(counted.measured, step.measured) << step.what;
    EXPECT_EQ(counted.framePainted, step.framePainted) << step.what;
  }
  // The 401 by 300 size was last measured after Forget, so the kept rectangle is the changed one,
  // left 8 and top 30.
  const RECT after = picture.ClientBounds(401, 300);
  EXPECT_EQ(after.left, 8);
  EXPECT_EQ(after.top, 30);
}

}  // namespace

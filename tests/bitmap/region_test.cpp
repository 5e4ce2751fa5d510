// Runs of non-key pixels that make a window region.
#include <gtest/gtest.h>

#include "bitmap/te_region.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Pixels whose colour bits equal this key are left out of the runs; alpha is not compared, so
// 0xFF7F007F and 0x337F007F count as the key too.
constexpr TteColor kKey = 0x007F007F;

TEST(RegionRuns, OneRectanglePerRunKeyTestIgnoresAlpha) {
  const auto b = MakeSurface(5, 2, {kKey, 1, 2, 0xFF7F007F, 3,  //
                                    4, 5, 6, 7, 8});
  // The surface is placed at (10, 20). Row 0 breaks at x 0 and 3, so x 1..2 gives {11, 20, 13,
  // 21}. Row 1 has no key, so it gives one full-width run. Right and bottom are one past the run.
  EXPECT_EQ(OpaqueRuns(*b, 10, 20),
            (std::vector<TRect>{{11, 20, 13, 21}, {14, 20, 15, 21}, {10, 21, 15, 22}}));
}

TEST(RegionRuns, AllKeyOrEmptyGivesNothing) {
  const auto keyOnly = MakeSurface(3, 1, {kKey, 0x337F007F, kKey});
  EXPECT_TRUE(OpaqueRuns(*keyOnly, 0, 0).empty());
  // A default-constructed bitmap has no pixels, so it has no runs.
  EXPECT_TRUE(OpaqueRuns(TteBitmap{}, 0, 0).empty());
}

}  // namespace

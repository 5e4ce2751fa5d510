// Regions handed to a window and read back from it.
#include <gtest/gtest.h>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/window_region.h"

namespace {

// The window starts with no region; once a rounded rectangle is set, the region read back excludes
// the corner at (0,0) but holds the centre. Setting an empty Region then leaves the window with no
// region again.
TEST(WindowRegion, WindowTakesTheRegionAndGivesBackCopies) {
  tk_test::ForeignWindow window;
  EXPECT_FALSE(tk::WindowRegion(window.get()).valid());
  ASSERT_TRUE(tk::SetWindowRegion(window.get(), tk::Region(CreateRoundRectRgn(0, 0, 50, 40, 12, 12)), false));
  const tk::Region copy = tk::WindowRegion(window.get());
  ASSERT_TRUE(copy.valid());
  EXPECT_FALSE(PtInRegion(copy.get(), 0, 0));  // cut off by the rounded corner
  EXPECT_TRUE(PtInRegion(copy.get(), 25, 20));
  EXPECT_TRUE(tk::SetWindowRegion(window.get(), tk::Region(), false));
  EXPECT_FALSE(tk::WindowRegion(window.get()).valid());
}

TEST(WindowRegion, RegionRefusedByAWindowIsFreed) {
  HWND gone = nullptr;
  {
    tk_test::ForeignWindow window;
    // The handle outlives the scope, so below it names a window that has already been destroyed.
    gone = window.get();
  }
  // The raw handle is kept so the region can be looked up after the Region wrapper has handed it
  // over.
  const HRGN region = CreateRectRgn(0, 0, 5, 5);
  EXPECT_FALSE(tk::SetWindowRegion(gone, tk::Region(region), false));
  // GetObjectType returns 0 for a handle that no longer names a GDI object, so this checks that
  // the refused region was deleted.
  EXPECT_EQ(GetObjectType(region), 0u);
}

}  // namespace

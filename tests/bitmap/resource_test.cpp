// Bitmap resources from a module file: the test program's own resources.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/bitmap/surface_fixture.h"

namespace {

// With a null module handle GetModuleFileNameA returns the path of the running test program, whose
// own resources these tests load.
std::string ThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST(ResourceImport, TwentyFourBitBecomesOpaque) {
  TteBitmap b;
  b.LoadFromResource(ThisProgram(), "TE_TEST_RGB24");
  // 24-bit pixels carry no alpha, so each one comes back with alpha 0xFF and the blend flag stays
  // off.
  ASSERT_EQ(b.Width(), 3);
  ASSERT_EQ(b.Height(), 2);
  EXPECT_EQ(Row(b, 0), (std::vector<TteColor>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
  EXPECT_EQ(Row(b, 1), (std::vector<TteColor>{0xFFFFFFFF, 0xFF000000, 0xFF123456}));
  EXPECT_FALSE(b.AlphaBlend);
}

TEST(ResourceImport, ThirtyTwoBitKeepsAlphaAndSetsTheFlagByIt) {
  TteBitmap b;
  b.LoadFromResource(ThisProgram(), "te_test_argb32");  // resource names ignore case
  ASSERT_EQ(b.Width(), 2);
  EXPECT_EQ(AllPixels(b), (std::vector<TteColor>{0x80FF0000, 0xFF00FF00, 0x00000000, 0xFF123456}));
  // The flag follows the loaded alpha: 0x80 is partial, so it is set.
  EXPECT_TRUE(b.AlphaBlend);

  TteBitmap opaque;
  // The flag starts on, but this resource's alpha values are only 0xFF and 0x00, so loading clears
  // it. The alpha-0 pixel keeps alpha 0.
  opaque.AlphaBlend = true;
  opaque.LoadFromResource(ThisProgram(), "TE_TEST_OPAQUE32");
  EXPECT_EQ(AllPixels(opaque), (std::vector<TteColor>{0xFF010203, 0x00040506}));
  EXPECT_FALSE(opaque.AlphaBlend);

  TteBitmap topDown;
  topDown.LoadFromResource(ThisProgram(), "TE_TEST_TOPDOWN32");
  EXPECT_EQ(AllPixels(topDown), (std::vector<TteColor>{0xFF0000AA, 0x400000BB}));
}

TEST(ResourceImport, MissingModuleOrResourceChangesNothing) {
  auto b = MakeSurface(1, 1, {42});
  // Neither failed lookup throws. The surface keeps its 1 x 1 size and its pixel.
  b->LoadFromResource(ThisProgram(), "TE_TEST_NOTHERE");
  b->LoadFromResource("no-such-module-here.dll", "TE_TEST_RGB24");
  EXPECT_EQ(b->Width(), 1);
  EXPECT_EQ(b->GetPixel(0, 0), 42u);
}

}  // namespace

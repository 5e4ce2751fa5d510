// A blend from another file's static constructor, before main: the blend
// entries must already point somewhere. Objects of this program are
// constructed before those of the bitmap library it links, so with entries
// filled by the library's own static constructor this blend would find null.
#include <gtest/gtest.h>

#include "bitmap/pixel_loops.h"
#include "bitmap/te_utils.h"

namespace {

struct BlendAtStartUp {
  TteColor pixel = 0;
  TteColor row = 0xFF0000FF;
  BlendAtStartUp() {
    pixel = PixelAlphaBlendFunc(0xFFFF0000, 0xFF0000FF);
    const TteColor source = 0xFFFF0000;
    LineAlphaBlendFunc(&source, &row, 1);
  }
};

const BlendAtStartUp blendAtStartUp;

TEST(PixelBlend, BlendsWorkFromStaticConstructors) {
  const TteColor variant = HasMMX() ? PixelAlphaBlendMmx(0xFFFF0000, 0xFF0000FF)
                                    : PixelAlphaBlendInteger(0xFFFF0000, 0xFF0000FF);
  EXPECT_EQ(blendAtStartUp.pixel, variant);
  EXPECT_EQ(blendAtStartUp.row, 0xFFFF0000u);  // a row blend's opaque pixel replaces
}

}  // namespace

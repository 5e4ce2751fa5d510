// Row primitives and the two blend variants.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/pixel_rows.h"
#include "bitmap/te_utils.h"

namespace {

TEST(PixelBlend, IntegerVariantFormula) {
  // Half-transparent red over opaque blue.
  EXPECT_EQ(PixelAlphaBlendInteger(0x80FF0000, 0xFF0000FF), 0xFF7F007Eu);
  EXPECT_EQ(PixelAlphaBlendInteger(0xFF123456, 0x00ABCDEF), 0xFF123456u);  // alpha 255: f
  EXPECT_EQ(PixelAlphaBlendInteger(0x00123456, 0x40ABCDEF), 0x40ABCDEFu);  // alpha 0: b
  EXPECT_EQ(PixelAlphaBlendInteger(0x01FFFFFF, 0x00000000), 0xFF000000u);  // 255 >> 8
  EXPECT_EQ(PixelAlphaBlendInteger(0xFE00FF00, 0x00FFFFFF), 0xFF00FE00u);
}

TEST(PixelBlend, MmxVariantFormulaBlendsAlphaToo) {
  EXPECT_EQ(PixelAlphaBlendMmx(0x80FF0000, 0xFF0000FF), 0xBF7F007Fu);
  // No special cases: alpha 255 gives (255 * f + b) >> 8, alpha 0 gives b.
  EXPECT_EQ(PixelAlphaBlendMmx(0xFFFF0000, 0xFF0000FF), 0xFFFE0000u);
  EXPECT_EQ(PixelAlphaBlendMmx(0x00123456, 0x40ABCDEF), 0x40ABCDEFu);
}

// Row blends must give, pixel for pixel, what the pixel formula gives, with
// the variant's special cases at alpha 0 and 255 -- on every path this
// processor runs, and whichever part of a path (vector body or tail) a
// pixel takes.
TEST(PixelBlend, RowsMatchThePixelFormulaOnEveryPath) {
  std::mt19937 random(7);
  const int count = 4099;  // not a multiple of the vector width
  std::vector<TteColor> source(count), background(count);
  for (int i = 0; i < count; ++i) {
    source[static_cast<std::size_t>(i)] = static_cast<TteColor>(random());
    background[static_cast<std::size_t>(i)] = static_cast<TteColor>(random());
  }
  // Every alpha value on the same colours, and runs of 0 and 255 so the
  // all-clear and all-opaque cases fill whole vectors too.
  for (int i = 0; i < 256; ++i) source[static_cast<std::size_t>(i)] = (TteColor(i) << 24) | 0xFF8001;
  for (int i = 256; i < 264; ++i) source[static_cast<std::size_t>(i)] |= 0xFF000000u;
  for (int i = 264; i < 272; ++i) source[static_cast<std::size_t>(i)] &= 0x00FFFFFFu;
  for (int i = 272; i < 276; ++i) source[static_cast<std::size_t>(i)] = i % 2 ? 0x00FFFFFFu : 0xFF000000u;

  for (const TteBlendPath path : teBlendPaths) {
    if (!BlendPathAvailable(path)) continue;
    for (const bool mmx : {false, true}) {
      SCOPED_TRACE(std::string(BlendPathName(path)) + (mmx ? ", MMX formula" : ", integer formula"));
      const auto pixel = mmx ? PixelAlphaBlendMmx : PixelAlphaBlendInteger;
      std::vector<TteColor> out = background;
      LineAlphaBlendOnPath(path, mmx)(source.data(), out.data(), count);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const TteColor f = source[i], b = background[i];
        const TteColor a = f >> 24;
        const TteColor expected = a == 0 ? b : a == 255 ? f : pixel(f, b);
        ASSERT_EQ(out[i], expected) << "pixel " << i;
      }
    }
  }
}

TEST(PixelBlend, FirstBlendPicksTheMmxVariantOnX86) {
  PixelAlphaBlendFunc(0x80FF0000, 0xFF0000FF);
#if defined(__x86_64__)
  EXPECT_EQ(PixelAlphaBlendFunc, PixelAlphaBlendMmx);
  EXPECT_EQ(LineAlphaBlendFunc, LineAlphaBlendOnPath(FastestBlendPath(), true));
#endif
  SelectBlendVariant(false);
  EXPECT_EQ(PixelAlphaBlendFunc, PixelAlphaBlendInteger);
  EXPECT_EQ(LineAlphaBlendFunc, LineAlphaBlendOnPath(FastestBlendPath(), false));
  SelectBlendVariant(HasMMX());
}

TEST(PixelRows, TransparentCopySkipsTheKeyWhateverItsAlpha) {
  std::vector<TteColor> source{0xFF7F007F, 0x007F007F, 0x12345678, 0x007F007E, 0x807F007F,
                               0x00000000, 0x40FFFFFF};
  std::vector<TteColor> out(source.size(), 0xAAAAAAAA);
  LineTransparentFunc(source.data(), out.data(), static_cast<int>(source.size()));
  EXPECT_EQ(out, (std::vector<TteColor>{0xAAAAAAAA, 0xAAAAAAAA, 0xFF345678, 0xFF7F007E, 0xAAAAAAAA,
                                        0xFF000000, 0xFFFFFFFF}));
}

TEST(PixelRows, TransparentCopyLongRowMatchesScalarRule) {
  std::mt19937 random(11);
  std::vector<TteColor> source(1027), out(1027), expected;
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = random() % 3 == 0 ? (static_cast<TteColor>(random()) & 0xFF000000u) | 0x7F007F
                                  : static_cast<TteColor>(random());
    out[i] = static_cast<TteColor>(random());
  }
  expected = out;
  for (std::size_t i = 0; i < source.size(); ++i)
    if ((source[i] & 0xFFFFFF) != 0x7F007F) expected[i] = source[i] | 0xFF000000u;
  LineTransparentFunc(source.data(), out.data(), static_cast<int>(source.size()));
  EXPECT_EQ(out, expected);
}

TEST(PixelRows, FillsAndAlpha) {
  std::vector<TteColor> row(6, 0x11223344);
  FillLongwordFunc(row.data(), 0, 0);
  FillLongwordFunc(row.data(), -3, 0);
  EXPECT_EQ(row[0], 0x11223344u);
  FillLongwordFunc(row.data(), 2, 0xDEADBEEF);
  FillAlphaFunc(row.data() + 1, 2, 0x80);
  EXPECT_EQ(row, (std::vector<TteColor>{0xDEADBEEF, 0x80ADBEEF, 0x80223344, 0x11223344, 0x11223344,
                                        0x11223344}));
  row.assign({0xFF010203, 0x40010203, 0xFF010204});
  ClearAlphaFunc(row.data(), 3, 0x99010203);
  EXPECT_EQ(row, (std::vector<TteColor>{0x00010203, 0x00010203, 0xFF010204}));
  MoveLongwordFunc(row.data(), row.data(), 3);  // same pointer: nothing to do
  MoveLongwordFunc(row.data() + 2, row.data(), 1);
  EXPECT_EQ(row[0], 0xFF010204u);
}

TEST(PixelRows, RectangleFillsAreInclusive) {
  // A 4 x 3 surface; fill columns 1..2 of rows 0..1.
  std::vector<TteColor> bits(12, 0);
  FillLongwordRectFunc(bits.data(), 4, 3, 0xFFFFFFFF, 1, 2, 0, 1);
  EXPECT_EQ(bits, (std::vector<TteColor>{0, ~0u, ~0u, 0, 0, ~0u, ~0u, 0, 0, 0, 0, 0}));
  FillAlphaRectFunc(bits.data(), 4, 3, 0x10, 2, 1, 1, 1);
  EXPECT_EQ(bits[5], 0x10FFFFFFu);
  EXPECT_EQ(bits[9], 0x10000000u);
  EXPECT_EQ(bits[6], 0xFFFFFFFFu);
  std::vector<TteColor> before = bits;
  FillLongwordRectFunc(bits.data(), 4, 3, 7, 1, 0, 0, 1);  // right < left
  FillLongwordRectFunc(bits.data(), 4, 3, 7, 0, 2, 1, 1);  // bottom < top
  EXPECT_EQ(bits, before);
}

}  // namespace

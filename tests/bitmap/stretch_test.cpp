// Rectangle copies and nearest-pixel stretching into bitmaps and DIBs.
#include <gtest/gtest.h>

#include <vector>

#include "bitmap/pixel_loops.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Columns (low byte) of destination row y.
std::vector<int> SampledColumns(const TteBitmap& b, int y) {
  std::vector<int> columns;
  // A coordinate surface stores x in the low byte, so each value names the source column the
  // destination pixel was sampled from.
  for (TteColor p : Row(b, y)) columns.push_back(static_cast<int>(p & 0xFF));
  return columns;
}

// Bits 8 to 15 of a coordinate pixel hold its y, so this lists which source row fed each
// destination row in column x.
std::vector<int> SampledRows(const TteBitmap& b, int x) {
  std::vector<int> rows;
  for (int y = 0; y < b.Height(); ++y) rows.push_back(static_cast<int>((b.GetPixel(x, y) >> 8) & 0xFF));
  return rows;
}

// A bottom-up DIB in plain memory; Pixel(x, y) is in screen coordinates.
struct Dib {
  int width, height;
  std::vector<TteColor> bits;
  // The fill value lets a test tell untouched pixels from written ones, as the clip test does with
  // 7.
  Dib(int w, int h, TteColor fill = 0) : width(w), height(h), bits(static_cast<std::size_t>(w * h), fill) {}
  // Screen row y lives in memory row height - 1 - y. With height 3, screen row 0 is the last
  // memory row.
  TteColor Pixel(int x, int y) const { return bits[static_cast<std::size_t>((height - 1 - y) * width + x)]; }
  std::vector<int> Columns(int y) const {
    std::vector<int> c;
    for (int x = 0; x < width; ++x) c.push_back(static_cast<int>(Pixel(x, y) & 0xFF));
    return c;
  }
};

// Column offsets map as d * (sw - 1) / (dw - 1) from the destination rectangle's left. For 2 -> 4
// that gives 0, 1/3, 2/3 and 1. Bitmap targets truncate these to 0, 0, 0, 1, and DIB targets round
// them to 0, 0, 1, 1.
TEST(StretchColumnMap, BitmapTargetsTruncateDibTargetsRoundHalfEven) {
  const auto src = MakeCoordinateSurface(2, 1);
  auto dst = MakeSurface(4, 1);
  // The arguments are the destination, the destination rectangle, the clip, the source rectangle
  // and the source.
  StretchOpaqueFunc(*dst, {0, 0, 4, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, *src);
  EXPECT_EQ(SampledColumns(*dst, 0), (std::vector<int>{0, 0, 0, 1}));

  Dib dib(4, 1);
  // The two trailing arguments are the DIB's height and then its width.
  StretchToDibOpaqueFunc(dib.bits.data(), {0, 0, 4, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, *src, 1, 4);
  EXPECT_EQ(dib.Columns(0), (std::vector<int>{0, 0, 1, 1}));
}

TEST(StretchColumnMap, CornersMapToCornersAndShrinkingSkipsColumns) {
  struct Case {
    int sw, dw;
    std::vector<int> bitmapColumns, dibColumns;
  };
  // With the same formula, 10 -> 4 steps by exactly 3. 3 -> 5 steps by 0.5, so truncation and
  // rounding part ways at 0.5 and 1.5. 5 -> 2 takes only the two end columns.
  const Case cases[] = {
      {10, 4, {0, 3, 6, 9}, {0, 3, 6, 9}},
      {3, 5, {0, 0, 1, 1, 2}, {0, 0, 1, 2, 2}},  // 0.5 * 1 and 0.5 * 3: ties to even
      {5, 2, {0, 4}, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << " -> " << c.dw);
    const auto src = MakeCoordinateSurface(c.sw, 1);
    auto dst = MakeSurface(c.dw, 1);
    StretchOpaqueFunc(*dst, {0, 0, c.dw, 1}, {0, 0, c.dw, 1}, {0, 0, c.sw, 1}, *src);
    EXPECT_EQ(SampledColumns(*dst, 0), c.bitmapColumns);
    Dib dib(c.dw, 1);
    StretchToDibOpaqueFunc(dib.bits.data(), {0, 0, c.dw, 1}, {0, 0, c.dw, 1}, {0, 0, c.sw, 1}, *src, 1, c.dw);
    EXPECT_EQ(dib.Columns(0), c.dibColumns);
  }
}

TEST(StretchRows, RowsFollowTheSameMapAndRepeatedRowsAreCopied) {
  const auto src = MakeCoordinateSurface(3, 2);
  // The coordinate pixels are opaque and never the key, so all three modes are expected to write
  // the same result.
  for (auto* stretch : {StretchOpaqueFunc, StretchTransparentFunc, StretchAlphaBlendFunc}) {
    auto dst = MakeSurface(6, 5);
    stretch(*dst, {0, 0, 6, 5}, {0, 0, 6, 5}, {0, 0, 3, 2}, *src);
    EXPECT_EQ(SampledRows(*dst, 0), (std::vector<int>{0, 0, 0, 0, 1}));  // scale 1/4, truncated
    // Columns step by 2/5: 0, 0.4, 0.8, 1.2, 1.6 and 2 truncate to 0, 0, 0, 1, 1, 2 on every row.
    for (int y = 0; y < 5; ++y) EXPECT_EQ(SampledColumns(*dst, y), (std::vector<int>{0, 0, 0, 1, 1, 2}));
  }
}

// A destination span of one pixel leaves no dw - 1 to divide by. That axis samples (left + right -
// 1) div 2 of the source rectangle instead.
TEST(StretchSinglePixel, OnePixelDestinationSamplesTheMiddle) {
  const auto src = MakeCoordinateSurface(8, 8);
  auto dst = MakeSurface(1, 1);
  StretchOpaqueFunc(*dst, {0, 0, 1, 1}, {0, 0, 1, 1}, {2, 1, 7, 6}, *src);
  EXPECT_EQ(dst->GetPixel(0, 0), 0xFF000304u);  // ((2 + 7 - 1) div 2, (1 + 6 - 1) div 2)
  // One pixel wide but tall: the column is the middle, rows still scale.
  auto column = MakeSurface(1, 3);
  StretchOpaqueFunc(*column, {0, 0, 1, 3}, {0, 0, 1, 3}, {0, 0, 5, 5}, *src);
  EXPECT_EQ(SampledColumns(*column, 0), (std::vector<int>{2}));
  // Rows still scale by 4/2 over the five source rows: 0, 2, 4.
  EXPECT_EQ(SampledRows(*column, 0), (std::vector<int>{0, 2, 4}));
}

TEST(StretchBounds, SourceBeyondTheSurfaceDrawsNothing) {
  const auto src = MakeCoordinateSurface(4, 4);
  // Each rectangle crosses one edge of the 4 x 4 source or has zero width. Drawing into a 6 x 6 or
  // a 3 x 3 destination rectangle must leave everything zero.
  const TRect outside[] = {{-1, 0, 3, 3}, {0, -1, 3, 3}, {0, 0, 5, 3}, {0, 0, 3, 5}, {2, 2, 2, 3}};
  for (const TRect& s : outside) {
    auto dst = MakeSurface(6, 6);
    StretchOpaqueFunc(*dst, {0, 0, 6, 6}, {0, 0, 6, 6}, s, *src);
    StretchOpaqueFunc(*dst, {0, 0, 3, 3}, {0, 0, 3, 3}, s, *src);
    EXPECT_EQ(AllPixels(*dst), std::vector<TteColor>(36, 0));
  }
}

TEST(StretchBounds, UnscaledDrawPartlyOutsideCopiesTheVisiblePart) {
  const auto src = MakeCoordinateSurface(4, 4);
  auto dst = MakeSurface(3, 3);
  // The destination and source rectangles are both 4 x 4, so there is no scaling. The clip equals
  // the destination rectangle, and only its on-surface part is written.
  StretchOpaqueFunc(*dst, {-2, -1, 2, 3}, {-2, -1, 2, 3}, {0, 0, 4, 4}, *src);
  // Target (0, 0) is (2, 1) inside the destination rectangle.
  EXPECT_EQ(dst->GetPixel(0, 0), 0xFF000102u);
  // Pixel (1, 2) is offset (3, 3) in the destination rectangle, which is the source's last pixel.
  EXPECT_EQ(dst->GetPixel(1, 2), 0xFF000303u);
  EXPECT_EQ(dst->GetPixel(2, 0), 0u);  // outside D
}

TEST(StretchBounds, ClipLimitsWritesButNotTheMapping) {
  const auto src = MakeCoordinateSurface(2, 1);
  auto dst = MakeSurface(4, 1);
  // The mapping still uses the full 4-wide rectangle, so x 2 and 3 get columns 0 (2/3 truncated)
  // and 1. x 0 and 1 lie outside the clip and are not written.
  StretchOpaqueFunc(*dst, {0, 0, 4, 1}, {2, 0, 4, 1}, {0, 0, 2, 1}, *src);
  EXPECT_EQ(Row(*dst, 0), (std::vector<TteColor>{0, 0, 0xFF000000, 0xFF000001}));
  Dib dib(4, 1, 7);
  // The DIB clip admits only x 1, whose offset of 1/3 rounds to column 0. The 7s elsewhere are
  // untouched.
  StretchToDibOpaqueFunc(dib.bits.data(), {0, 0, 4, 1}, {1, 0, 2, 1}, {0, 0, 2, 1}, *src, 1, 4);
  EXPECT_EQ(dib.Columns(0), (std::vector<int>{7, 0, 7, 7}));
}

TEST(StretchModes, TransparentSkipsKeyAndBlendComposites) {
  // Stretched to four pixels, the source is sampled as columns 0, 0, 0, 1.
  const auto src = MakeSurface(2, 1, {0x007F007F, 0x80FF0000});
  auto skipped = MakeSurface(4, 1, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  // Transparent mode skips the three key samples and writes the last one with its alpha raised to
  // 0xFF.
  StretchTransparentFunc(*skipped, {0, 0, 4, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, *src);
  EXPECT_EQ(Row(*skipped, 0), (std::vector<TteColor>{0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000}));

  auto blended = MakeSurface(4, 1, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  StretchAlphaBlendFunc(*blended, {0, 0, 4, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, *src);
  const TteColor keyOverBlue = 0xFF0000FF;  // alpha 0: left alone
  EXPECT_EQ(Row(*blended, 0), (std::vector<TteColor>{keyOverBlue, keyOverBlue, keyOverBlue,
                                                     PixelAlphaBlendFunc(0x80FF0000, 0xFF0000FF)}));
}

TEST(StretchDib, RowsAreAddressedBottomUp) {
  const auto src = MakeCoordinateSurface(2, 2);
  Dib dib(2, 3);
  // Destination screen rows 1 and 2 get source rows 0 and 1. Screen row 0 is outside the rectangle
  // and stays zero.
  StretchToDibOpaqueFunc(dib.bits.data(), {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 0, 2, 2}, *src, 3, 2);
  EXPECT_EQ(dib.Pixel(0, 1), 0xFF000000u);
  EXPECT_EQ(dib.Pixel(1, 2), 0xFF000101u);
  EXPECT_EQ(dib.bits[0], 0xFF000100u);  // memory row 0 is the bottom screen row
  EXPECT_EQ(dib.Pixel(0, 0), 0u);
}

TEST(Blt, CopiesRowsInEachMode) {
  const auto src = MakeSurface(2, 2, {0x007F007F, 0x40102030, 0x11223344, 0xFF00FF00});
  auto opaque = MakeSurface(3, 3);
  // An opaque copy keeps alpha and the key colour as they are. The rectangle starting at (1, 1)
  // puts source row 0 into destination row 1.
  BltOpaqueFunc(*opaque, {1, 1, 3, 3}, *src, 0, 0);
  EXPECT_EQ(Row(*opaque, 1), (std::vector<TteColor>{0, 0x007F007F, 0x40102030}));
  auto transparent = MakeSurface(2, 1, {1, 2});
  // The key pixel is skipped, so 1 stays, and 0x40102030 is written with alpha 0xFF.
  BltTransparentFunc(*transparent, {0, 0, 2, 1}, *src, 0, 0);
  EXPECT_EQ(Row(*transparent, 0), (std::vector<TteColor>{1, 0xFF102030}));
  auto blend = MakeSurface(2, 1, {0xFF000000, 0xFF000000});
  // Source origin (0, 1) reads the second source row. 0x11223344 blends over black, and the
  // alpha-0xFF pixel replaces what was there.
  BltAlphaBlendFunc(*blend, {0, 0, 2, 1}, *src, 0, 1);
  EXPECT_EQ(Row(*blend, 0), (std::vector<TteColor>{PixelAlphaBlendFunc(0x11223344, 0xFF000000), 0xFF00FF00}));
}

}  // namespace

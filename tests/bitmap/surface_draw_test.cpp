// Drawing one surface onto another: plain, stretched, tiled and merged.
#include <gtest/gtest.h>

#include "bitmap/pixel_loops.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

constexpr TteColor kBlue = 0xFF0000FF;

// Draw takes its mode from the source's flags. A plain copy keeps every value. Transparent skips
// the key and writes other pixels at alpha 0xFF. AlphaBlend leaves alpha-0 pixels alone and blends
// partial ones.
TEST(DrawOntoBitmap, FlagsChooseOpaqueTransparentOrBlend) {
  struct Case {
    bool alphaBlend, transparent;
    std::vector<TteColor> expected;
  };
  const TteColor half = 0x80FF0000;
  // Black with alpha 0 is not the key: Transparent writes it as 0xFF000000, while AlphaBlend
  // leaves the blue underneath.
  const std::vector<Case> cases = {
      {false, false, {0x007F007F, half, 0x00000000}},
      {false, true, {kBlue, 0xFFFF0000, 0xFF000000}},
      {true, false, {kBlue, PixelAlphaBlendFunc(half, kBlue), kBlue}},
      {true, true, {kBlue, PixelAlphaBlendFunc(half, kBlue), kBlue}},  // AlphaBlend wins
  };
  for (const Case& c : cases) {
    auto src = MakeSurface(3, 1, {0x007F007F, half, 0x00000000});
    src->AlphaBlend = c.alphaBlend;
    src->Transparent = c.transparent;
    auto dst = MakeSurface(3, 1, {kBlue, kBlue, kBlue});
    src->Draw(*dst, 0, 0);
    EXPECT_EQ(Row(*dst, 0), c.expected) << c.alphaBlend << c.transparent;
  }
}

TEST(DrawOntoBitmap, OverloadsReduceToTheGeneralForm) {
  const auto src = MakeCoordinateSurface(4, 4);
  auto a = MakeSurface(6, 6);
  // Drawing at (x, y) copies the whole 4 x 4 source unscaled, so source (3, 3) lands at (4, 5).
  src->Draw(*a, 1, 2);
  EXPECT_EQ(a->GetPixel(1, 2), 0xFF000000u);
  EXPECT_EQ(a->GetPixel(4, 5), 0xFF000303u);
  auto b = MakeSurface(6, 6);
  // Only the 2 x 1 source rectangle is copied to (2, 2), so row 3 stays clear.
  src->Draw(*b, 2, 2, TRect{1, 1, 3, 2});
  EXPECT_EQ(b->GetPixel(2, 2), 0xFF000101u);
  EXPECT_EQ(b->GetPixel(3, 2), 0xFF000102u);
  EXPECT_EQ(b->GetPixel(2, 3), 0u);
  auto c = MakeSurface(2, 2);
  src->Draw(*c, TRect{0, 0, 2, 2});  // whole surface shrunk: corners kept
  // With the corner mapping, offsets 0 and 1 take source columns and rows 0 and 3.
  EXPECT_EQ(AllPixels(*c), (std::vector<TteColor>{0xFF000000, 0xFF000003, 0xFF000300, 0xFF000303}));
}

TEST(Tile, RepeatsWithoutStretchingAndCutsEdgeCellsFromTheTopLeft) {
  const auto src = MakeCoordinateSurface(10, 10);
  auto dst = MakeSurface(25, 15);
  // Cells start every 10 pixels from the rectangle's corner. The last column of cells is 5 wide
  // and the last row is 5 tall, each showing the top-left part of the source, so every pixel reads
  // (x % 10, y % 10).
  src->Tile(*dst, {0, 0, 25, 15}, {0, 0, 10, 10});
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 25; ++x)
      ASSERT_EQ(dst->GetPixel(x, y), 0xFF000000u | TteColor(y % 10) << 8 | TteColor(x % 10)) << x << "," << y;
}

TEST(Tile, PartOfTheSourceAndAnOffsetDestination) {
  const auto src = MakeCoordinateSurface(8, 8);
  auto dst = MakeSurface(10, 4);
  src->Tile(*dst, {1, 1, 8, 3}, {2, 3, 5, 5});  // 3 x 2 pattern over 7 x 2
  EXPECT_EQ(dst->GetPixel(0, 1), 0u);
  // Destination (1, 1) is the first cell's corner, source (2, 3). Destination (4, 2) is the second
  // cell's second row, source (2, 4).
  EXPECT_EQ(dst->GetPixel(1, 1), 0xFF000302u);
  EXPECT_EQ(dst->GetPixel(4, 2), 0xFF000402u);
  EXPECT_EQ(dst->GetPixel(7, 1), 0xFF000302u);  // third cell is one wide
  EXPECT_EQ(dst->GetPixel(8, 1), 0u);
  EXPECT_EQ(dst->GetPixel(1, 3), 0u);
  auto untouched = MakeSurface(4, 4);
  src->Tile(*untouched, {0, 0, 4, 4}, {2, 2, 2, 5});  // no width: nothing
  EXPECT_EQ(AllPixels(*untouched), std::vector<TteColor>(16, 0));
}

TEST(TileClip, DrawsWholeCellsThatTouchTheClip) {
  const auto src = MakeCoordinateSurface(4, 4);
  auto dst = MakeSurface(12, 4);
  // The clip touches only the cell spanning x 4 to 7. That cell is drawn whole, including its
  // pixels outside the clip.
  src->TileClip(*dst, {0, 0, 12, 4}, {0, 0, 4, 4}, {5, 1, 6, 2});
  EXPECT_EQ(dst->GetPixel(3, 0), 0u);            // first cell: outside the clip
  EXPECT_EQ(dst->GetPixel(4, 0), 0xFF000000u);   // second cell drawn whole
  EXPECT_EQ(dst->GetPixel(7, 3), 0xFF000303u);
  EXPECT_EQ(dst->GetPixel(8, 0), 0u);
  auto all = MakeSurface(12, 4);
  // With an empty clip rectangle every cell is drawn, up to the far corner (11, 3).
  src->TileClip(*all, {0, 0, 12, 4}, {0, 0, 4, 4}, {});  // empty clip: everything
  EXPECT_EQ(all->GetPixel(11, 3), 0xFF000303u);
}

TEST(MergeDraw, ShowsTheSourceWhereThisSurfaceIsNotOpaque) {
  const auto source = MakeSurface(2, 2, {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC});
  auto opaque = MakeSurface(2, 2, {kBlue, kBlue, kBlue, kBlue});
  // This surface's pixel is blended over the source pixel. Alpha 0xFF keeps blue, alpha 0 shows
  // the source, and 0x80 mixes the two.
  opaque->MergeDraw(*source, 0, 0, {0, 0, 2, 2});
  EXPECT_EQ(AllPixels(*opaque), std::vector<TteColor>(4, kBlue));

  auto clear = MakeSurface(2, 2);
  clear->MergeDraw(*source, 0, 0, {0, 0, 2, 2});
  EXPECT_EQ(AllPixels(*clear), AllPixels(*source));

  auto half = MakeSurface(1, 1, {0x80FF0000});
  // The rectangle picks source pixel (1, 1) for this surface's (0, 0).
  half->MergeDraw(*source, 0, 0, {1, 1, 2, 2});
  EXPECT_EQ(half->GetPixel(0, 0), PixelAlphaBlendFunc(0x80FF0000, 0xFFAABBCC));
}

TEST(MergeDraw, NegativeSourceOriginShiftsTheDestinationAndEdgesAreSkipped) {
  const auto source = MakeCoordinateSurface(3, 3);
  auto dst = MakeSurface(3, 3);
  dst->MergeDraw(*source, 0, 0, {-1, -1, 9, 9});  // starts at source (0, 0) drawn at (1, 1)
  // Pixels with no source behind them are not written, so (0, 0) stays clear.
  EXPECT_EQ(dst->GetPixel(0, 0), 0u);
  EXPECT_EQ(dst->GetPixel(1, 1), 0xFF000000u);
  EXPECT_EQ(dst->GetPixel(2, 2), 0xFF000101u);
  auto shifted = MakeSurface(2, 2);
  // An x of -1 moves the source one pixel left, so this surface's (0, 0) gets source (1, 0).
  shifted->MergeDraw(*source, -1, 0, {0, 0, 3, 3});
  EXPECT_EQ(shifted->GetPixel(0, 0), 0xFF000001u);
  EXPECT_EQ(shifted->GetPixel(1, 1), 0xFF000102u);
}

}  // namespace

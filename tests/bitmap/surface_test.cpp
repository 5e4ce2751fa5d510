// TteBitmap: sizing, pixel access, alpha and fill operations, flag checks and
// whole-surface colour shifts.
#include <gtest/gtest.h>

#include "bitmap/pixel_loops.h"
#include "bitmap/te_bitmap.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

TEST(SurfaceSize, StartsEmptyAndTakesAbsoluteSizes) {
  TteBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Bits(), nullptr);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_FALSE(b.AlphaBlend);
  EXPECT_FALSE(b.Transparent);
  // Negative dimensions are taken as their absolute values, and the new pixels are all zero.
  b.SetSize(-10, 5);
  EXPECT_FALSE(b.Empty());
  EXPECT_EQ(b.Width(), 10);
  EXPECT_EQ(b.Height(), 5);
  EXPECT_EQ(AllPixels(b), std::vector<TteColor>(50, 0));
}

TEST(SurfaceSize, ZeroOrSameSizeKeepsPixelsAndNewSizeClearsThem) {
  auto b = MakeSurface(10, 5);
  b->Clear(0x12345678);
  b->AlphaBlend = true;
  // A zero dimension is ignored, and 10 x -5 equals the current 10 x 5, so none of these calls
  // clears the pixels.
  b->SetSize(0, 5);
  b->SetSize(10, 0);
  b->SetSize(10, -5);
  EXPECT_EQ(b->Width(), 10);
  EXPECT_EQ(b->GetPixel(9, 4), 0x12345678u);
  // A different size starts over with zeroed pixels.
  b->SetSize(3, 2);
  EXPECT_EQ(AllPixels(*b), std::vector<TteColor>(6, 0));
  EXPECT_TRUE(b->AlphaBlend);  // flags survive resizing
}

TEST(SurfacePixels, AccessIsCheckedOnlyWhereDocumented) {
  auto b = MakeSurface(3, 2);
  b->SetPixel(2, 1, 0xAABBCCDD);
  EXPECT_EQ(b->GetPixel(2, 1), 0xAABBCCDDu);
  EXPECT_EQ(*b->GetPixelPtr(2, 1), 0xAABBCCDDu);
  // Scan line y starts y * Width() pixels into Bits(), here 3.
  EXPECT_EQ(b->GetScanLine(1), b->Bits() + 3);
  // For coordinates past an edge or negative, SetPixel ignores the write and GetPixel returns 0.
  for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    b->SetPixel(x, y, 0xFFFFFFFF);
    EXPECT_EQ(b->GetPixel(x, y), 0u);
  }
  EXPECT_EQ(AllPixels(*b), (std::vector<TteColor>{0, 0, 0, 0, 0, 0xAABBCCDD}));
  TteBitmap empty;
  EXPECT_EQ(empty.GetPixel(0, 0), 0u);
  // These calls run on a surface with no pixels and must simply return.
  empty.SetPixel(0, 0, 1);
  empty.Clear(1);
  empty.SetAlpha(3);
  empty.FlipHorz();
}

TEST(SurfaceAlpha, WholeAndRectangle) {
  auto b = MakeSurface(3, 3);
  b->Clear(0x11223344);
  // SetAlpha replaces only the top byte and leaves the colour 0x223344.
  b->SetAlpha(0x80);
  EXPECT_EQ(b->GetPixel(1, 1), 0x80223344u);
  b->SetAlpha(0xFF, {2, 2, 9, 9});  // clamped to the surface
  EXPECT_EQ(b->GetPixel(2, 2), 0xFF223344u);
  EXPECT_EQ(b->GetPixel(1, 2), 0x80223344u);
  b->SetAlpha(0x00, {1, 1, 1, 3});  // zero width: nothing
  b->SetAlpha(0x00, {5, 5, 9, 9});  // empty after clamping: nothing
  EXPECT_EQ(b->GetPixel(1, 1), 0x80223344u);
  // Right and bottom are exclusive, so {-5, -5, 1, 1} clamps to the single pixel (0, 0).
  b->SetAlpha(0x00, {-5, -5, 1, 1});
  EXPECT_EQ(b->GetPixel(0, 0), 0x00223344u);
  EXPECT_EQ(b->GetPixel(1, 0), 0x80223344u);
}

TEST(SurfaceFill, OpaqueSurfaceWritesTheColourBlendingSurfaceComposites) {
  auto plain = MakeSurface(3, 2);
  plain->Clear(0xFF0000FF);
  plain->FillRect({1, -4, 9, 1}, 0x00FF0000);  // alpha 0 is written as is
  // The rectangle clamps to x 1 and 2 of row 0. Row 1 is below its exclusive bottom.
  EXPECT_EQ(Row(*plain, 0), (std::vector<TteColor>{0xFF0000FF, 0x00FF0000, 0x00FF0000}));
  EXPECT_EQ(Row(*plain, 1), std::vector<TteColor>(3, 0xFF0000FF));

  auto blending = MakeSurface(3, 1);
  blending->Clear(0xFF0000FF);
  blending->AlphaBlend = true;
  blending->FillRect({0, 0, 3, 1}, 0x00FF0000);  // alpha 0 leaves the pixels
  EXPECT_EQ(Row(*blending, 0), std::vector<TteColor>(3, 0xFF0000FF));
  blending->FillRect({0, 0, 1, 1}, 0xFFFF0000);  // 255 replaces
  blending->FillRect({1, 0, 2, 1}, 0x80FF0000);  // between: blended
  EXPECT_EQ(Row(*blending, 0), (std::vector<TteColor>{0xFFFF0000, PixelAlphaBlendFunc(0x80FF0000, 0xFF0000FF),
                                                      0xFF0000FF}));
  blending->FillRect({2, 0, 2, 1}, 0xFFFFFFFF);  // empty
  EXPECT_EQ(blending->GetPixel(2, 0), 0xFF0000FFu);
}

TEST(SurfaceFlip, MirrorsTopToBottom) {
  // Row y ends up holding old row h - 1 - y. Odd heights keep the middle row in place.
  for (int h : {1, 2, 3, 4}) {
    auto b = MakeCoordinateSurface(2, h);
    b->FlipHorz();
    for (int y = 0; y < h; ++y)
      EXPECT_EQ(Row(*b, y), (std::vector<TteColor>{0xFF000000u | TteColor(h - 1 - y) << 8,
                                                   0xFF000001u | TteColor(h - 1 - y) << 8}));
  }
}

TEST(SurfaceFlags, AlphaBlendIsSetOnlyByPartialAlpha) {
  auto b = MakeSurface(2, 2, {0xFF000000, 0x00FFFFFF, 0xFF123456, 0x00000000});
  b->AlphaBlend = true;
  // CheckingAlphaBlend recomputes the flag. Alpha 0 and 0xFF are not partial, so the flag that was
  // set is cleared.
  b->CheckingAlphaBlend();
  EXPECT_FALSE(b->AlphaBlend);
  // 0x01 and 0xFE are the values nearest each end that still count as partial.
  for (TteColor partial : {0x01000000u, 0xFE000000u}) {
    b->SetPixel(1, 1, partial);
    b->CheckingAlphaBlend();
    EXPECT_TRUE(b->AlphaBlend);
  }
  b->CheckingAlphaBlend({0, 0, 1, 2});  // the rectangle limits the scan
  // Column 0 holds only alpha-0xFF pixels, so the flag drops.
  EXPECT_FALSE(b->AlphaBlend);
}

TEST(SurfaceFlags, TransparentReplacesNearKeyPixelsIgnoringAlpha) {
  struct Case {
    TteColor pixel;
    bool replaced;
  };
  // Key red 250, green 0, blue 250: each channel may differ by 0..5.
  const Case cases[] = {{0xFFFF05F5, true},  {0x00FA00FA, true},  {0x80F500FF, true},
                        {0xFFFF06F5, false}, {0xFFF400FA, false}, {0xFFFA00F4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.pixel);
    auto b = MakeSurface(2, 1, {c.pixel, 0xFF000000});
    b->Transparent = true;
    // The key's own alpha 0x12 is ignored. 0xFFFF05F5 differs by exactly 5 in each channel and is
    // replaced. 0xFFFF06F5 is off by 6 in green and is kept. The flag stays set only when a pixel
    // was replaced.
    b->CheckingTransparent(0x12FA00FA);
    EXPECT_EQ(b->Transparent, c.replaced);
    EXPECT_EQ(b->GetPixel(0, 0), c.replaced ? teTransparentVar : c.pixel);
    EXPECT_EQ(b->GetPixel(1, 0), 0xFF000000u);
  }
}

TEST(SurfaceColourShifts, SkipClearPixelsAndKeepAlpha) {
  auto b = MakeSurface(3, 1, {0x00102030, 0x80102030, 0xFF102030});
  // Brightness adds 16 to each channel, so 0x102030 becomes 0x203040. Alpha-0 pixels are skipped
  // and other alphas are kept.
  b->ChangeBitmapBrightness(16);
  EXPECT_EQ(Row(*b, 0), (std::vector<TteColor>{0x00102030, 0x80203040, 0xFF203040}));
  b->ChangeBitmapHue(40);
  EXPECT_EQ(b->GetPixel(0, 0), 0x00102030u);
  // The hue result is the opaque colour's shift with the pixel's own alpha put back.
  EXPECT_EQ(b->GetPixel(1, 0), (ChangeHue(0xFF203040, 40) & 0xFFFFFF) | 0x80000000u);
  auto s = MakeSurface(1, 1, {0x40336699});
  s->ChangeBitmapSat(-60);
  EXPECT_EQ(s->GetPixel(0, 0), 0x404B6681u);
  s->SetBitmapHue(200);
  EXPECT_EQ(s->GetPixel(0, 0), (SetHue(0xFF4B6681, 200) & 0xFFFFFF) | 0x40000000u);
  auto unchanged = MakeSurface(1, 1, {0x80F8C751});
  unchanged->ChangeBitmapHue(0);  // zero delta: not even rounded
  unchanged->ChangeBitmapSat(0);
  unchanged->ChangeBitmapBrightness(0);
  EXPECT_EQ(unchanged->GetPixel(0, 0), 0x80F8C751u);
}

TEST(SurfaceAssign, CopiesPixelsNameAndFlags) {
  auto src = MakeCoordinateSurface(3, 2);
  src->Name = "frame";
  src->Transparent = true;
  TteBitmap copy;
  // Assign gives the copy its own buffer, checked by comparing Bits(). It copies Name and both
  // flags.
  copy.Assign(*src);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(AllPixels(copy), AllPixels(*src));
  EXPECT_EQ(copy.Name, "frame");
  EXPECT_TRUE(copy.Transparent);
  EXPECT_FALSE(copy.AlphaBlend);
  EXPECT_NE(copy.Bits(), src->Bits());
}

TEST(SurfaceAssign, FromAnEmptySourceKeepsThePixels) {
  auto b = MakeCoordinateSurface(2, 2);
  const auto before = AllPixels(*b);
  TteBitmap empty;
  empty.Name = "none";
  // An empty source changes neither the size nor the pixels.
  b->Assign(empty);
  EXPECT_EQ(b->Width(), 2);
  EXPECT_EQ(AllPixels(*b), before);
}

TEST(SurfaceRegistry, ListsSizedBitmapsByTheirDc) {
  // A null DC finds nothing. A sized bitmap is found by its own DC wherever one exists.
  EXPECT_EQ(FindBitmapByDC(nullptr), nullptr);
  TteBitmap b;
  b.SetSize(2, 2);
  if (b.DC() != nullptr) {  // only where surfaces have device contexts
    EXPECT_EQ(FindBitmapByDC(b.DC()), &b);
  }
}

}  // namespace

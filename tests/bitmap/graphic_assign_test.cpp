// TteBitmap to and from the toolkit's TBitmap, TPicture and other graphics,
// checked on the pixels GDI produced.
#include <gtest/gtest.h>

#include <cstdint>

#include "bitmap/te_bitmap.h"
#include "tests/bitmap/surface_fixture.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/graphics.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/graphic.h"

namespace {

// A toolkit bitmap of the given format whose pixels are given row by row as
// 0xAARRGGBB (the alpha byte is stored only by a 32-bit one).
std::unique_ptr<TBitmap> MakeToolkitBitmap(TPixelFormat format, int w, int h, std::initializer_list<TteColor> pixels) {
  // Bytes are written low byte first, 3 or 4 per pixel, so a 24-bit bitmap gets blue, green, red
  // and drops the alpha byte; pixel i goes to row i / w, column i % w, e.g. pixel 3 of a 2-wide
  // bitmap at (1, 1).
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(format);
  b->SetSize(w, h);
  const int bytes = format == pf32bit ? 4 : 3;
  int i = 0;
  for (TteColor p : pixels) {
    auto* at = static_cast<std::uint8_t*>(b->ScanLine(i / w)) + (i % w) * bytes;
    for (int k = 0; k < bytes; ++k) at[k] = static_cast<std::uint8_t>(p >> (8 * k));
    ++i;
  }
  return b;
}

// Reads with a 4-byte stride, so it fits 32-bit bitmaps only, and returns 0x00RRGGBB without the
// alpha byte.
TteColor ToolkitPixel(const TBitmap& b, int x, int y) {
  const auto* at = static_cast<const std::uint8_t*>(b.ScanLine(y)) + x * 4;
  return TteColor{at[0]} | TteColor{at[1]} << 8 | TteColor{at[2]} << 16;
}

// Paints its colour over the left half of whatever rectangle it is given.
class LeftHalf : public TGraphic {
 public:
  LeftHalf(int w, int h, TColor c) : w_(w), h_(h), c_(c) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  bool Empty() const override { return w_ == 0 || h_ == 0; }
  // Half the width rounds down: a 4-wide rectangle gets 2 painted columns.
  void Draw(TCanvas& canvas, const TRect& r) const override {
    canvas.Brush().SetColor(c_);
    canvas.FillRect(TRect{r.Left, r.Top, r.Left + (r.Right - r.Left) / 2, r.Bottom});
  }

 private:
  int w_, h_;
  TColor c_;
};

TEST(SurfaceImport, ThirtyTwoBitBitmapKeepsItsAlpha) {
  struct Case {
    const char* name;
    TteColor second;
    bool alphaBlend;
  };
  const Case cases[] = {{"semi-transparent pixel", 0x80102030u, true},
                        {"only opaque and clear pixels", 0x00102030u, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto source = MakeToolkitBitmap(pf32bit, 2, 2, {0xFF112233u, c.second, 0xFF445566u, 0xFF778899u});
    TteBitmap b;
    // AlphaBlend starts opposite to the expected value, so the check shows Assign set it: true for
    // the case with alpha 0x80, false when every alpha is 0 or 0xFF.
    b.AlphaBlend = !c.alphaBlend;
    b.Assign(*source);
    EXPECT_EQ(AllPixels(b), (std::vector<TteColor>{0xFF112233u, c.second, 0xFF445566u, 0xFF778899u}));
    EXPECT_EQ(b.AlphaBlend, c.alphaBlend);
  }
}

TEST(SurfaceImport, OtherBitmapsAndPicturesComeOutOpaque) {
  // A picture's 32-bit bitmap goes through GDI like any other: alpha is lost.
  TPicture deepPicture;
  deepPicture.SetGraphic(MakeToolkitBitmap(pf32bit, 2, 1, {0x40112233u, 0x00445566u}));
  TPicture plainPicture;
  plainPicture.SetGraphic(MakeToolkitBitmap(pf24bit, 2, 1, {0x00112233u, 0x00445566u}));
  const auto plain = MakeToolkitBitmap(pf24bit, 2, 1, {0x00112233u, 0x00445566u});
  const struct {
    const char* name;
    const TPersistent& source;
  } cases[] = {{"24-bit bitmap", *plain}, {"picture of a 32-bit bitmap", deepPicture},
               {"picture of a 24-bit bitmap", plainPicture}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TteBitmap b;
    b.AlphaBlend = true;  // left alone
    b.Assign(c.source);
    // Every alpha comes out 0xFF, including the 0x40 and 0x00 of the 32-bit bitmap inside the
    // picture.
    EXPECT_EQ(AllPixels(b), (std::vector<TteColor>{0xFF112233u, 0xFF445566u}));
    EXPECT_TRUE(b.AlphaBlend);
  }
}

TEST(SurfaceImport, OtherGraphicsAreRenderedOpaque) {
  const LeftHalf graphic(4, 2, clRed);
  TPicture picture;
  picture.SetGraphic(std::make_unique<LeftHalf>(4, 2, clRed));
  const struct {
    const char* name;
    const TPersistent& source;
  } cases[] = {{"graphic", graphic}, {"picture of a graphic", picture}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 1x1 surface is resized to the graphic's 4 x 2.
    auto b = MakeSurface(1, 1);
    b->Assign(c.source);
    ASSERT_EQ(b->Width(), 4);
    ASSERT_EQ(b->Height(), 2);
    // Where the graphic painted nothing the new surface's zero pixels stay.
    const std::vector<TteColor> row{0xFFFF0000u, 0xFFFF0000u, 0xFF000000u, 0xFF000000u};
    // clRed lands as 0xFF0000 in pixel order, and every pixel, painted or not, has alpha 0xFF.
    EXPECT_EQ(Row(*b, 0), row);
    EXPECT_EQ(Row(*b, 1), row);
  }
}

TEST(SurfaceImport, EmptySourcesKeepTheSurfaceAndUnknownClassesAreRefused) {
  auto b = MakeSurface(2, 1, {0xFF010203u, 0xFF040506u});
  // Empty bitmaps and pictures are ignored rather than emptying the surface; a font throws
  // EConvertError.
  b->Assign(TBitmap{});
  b->Assign(TPicture{});
  EXPECT_EQ(AllPixels(*b), (std::vector<TteColor>{0xFF010203u, 0xFF040506u}));
  EXPECT_THROW(b->Assign(TFont{}), EConvertError);
}

TEST(SurfaceGraphic, DrawGraphicChangesOnlyThePaintedPixels) {
  auto b = MakeCoordinateSurface(6, 2);
  const auto before = AllPixels(*b);
  const LeftHalf graphic(1, 1, clLime);
  b->DrawGraphic(graphic, TRect{2, 0, 6, 1});  // stretched: paints (2..3, 0)
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool painted = y == 0 && (x == 2 || x == 3);
      SCOPED_TRACE(testing::Message() << x << "," << y);
      if (painted) {
        // clLime shows as green 0xFF; the painted pixels' alpha is not checked.
        EXPECT_EQ(b->GetPixel(x, y) & 0x00FFFFFFu, 0x0000FF00u);
      } else {
        // Every unpainted pixel must equal its earlier value, alpha included.
        EXPECT_EQ(b->GetPixel(x, y), before[static_cast<std::size_t>(y * 6 + x)]);
      }
    }
  }
}

TEST(SurfaceExport, IntoBitmapsAndPicturesAsThirtyTwoBit) {
  auto source = MakeSurface(2, 2, {0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu});
  source->Name = "face";
  TBitmap bitmap;
  bitmap.Assign(*source);
  // Assign makes the toolkit bitmap 32-bit and copies the colours, so ToolkitPixel reads 0x112233
  // from 0xFF112233.
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  ASSERT_EQ(bitmap.Width(), 2);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(ToolkitPixel(bitmap, 0, 0), 0x112233u);
  EXPECT_EQ(ToolkitPixel(bitmap, 1, 1), 0xAABBCCu);

  TPicture picture;
  picture.SetGraphic(std::make_unique<LeftHalf>(1, 1, clRed));
  // Assigning to a picture replaces its LeftHalf graphic with a 32-bit TBitmap.
  picture.Assign(*source);
  const auto* stored = dynamic_cast<const TBitmap*>(picture.Graphic());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->PixelFormat(), pf32bit);
  EXPECT_EQ(ToolkitPixel(*stored, 1, 0), 0x445566u);

  // Round trip through the toolkit keeps the colours.
  TteBitmap back;
  back.Assign(bitmap);
  EXPECT_EQ(Row(back, 1), Row(*source, 1));
}

TEST(SurfaceExport, BlendingSurfaceIsCompositedOverTheBitmap) {
  // Pixel order: the first pixel is clear red, the second opaque blue.
  auto source = MakeSurface(2, 1, {0x00FF0000u, 0xFF0000FFu});
  source->AlphaBlend = true;
  auto bitmap = MakeToolkitBitmap(pf24bit, 2, 1, {0x00FFFFFFu, 0x00FFFFFFu});
  // With AlphaBlend set the surface is blended over the white bitmap instead of copied onto it.
  bitmap->Assign(*source);
  EXPECT_EQ(ToolkitPixel(*bitmap, 0, 0), 0xFFFFFFu);  // clear pixel shows what was there
  EXPECT_EQ(ToolkitPixel(*bitmap, 1, 0), 0x0000FFu);
}

}  // namespace

// TBitmap, TPicture and drawing graphics through a canvas, on real DIBs.
#include <gtest/gtest.h>

#include <cstdint>

#include "toolkit/win/canvas.h"
#include "toolkit/win/graphic.h"

namespace {

// Blue, green, red of pixel (x, y), as 0x00RRGGBB.
std::uint32_t Rgb(const TBitmap& b, int x, int y) {
  // The bytes sit in memory as blue, green, red. A pf32bit pixel takes 4 bytes with the fourth
  // ignored, and every other format is read as 3 bytes, so x = 2 in a 24-bit row starts at byte 6.
  const int bytes = b.PixelFormat() == pf32bit ? 4 : 3;
  const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(y)) + x * bytes;
  // Because p[0] is blue, it lands in the low byte: a pure red pixel has p[2] = 0xFF and reads as
  // 0xFF0000.
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
}

// FillRect paints with the canvas brush, so the colour has to be set on that brush first.
void Fill(TBitmap& b, const TRect& r, TColor c) {
  b.Canvas().Brush().SetColor(c);
  b.Canvas().FillRect(r);
}

// An empty bitmap has no handle and no pixels, so ScanLine refuses even row 0 with
// EInvalidGraphicOperation; the default format is 24-bit.
TEST(ToolkitBitmap, StartsEmptyAndDrawsThroughItsCanvas) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Handle(), nullptr);
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  EXPECT_THROW(b.ScanLine(0), EInvalidGraphicOperation);
  // Asking for the canvas while the bitmap is still empty must not pin it to the old state; the
  // fill below proves it reaches the pixels made by SetSize.
  b.Canvas();  // a canvas made before the pixels follows them
  b.SetSize(5, 3);
  EXPECT_FALSE(b.Empty());
  EXPECT_NE(b.Handle(), nullptr);
  EXPECT_EQ(Rgb(b, 4, 2), 0u);  // new pixels are black
  // The right and bottom edges of TRect are exclusive. {1, 1, 3, 2} covers x = 1 and 2 on row 1
  // only, so (3, 1) and (1, 0) stay black.
  Fill(b, TRect{1, 1, 3, 2}, clRed);
  EXPECT_EQ(Rgb(b, 1, 1), 0xFF0000u);
  EXPECT_EQ(Rgb(b, 2, 1), 0xFF0000u);
  EXPECT_EQ(Rgb(b, 3, 1), 0u);
  EXPECT_EQ(Rgb(b, 1, 0), 0u);
  // Valid rows run from 0 to Height() - 1, so for a height of 3 both row 3 and row -1 throw.
  EXPECT_THROW(b.ScanLine(3), EInvalidGraphicOperation);
  EXPECT_THROW(b.ScanLine(-1), EInvalidGraphicOperation);
}

TEST(ToolkitBitmap, ResizingAndReformattingKeepTheOverlap) {
  TBitmap b;
  b.SetSize(4, 4);
  Fill(b, TRect{0, 0, 4, 4}, clRed);
  // Changing the format converts the existing pixels, so the red fill survives in the 4-byte
  // layout.
  b.SetPixelFormat(pf32bit);
  EXPECT_EQ(b.PixelFormat(), pf32bit);
  EXPECT_EQ(Rgb(b, 3, 3), 0xFF0000u);
  // Going from 4x4 to 6x2 keeps the 4x2 overlap; the new columns 4 and 5 start black.
  b.SetSize(6, 2);
  EXPECT_EQ(b.Width(), 6);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(Rgb(b, 3, 1), 0xFF0000u);
  EXPECT_EQ(Rgb(b, 4, 0), 0u);
  Fill(b, TRect{5, 0, 6, 1}, clBlue);  // the canvas followed the new DC
  EXPECT_EQ(Rgb(b, 5, 0), 0x0000FFu);
  // A negative width empties the bitmap and frees its handle instead of throwing.
  b.SetSize(-3, 2);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Handle(), nullptr);
}

TEST(ToolkitBitmap, CanvasDrawsAndStretchesGraphics) {
  TBitmap source;
  source.SetSize(2, 1);
  Fill(source, TRect{1, 0, 2, 1}, clLime);
  TBitmap target;
  target.SetPixelFormat(pf32bit);
  target.SetSize(6, 4);
  Fill(target, TRect{0, 0, 6, 4}, clWhite);

  // The 2x1 source (black, then green) is stretched into 4x2, so each source pixel covers two
  // columns. Column 4 lies outside the rectangle and keeps the white fill.
  target.Canvas().StretchDraw(TRect{0, 0, 4, 2}, source);
  const std::uint32_t stretched[2][5] = {{0, 0, 0xFF00, 0xFF00, 0xFFFFFF}, {0, 0, 0xFF00, 0xFF00, 0xFFFFFF}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Rgb(target, x, y), stretched[y][x]) << x << "," << y;

  // Draw copies at natural size, 2x1 at (4, 3): (4, 3) becomes black, (5, 3) green, and row 2 is
  // untouched.
  target.Canvas().Draw(4, 3, source);
  EXPECT_EQ(Rgb(target, 4, 3), 0u);
  EXPECT_EQ(Rgb(target, 5, 3), 0x00FF00u);
  EXPECT_EQ(Rgb(target, 4, 2), 0xFFFFFFu);

  const TBitmap empty;
  // Drawing an empty graphic changes nothing, so (0, 0) keeps the black it got from the stretch.
  target.Canvas().Draw(0, 0, empty);
  EXPECT_EQ(Rgb(target, 0, 0), 0u);

  // Shrinking picks one of the pixels (which one is the platform's choice)
  // rather than merging red and green into black.
  TBitmap stripes;
  stripes.SetSize(4, 1);
  Fill(stripes, TRect{0, 0, 4, 1}, clRed);
  Fill(stripes, TRect{1, 0, 2, 1}, clLime);
  Fill(stripes, TRect{3, 0, 4, 1}, clLime);
  // Four pixels go into two columns, so each target pixel must equal one of the red or green
  // sources, never a blend of them.
  target.Canvas().StretchDraw(TRect{0, 3, 2, 4}, stripes);
  for (int x = 0; x < 2; ++x) {
    const std::uint32_t picked = Rgb(target, x, 3);
    EXPECT_TRUE(picked == 0xFF0000u || picked == 0x00FF00u) << x << ": " << std::hex << picked;
  }
}

TEST(ToolkitBitmap, RefusedSizeLeavesTheBitmapAsItWas) {
  TBitmap b;
  b.SetSize(2, 2);
  Fill(b, TRect{0, 0, 2, 2}, clRed);
  // A size too large to allocate throws, and the old pixels, size and canvas all stay usable.
  EXPECT_THROW(b.SetSize(0x7FFFFFFF, 0x7FFFFFFF), EInvalidGraphicOperation);
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(Rgb(b, 1, 1), 0xFF0000u);
  Fill(b, TRect{0, 0, 1, 1}, clLime);  // the canvas still draws into it
  EXPECT_EQ(Rgb(b, 0, 0), 0x00FF00u);
}

// Some graphic that is not a bitmap.
class Square : public TGraphic {
 public:
  // A fixed 1x1, never-empty graphic whose Draw paints nothing; it lets the picture hold something
  // that is not a TBitmap.
  int Width() const override { return 1; }
  int Height() const override { return 1; }
  bool Empty() const override { return false; }
  void Draw(TCanvas&, const TRect&) const override {}
};

TEST(ToolkitPicture, BitmapAccessorKeepsOrReplacesTheGraphic) {
  TPicture picture;
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);
  // With no graphic yet, Bitmap() creates one and installs it; a second call returns that same
  // object.
  TBitmap& first = picture.Bitmap();
  first.SetSize(3, 2);
  EXPECT_EQ(&picture.Bitmap(), &first);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);

  picture.SetGraphic(std::make_unique<Square>());
  EXPECT_EQ(picture.Width(), 1);
  // When the current graphic is not a bitmap, Bitmap() replaces it with a new, empty bitmap, which
  // then becomes the picture's graphic.
  TBitmap& second = picture.Bitmap();
  EXPECT_TRUE(second.Empty());
  EXPECT_EQ(picture.Graphic(), &second);
}

}  // namespace

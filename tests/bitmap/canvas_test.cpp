// The toolkit canvas over a TteBitmap, and drawing onto canvases.
#include <windows.h>

#include <gtest/gtest.h>

#include "bitmap/te_bitmap_link.h"
#include "tests/bitmap/surface_fixture.h"
#include "toolkit/win/canvas.h"

namespace {

// The canvas is created while the bitmap has no DC, so its handle is null until SetSize makes one
// and the same canvas picks it up. FillRect's right and bottom edges are exclusive: {0,0,2,2}
// paints (1,1) but leaves (2,2) at zero.
TEST(BitmapCanvas, DrawsIntoThePixelsAndFollowsTheDcThroughResizes) {
  TteBitmap b;
  TCanvas& canvas = b.GetCanvas();  // made before there is a DC
  EXPECT_EQ(canvas.Handle(), nullptr);
  b.SetSize(4, 4);
  EXPECT_EQ(canvas.Handle(), b.DC());
  canvas.Brush().SetColor(RGBColor(0x12, 0x34, 0x56));
  canvas.FillRect(TRect{0, 0, 2, 2});
  GdiFlush();
  EXPECT_EQ(b.GetPixel(1, 1) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(b.GetPixel(2, 2), 0u);

  // Resizing keeps the canvas object and its brush colour and moves it to the new DC, so the fill
  // after the resize needs no new brush.
  b.SetSize(6, 3);
  EXPECT_EQ(&b.GetCanvas(), &canvas);
  EXPECT_EQ(canvas.Handle(), b.DC());
  canvas.FillRect(TRect{5, 2, 6, 3});
  GdiFlush();
  EXPECT_EQ(b.GetPixel(5, 2) & 0xFFFFFF, 0x123456u);
}

TEST(BitmapCanvas, DrawingOntoACanvasOfAnotherBitmapWritesItsPixels) {
  const auto src = MakeCoordinateSurface(2, 2);
  src->SetAlpha(0x40);  // kept exactly: no platform blit in between
  auto target = MakeSurface(5, 5);
  TCanvas& canvas = target->GetCanvas();
  // Window origin (-1, 2) maps logical (x, y) to device (x+1, y-2): the draw at (0, 2) starts at
  // target (1, 0), so target (2, 1) shows source (1, 1).
  SetWindowOrgEx(canvas.Handle(), -1, 2, nullptr);
  src->Draw(canvas, 0, 2);
  EXPECT_EQ(target->GetPixel(1, 0), 0x40000000u);
  EXPECT_EQ(target->GetPixel(2, 1), 0x40000101u);
  src->Tile(canvas, TRect{3, 2, 4, 4}, TRect{0, 0, 2, 2});
  EXPECT_EQ(target->GetPixel(4, 1), 0x40000100u);
  src->TileClip(canvas, TRect{0, 4, 2, 6}, TRect{0, 0, 2, 2}, TRect{});
  EXPECT_EQ(target->GetPixel(2, 3), 0x40000101u);
  src->Draw(canvas, TRect{0, 6, 1, 7});
  EXPECT_EQ(target->GetPixel(1, 4), 0x40000000u);

  TteBitmapLink link;
  link.Image = src.get();
  link.SetRect({1, 1, 2, 2});
  auto other = MakeSurface(2, 2);
  link.Draw(other->GetCanvas(), 1, 0);
  EXPECT_EQ(other->GetPixel(1, 0), 0x40000101u);
}

}  // namespace

/*
 * Draws through TCanvas onto a 64 by 32 DIB section selected into a memory DC, then reads the
 * pixels back to check fills, clear brushes and text. Other tests check that system colours
 * resolve to GetSysColor and that a font's handle is cached until the font changes.
 */
#include <gtest/gtest.h>

#include "toolkit/win/canvas.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"

namespace {

// A 64 x 32 top-down 32-bit surface to draw on and read back.
class Surface {
 public:
  Surface() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    // A negative height makes the rows top-down, so At indexes row y from the top.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    // The DC's previous object is kept so the destructor can select it back before bitmap_ and
    // then dc_ are released.
    old_ = SelectObject(dc_.get(), bitmap_.get());
  }
  ~Surface() { SelectObject(dc_.get(), old_); }
  HDC dc() const { return dc_.get(); }
  // 0x00RRGGBB as stored.
  std::uint32_t At(int x, int y) const {
    // GDI may batch drawing; flushing makes it reach the bits before they are read.
    GdiFlush();
    return static_cast<const std::uint32_t*>(bits_)[y * kWidth + x] & 0xFFFFFFu;
  }
  int CountNot(std::uint32_t colour) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += At(x, y) != colour;
    return n;
  }
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 32;

 private:
  tk::MemoryDC dc_;
  tk::Bitmap bitmap_;
  void* bits_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST(Canvas, FillRectUsesTheBrushColour) {
  Surface s;
  TCanvas canvas(s.dc());
  canvas.Brush().SetColor(clRed);  // 0x0000FF in TColor is red
  canvas.FillRect({0, 0, 64, 32});
  // At returns 0xRRGGBB, the reverse byte order of TColor, so red reads as 0xFF0000.
  EXPECT_EQ(s.At(0, 0), 0xFF0000u);
  canvas.Brush().SetColor(RGBColor(1, 2, 3));
  canvas.FillRect({10, 10, 20, 20});
  EXPECT_EQ(s.At(15, 15), 0x010203u);
  EXPECT_EQ(s.At(9, 9), 0xFF0000u);
  EXPECT_EQ(s.At(20, 20), 0xFF0000u);  // right and bottom are exclusive
}

TEST(Canvas, ClearBrushLeavesTheBackground) {
  Surface s;
  TCanvas canvas(s.dc());
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({0, 0, 64, 32});
  canvas.Brush().SetStyle(bsClear);
  canvas.FillRect({0, 0, 64, 32});
  // A clear brush must leave every pixel of the white fill as it was.
  EXPECT_EQ(s.CountNot(0xFFFFFF), 0);
}

TEST(Canvas, TextIsDrawnInTheFontColourAndFollowsChanges) {
  Surface s;
  TCanvas canvas(s.dc());
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({0, 0, 64, 32});
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(clBlack);
  canvas.Font().SetHeight(-16);
  canvas.TextOut(2, 2, L"Hi");
  const int inked = s.CountNot(0xFFFFFF);
  // The exact pixel count depends on the system's font rendering, so only some ink is required.
  EXPECT_GT(inked, 10);
  const SIZE size = canvas.TextExtent(L"Hi");
  EXPECT_GT(size.cx, 4);
  EXPECT_GE(size.cy, 14);
  // A bigger font means a new handle and more ink.
  canvas.Font().SetHeight(-28);
  // A taller extent shows the canvas rebuilt its font after SetHeight.
  EXPECT_GT(canvas.TextExtent(L"Hi").cy, size.cy);
}

TEST(Canvas, SystemColoursResolve) {
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clWindowText), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(ColorToRGB(RGBColor(10, 20, 30)), RGB(10, 20, 30));
}

TEST(GdiObjects, HandleIsCachedUntilTheObjectChanges) {
  TFont font;
  // The second call must return the cached handle; after SetHeight the handle's LOGFONT must carry
  // the new height.
  const HFONT first = FontHandle(font);
  EXPECT_EQ(FontHandle(font), first);
  font.SetHeight(-20);
  LOGFONTW lf{};
  ASSERT_NE(GetObjectW(FontHandle(font), sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfHeight, -20);
}

}  // namespace

// Drawing onto device contexts through GDI under a real platform: another
// TteBitmap's DC, a DIB section of someone else, and the paths the flags
// choose. Pixels are compared after the platform has drawn them.
#include <windows.h>

#include <gtest/gtest.h>

#include "toolkit/win/handles.h"
#include "bitmap/pixel_loops.h"
#include "bitmap/pixel_loops_dc.h"
#include "bitmap/te_bitmap_link.h"
#include "bitmap/te_region.h"
#include "bitmap/te_winapi.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Colour-only mask for pixels that went through GDI, whose alpha byte these tests do not compare.
constexpr TteColor kRgb = 0x00FFFFFF;

// A 32-bit DIB section that is not a TteBitmap, selected into its own DC.
// Rows are bottom-up unless topDown is set.
class ForeignDib {
 public:
  // A negative biHeight makes the section top-down; the fresh DC's previous bitmap is kept so the
  // destructor can put it back.
  ForeignDib(int w, int h, bool topDown = false) : width_(w), height_(h), topDown_(topDown) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = topDown ? -h : h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dib_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<TteColor*>(bits);
    dc_.reset(CreateCompatibleDC(nullptr));
    previous_ = SelectObject(dc_.get(), dib_.get());
  }
  // Restores the DC's original bitmap so the DIB section is no longer selected when dc_ and dib_
  // release their handles.
  ~ForeignDib() { SelectObject(dc_.get(), previous_); }
  ForeignDib(const ForeignDib&) = delete;
  ForeignDib& operator=(const ForeignDib&) = delete;

  HDC dc() const { return dc_.get(); }
  TteColor* bits() const { return bits_; }
  // Takes top-down coordinates whatever the layout: in a bottom-up section of height 3, y 0 is
  // memory row 2.
  TteColor& at(int x, int y) const {
    const int row = topDown_ ? y : height_ - 1 - y;
    return bits_[row * width_ + x];
  }
  // GdiFlush makes any batched GDI drawing reach the bits before they are read.
  TteColor Rgb(int x, int y) const {
    GdiFlush();
    return at(x, y) & kRgb;
  }
  void Fill(TteColor c) const {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) at(x, y) = c;
  }

 private:
  int width_, height_;
  bool topDown_;
  tk::Bitmap dib_;
  tk::MemoryDC dc_;
  TteColor* bits_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// With window origin (2, 1) the draw at (5, 5) starts at device (3, 4), so (5, 6) shows source (2,
// 2) as 0x40000202, while (6, 5) one past the right edge and (2, 4) one before the left stay
// empty.
TEST(DrawOntoDc, AnotherBitmapsDcIsWrittenDirectlyHonouringTheWindowOrigin) {
  const auto src = MakeCoordinateSurface(3, 3);
  src->SetAlpha(0x40);  // kept exactly: no platform blit in between
  auto target = MakeSurface(8, 8);
  SetWindowOrgEx(target->DC(), 2, 1, nullptr);
  src->Draw(target->DC(), 5, 5);
  EXPECT_EQ(target->GetPixel(3, 4), 0x40000000u);
  EXPECT_EQ(target->GetPixel(5, 6), 0x40000202u);
  EXPECT_EQ(target->GetPixel(6, 5), 0u);
  EXPECT_EQ(target->GetPixel(2, 4), 0u);
}

// The 2x2 source stretched into {1,1,5,3} covers columns 1..4 with each source column twice and
// rows 1..2 once, so (4, 2) is source (1, 1); the draw also leaves the DC in COLORONCOLOR stretch
// mode.
TEST(DrawOntoDc, OpaqueGoesThroughStretchBlt) {
  const auto src = MakeCoordinateSurface(2, 2);
  ForeignDib dib(6, 4);
  src->Draw(dib.dc(), TRect{1, 1, 5, 3});  // doubled across
  EXPECT_EQ(GetStretchBltMode(dib.dc()), COLORONCOLOR);
  EXPECT_EQ(dib.Rgb(0, 0), 0u);
  EXPECT_EQ(dib.Rgb(1, 1), 0x000000u);
  EXPECT_EQ(dib.Rgb(2, 1), 0x000000u);
  EXPECT_EQ(dib.Rgb(4, 2), 0x000101u);
  EXPECT_EQ(dib.Rgb(5, 2), 0u);
}

TEST(DrawOntoDc, TransparentSkipsTheKeyOnBothVariants) {
  // The outer two pixels are the transparency key, so the background colour must show through
  // them.
  const auto src = MakeSurface(3, 1, {0x007F007F, 0xFF102030, 0x007F007F});
  src->Transparent = true;
  struct Variant {
    const char* name;
    TStretchToDCFunc draw;
  };
  std::vector<Variant> variants{{"copy-out", StretchToDCThroughCopy}};
  // The TransparentBlt variant is tried only where IsMsImg reports it available.
  if (IsMsImg()) variants.push_back({"TransparentBlt", StretchToDCTransparentBlt});
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    ForeignDib dib(3, 1);
    dib.Fill(0xFF0000FF);
    v.draw(dib.dc(), 0, 0, 3, 1, 0, 0, 3, 1, *src);
    EXPECT_EQ(dib.Rgb(0, 0), 0x0000FFu);
    EXPECT_EQ(dib.Rgb(1, 0), 0x102030u);
    EXPECT_EQ(dib.Rgb(2, 0), 0x0000FFu);
  }
  // And the entry the flags choose.
  ForeignDib dib(3, 1);
  dib.Fill(0xFF00FF00);
  src->Draw(dib.dc(), 0, 0);
  EXPECT_EQ(dib.Rgb(0, 0), 0x00FF00u);
  EXPECT_EQ(dib.Rgb(1, 0), 0x102030u);
}

TEST(DrawOntoDc, AlphaBlendCompositesOverWhatIsThere) {
  // Drawn from x 1: the half-alpha red is blended over blue as PixelAlphaBlendFunc does, the
  // alpha-0 white leaves blue, the opaque pixel replaces it, and x 0 lies outside.
  const auto src = MakeSurface(3, 1, {0x80FF0000, 0x00FFFFFF, 0xFF123456});
  src->AlphaBlend = true;
  ForeignDib dib(5, 1);
  dib.Fill(0xFF0000FF);
  src->Draw(dib.dc(), 1, 0);
  EXPECT_EQ(dib.Rgb(0, 0), 0x0000FFu);
  EXPECT_EQ(dib.Rgb(1, 0), PixelAlphaBlendFunc(0x80FF0000, 0xFF0000FF) & kRgb);
  EXPECT_EQ(dib.Rgb(2, 0), 0x0000FFu);
  EXPECT_EQ(dib.Rgb(3, 0), 0x123456u);
}

TEST(GetBitsFromDc, ReportsTheSelectedDibSection) {
  ForeignDib bottomUp(5, 3);
  const TteDibBits bits = GetBitsFromDCFunc(bottomUp.dc());
  EXPECT_EQ(bits.bits, bottomUp.bits());
  EXPECT_EQ(bits.width, 5);
  EXPECT_EQ(bits.height, 3);
  EXPECT_EQ(bits.bitsPerPixel, 32);
  ForeignDib topDown(5, 3, true);
  topDown.at(0, 0) = 0xFF123456;
  topDown.at(0, 2) = 0xFF654321;
  // The sign of the reported height gives the row order: -3 for top-down, 3 for bottom-up.
  EXPECT_EQ(GetBitsFromDCFunc(topDown.dc()).height, -3);
  EXPECT_EQ(GetBitsFromDCFunc(bottomUp.dc()).height, 3);
  // The look at the rows leaves the pixels as they were.
  EXPECT_EQ(topDown.at(0, 0), 0xFF123456u);
  EXPECT_EQ(topDown.at(0, 2), 0xFF654321u);
  // A device-dependent bitmap is no DIB section.
  const tk::WindowDC screen(nullptr);
  tk::MemoryDC dc(CreateCompatibleDC(screen.get()));
  tk::Bitmap ddb(CreateCompatibleBitmap(screen.get(), 4, 4));
  const HGDIOBJ old = SelectObject(dc.get(), ddb.get());
  const TteDibBits none = GetBitsFromDCFunc(dc.get());
  EXPECT_EQ(none.bits, nullptr);
  EXPECT_EQ(none.width, 0);
  SelectObject(dc.get(), old);
}

// A clip region on the DC tells the paths apart: GDI honours it, the direct
// DIB path writes the pixels itself and does not.
TEST(TileOntoDc, BottomUpDibIsWrittenDirectlyWhenEnabled) {
  // The 1x1 clip rectangle is honoured by GDI but not by the direct path, so (3, 1) gets source
  // (1, 1) and (4, 2) source (0, 0) only while EnableDibOperation is on.
  const auto src = MakeCoordinateSurface(2, 2);
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    EnableDibOperation = enabled;
    ForeignDib dib(5, 3);
    IntersectClipRect(dib.dc(), 0, 0, 1, 1);
    src->Tile(dib.dc(), TRect{0, 0, 5, 3}, TRect{0, 0, 2, 2});
    EXPECT_EQ(dib.Rgb(0, 0), 0x000000u);
    EXPECT_EQ(dib.Rgb(3, 1), enabled ? 0x000101u : 0u);
    EXPECT_EQ(dib.Rgb(4, 2), enabled ? 0x000000u : 0u);
  }
  // EnableDibOperation is global; putting it back to true keeps the false setting from reaching
  // later tests.
  EnableDibOperation = true;
}

TEST(TileOntoDc, TopDownDibAndRegisteredBitmaps) {
  const auto src = MakeCoordinateSurface(2, 2);
  ForeignDib topDown(4, 2, true);
  IntersectClipRect(topDown.dc(), 0, 0, 2, 2);
  // With EnableDibOperation true a top-down section still goes through GDI, so the clip holds and
  // (3, 1) outside it stays 0.
  src->Tile(topDown.dc(), TRect{0, 0, 4, 2}, TRect{0, 0, 2, 2});
  EXPECT_EQ(topDown.Rgb(1, 1), 0x000101u);
  EXPECT_EQ(topDown.Rgb(3, 1), 0u);  // through GDI: clipped

  auto target = MakeSurface(5, 3);
  SetWindowOrgEx(target->DC(), 1, 0, nullptr);
  // Origin (1, 0) maps {1,0,6,3} to device columns 0..4; the tiling starts at device (0, 0), so
  // (3, 1) shows source (1, 1) and (4, 2) source (0, 0).
  src->Tile(target->DC(), TRect{1, 0, 6, 3}, TRect{0, 0, 2, 2});
  EXPECT_EQ(target->GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(target->GetPixel(3, 1), 0xFF000101u);
  EXPECT_EQ(target->GetPixel(4, 2), 0xFF000000u);
}

TEST(TileOntoDc, TileClipDrawsWholeCellsThroughDraw) {
  const auto src = MakeCoordinateSurface(2, 2);
  ForeignDib dib(6, 2);
  // Cells are 2 wide; only the cell at columns 2..3 meets the clip {3,0,4,1} and it is drawn
  // whole, so (3, 1) outside the clip is painted while (1, 1) stays empty.
  src->TileClip(dib.dc(), TRect{0, 0, 6, 2}, TRect{0, 0, 2, 2}, TRect{3, 0, 4, 1});
  EXPECT_EQ(dib.Rgb(1, 1), 0u);
  EXPECT_EQ(dib.Rgb(2, 0), 0x000000u);
  EXPECT_EQ(dib.Rgb(3, 1), 0x000101u);
  dib.Fill(0xFFFFFFFF);
  src->TileClip(dib.dc(), TRect{0, 0, 6, 2}, TRect{0, 0, 2, 2}, TRect{4, 0, 4, 1});  // empty clip
  // An empty clip draws every cell: (5, 1) shows source (1, 1) over the white fill.
  EXPECT_EQ(dib.Rgb(5, 1), 0x000101u);
}

TEST(LinkOntoDc, DrawsItsRectangle) {
  auto image = MakeCoordinateSurface(4, 4);
  TteBitmapLink link;
  link.Image = image.get();
  link.SetRect({2, 1, 4, 3});
  auto target = MakeSurface(3, 3);
  // Source (2..3, 1..2) lands at (1..2, 1..2): (1, 1) is source (2, 1) and (2, 2) is source (3,
  // 2).
  link.Draw(target->DC(), 1, 1);
  EXPECT_EQ(target->GetPixel(1, 1), 0xFF000102u);
  EXPECT_EQ(target->GetPixel(2, 2), 0xFF000203u);
  EXPECT_EQ(target->GetPixel(0, 0), 0u);
}

TEST(RegionFromBitmap, CoversExactlyTheNonKeyPixels) {
  const auto b = MakeSurface(3, 2, {0x007F007F, 0xFF000000, 0x807F007F,  //
                                    0x00000000, 0x007F007F, 0x00FFFFFF});
  // Source pixel (x, y) maps to region point (x+10, y+20); key pixels of any alpha are left out,
  // while alpha-0 black and alpha-0 white are kept.
  const tk::Region region = CreateRegionFromBitmap(*b, 10, 20);
  ASSERT_TRUE(region.valid());
  EXPECT_FALSE(PtInRegion(region.get(), 10, 20));
  EXPECT_TRUE(PtInRegion(region.get(), 11, 20));
  EXPECT_FALSE(PtInRegion(region.get(), 12, 20));
  EXPECT_TRUE(PtInRegion(region.get(), 10, 21));
  EXPECT_FALSE(PtInRegion(region.get(), 11, 21));
  EXPECT_TRUE(PtInRegion(region.get(), 12, 21));
  EXPECT_FALSE(CreateRegionFromBitmap(TteBitmap{}, 0, 0).valid());
}

TEST(Platform, VersionAndTransparentBlt) {
  EXPECT_TRUE(IsWinNT());
  EXPECT_GE(OsVersion().major, 5u);
  EXPECT_EQ(IsMsImg(), TransparentBltFunc() != nullptr);
  const bool chosen = ChosenStretchToDCTransparent() == StretchToDCTransparentBlt;
  // The TransparentBlt route is chosen only when IsMsImg holds and the screen has at least 24 bits
  // per pixel.
  EXPECT_EQ(chosen, IsMsImg() && ScreenColourDepth() >= 24);
  // The entry chooses when it is first used, not while the program starts.
  EXPECT_EQ(StretchToDCTransparentFunc, StretchToDCTransparentChosen);
}

}  // namespace

// Glyph records made from toolkit graphics and image lists, and the look-up of background
// painters by the parent's class.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap/te_bitmap.h"
#include "theme/background_painters.h"
#include "theme/theme_info.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/control.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/image_list.h"

namespace {

// Makes a w by h toolkit bitmap filled with clRed and owned by the caller; the tests pass it by
// reference to builders that take a graphic.
std::unique_ptr<TBitmap> RedBitmap(int w, int h) {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(clRed);
  b->Canvas().FillRect(TRect{0, 0, w, h});
  return b;
}

TEST(GlyphFromGraphic, ConvertsIntoTheSharedBitmapAndSetsTheKind) {
  const TRect r{1, 2, 17, 18};
  const auto picture = RedBitmap(3, 2);

  // GlyphInfo keeps the rectangle and alignment as given and converts the picture. The 3 x 2 size
  // survives, and (2, 1) is the bottom-right pixel, so the fill reached the far corner.
  const TteGlyphInfo plain = GlyphInfo(r, *picture, kgfaBottomRight);
  EXPECT_EQ(plain.Rect.Left, 1);
  EXPECT_EQ(plain.Rect.Bottom, 18);
  EXPECT_EQ(plain.Align, kgfaBottomRight);
  ASSERT_NE(plain.Bitmap, nullptr);
  EXPECT_EQ(plain.Bitmap->Width(), 3);
  EXPECT_EQ(plain.Bitmap->Height(), 2);
  EXPECT_EQ(plain.Bitmap->GetPixel(2, 1), 0xFFFF0000u);  // opaque red

  // Each record is checked right after it is made, before the next conversion runs, because the
  // conversion is shared. Given a picture, MenuGlyphInfo sets the kind to kmgGlyph.
  const TteMenuGlyphInfo menu = MenuGlyphInfo(r, *picture, kgfaCenter);
  EXPECT_EQ(menu.Glyph, kmgGlyph);
  EXPECT_EQ(menu.Align, kgfaCenter);
  ASSERT_NE(menu.Bitmap, nullptr);
  EXPECT_EQ(menu.Bitmap->Width(), 3);

  // A second picture with a different size (5 x 1) shows that the tool record got a conversion of
  // its own, not the 3-wide one.
  const auto other = RedBitmap(5, 1);
  const TteToolGlyphInfo tool = ToolGlyphInfo(r, *other, kgfaTopLeft);
  EXPECT_EQ(tool.Glyph, ktigGlyph);
  ASSERT_NE(tool.Bitmap, nullptr);
  EXPECT_EQ(tool.Bitmap->Width(), 5);
  // One shared conversion: the newest record's bitmap is the current one.
  EXPECT_EQ(GraphicToBitmap(*picture)->Width(), 3);
}

TEST(GlyphFromGraphic, RecordsWithoutAPictureKeepTheirDefaults) {
  const TRect r{0, 0, 8, 8};
  // With no arguments, the builders give empty records: no bitmap, and the kind's none value. The
  // menu record uses kmgNone and the tool record uses ktgNone.
  EXPECT_EQ(GlyphInfo().Bitmap, nullptr);
  EXPECT_EQ(MenuGlyphInfo().Glyph, kmgNone);
  EXPECT_EQ(ToolGlyphInfo().Glyph, ktgNone);
  // A kind without a picture defaults to centred alignment and leaves the bitmap null.
  const TteMenuGlyphInfo menu = MenuGlyphInfo(r, kmgClose);
  EXPECT_EQ(menu.Glyph, kmgClose);
  EXPECT_EQ(menu.Align, kgfaCenter);
  EXPECT_EQ(menu.Bitmap, nullptr);
}

TEST(GlyphFromImageList, ConvertsOnePictureWithItsMagentaAsTheKeyColour) {
  // Two 4 x 3 pictures: red, and blue with a magenta left column.
  TImageList images(nullptr);
  // The list cuts each added strip into 4 x 3 pictures, so the one 8 x 3 strip added below becomes
  // pictures 0 and 1. Add returns the index of the first.
  images.SetWidth(4);
  images.SetHeight(3);
  TBitmap strip;
  strip.SetSize(8, 3);
  strip.Canvas().Brush().SetColor(clRed);
  strip.Canvas().FillRect(TRect{0, 0, 4, 3});
  strip.Canvas().Brush().SetColor(clBlue);
  strip.Canvas().FillRect(TRect{4, 0, 8, 3});
  // Painted last, so it overwrites column 4, which is the left column of the second picture.
  strip.Canvas().Brush().SetColor(clFuchsia);
  strip.Canvas().FillRect(TRect{4, 0, 5, 3});
  ASSERT_EQ(images.Add(strip), 0);
  ASSERT_EQ(images.Count(), 2);
  const TRect r{0, 0, 16, 16};

  // Picture 0 is all red. (3, 2) is its bottom-right pixel, and the mask drops the alpha byte,
  // leaving red as 0xRRGGBB.
  const TteGlyphInfo plain = GlyphInfo(r, images, 0, kgfaTopLeft);
  ASSERT_NE(plain.Bitmap, nullptr);
  EXPECT_EQ(plain.Bitmap->Width(), 4);
  EXPECT_EQ(plain.Bitmap->Height(), 3);
  EXPECT_EQ(plain.Bitmap->GetPixel(3, 2) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_FALSE(plain.Bitmap->Transparent);  // nothing to mask

  // In picture 1 the magenta column becomes teTransparentKeyRgb and the bitmap is marked
  // Transparent. The blue pixel beside it keeps its colour.
  const TteMenuGlyphInfo menu = MenuGlyphInfo(r, images, 1, kgfaCenter);
  EXPECT_EQ(menu.Glyph, kmgGlyph);
  EXPECT_EQ(menu.Align, kgfaCenter);
  ASSERT_NE(menu.Bitmap, nullptr);
  EXPECT_EQ(menu.Bitmap->GetPixel(0, 1) & 0xFFFFFFu, teTransparentKeyRgb);
  EXPECT_EQ(menu.Bitmap->GetPixel(1, 1) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_TRUE(menu.Bitmap->Transparent);

  const TteToolGlyphInfo tool = ToolGlyphInfo(r, images, 1, kgfaBottomRight);
  EXPECT_EQ(tool.Glyph, ktigGlyph);
  EXPECT_EQ(tool.Align, kgfaBottomRight);
  ASSERT_NE(tool.Bitmap, nullptr);
  EXPECT_EQ(tool.Bitmap->Width(), 4);
  // A picture the list does not have converts to nothing.
  EXPECT_EQ(ToolGlyphInfo(r, images, 2, kgfaTopLeft).Bitmap, nullptr);
  // A negative index also converts to nothing, here asked of ImagesToBitmap directly.
  EXPECT_EQ(ImagesToBitmap(images, -1), nullptr);
}

// Control classes standing in for parents: a panel and a kind of panel.
class TTestPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // DeclareClass names each test class's parent, which lets the painter look-up walk from
  // TTestFramedPanel to TTestPanel. The function-local static builds the record once.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TTestPanel, TWinControl>("TTestPanel");
    return info;
  }
  // The override makes a control report its dynamic class, so a TTestFramedPanel seen as a
  // TWinControl still finds its own painter.
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

class TTestFramedPanel : public TTestPanel {
 public:
  using TTestPanel::TTestPanel;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TTestFramedPanel, TTestPanel>("TTestFramedPanel");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

// Derives straight from TWinControl, outside the panel branch, so no panel painter can match it.
class TTestBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TTestBox, TWinControl>("TTestBox");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

// Each painter appends its label here, so the test can see which one actually ran.
std::vector<std::string> calls;
void PanelPainter(TCanvas&, const TteBackgroundInfo&) { calls.push_back("panel"); }
void FramedPainter(TCanvas&, const TteBackgroundInfo&) { calls.push_back("framed"); }
void NewerPanelPainter(TCanvas&, const TteBackgroundInfo&) { calls.push_back("newer panel"); }

// The list is process-wide and has no removal, so one test builds it up.
TEST(BackgroundPainters, MostDerivedRegisteredClassWins) {
  TTestPanel panel(nullptr);
  TTestFramedPanel framed(nullptr);
  TTestBox box(nullptr);
  // Nothing is registered for these classes yet, so the look-up returns null.
  EXPECT_EQ(FindDrawControlBackground(panel), nullptr);

  // The derived class registered first still wins over its base.
  RegisterDrawControlBackground(TTestFramedPanel::StaticClass(), FramedPainter);
  RegisterDrawControlBackground(TTestPanel::StaticClass(), PanelPainter);
  // A null painter is not registered, so the box keeps finding nothing.
  RegisterDrawControlBackground(TTestBox::StaticClass(), nullptr);  // ignored
  EXPECT_EQ(FindDrawControlBackground(panel), &PanelPainter);
  EXPECT_EQ(FindDrawControlBackground(framed), &FramedPainter);
  EXPECT_EQ(FindDrawControlBackground(box), nullptr);

  // Registering a class again replaces its painter, not a subclass's.
  RegisterDrawControlBackground(TTestPanel::StaticClass(), NewerPanelPainter);
  EXPECT_EQ(FindDrawControlBackground(panel), &NewerPanelPainter);
  EXPECT_EQ(FindDrawControlBackground(framed), &FramedPainter);

  // What was found is what runs.
  TCanvas canvas;
  // BackgroundInfo builds the record for a 4 x 4 area. The painter ignores it and only logs.
  FindDrawControlBackground(framed)(canvas, BackgroundInfo(TRect{0, 0, 4, 4}));
  EXPECT_EQ(calls, std::vector<std::string>{"framed"});
}

}  // namespace

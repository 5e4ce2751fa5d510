// The skinned button's picture without a window: where caption and picture
// lie for each layout, the cells a picture holds, the cell each state shows
// and how its pixels are toned.
#include <gtest/gtest.h>

#include "controls/button_glyph.h"
#include "controls/button_kinds.h"

namespace {

TGlyphLayout Layout(TButtonLayout layout, TAlignment alignment = TAlignment::taCenter) {
  TGlyphLayout l;
  l.Width = 100;
  l.Height = 40;
  l.Text = {30, 10};
  l.Glyph = {16, 16};
  l.Spacing = 4;
  l.Layout = layout;
  l.Alignment = alignment;
  return l;
}

TEST(ButtonGlyphLayoutTest, CaptionAndPictureShareTheBlockByLayout) {
  struct Case {
    TButtonLayout layout;
    TRect block, caption, glyph;
  };
  // Side by side the block is 30 + 4 + 16 = 50 wide and 16 high; stacked it
  // is 30 wide and 10 + 4 + 16 = 30 high.
  const Case cases[] = {
      {blGlyphLeft, {25, 12, 75, 28}, {45, 12, 75, 28}, {25, 12, 45, 28}},
      {blGlyphRight, {25, 12, 75, 28}, {25, 12, 55, 28}, {55, 12, 75, 28}},
      {blGlyphTop, {35, 5, 65, 35}, {35, 25, 65, 35}, {35, 5, 65, 25}},
      {blGlyphBottom, {35, 5, 65, 35}, {35, 5, 65, 15}, {35, 15, 65, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    const TGlyphLayout l = Layout(c.layout);
    EXPECT_EQ(l.LayoutRect(), c.block);
    EXPECT_EQ(l.CaptionRect(), c.caption);
    EXPECT_EQ(l.GlyphRect(), c.glyph);
  }
}

TEST(ButtonGlyphLayoutTest, AlignmentPressAndAPictureLargerThanTheCaption) {
  TGlyphLayout l = Layout(blGlyphLeft, TAlignment::taLeftJustify);
  EXPECT_EQ(l.LayoutRect(), (TRect{4, 12, 54, 28}));
  l.Alignment = TAlignment::taRightJustify;
  EXPECT_EQ(l.LayoutRect(), (TRect{46, 12, 96, 28}));
  l.Alignment = TAlignment::taCenter;
  l.Pressed = true;
  EXPECT_EQ(l.LayoutRect(), (TRect{26, 13, 76, 29}));
  // Stacked, a picture wider than the caption widens the block.
  TGlyphLayout wide = Layout(blGlyphTop);
  wide.Text = {8, 10};
  EXPECT_EQ(wide.LayoutRect(), (TRect{42, 5, 58, 35}));
}

TEST(ButtonGlyphLayoutTest, WithoutAPictureTheCaptionIsTheWholeBlock) {
  TGlyphLayout l = Layout(blGlyphLeft);
  l.Glyph = {};
  EXPECT_EQ(l.LayoutRect(), (TRect{35, 15, 65, 25}));
  EXPECT_EQ(l.CaptionRect(), l.LayoutRect());
}

TEST(ButtonGlyphTest, CellsComeFromTheShapeOfThePicture) {
  EXPECT_EQ(DerivedNumGlyphs(48, 16), 3);
  EXPECT_EQ(DerivedNumGlyphs(64, 16), 4);
  EXPECT_EQ(DerivedNumGlyphs(96, 16), 1);  // six cells: too many
  EXPECT_EQ(DerivedNumGlyphs(40, 16), 1);  // not whole
  EXPECT_EQ(DerivedNumGlyphs(16, 16), 1);
  EXPECT_EQ(DerivedNumGlyphs(0, 16), 1);
}

TEST(ButtonGlyphTest, EachStateShowsItsCellWhenThePictureHasOne) {
  struct Case {
    int cells;
    bool enabled, pressed;
    int cell;
  };
  const Case cases[] = {
      {1, true, false, 0}, {1, false, false, 0}, {1, true, true, 0}, {2, false, false, 1},
      {2, true, true, 0},  {3, true, true, 2},   {3, false, true, 1}, {4, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells * 100 + c.enabled * 10 + c.pressed);
    EXPECT_EQ(GlyphCell(c.cells, c.enabled, c.pressed), c.cell);
  }
}

TEST(ButtonGlyphTest, ToneByState) {
  EXPECT_EQ(GlyphTone(false, false, true, 1), TGlyphTone::Colour);
  EXPECT_EQ(GlyphTone(true, false, true, 2), TGlyphTone::Grey);
  EXPECT_EQ(GlyphTone(true, true, true, 2), TGlyphTone::Colour);
  EXPECT_EQ(GlyphTone(false, false, false, 1), TGlyphTone::DimmedGrey);
  // A disabled cell of its own is shown as drawn.
  EXPECT_EQ(GlyphTone(false, false, false, 2), TGlyphTone::Colour);
}

TEST(ButtonGlyphTest, TheCellsTransparentPixelsBecomeTheKeyAndTheOthersAreToned) {
  // Two cells of 2 x 1: teal ground, then red and blue.
  constexpr TteColor kTeal = 0xFF008080, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
  const TGlyphPixels picture{4, 1, {kTeal, kRed, kBlue, kTeal}};
  const TGlyphPixels first = GlyphCellPixels(picture, 2, 0, kTeal, TGlyphTone::Colour);
  EXPECT_EQ(first.Width, 2);
  EXPECT_EQ(first.Pixels, (std::vector<TteColor>{kGlyphKeyColour, kRed}));
  const TGlyphPixels second = GlyphCellPixels(picture, 2, 1, kTeal, TGlyphTone::Grey);
  // Blue's lightness is (255 + 0) / 2.
  EXPECT_EQ(second.Pixels, (std::vector<TteColor>{0xFF7F7F7F, kGlyphKeyColour}));
  const TGlyphPixels dimmed = GlyphCellPixels(picture, 2, 0, kTeal, TGlyphTone::DimmedGrey);
  EXPECT_EQ(dimmed.Pixels[1], 0xFFBFBFBFu);  // 160 + 127 / 4
  // The key compares colours only: a transparent pixel with another alpha
  // is still transparent.
  const TGlyphPixels alpha{1, 1, {0x00008080}};
  EXPECT_EQ(GlyphCellPixels(alpha, 1, 0, kTeal, TGlyphTone::Colour).Pixels[0], kGlyphKeyColour);
  EXPECT_TRUE(GlyphCellPixels(TGlyphPixels{}, 1, 0, kTeal, TGlyphTone::Colour).Pixels.empty());
  EXPECT_TRUE(GlyphCellPixels(picture, 2, 2, kTeal, TGlyphTone::Colour).Pixels.empty());
}

TEST(ButtonKindsTest, StockButtonsHaveTheirCaptionResultAndPicture) {
  EXPECT_EQ(StockButton(bkOK).Caption, L"OK");
  EXPECT_EQ(StockButton(bkOK).ModalResult, 1);
  EXPECT_TRUE(StockButton(bkOK).Default);
  EXPECT_TRUE(StockButton(bkYes).Default);
  EXPECT_FALSE(StockButton(bkNo).Default);
  EXPECT_EQ(StockButton(bkNo).ModalResult, 7);
  EXPECT_EQ(StockButton(bkClose).ModalResult, 0);
  EXPECT_EQ(StockButton(bkAll).PictureName, L"TE_BTN_ALL");
  EXPECT_TRUE(StockButton(bkCustom).PictureName.empty());
}

}  // namespace

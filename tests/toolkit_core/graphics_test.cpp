/*
 * Tests the graphics objects: MulDiv rounding, the font's conversion between pixel height and
 * point size, and how fonts, brushes and pens react to changes, copying and streaming.
 * TCountingCache counts live cache objects through a shared int, so a test can see whether a
 * change freed the cached handle. PropertyNames lists, in order, the property names of a written
 * record. The last test checks that colour and charset identifiers convert both ways.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/writer.h"

namespace {

class TCountingCache : public PlatformHandleCache {
 public:
  // Adds one to the caller's counter on creation and subtracts one on destruction, so the counter
  // shows how many caches are alive.
  explicit TCountingCache(int& alive) : alive_(alive) { ++alive_; }
  ~TCountingCache() override { --alive_; }

 private:
  int& alive_;
};

std::vector<std::string> PropertyNames(const TObjectRecord& record) {
  std::vector<std::string> names;
  for (const TPropertyRecord& p : record.Properties) names.push_back(p.Name);
  return names;
}

}  // namespace

TEST(Graphics, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // Worked cases: 7*3/2 is 10.5 and rounds to 11, with the sign following the operands; 10*72/96
  // is 7.5 and rounds to 8; -11*72/96 is -8.25 and rounds to -8. A zero divisor and a result
  // beyond int range both give -1.
  const std::vector<Case> cases = {
      {7, 3, 2, 11},   {-7, 3, 2, -11}, {7, -3, 2, -11}, {7, 3, -2, -11}, {-7, -3, -2, -11},
      {10, 72, 96, 8}, {-11, 72, 96, -8}, {1, 1, 0, -1},  {0, -5, 3, 0},   {2147483647, 2, 1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(tk::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Graphics, FontSizeFollowsHeightAt96PixelsPerInch) {
  TFont font;
  // Height is a negative pixel count at 96 per inch: 11*72/96 is 8.25 points, so the default -11
  // reads as size 8.
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  font.SetHeight(-10);
  EXPECT_EQ(font.Size(), 8);  // 7.5 points round up
  font.SetSize(10);
  // Size 10 gives 10*96/72 = 13.33 pixels, which rounds to height -13; size 9 gives exactly 12
  // pixels.
  EXPECT_EQ(font.Height(), -13);
  font.SetSize(9);
  EXPECT_EQ(font.Height(), -12);
  font.SetHeight(16);  // a cell height gives a negative size
  // A positive height gives a negative size: 16*72/96 is 12 points.
  EXPECT_EQ(font.Size(), -12);
}

TEST(Graphics, EveryChangeDropsTheCacheAndTellsOnce) {
  int alive = 0;
  int changes = 0;
  TFont font;
  font.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &font);
    ++changes;
  };
  const std::vector<std::function<void()>> edits = {
      [&] { font.SetName(L"Tahoma"); },        [&] { font.SetHeight(-20); },
      [&] { font.SetSize(12); },              [&] { font.SetCharset(136); },
      [&] { font.SetColor(clRed); },          [&] { font.SetStyle({fsItalic}); },
      [&] { font.SetPitch(fpFixed); },
  };
  for (const auto& edit : edits) {
    // A fresh cache before each edit shows that the edit itself frees it, bringing the counter
    // back to 0, and fires OnChange exactly once.
    font.handleCache = std::make_unique<TCountingCache>(alive);
    const int before = changes;
    edit();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(font.handleCache, nullptr);
    EXPECT_EQ(changes, before + 1);
  }
  // The same value again is no change.
  font.handleCache = std::make_unique<TCountingCache>(alive);
  // Both values equal the current ones, so the cache survives and alive stays 1.
  font.SetName(L"Tahoma");
  font.SetColor(clRed);
  EXPECT_EQ(alive, 1);
}

TEST(Graphics, BrushAndPenChanges) {
  int alive = 0;
  TBrush brush;
  brush.handleCache = std::make_unique<TCountingCache>(alive);
  brush.SetColor(clBlue);
  EXPECT_EQ(alive, 0);
  brush.handleCache = std::make_unique<TCountingCache>(alive);
  brush.SetStyle(bsClear);
  EXPECT_EQ(alive, 0);
  TPen pen;
  int changes = 0;
  pen.OnChange = [&](TObject*) { ++changes; };
  pen.SetWidth(3);
  // A negative width is stored as 0 and still counts as a change: five setters give five changes.
  pen.SetWidth(-1);
  EXPECT_EQ(pen.Width(), 0);
  pen.SetStyle(psDot);
  pen.SetMode(pmXor);
  pen.SetColor(clLime);
  EXPECT_EQ(changes, 5);
}

TEST(Graphics, AssignCopiesStateNotHandlers) {
  TFont source;
  source.SetName(L"Arial");
  source.SetHeight(-15);
  source.SetCharset(CHINESEBIG5_CHARSET);
  source.SetColor(clNavy);
  source.SetStyle({fsBold, fsStrikeOut});
  source.SetPitch(fpVariable);
  TFont copy;
  int changes = 0;
  copy.OnChange = [&](TObject*) { ++changes; };
  int alive = 0;
  copy.handleCache = std::make_unique<TCountingCache>(alive);
  // Assign copies every state value, frees the copy's cache and fires the copy's OnChange once;
  // handlers stay with their own objects, so the source still has none.
  copy.Assign(source);
  EXPECT_EQ(copy.Name(), L"Arial");
  EXPECT_EQ(copy.Height(), -15);
  EXPECT_EQ(copy.Charset(), CHINESEBIG5_CHARSET);
  EXPECT_EQ(copy.Color(), clNavy);
  EXPECT_EQ(copy.Style(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(copy.Pitch(), fpVariable);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(source.OnChange);

  TPen pen;
  pen.SetWidth(4);
  TPen penCopy;
  penCopy.Assign(pen);
  EXPECT_EQ(penCopy.Width(), 4);
  TBrush brush;
  // A brush cannot take a pen's state, so Assign throws EConvertError.
  EXPECT_THROW(brush.Assign(pen), EConvertError);
}

TEST(Graphics, FontsBrushesAndPensStreamThroughTheirTables) {
  TTestWidget widget(nullptr);
  // Defaults of brush and pen are not written; the font has none but its pitch.
  EXPECT_EQ(PropertyNames(WriteComponent(widget)),
            (std::vector<std::string>{"Left", "Options", "Ratio", "Font.Charset", "Font.Color",
                                      "Font.Height", "Font.Name", "Font.Style", "Items"}));
  // Every setting below differs from its default, so each one is written, read back into a fresh
  // widget, and written again to the same record.
  widget.Font.SetPitch(fpFixed);
  widget.Font.SetStyle({fsUnderline});
  widget.Brush.SetColor(clYellow);
  widget.Brush.SetStyle(bsCross);
  widget.Pen.SetColor(clRed);
  widget.Pen.SetMode(pmNot);
  widget.Pen.SetStyle(psDash);
  widget.Pen.SetWidth(2);
  const TObjectRecord record = WriteComponent(widget);
  TTestWidget copy(nullptr);
  ReadComponent(copy, record);
  EXPECT_EQ(copy.Font.Pitch(), fpFixed);
  EXPECT_EQ(copy.Font.Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(copy.Brush.Color(), clYellow);
  EXPECT_EQ(copy.Brush.Style(), bsCross);
  EXPECT_EQ(copy.Pen.Color(), clRed);
  EXPECT_EQ(copy.Pen.Mode(), pmNot);
  EXPECT_EQ(copy.Pen.Style(), psDash);
  EXPECT_EQ(copy.Pen.Width(), 2);
  EXPECT_EQ(WriteComponent(copy), record);
}

TEST(Graphics, ColourAndCharsetIdentifiers) {
  EXPECT_EQ(ColorToIdent(clWhite), "clWhite");
  // A colour with no named constant has no identifier.
  EXPECT_EQ(ColorToIdent(0x00E8E8E8), std::nullopt);
  EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);
  EXPECT_EQ(static_cast<uint32_t>(clBtnFace), 0x8000000Fu);
  EXPECT_EQ(static_cast<uint32_t>(clMenuBar), 0x8000001Eu);
  EXPECT_EQ(clNone, 0x1FFFFFFF);
  EXPECT_EQ(IdentToColor("clPink"), std::nullopt);
  EXPECT_TRUE(IsSystemColor(clWindowText));
  // clWindowText is a system colour with index 8; an RGB colour such as clWhite is not a system
  // colour.
  EXPECT_EQ(SystemColorIndex(clWindowText), 8);
  EXPECT_FALSE(IsSystemColor(clWhite));
  // Equal components of 0xE8 give 0xE8E8E8, which is 15263976.
  EXPECT_EQ(RGBColor(0xE8, 0xE8, 0xE8), 15263976);
  EXPECT_EQ(CharsetToIdent(136), "CHINESEBIG5_CHARSET");
  EXPECT_EQ(CharsetToIdent(3), std::nullopt);
  // Charset identifiers are matched regardless of case.
  EXPECT_EQ(IdentToCharset("default_charset"), DEFAULT_CHARSET);
  EXPECT_EQ(IdentToCharset("OEM_CHARSET"), 255);
  // Every identifier reads back as itself.
  for (TColor color : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                       clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
                       clMoneyGreen, clSkyBlue, clCream, clMedGray, clActiveBorder, clActiveCaption,
                       clAppWorkSpace, clBackground, clBtnFace, clBtnHighlight, clBtnShadow,
                       clBtnText, clCaptionText, clDefault, clGradientActiveCaption,
                       clGradientInactiveCaption, clGrayText, clHighlight, clHighlightText,
                       clHotLight, clInactiveBorder, clInactiveCaption, clInactiveCaptionText,
                       clInfoBk, clInfoText, clMenu, clMenuBar, clMenuHighlight, clMenuText, clNone,
                       clScrollBar, cl3DDkShadow, cl3DLight, clWindow, clWindowFrame, clWindowText}) {
    // Every listed constant must have an identifier that converts back to the same colour, clNone
    // and clDefault included.
    const auto ident = ColorToIdent(color);
    ASSERT_TRUE(ident.has_value()) << color;
    EXPECT_EQ(IdentToColor(*ident), color) << *ident;
  }
}

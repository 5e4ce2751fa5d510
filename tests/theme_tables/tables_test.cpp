// The theme's colour, system-colour, font and option tables.
#include <gtest/gtest.h>

#include "bitmap/te_color.h"
#include "theme/system_colors.h"
#include "theme/tables.h"
#include "toolkit/core/exception.h"

namespace {

// Turns a colour into the TteColor the shifts work on: a system colour is first resolved to its
// platform or scheme value, then the result is taken as RGB.
TteColor Opaque(TColor c) { return FromRGB(static_cast<std::uint32_t>(ResolveSystemColor(c))); }
// The expected result of a brightness shift by b: resolve the colour, shift it, then convert it
// back to a TColor.
TColor Brighter(TColor c, int b) { return teColorToColor(ChangeBrightness(Opaque(c), b)); }

// A new table holds 0 in every row. LoadDefaults leaves ktcBorder as it was and stores several
// system colours unresolved. Shifts by zero leave those colours unresolved, unlike the font
// table's shifts.
TEST(ThemeColors, DefaultsLeaveBorderAndSystemColoursAsTheyAre) {
  TteThemeColors colors;
  for (int i = 0; i < kThemeColorCount; ++i) EXPECT_EQ(colors.GetColor(static_cast<TteThemeColor>(i)), 0);
  colors.SetColor(ktcBorder, 0x123456);
  colors.LoadDefaults();
  EXPECT_EQ(colors.GetColor(ktcCaptionNormal), 0x00FF0000);
  EXPECT_EQ(colors.GetColor(ktcWindow), 0x00C0C0C0);
  EXPECT_EQ(colors.GetColor(ktcBorder), 0x123456);
  EXPECT_EQ(colors.GetColor(ktcButtonPressed), clBtnFace);
  EXPECT_EQ(colors.GetColor(ktcEditDisabled), clBtnFace);
  EXPECT_EQ(colors.GetColor(ktcGrid), clWindow);
  EXPECT_EQ(colors.GetColor(ktcEditSelection), clHighlight);
  EXPECT_EQ(colors.GetColor(ktcHint), clInfoBk);
  colors.ChangeColorsHue(0);
  colors.ChangeColorsBrightness(0);
  EXPECT_EQ(colors.GetColor(ktcButtonNormal), clBtnFace);  // zero shifts: still unresolved
}

// A nonzero shift stores resolved colours, and the shifts build on each other. +10 brightness
// turns ktcCaptionNormal's 0x00FF0000 into 0x00FF0A0A, with the full channel staying at 0xFF. The
// hue shift then starts from that colour.
TEST(ThemeColors, ShiftsResolveSystemColours) {
  TteThemeColors colors;
  colors.LoadDefaults();
  colors.ChangeColorsBrightness(10);
  EXPECT_EQ(colors.GetColor(ktcButtonNormal), Brighter(clBtnFace, 10));
  EXPECT_EQ(colors.GetColor(ktcCaptionInactive), 0x00CACACA);
  colors.ChangeColorsHue(85);
  EXPECT_EQ(colors.GetColor(ktcCaptionNormal), teColorToColor(ChangeHue(Opaque(0x00FF0A0A), 85)));
}

// Assign copies another colour table; a source of any other kind, here an options table, raises
// EConvertError.
TEST(ThemeColors, AssignCopiesAndRefusesStrangers) {
  TteThemeColors a, b;
  a.LoadDefaults();
  b.Assign(a);
  EXPECT_EQ(b.GetColor(ktcHint), clInfoBk);
  TteThemeOptions options;
  EXPECT_THROW(b.Assign(options), EConvertError);
}

// clBtnFace and clWindowFrame start as their resolved values. clDefault gives itself back, and an
// identifier with no row gives clNone.
TEST(ThemeSysColors, StartAsThePlatformsColours) {
  const TteThemeSysColors sys;
  EXPECT_EQ(sys.GetColor(clBtnFace), ResolveSystemColor(clBtnFace));
  EXPECT_EQ(sys.GetColor(clWindowFrame), ResolveSystemColor(clWindowFrame));
  EXPECT_EQ(sys.GetColor(clDefault), clDefault);
  EXPECT_EQ(sys.GetColor(clRed), clNone);          // no row of the table
  EXPECT_EQ(sys.GetColor(clHotLight), clNone);
}

// SetColor writes only the first row that holds the identifier, so row 10 keeps its value. An
// identifier with no row changes nothing.
TEST(ThemeSysColors, LookUpsUseTheFirstRowOfAnIdentifier) {
  TteThemeSysColors sys;
  sys.SetColor(clActiveCaption, 0x111111);
  EXPECT_EQ(sys.Entry(1), 0x111111);
  EXPECT_NE(sys.Entry(10), 0x111111);
  sys.SetColor(clRed, 0x222222);  // unknown: nothing
  for (int row = 0; row < kSysColorCount; ++row) EXPECT_NE(sys.Entry(row), 0x222222);
  sys.ChangeColorsBrightness(-20);
  EXPECT_EQ(sys.GetColor(clActiveCaption), Brighter(0x111111, -20));
}

// An owner that renames the font it is handed to the object's name, so a test can see whether
// GetFontForObject went through the owner and which font it changed.
class AdjustingTheme : public TPersistent, public TteFontForObject {
 public:
  void SetFontForObject(TFont& font, TteThemeFont, const std::string& objectName) override {
    font.SetName(std::wstring(objectName.begin(), objectName.end()));
  }
};

// Entries start as Tahoma. LoadDefaults sets the fonts it names and leaves the others as they
// were.
TEST(ThemeFonts, StartAsTahomaAndTakeTheResetDefaults) {
  TteThemeFonts fonts;
  EXPECT_EQ(fonts.GetFont(ktfTabTextActiveHot).Name(), L"Tahoma");
  const int untouchedSize = fonts.GetFont(ktfPanelTextNormal).Size();
  fonts.LoadDefaults();
  const TFont& caption = fonts.GetFont(ktfCaptionTextNormal);
  EXPECT_EQ(caption.Size(), 10);
  EXPECT_EQ(caption.Color(), 0x00FFFFFF);
  EXPECT_EQ(caption.Style(), TFontStyles{fsBold});
  EXPECT_EQ(fonts.GetFont(ktfGroupBoxTextNormal).Color(), clBlack);
  EXPECT_EQ(fonts.GetFont(ktfRadioButtonTextFocused).Size(), 8);
  EXPECT_EQ(fonts.GetFont(ktfPopupMenuItemTextDisabled).Color(), clBtnShadow);
  EXPECT_EQ(fonts.GetFont(ktfEditBoxTextSelected).Color(), 0x00FFFFFF);
  EXPECT_TRUE(fonts.GetFont(ktfHeaderSectionTextHot).Style().Empty());
  EXPECT_EQ(fonts.GetFont(ktfPanelTextNormal).Size(), untouchedSize);  // not named: kept
}

// The font shifts resolve system colours even at zero, unlike the colour table's shifts.
TEST(ThemeFonts, ShiftsRecolourEvenAtZero) {
  TteThemeFonts fonts;
  fonts.LoadDefaults();
  fonts.ChangeFontsHue(0);
  fonts.ChangeFontsBrightness(0);
  EXPECT_EQ(fonts.GetFont(ktfButtonTextDisabled).Color(), ResolveSystemColor(clBtnShadow));
}

// Without an owner, and for the name "default", the entry itself is returned. Any other name gives
// one scratch copy adjusted by the owner, while the entry stays Tahoma.
TEST(ThemeFonts, FontForObjectIsTheEntryOrAnAdjustedCopy) {
  TteThemeFonts orphan;
  EXPECT_EQ(&orphan.GetFontForObject(ktfButtonTextHot, "Button"), &orphan.GetFont(ktfButtonTextHot));

  AdjustingTheme theme;
  TteThemeFonts fonts(&theme);
  EXPECT_EQ(fonts.GetOwner(), &theme);
  EXPECT_EQ(&fonts.GetFontForObject(ktfButtonTextHot, "default"), &fonts.GetFont(ktfButtonTextHot));
  TFont& first = fonts.GetFontForObject(ktfButtonTextHot, "Button");
  EXPECT_NE(&first, &fonts.GetFont(ktfButtonTextHot));
  EXPECT_EQ(first.Name(), L"Button");
  EXPECT_EQ(fonts.GetFont(ktfButtonTextHot).Name(), L"Tahoma");
  TFont& second = fonts.GetFontForObject(ktfButtonTextHot, "Memo");
  EXPECT_EQ(&second, &first);  // the next call overwrites the scratch font
  EXPECT_EQ(first.Name(), L"Memo");
}

// Options start off and Assign copies them; Margin fills TktlMargin in the order of its arguments.
TEST(ThemeOptionsAndMargins, Basics) {
  TteThemeOptions options;
  EXPECT_FALSE(options.GetOptions(ktoptOneEdit));
  options.SetOptions(ktoptOneComboBox, true);
  TteThemeOptions copy;
  copy.Assign(options);
  EXPECT_TRUE(copy.GetOptions(ktoptOneComboBox));
  EXPECT_EQ(Margin(1, 2, 3, 4), (TktlMargin{1, 2, 3, 4}));
}

}  // namespace

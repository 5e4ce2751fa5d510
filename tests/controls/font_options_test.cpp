/*
 * Checks TTeFontOptions against real TFont objects. ApplyOptions adjusts the height by a point
 * delta, adds chosen styles, and replaces the name and colour only when they are set, changing
 * nothing else and firing the font's change event once per adjusted value. The other tests check
 * that a null font is ignored, that every setter and Assign notify OnChange with the options as
 * sender, that Assign copies all options, and that assigning from a TFont throws EConvertError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/font_options.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/graphics.h"

namespace {

// A snapshot of the four font values the options may touch, so before and after states can share
// one table.
struct FontState {
  int Height;
  TFontStyles Style;
  std::wstring Name;
  TColor Color;
};

FontState StateOf(const TFont& font) {
  return {font.Height(), font.Style(), font.Name(), font.Color()};
}

// Styles are compared through Bits() so a mismatch prints numbers; each check carries the case's
// description.
void ExpectState(const FontState& actual, const FontState& expected, const std::string& what) {
  EXPECT_EQ(actual.Height, expected.Height) << what;
  EXPECT_EQ(actual.Style.Bits(), expected.Style.Bits()) << what;
  EXPECT_EQ(actual.Name, expected.Name) << what;
  EXPECT_EQ(actual.Color, expected.Color) << what;
}

}  // namespace

TEST(FontOptions, ApplyOptionsAdjustsAFontAsEachOptionSays) {
  struct Case {
    std::string what;
    FontState before;
    std::function<void(TTeFontOptions&)> set;
    FontState after;
  };
  const std::wstring sans = L"MS Sans Serif";
  // The table's heights fit 96 pixels per inch. -11 is 11 × 72 / 96 = 8.25, taken as 8 points; a
  // delta of 10 gives 18 points, and 18 × 96 / 72 = 24, hence -24. -16 is 12 points; less 4 is 8,
  // which comes back as -11.
  const std::vector<Case> cases = {
      {"all defaults leave the font as it is", {-11, {}, sans, clWindowText}, [](auto&) {},
       {-11, {}, sans, clWindowText}},
      // -10 pixels is 7.5 points: rewriting the size would give -11.
      {"all defaults keep a height of no whole point size", {-10, {fsBold}, sans, clRed},
       [](auto&) {}, {-10, {fsBold}, sans, clRed}},
      {"a delta of 10 makes an 8-point font 18 points", {-11, {}, sans, clWindowText},
       [](auto& o) { o.SetSizeDelta(10); }, {-24, {}, sans, clWindowText}},
      {"a negative delta shrinks", {-16, {}, sans, clWindowText},
       [](auto& o) { o.SetSizeDelta(-4); }, {-11, {}, sans, clWindowText}},
      {"a cell height grows too", {16, {}, sans, clWindowText},
       [](auto& o) { o.SetSizeDelta(3); }, {20, {}, sans, clWindowText}},
      {"a delta beyond the size leaves one point", {-11, {}, sans, clWindowText},
       [](auto& o) { o.SetSizeDelta(-20); }, {-1, {}, sans, clWindowText}},
      {"bold false never removes bold", {-11, {fsBold, fsUnderline}, sans, clWindowText},
       [](auto& o) { o.SetBold(false); }, {-11, {fsBold, fsUnderline}, sans, clWindowText}},
      {"each style option adds its style", {-11, {}, sans, clWindowText},
       [](auto& o) {
         o.SetBold(true);
         o.SetItalic(true);
         o.SetUnderline(true);
         o.SetStrikeOut(true);
       },
       {-11, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, sans, clWindowText}},
      {"one style option adds only its own", {-11, {fsBold}, sans, clWindowText},
       [](auto& o) { o.SetStrikeOut(true); }, {-11, {fsBold, fsStrikeOut}, sans, clWindowText}},
      {"a face name replaces the font's", {-11, {}, sans, clWindowText},
       [](auto& o) { o.SetFontName(L"\u83EF\u5EB7\u7C97\u5713\u9AD4"); },
       {-11, {}, L"\u83EF\u5EB7\u7C97\u5713\u9AD4", clWindowText}},
      {"a colour replaces the font's", {-11, {}, sans, clWindowText},
       [](auto& o) { o.SetFontColor(clBlue); }, {-11, {}, sans, clBlue}},
      {"black is a colour, not 'none'", {-11, {}, sans, clWindowText},
       [](auto& o) { o.SetFontColor(clBlack); }, {-11, {}, sans, clBlack}},
      {"a system colour is a colour too", {-11, {}, sans, clRed},
       [](auto& o) { o.SetFontColor(clBtnShadow); }, {-11, {}, sans, clBtnShadow}},
      {"clNone keeps the font's colour", {-11, {}, sans, clRed},
       [](auto& o) { o.SetFontColor(clNone); }, {-11, {}, sans, clRed}},
  };
  // Each case starts from a fresh font set to its before state and from fresh default options, so
  // only the case's setter differs.
  for (const Case& c : cases) {
    TFont font;
    font.SetHeight(c.before.Height);
    font.SetStyle(c.before.Style);
    font.SetName(c.before.Name);
    font.SetColor(c.before.Color);
    TTeFontOptions options;
    c.set(options);
    // Styles only grow: a false option never removes a style the font has. clNone means no colour
    // change, while black and system colours are real colours.
    options.ApplyOptions(&font);
    ExpectState(StateOf(font), c.after, c.what);
  }
}

// There is no assertion: the test passes as long as ApplyOptions(nullptr) returns without
// crashing.
TEST(FontOptions, ApplyingToNoFontDoesNothing) {
  TTeFontOptions options;
  options.SetSizeDelta(10);
  options.ApplyOptions(nullptr);
}

TEST(FontOptions, ApplyingIsOneChangeOfTheFontPerAdjustedValue) {
  // The control's paint font repaints through its change event; the options
  // must not touch what they leave as it is.
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  TTeFontOptions options;
  // Default options adjust nothing, so no change fires.
  options.ApplyOptions(&font);
  EXPECT_EQ(changes, 0);
  options.SetSizeDelta(10);
  options.SetFontName(L"Tahoma");
  options.ApplyOptions(&font);
  // Two values set, two changes: the height and the name; the style and colour, left alone, fire
  // none.
  EXPECT_EQ(changes, 2);
}

TEST(FontOptions, EverySetterTellsTheOwner) {
  const std::vector<std::pair<std::string, std::function<void(TTeFontOptions&)>>> setters = {
      {"Bold", [](auto& o) { o.SetBold(true); }},
      {"Italic", [](auto& o) { o.SetItalic(true); }},
      {"Underline", [](auto& o) { o.SetUnderline(true); }},
      {"StrikeOut", [](auto& o) { o.SetStrikeOut(true); }},
      {"SizeDelta", [](auto& o) { o.SetSizeDelta(10); }},
      {"FontName", [](auto& o) { o.SetFontName(L"Tahoma"); }},
      {"FontColor", [](auto& o) { o.SetFontColor(clRed); }},
      {"Assign", [](auto& o) { o.Assign(TTeFontOptions()); }},
  };
  for (const auto& [name, set] : setters) {
    TTeFontOptions options;
    std::vector<TObject*> senders;
    // Each setter runs on a fresh options object and must fire OnChange exactly once, with the
    // options themselves as sender. Assign from defaults onto defaults fires too, even though no
    // value changes.
    options.OnChange = [&](TObject* sender) { senders.push_back(sender); };
    set(options);
    EXPECT_EQ(senders, std::vector<TObject*>{&options}) << name;
  }
}

TEST(FontOptions, AssignCopiesEveryOption) {
  TTeFontOptions source;
  source.SetBold(true);
  source.SetItalic(true);
  source.SetUnderline(true);
  source.SetStrikeOut(true);
  source.SetSizeDelta(-3);
  source.SetFontName(L"Tahoma");
  source.SetFontColor(clNavy);
  TTeFontOptions copy;
  // Every option in source is set away from its default, so a value that Assign failed to copy
  // would show.
  copy.Assign(source);
  EXPECT_TRUE(copy.Bold());
  EXPECT_TRUE(copy.Italic());
  EXPECT_TRUE(copy.Underline());
  EXPECT_TRUE(copy.StrikeOut());
  EXPECT_EQ(copy.SizeDelta(), -3);
  EXPECT_EQ(copy.FontName(), L"Tahoma");
  EXPECT_EQ(copy.FontColor(), clNavy);
}

TEST(FontOptions, AssignFromAnotherKindFails) {
  TTeFontOptions options;
  // Assign accepts a TFont when compiled, so the mismatch surfaces only at run time, as
  // EConvertError.
  EXPECT_THROW(options.Assign(TFont()), EConvertError);
}

// The stored form of the theme's tables.
#include <gtest/gtest.h>

#include "tests/bitmap/memory_stream.h"
#include "theme/tables.h"
#include "toolkit/core/exception.h"

namespace {

// Writes one entry in the stored form the loaders read: the key, a separate ":" piece and then the
// value, each written through MemoryStream::Text in that order.
void Entry(MemoryStream& s, const std::string& key, const std::string& value) {
  s.Text(key).Text(":").Text(value);
}

// The colour table's count byte is one less than the number of entries, so 3 announces four.
// Entries fill rows by position whatever their keys say: the first goes to ktcCaptionNormal and
// the fourth to ktcWindow. Values may be identifiers, "$" or "0x" hex, or decimal, and
// "0x80000005" comes back as clWindow.
TEST(ColorTableRecord, EntriesGoByPositionWhateverTheirKeys) {
  MemoryStream s;
  s.Raw({3});  // four entries
  Entry(s, "Anything", "clRed");
  Entry(s, "", "$FF00");
  Entry(s, "x", "0x80000005");
  Entry(s, "y", "255");
  TteThemeColors colors;
  // This row is set before loading, to show that a row past the stored count keeps its value.
  colors.SetColor(ktcPanelNormal, 77);
  colors.LoadFromStream(s);
  EXPECT_EQ(colors.GetColor(ktcCaptionNormal), clRed);
  EXPECT_EQ(colors.GetColor(ktcCaptionInactive), 0xFF00);
  EXPECT_EQ(colors.GetColor(ktcWindowBorder), clWindow);
  EXPECT_EQ(colors.GetColor(ktcWindow), 255);
  EXPECT_EQ(colors.GetColor(ktcPanelNormal), 77);  // not stored: kept
}

TEST(ColorTableRecord, NegativeDecimalsAreTheColoursOfTheirTwosComplement) {
  // Tables written as signed numbers keep system colours negative:
  // -2147483633 is 0x8000000F, clBtnFace, and no neighbour of it.
  struct Case {
    const char* text;
    TColor color;
  } cases[] = {
      {"-2147483633", clBtnFace},           {"-2147483634", static_cast<TColor>(0x8000000E)},
      {"-2147483648", static_cast<TColor>(0x80000000)}, {"-1", static_cast<TColor>(0xFFFFFFFF)},
      {"+255", 255},
  };
  // Each case loads a one-entry table (count byte 0) into a fresh table, so only ktcCaptionNormal
  // is read. "-1" becomes 0xFFFFFFFF, and a leading "+" is accepted.
  for (const Case& k : cases) {
    MemoryStream s;
    s.Raw({0});
    Entry(s, "CaptionNormal", k.text);
    TteThemeColors colors;
    colors.LoadFromStream(s);
    EXPECT_EQ(colors.GetColor(ktcCaptionNormal), k.color) << k.text;
  }
}

// Saving writes the count byte 21 for 22 entries and each row under its own key. A colour is
// written as an identifier where one exists (clBtnFace) and otherwise as "0x" with eight hex
// digits. The reload checks that unset rows come back as 0 and that loading consumes exactly the
// bytes that were saved.
TEST(ColorTableRecord, WritesKeysAndIdentifiersOrHex) {
  TteThemeColors colors;
  colors.SetColor(ktcCaptionNormal, clBtnFace);
  colors.SetColor(ktcCaptionInactive, 0x00E8E8E8);
  MemoryStream out;
  colors.SaveToStream(out);
  MemoryStream expected;
  expected.Raw({21});
  Entry(expected, "CaptionNormal", "clBtnFace");
  Entry(expected, "CaptionInactive", "0x00E8E8E8");
  const std::vector<std::uint8_t> head(out.Bytes().begin(),
                                       out.Bytes().begin() + static_cast<std::ptrdiff_t>(expected.Bytes().size()));
  EXPECT_EQ(head, expected.Bytes());
  out.SetPosition(0);
  TteThemeColors back;
  back.LoadFromStream(out);
  EXPECT_EQ(back.GetColor(ktcCaptionNormal), clBtnFace);
  EXPECT_EQ(back.GetColor(ktcCaptionInactive), 0x00E8E8E8);
  EXPECT_EQ(back.GetColor(ktcBarDock), 0);
  EXPECT_EQ(out.Position(), out.Size());
}

// The stored counts are checked against the table sizes. Count byte 22 asks for 23 colour rows,
// and count byte 66 asks for 67 fonts where there are 66. The system-colour count is 32 bits and
// may neither pass 26 nor be negative. A value that does not convert comes out as EReadError, not
// as the EConvertError raised by the font text reader.
TEST(ColorTableRecord, DamagedTablesAreRefused) {
  MemoryStream tooMany;
  tooMany.Raw({22});  // 23 entries for a table of 22
  TteThemeColors colors;
  EXPECT_THROW(colors.LoadFromStream(tooMany), EReadError);
  MemoryStream badValue;
  badValue.Raw({0});
  Entry(badValue, "CaptionNormal", "purple-ish");
  EXPECT_THROW(colors.LoadFromStream(badValue), EReadError);
  MemoryStream sysTooMany;
  sysTooMany.Int32(27);
  TteThemeSysColors sys;
  EXPECT_THROW(sys.LoadFromStream(sysTooMany), EReadError);
  MemoryStream sysHuge;
  sysHuge.Int32(0x7FFFFFFF);
  EXPECT_THROW(sys.LoadFromStream(sysHuge), EReadError);
  MemoryStream sysNegative;
  sysNegative.Int32(-1);
  EXPECT_THROW(sys.LoadFromStream(sysNegative), EReadError);
  MemoryStream fontsTooMany;
  fontsTooMany.Raw({66});
  TteThemeFonts fonts;
  EXPECT_THROW(fonts.LoadFromStream(fontsTooMany), EReadError);
  MemoryStream badFont;
  badFont.Raw({0});
  Entry(badFont, "CaptionTextNormal", "Arial,eight,1,0,0,0");
  EXPECT_THROW(fonts.LoadFromStream(badFont), EReadError);
}

// The system-colour count is a plain 32-bit count (11 means eleven entries), and rows fill by
// position. clActiveCaption sits in both row 1 and row 10, and GetColor reads the first, so it
// gives 101. Saving writes all 26 rows, starting with clActiveBorder.
TEST(SysColorTableRecord, RoundTripAndTheDuplicateRow) {
  TteThemeSysColors sys;
  MemoryStream s;
  s.Int32(11);
  for (int i = 0; i < 11; ++i) Entry(s, "k", std::to_string(i + 100));
  sys.LoadFromStream(s);
  EXPECT_EQ(sys.GetColor(clActiveCaption), 101);  // row 1, not row 10 (110)
  EXPECT_EQ(sys.Entry(10), 110);

  MemoryStream out;
  sys.SaveToStream(out);
  out.SetPosition(0);
  TteThemeSysColors back;
  back.LoadFromStream(out);
  for (int row = 0; row < kSysColorCount; ++row) EXPECT_EQ(back.Entry(row), sys.Entry(row)) << row;
  MemoryStream head;
  head.Int32(26).Text("clActiveBorder").Text(":");
  EXPECT_TRUE(std::equal(head.Bytes().begin(), head.Bytes().end(), out.Bytes().begin()));
}

// Fonts save as count byte 65 (66 entries), each entry in FontToString form. Loading keeps the
// reader's own charset, so the 136 set here is lost. A system colour is written by its low bytes,
// so clBtnShadow returns as plain RGB 16,0,0.
TEST(FontTableRecord, RoundTripKeepsCharsetsOfTheReader) {
  TteThemeFonts fonts;
  fonts.LoadDefaults();
  fonts.GetFont(ktfMenuItemTextHot).SetCharset(136);
  MemoryStream out;
  fonts.SaveToStream(out);
  MemoryStream head;
  head.Raw({65}).Text("CaptionTextNormal").Text(":").Text("Tahoma,10,1,255,255,255,bold");
  EXPECT_TRUE(std::equal(head.Bytes().begin(), head.Bytes().end(), out.Bytes().begin()));
  out.SetPosition(0);
  TteThemeFonts back;
  back.LoadFromStream(out);
  for (int i = 0; i < kThemeFontCount; ++i) {
    const auto index = static_cast<TteThemeFont>(i);
    EXPECT_EQ(back.GetFont(index).Name(), fonts.GetFont(index).Name()) << i;
    EXPECT_EQ(back.GetFont(index).Size(), fonts.GetFont(index).Size()) << i;
    EXPECT_EQ(back.GetFont(index).Style(), fonts.GetFont(index).Style()) << i;
  }
  EXPECT_EQ(back.GetFont(ktfMenuItemTextHot).Charset(), 1);  // the reader's own
  EXPECT_EQ(back.GetFont(ktfButtonTextDisabled).Color(), RGBColor(16, 0, 0));  // clBtnShadow as 16,0,0
}

TEST(FontTableRecord, FacesStoredInACodePageLoad) {
  // A Chinese face in Big5, as skins made elsewhere store it: the table
  // loads, and the font is read all the same (its face where the platform
  // has the code page).
  MemoryStream s;
  s.Raw({1});
  Entry(s, "CaptionTextNormal", "\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9,9,136,0,0,128,bold");
  Entry(s, "CaptionTextInactive", "\xFF\xFE\xFD,7,1,0,0,0");
  TteThemeFonts fonts;
  fonts.LoadDefaults();
  ASSERT_NO_THROW(fonts.LoadFromStream(s));
  const TFont& caption = fonts.GetFont(ktfCaptionTextNormal);
  EXPECT_EQ(caption.Size(), 9);
  EXPECT_EQ(caption.Color(), RGBColor(0, 0, 128));
#ifdef _WIN32
  EXPECT_EQ(caption.Name(), L"\u65B0\u7D30\u660E\u9AD4");
#endif
  EXPECT_EQ(fonts.GetFont(ktfCaptionTextInactive).Size(), 7);
}

// Options save as a count byte one less than the number of options, then one byte per option. {1,
// 1, 0} means ktoptOneEdit is on and ktoptOneComboBox is off. On load any nonzero byte reads as
// true (7), and count byte 2, which asks for three options, is refused.
TEST(OptionsRecord, CountByteThenOneBytePerOption) {
  TteThemeOptions options;
  options.SetOptions(ktoptOneEdit, true);
  MemoryStream out;
  options.SaveToStream(out);
  EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{1, 1, 0}));
  MemoryStream in(std::vector<std::uint8_t>{1, 0, 7});
  options.LoadFromStream(in);
  EXPECT_FALSE(options.GetOptions(ktoptOneEdit));
  EXPECT_TRUE(options.GetOptions(ktoptOneComboBox));
  MemoryStream tooMany(std::vector<std::uint8_t>{2, 0, 0, 0});
  EXPECT_THROW(options.LoadFromStream(tooMany), EReadError);
}

}  // namespace

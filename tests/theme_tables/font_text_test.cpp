// The text form of theme fonts.
#include <gtest/gtest.h>

#include "theme/tables_font_text.h"
#include "toolkit/core/exception.h"

namespace {

TEST(FontText, ReadsEachPartFromTheFront) {
  const std::string text = "Arial,8,1,0,0,128,bold";
  EXPECT_EQ(StringToFontName(text), "Arial");
  EXPECT_EQ(StringToFontSize(text), 8);
  EXPECT_EQ(StringToFontCharset(text), 1);
  EXPECT_EQ(StringToFontColor(text), RGBColor(0, 0, 128));
  EXPECT_EQ(StringToFontStyle(text), TFontStyles{fsBold});
}

TEST(FontText, SeparatorsAndStyleWords) {
  struct Case {
    const char* text;
    TColor color;
    TFontStyles style;
  };
  const Case cases[] = {
      {"Tahoma,8,1,1,2,3,italic", RGBColor(1, 2, 3), {fsItalic}},
      {"Tahoma;8;1;1;2;3;underline;strikeout", RGBColor(1, 2, 3), {fsUnderline, fsStrikeOut}},
      {" Tahoma , 8 , 1 , 10 20 30 ,bold, italic", RGBColor(10, 20, 30), {fsBold, fsItalic}},
      {"Tahoma,8,1,255,255,255", RGBColor(255, 255, 255), {}},
      {"Tahoma,8,1,$10,0,0,Bold", RGBColor(16, 0, 0), {}},  // style words are lower case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringToFontName(c.text), "Tahoma");
    EXPECT_EQ(StringToFontColor(c.text), c.color);
    EXPECT_EQ(StringToFontStyle(c.text), c.style);
  }
}

TEST(FontText, ANonNumberIsAConversionError) {
  EXPECT_THROW(StringToFontSize("Arial,big,1,0,0,0"), EConvertError);
  EXPECT_THROW(StringToFontCharset("Arial,8,,0,0,0"), EConvertError);
  EXPECT_THROW(StringToFontColor("Arial,8,1,0,0"), EConvertError);
  TFont font;
  font.SetName(L"Before");
  EXPECT_THROW(StringToFont("After,x,1,0,0,0", font), EConvertError);
  EXPECT_EQ(font.Name(), L"Before");  // nothing changed
}

TEST(FontText, WriterAndReaderAgree) {
  TFont font;
  font.SetName(L"Arial");
  font.SetSize(8);
  font.SetCharset(1);
  font.SetColor(RGBColor(0, 0, 128));
  font.SetStyle({fsBold, fsStrikeOut});
  EXPECT_EQ(FontToString(font), "Arial,8,1,0,0,128,bold,strikeout");
  font.SetColor(clWindowText);  // written as it stands: 0x80000008
  font.SetStyle({});
  EXPECT_EQ(FontToString(font), "Arial,8,1,8,0,0");

  TFont read;
  read.SetCharset(136);
  StringToFont("Courier New,12,0,1,2,3,italic", read);
  EXPECT_EQ(read.Name(), L"Courier New");
  EXPECT_EQ(read.Size(), 12);
  EXPECT_EQ(read.Charset(), 136);  // kept
  EXPECT_EQ(read.Color(), RGBColor(1, 2, 3));
  EXPECT_EQ(read.Style(), TFontStyles{fsItalic});

  // A face beyond ASCII is kept as UTF-8 in the text, whatever the code page.
  font.SetName(L"\u83EF\u5EB7\u7C97\u5713\u9AD4");
  const std::string text = FontToString(font);
  EXPECT_EQ(text.substr(0, 15), "\xE8\x8F\xAF\xE5\xBA\xB7\xE7\xB2\x97\xE5\x9C\x93\xE9\xAB\x94");
  StringToFont(text, read);
  EXPECT_EQ(read.Name(), font.Name());
}

TEST(FontText, FaceStoredInACodePageIsReadThroughTheFontsCharacterSet) {
  // Skins made elsewhere store the face in its character set's code page:
  // here Big5 (136) and Western (0), with bytes that are not UTF-8.
  struct Case {
    const char* text;
    const wchar_t* face;  // as Windows reads it; natively the face stays
  } cases[] = {
      {"\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9,9,136,0,0,0", L"\u65B0\u7D30\u660E\u9AD4"},
      {"Caf\xE9,9,0,0,0,0", L"Caf\u00E9"},
  };
  for (const Case& k : cases) {
    TFont read;
    read.SetName(L"Tahoma");
    ASSERT_NO_THROW(StringToFont(k.text, read)) << k.text;
#ifdef _WIN32
    EXPECT_EQ(read.Name(), k.face) << k.text;
#else
    EXPECT_EQ(read.Name(), L"Tahoma") << k.text;
#endif
    EXPECT_EQ(read.Size(), 9) << k.text;  // the rest of the font is read all the same
  }
}

}  // namespace

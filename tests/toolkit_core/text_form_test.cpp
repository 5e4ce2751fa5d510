/*
 * Checks the text form of object records against the records themselves and against the binary
 * format. The helpers wrap one property in a TThing record, so a single value can be printed with
 * ObjectToText and cut back out, or spliced into a minimal object text and parsed with
 * TextToObject. The tests compare printed layouts, parse loosely written input, and convert binary
 * to text and back byte for byte. They also check that malformed text raises EReadError, and that
 * records the text cannot hold raise EWriteError. ExpectTextRoundTrip first requires the binary
 * reader to accept a record, so only records the binary format allows serve as text round-trip
 * cases.
 */
#include <gtest/gtest.h>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/text_form.h"

namespace {

// Builds an unnamed TThing record holding only the given property, the smallest record that both
// the printer and the parser take.
TObjectRecord Single(std::string name, TValue value) {
  TObjectRecord record;
  record.ClassName = "TThing";
  record.Properties.push_back({std::move(name), std::move(value)});
  return record;
}

// The text of one property's value, as the printer writes it.
std::string ValueText(const TValue& value) {
  const std::string text = ObjectToText(Single("P", value));
  // The record from Single has one property, named P, so the first "P = " is its line; adding 4
  // skips those four characters.
  const size_t start = text.find("P = ") + 4;
  // rfind takes the object's closing line, so a value the printer spreads over several lines, such
  // as a list or a wrapped string, is kept whole.
  const size_t end = text.rfind("\nend");
  return text.substr(start, end - start);
}

TValue ParsedValue(const std::string& text) {
  // The value is indented as the printer would place it; at(0) throws if the parse yields no
  // property at all.
  return TextToObject("object TThing\n  P = " + text + "\nend\n").Properties.at(0).Value;
}

}  // namespace

TEST(TextForm, PrintsTheFamiliarLayout) {
  TObjectRecord label;
  label.ClassName = "TLabel";
  label.Name = "Label1";
  // Both characters lie outside Latin-1, so the expected text below writes them as #22519#34892
  // with no WString( wrapper.
  label.Properties = {{"Caption", TValue::WideString(u"\u57F7\u884C")}};
  TObjectRecord form;
  form.ClassName = "TForm1";
  form.Name = "Form1";
  form.Properties = {
      {"Left", TValue::Integer(370)},
      {"Caption", TValue::AnsiString("It's")},
      {"Color", TValue::Ident("clBtnFace")},
      {"AutoScroll", TValue::Boolean(false)},
      {"Font.Style", TValue::Set({})},
      {"Anchors", TValue::Set({"akLeft", "akTop"})},
      {"Lines.Strings", TValue::List({TValue::AnsiString("a"), TValue::AnsiString(" ")})},
      {"Themes", TValue::Collection({{std::nullopt, {{"Tag", TValue::Integer(0)}}}})},
      {"Data", TValue::Binary({0x0A, 0xBC})},
  };
  form.Children = {label};
  // Children follow the properties one indent deeper, a quote inside a string is doubled, Boolean
  // prints as False, and list items and hex bytes sit on lines of their own with the closing
  // bracket on the last line. A collection item without an index prints as a bare item.
  EXPECT_EQ(ObjectToText(form),
            "object Form1: TForm1\n"
            "  Left = 370\n"
            "  Caption = 'It''s'\n"
            "  Color = clBtnFace\n"
            "  AutoScroll = False\n"
            "  Font.Style = []\n"
            "  Anchors = [akLeft, akTop]\n"
            "  Lines.Strings = (\n"
            "    'a'\n"
            "    ' ')\n"
            "  Themes = <\n"
            "    item\n"
            "      Tag = 0\n"
            "    end>\n"
            "  Data = {\n"
            "    0ABC}\n"
            "  object Label1: TLabel\n"
            "    Caption = #22519#34892\n"
            "  end\n"
            "end\n");
}

TEST(TextForm, ValueTexts) {
  struct Case {
    TValue value;
    const char* text;
  };
  // Each value must print as exactly this text and parse back equal. An integer given a width with
  // IntegerAs keeps it as Int32(...) or Int64(...), while a plain one prints bare even past 32
  // bits. Bytes outside printable ASCII leave the quotes as #decimal, so "a\r\nb" becomes
  // 'a'#13#10'b'. A wide string whose characters are all Latin-1 keeps the WString( wrapper,
  // because quoted Latin-1 text reads back as AnsiString (see the #176#161 case). A string with a
  // wider character, such as U+4E2D (#20013), needs no wrapper. The identifiers True and End take
  // Ident(...). Currency counts ten-thousandths, so 15000 prints as 1.5c and -1 as -0.0001c.
  const std::vector<Case> cases = {
      {TValue::Integer(-11), "-11"},
      {TValue::Integer(int64_t{1} << 40), "1099511627776"},
      {TValue::IntegerAs(TValueType::Int32, 3), "Int32(3)"},
      {TValue::IntegerAs(TValueType::Int64, -1), "Int64(-1)"},
      {TValue::AnsiString("a\r\nb"), "'a'#13#10'b'"},
      {TValue::AnsiString(std::string("\0", 1)), "#0"},
      {TValue::AnsiString("\xB0\xA1"), "#176#161"},
      {TValue::AnsiString(""), "''"},
      {TValue::LongString("ab"), "LString('ab')"},
      {TValue::WideString(u"ok"), "WString('ok')"},
      {TValue::WideString(u"caf\u00E9"), "WString('caf'#233)"},
      {TValue::WideString(u"\u4E2Dx"), "#20013'x'"},
      {TValue::Utf8String("caf\xC3\xA9"), "UTF8String('caf'#233)"},
      {TValue::Ident("Form2.Button1"), "Form2.Button1"},
      {TValue::Ident("True"), "Ident(True)"},
      {TValue::Ident("End"), "Ident(End)"},
      {TValue::Boolean(true), "True"},
      {TValue::Nil(), "nil"},
      {TValue::Extended(LongDoubleToExtended(1.5L)), "1.5"},
      {TValue::Extended(LongDoubleToExtended(2.0L)), "2.0"},
      {TValue::Single(SingleToBytes(0.1f)), "0.1s"},
      {TValue::Date(DoubleToBytes(-2.5)), "-2.5d"},
      {TValue::Currency(15000), "1.5c"},
      {TValue::Currency(-1), "-0.0001c"},
      {TValue::Single({0x00, 0x00, 0xC0, 0x7F}), "Single({0000C07F})"},
      {TValue::Binary({}), "{}"},
      {TValue::List({}), "()"},
      {TValue::Collection({}), "<>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueText(c.value), c.text);
    // Printing is checked first and then parsing of the expected text, so a case can fail on
    // either side. The text is streamed so that a failure names its case.
    EXPECT_EQ(ParsedValue(c.text), c.value) << c.text;
  }
}

TEST(TextForm, ReadsWhatPeopleWrite) {
  struct Case {
    const char* text;
    TValue value;
  };
  // These are forms the printer never writes but the parser accepts: $hex with an optional minus,
  // pieces joined by + across a line break, and #$hex character codes. UTF-8 in quotes becomes a
  // wide string, four-byte sequences included. The parser also takes exponents, suffixes on bare
  // integers (3c is 3 × 10000 = 30000), any letter case for false and nil, loose spacing in sets,
  // lists and binary, and a collection item with an [index].
  const std::vector<Case> cases = {
      {"$FF", TValue::Integer(255)},
      {"-$10", TValue::Integer(-16)},
      {"'ab' +\n    'cd'", TValue::AnsiString("abcd")},
      {"'ab'#$41", TValue::AnsiString("abA")},
      {"'\xE4\xB8\xAD'", TValue::WideString(u"\u4E2D")},  // UTF-8 in quotes is wide text
      {"'\xF0\x9F\x98\x80'", TValue::WideString(u"\U0001F600")},
      {"1e3", TValue::Extended(LongDoubleToExtended(1000.0L))},
      {"2s", TValue::Single(SingleToBytes(2.0f))},
      {"3c", TValue::Currency(30000)},
      {"false", TValue::Boolean(false)},
      {"NIL", TValue::Nil()},
      {"[ fsBold ,fsItalic ]", TValue::Set({"fsBold", "fsItalic"})},
      {"( 1 'a' ( ) )", TValue::List({TValue::Integer(1), TValue::AnsiString("a"), TValue::List({})})},
      {"{ 0a 0B\n 0c }", TValue::Binary({0x0A, 0x0B, 0x0C})},
      {"<item [2] Tag = 1 end>", TValue::Collection({{TValue::Integer(2), {{"Tag", TValue::Integer(1)}}}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsedValue(c.text), c.value) << c.text;
}

TEST(TextForm, LongStringsWrapAndReadBack) {
  // 200 characters cannot fit on one line within the 80-column limit checked below, so the printer
  // must break the string into pieces joined by ' +'.
  const std::string text(200, 'x');
  const std::string printed = ObjectToText(Single("P", TValue::AnsiString(text)));
  EXPECT_NE(printed.find("' +\n"), std::string::npos);
  // The printed text ends in a newline, so every line is measured here, each without its newline
  // character.
  for (size_t start = 0, end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << "line too long";
  }
  // The joined pieces must read back as one AnsiString, with the original type and not a longer
  // one.
  EXPECT_EQ(TextToObject(printed).Properties[0].Value, TValue::AnsiString(text));
  const std::string longer(300, 'y');
  // For a joined string of 300 characters the parser yields an LString even though it was built as
  // an AnsiString, so the type read back depends on the length.
  EXPECT_EQ(TextToObject(ObjectToText(Single("P", TValue::AnsiString(longer)))).Properties[0].Value.Type(),
            TValueType::LString);
}

TEST(TextForm, HeadersFlagsAndChildPosition) {
  TObjectRecord record;
  record.ClassName = "TFrame1";
  record.Name = "Frame";
  // The flags print as the prefixes inherited and inline, and the child position prints as a
  // bracketed value after the class, in the order the expected text shows.
  record.Flags = ffInherited | ffInline | ffChildPos;
  record.ChildPos = TValue::Integer(3);
  TObjectRecord unnamed;
  unnamed.ClassName = "TThing";
  unnamed.Flags = ffInline;
  // An unnamed child prints only its class after inline, with no colon.
  record.Children = {unnamed};
  const std::string text = ObjectToText(record);
  EXPECT_EQ(text, "inherited inline Frame: TFrame1 [3]\n  inline TThing\n  end\nend\n");
  // Parsing must restore the same flags and the same ChildPos.
  EXPECT_EQ(TextToObject(text), record);
  // "inline" as the name of an inherited object
  EXPECT_EQ(TextToObject("inherited inline: TX\nend").Name, "inline");
}

TEST(TextForm, BinaryTextBinaryIsExactForEveryTag) {
  TObjectRecord record;
  record.ClassName = "TThing";
  record.Name = "Thing1";
  // The values sit at and just past the 8-, 16- and 32-bit integer limits. They also cover forced
  // integer widths, extended and single floats including raw byte patterns, strings of length 0
  // and 255, an empty and a 1000-byte long string, and collections with and without an index.
  // Currency at both extremes is included, as are wide strings with a lone surrogate.
  std::vector<TValue> values = {
      TValue::List({TValue::Integer(1), TValue::List({TValue::AnsiString("x")})}),
      TValue::Integer(-128), TValue::Integer(127), TValue::Integer(-129), TValue::Integer(32767),
      TValue::Integer(-32769), TValue::Integer(2147483647), TValue::Integer(INT64_MIN),
      TValue::IntegerAs(TValueType::Int16, 1), TValue::IntegerAs(TValueType::Int32, -1),
      TValue::Extended(LongDoubleToExtended(1.1L)), TValue::Extended(LongDoubleToExtended(-0.0L)),
      TValue::Extended(LongDoubleToExtended(1e-4000L)),
      TValue::Extended({1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0x7F}),  // a NaN
      TValue::Extended({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}),  // an unnormal
      TValue::AnsiString(std::string("\0\x01\x7F\x80\xFF'", 6)), TValue::AnsiString(std::string(255, 'z')),
      TValue::Ident("clWhite"), TValue::Ident("nil"), TValue::Boolean(false), TValue::Boolean(true),
      TValue::Binary({}), TValue::Binary(TBytes(100, 0xA5)), TValue::Set({}),
      TValue::Set({"a", "b"}), TValue::LongString(std::string(1000, '\n')), TValue::LongString(""),
      TValue::Nil(),
      TValue::Collection({{std::nullopt, {}}, {TValue::IntegerAs(TValueType::Int32, 5), {{"A.B", TValue::Nil()}}}}),
      TValue::Single(SingleToBytes(3.4e38f)), TValue::Single(SingleToBytes(-1e-45f)),
      TValue::Single({0x01, 0x00, 0x80, 0xFF}),
      TValue::Currency(INT64_MIN), TValue::Currency(INT64_MAX), TValue::Currency(0),
      TValue::Date(DoubleToBytes(1.0 / 3.0)), TValue::Date({0, 0, 0, 0, 0, 0, 0xF0, 0x7F}),
      TValue::WideString(u""), TValue::WideString(u"\xFF"), TValue::WideString(u"\u4E2D\u6587"),
      TValue::WideString(std::u16string(1, static_cast<char16_t>(0xD800))),  // a lone surrogate
      TValue::Utf8String(""), TValue::Utf8String("\xF0\x9F\x98\x80"),
      TValue::Integer(INT64_MAX),
  };
  for (size_t i = 0; i < values.size(); ++i) {
    // The names P0, P1, … keep every property distinct and in order, so a mismatch points to its
    // value.
    record.Properties.push_back({"P" + std::to_string(i), values[i]});
  }
  const TBytes bytes = WriteObjectBinary(record);
  const std::string text = ObjectBinaryToText(bytes);
  // Equal bytes show that the text kept each value's exact tag and width, not just an equal
  // number.
  EXPECT_EQ(ObjectTextToBinary(text), bytes) << text;
  // Printing the parsed record must reproduce the text exactly, so printing is stable as well as
  // reversible.
  EXPECT_EQ(ObjectToText(TextToObject(text)), text);
}

// Every record the binary reader accepts prints as text that reads back as
// the same record.
void ExpectTextRoundTrip(const TObjectRecord& record) {
  // ASSERT ends the check if the binary reader refuses the record, so no text failure is reported
  // for a record the binary format itself rejects.
  ASSERT_EQ(ReadObjectBinary(WriteObjectBinary(record)), record) << "the binary reader must accept it";
  const std::string text = ObjectToText(record);
  EXPECT_EQ(TextToObject(text), record) << text;
}

TEST(TextForm, WordsOfTheFormAsPropertyNames) {
  // Each word of the object syntax, in more than one letter case, serves as a property name at the
  // top level and inside collection items.
  for (const char* name : {"end", "End", "object", "inline", "inherited", "OBJECT", "item"}) {
    SCOPED_TRACE(name);
    TObjectRecord record = Single(name, TValue::Integer(1));
    // A following identifier valued end tests that a line starting with end is not taken as the
    // object's close.
    record.Properties.push_back({"After", TValue::Ident("end")});
    ExpectTextRoundTrip(record);
    // in a collection item, first, last and alone
    const std::vector<TPropertyRecord> properties = {{name, TValue::Integer(2)}};
    const std::vector<TPropertyRecord> between = {{"A", TValue::Nil()}, {name, TValue::Integer(3)}};
    // The name appears alone in the first item and after another property in an indexed item, and
    // an empty item follows.
    ExpectTextRoundTrip(Single("Items", TValue::Collection({{std::nullopt, properties},
                                                            {TValue::Integer(4), between},
                                                            {std::nullopt, {}}})));
  }
  // still refused: a property after a child object
  EXPECT_THROW(TextToObject("object A: TA\n  object B: TB\n  end\n  end = 1\nend"), EReadError);
}

// Unnamed inherited objects whose class is inline, where the class could be taken for the inline
// flag word. The variants add a property, a child position, the inline flag or a name, and one
// variant has the class Left. Each must read back both alone and as a child of one form.
TEST(TextForm, InheritedUnnamedObjectOfClassInline) {
  TObjectRecord plain;
  plain.ClassName = "inline";
  plain.Flags = ffInherited;
  TObjectRecord withProperty = plain;
  withProperty.Properties = {{"Left", TValue::Integer(1)}};
  TObjectRecord withPosition = plain;
  withPosition.Flags |= ffChildPos;
  withPosition.ChildPos = TValue::Integer(2);
  TObjectRecord inlineToo = plain;
  inlineToo.Flags |= ffInline;
  TObjectRecord named = plain;
  named.Name = "inline";
  TObjectRecord classNamedLikeAProperty = inlineToo;
  classNamedLikeAProperty.ClassName = "Left";
  TObjectRecord parent;
  parent.ClassName = "TForm";
  parent.Children = {plain, withProperty, withPosition, inlineToo, named, classNamedLikeAProperty};
  for (const TObjectRecord& record : parent.Children) ExpectTextRoundTrip(record);
  ExpectTextRoundTrip(parent);
}

TEST(TextForm, ChildPositionAtTheDeepestNesting) {
  TObjectRecord deepest;
  deepest.ClassName = "TThing";
  deepest.Flags = ffChildPos;
  deepest.ChildPos = TValue::Integer(7);
  TObjectRecord record = deepest;
  // The chain ends up kMaxNesting + 1 objects long, with the position-carrying object innermost,
  // the deepest both readers accept.
  for (int depth = 0; depth < kMaxNesting; ++depth) {
    TObjectRecord parent;
    parent.ClassName = "TThing";
    parent.Children.push_back(std::move(record));
    record = std::move(parent);
  }
  ExpectTextRoundTrip(record);
  TObjectRecord tooDeep;
  tooDeep.ClassName = "TThing";
  tooDeep.Children.push_back(record);
  // Both writers accept one more level, and both readers must refuse it with EReadError.
  EXPECT_THROW(ReadObjectBinary(WriteObjectBinary(tooDeep)), EReadError);
  EXPECT_THROW(TextToObject(ObjectToText(tooDeep)), EReadError);
}

TEST(TextForm, GarbageFailsWithReadError) {
  // Every text must raise EReadError and no other exception. The cases are missing parts, text
  // after the end, bad strings and character codes, an integer past 64 bits, and bad number
  // suffixes, including a currency with five decimals. Malformed sets, lists, hex and collections
  // follow, then typed wrappers holding values that do not fit, an unknown wrapper, bad UTF-8 in
  // quotes, and bad child or item positions.
  const std::vector<const char*> cases = {
      "",
      "garbage",
      "object",
      "object Form1: TForm1",                       // no end
      "object Form1: TForm1\n  Left = \nend",       // no value
      "object Form1: TForm1\n  Left 3\nend",        // no =
      "object Form1: 1TForm\nend",
      "object A: TA\n  object B: TB\n  end\n  Left = 1\nend",  // property after a child
      "object A: TA\nend\nextra",
      "object A: TA\n  P = 'unterminated\nend",
      "object A: TA\n  P = 'a' +\nend",
      "object A: TA\n  P = #99999\nend",
      "object A: TA\n  P = #\nend",
      "object A: TA\n  P = 99999999999999999999\nend",
      "object A: TA\n  P = 12abc\nend",
      "object A: TA\n  P = 1.5x\nend",
      "object A: TA\n  P = 1e\nend",
      "object A: TA\n  P = 1.23456c\nend",
      "object A: TA\n  P = [a, ]\nend",
      "object A: TA\n  P = [a b]\nend",
      "object A: TA\n  P = (1 2\nend",
      "object A: TA\n  P = {0A0\n}\nend",
      "object A: TA\n  P = {0G}\nend",
      "object A: TA\n  P = {0A\nend",
      "object A: TA\n  P = <item P = 1>\nend",
      "object A: TA\n  P = <thing end>\nend",
      "object A: TA\n  P = Int8(300)\nend",
      "object A: TA\n  P = Int32('a')\nend",
      "object A: TA\n  P = LString(#300)\nend",
      "object A: TA\n  P = String('a'\nend",
      "object A: TA\n  P = Single({00})\nend",
      "object A: TA\n  P = Bogus(1)\nend",
      "object A: TA\n  P = UTF8String(#55296)\nend",
      "object A: TA\n  P = a..b\nend",
      "object A: TA\n  P = @\nend",
      "object A: TA\n  P = '\xC3('\nend",
      "object A: TA [a]\nend",
      "object A: TA\n  P = <item [x] end>\nend",
  };
  for (const char* text : cases) EXPECT_THROW(TextToObject(text), EReadError) << text;
}

TEST(TextForm, DeepNestingIsRefused) {
  std::string text = "object A: TA\n  P = ";
  // The brackets balance, so depth alone is at fault: 200 nested lists exceed what the reader
  // takes.
  text += std::string(200, '(') + std::string(200, ')') + "\nend\n";
  EXPECT_THROW(TextToObject(text), EReadError);
}

TEST(TextForm, ErrorsNameTheLine) {
  try {
    TextToObject("object A: TA\n  Left = 1\n  Top = ?\nend\n");
    FAIL();
  } catch (const EReadError& e) {
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the 1-based line of the bad value.
    EXPECT_EQ(e.Message().rfind("Line 3:", 0), 0u) << e.Message();
  }
}

TEST(TextForm, PrinterRefusesRecordsTheTextCannotHold) {
  // A name with a space, a UTF-8 value that is not valid UTF-8, and an identifier with a space
  // each have no text that reads back, so the printer throws EWriteError instead of printing.
  EXPECT_THROW(ObjectToText(Single("bad name", TValue::Integer(1))), EWriteError);
  EXPECT_THROW(ObjectToText(Single("P", TValue::Utf8String("\xFF"))), EWriteError);
  EXPECT_THROW(ObjectToText(Single("P", TValue::Ident("a b"))), EWriteError);
}

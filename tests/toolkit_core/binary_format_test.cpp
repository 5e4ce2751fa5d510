/*
 * Checks the binary object format. WriteObjectBinary and ReadObjectBinary turn a TObjectRecord
 * into bytes that start with "TPF0" and back again, and WriteValueBinary and ReadValueBinary do
 * the same for one value. A reader overload hands each property to a TPropertyTaker as it is read,
 * instead of keeping it in the record. The tests cover the encodings the writer picks, exact
 * layouts, round trips of every tag, handing properties on, truncated and malformed input, and
 * records the writer refuses. EveryTag supplies the one record that the round-trip, handing-on and
 * truncation tests share.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit_core/test_classes.h"
#include "tests/toolkit_core/test_codec.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/writer.h"

namespace {

// Narrows each int to a byte, so tag tables can be written as plain numbers; values outside 0 to
// 255 wrap modulo 256.
TBytes Bytes(std::initializer_list<int> values) {
  TBytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// A plain literal passed as text stops at its first zero byte. Zero bytes therefore go in the
// tail, or in a string_view given its length.
TBytes Concat(std::string_view text, const TBytes& tail = {}) {
  TBytes out(text.begin(), text.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// Returns the first property with that name. A missing one throws, which fails the test instead of
// comparing against nothing.
const TValue& PropertyValue(const TObjectRecord& record, std::string_view name) {
  for (const TPropertyRecord& p : record.Properties) {
    if (p.Name == name) return p.Value;
  }
  throw std::runtime_error("no property " + std::string(name));
}

bool HasProperty(const TObjectRecord& record, std::string_view name) {
  for (const TPropertyRecord& p : record.Properties) {
    if (p.Name == name) return true;
  }
  return false;
}

// One record holding a value of every tag, some in a wider tag than needed.
TObjectRecord EveryTag() {
  TObjectRecord record;
  record.ClassName = "TThing";
  record.Name = "Thing1";
  auto add = [&](std::string name, TValue value) {
    record.Properties.push_back({std::move(name), std::move(value)});
  };
  // A list holding an integer, a string and an empty list, so both nesting and the empty case get
  // written.
  add("List", TValue::List({TValue::Integer(1), TValue::AnsiString("two"), TValue::List({})}));
  add("I8", TValue::Integer(-128));
  add("I16", TValue::Integer(300));
  add("I32", TValue::Integer(15263976));
  add("I64", TValue::Integer(int64_t{1} << 40));
  // IntegerAs forces a wider tag than the value needs; the round trip must keep that tag rather
  // than pick the smallest.
  add("Wide3", TValue::IntegerAs(TValueType::Int32, 3));
  add("Wide64", TValue::IntegerAs(TValueType::Int64, -5));
  add("Ext", TValue::Extended(LongDoubleToExtended(1.1L)));
  // Eight bytes given by length: a quote, CR LF, a control byte and two high bytes, all of which
  // must come back unchanged.
  add("Str", TValue::AnsiString(std::string("a'b\r\n\x01\xB0\xA1", 8)));
  add("Id", TValue::Ident("clWhite"));
  add("DottedId", TValue::Ident("Form2.Button1"));
  add("No", TValue::Boolean(false));
  add("Yes", TValue::Boolean(true));
  add("Bin", TValue::Binary(Bytes({0, 1, 0xFE, 0xFF})));
  add("EmptySet", TValue::Set({}));
  add("Set", TValue::Set({"fsBold", "fsItalic"}));
  add("Long", TValue::LongString(std::string(300, 'x')));
  add("ShortLong", TValue::LongString("short"));
  add("Nothing", TValue::Nil());
  // A collection item may carry an index value. The first item has none and one property, the
  // second only the index 7.
  TCollectionItemRecord plain{std::nullopt, {{"Title", TValue::AnsiString("one")}}};
  TCollectionItemRecord indexed{TValue::Integer(7), {}};
  add("Coll", TValue::Collection({plain, indexed}));
  add("EmptyColl", TValue::Collection({}));
  add("Sgl", TValue::Single(SingleToBytes(0.1f)));
  add("Cur", TValue::Currency(-12345678));
  add("Dt", TValue::Date(DoubleToBytes(45000.25)));
  add("WStr", TValue::WideString(u"\u4E2D\u6587 ok"));
  add("WAscii", TValue::WideString(u"ok"));
  add("U8", TValue::Utf8String("caf\xC3\xA9"));
  add("Font.Height", TValue::Integer(-11));
  TObjectRecord child;
  // All three flags and a position, so the prefix byte and the child position get written too.
  child.Flags = ffInherited | ffChildPos | ffInline;
  child.ChildPos = TValue::Integer(2);
  child.ClassName = "TChild";
  record.Children.push_back(child);
  return record;
}

// Keeps what the reader that hands properties on gives it.
class TRecordingTaker final : public TPropertyTaker {
 public:
  void Header(const TObjectRecord& header) override {
    ++Headers;
    EXPECT_TRUE(Taken.Properties.empty()) << "the header comes first";
    Taken.ClassName = header.ClassName;
    Taken.Name = header.Name;
  }
  void Property(std::string_view name, const TValue& value) override {
    Taken.Properties.push_back({std::string(name), value});
  }
  int Headers = 0;
  TObjectRecord Taken;
};

// Reads through a taker, so the failure tests also cover the handing-on path.
TObjectRecord ReadTaking(std::span<const uint8_t> bytes) {
  TRecordingTaker taker;
  return ReadObjectBinary(bytes, taker);
}

}  // namespace

// One widget is changed case by case, and each case encodes only its own property. Integers take
// the smallest tag: 0x02 for one byte, 0x03 for two little-endian bytes (300 = 0x012C gives 2C
// 01), 0x04 for four (100000 gives A0 86 01 00) and 0x13 for eight. A value with a name goes as
// identifier 0x07 after a length byte. A value without one, such as system colour 25 (0x80000019)
// or charset 3, goes as an integer. Sets end with an empty name, and false is the bare tag 0x08.
TEST(BinaryFormat, WriterPicksTheSmallestEncodings) {
  TTestWidget widget(nullptr);
  TFont& font = widget.Font;
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* property;
    TBytes bytes;
  };
  const std::vector<Case> cases = {
      {"margin 3", [&] { widget.SetLeft(3); }, "Left", Bytes({0x02, 0x03})},
      {"width 300", [&] { widget.SetLeft(300); }, "Left", Bytes({0x03, 0x2C, 0x01})},
      {"int32", [&] { widget.SetLeft(100000); }, "Left", Bytes({0x04, 0xA0, 0x86, 0x01, 0x00})},
      {"colour without identifier", [&] { widget.Color = 15263976; }, "Color",
       Bytes({0x04, 0xE8, 0xE8, 0xE8, 0x00})},
      {"clWhite", [&] { widget.Color = clWhite; }, "Color", Concat("\x07\x07" "clWhite")},
      {"system colour", [&] { widget.Color = clWindowText; }, "Color",
       Concat("\x07\x0C" "clWindowText")},
      {"unnamed system colour", [&] { widget.Color = SystemColor(25); }, "Color",
       Bytes({0x04, 0x19, 0x00, 0x00, 0x80})},
      {"font height -11", [&] { font.SetHeight(-11); }, "Font.Height", Bytes({0x02, 0xF5})},
      {"empty font style", [&] { font.SetStyle({}); }, "Font.Style", Bytes({0x0B, 0x00})},
      {"font style", [&] { font.SetStyle({fsBold, fsUnderline}); }, "Font.Style",
       Concat("\x0B\x06" "fsBold" "\x0B" "fsUnderline", Bytes({0}))},
      {"charset identifier", [&] { font.SetCharset(CHINESEBIG5_CHARSET); }, "Font.Charset",
       Concat("\x07\x13" "CHINESEBIG5_CHARSET")},
      {"charset without identifier", [&] { font.SetCharset(3); }, "Font.Charset", Bytes({0x02, 0x03})},
      {"boolean", [&] { widget.Visible = false; }, "Visible", Bytes({0x08})},
      {"enumeration", [&] { widget.Align = talClient; }, "Align", Concat("\x07\x09" "talClient")},
      {"int64", [&] { widget.Big = int64_t{1} << 33; }, "Big",
       Bytes({0x13, 0, 0, 0, 0, 2, 0, 0, 0})},
      {"short string", [&] { widget.Text = "ab"; }, "Text", Concat("\x06\x02" "ab")},
      {"wide string", [&] { widget.Caption = L"ab"; }, "Caption",
       Bytes({0x12, 2, 0, 0, 0, 'a', 0, 'b', 0})},
  };
  for (const Case& c : cases) {
    c.set();
    const TObjectRecord record = WriteComponent(widget);
    EXPECT_EQ(WriteValueBinary(PropertyValue(record, c.property)), c.bytes) << c.what;
  }
}

// 255 characters still fit the short String tag; 256 need tag 0x0C with a 32-bit length (00 01 00
// 00). Non-ASCII text becomes UTF-8 through a codec that carries it (0xA4 through Latin-1 becomes
// C2 A4); without a codec the bytes are kept. An empty text is not written at all.
TEST(BinaryFormat, WriterChoosesStringTagsByLengthAndContent) {
  TTestWidget widget(nullptr);
  widget.Text = std::string(255, 'a');
  EXPECT_EQ(PropertyValue(WriteComponent(widget), "Text").Type(), TValueType::String);
  widget.Text = std::string(256, 'a');
  const TBytes bytes = WriteValueBinary(PropertyValue(WriteComponent(widget), "Text"));
  EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 5), Bytes({0x0C, 0x00, 0x01, 0x00, 0x00}));
  // Not ASCII: UTF-8 through a code page that carries it there and back;
  // without one (ASCII only) the bytes are kept as they are.
  widget.Text = "\xA4\xA4";
  EXPECT_EQ(PropertyValue(WriteComponent(widget, TLatin1Codec()), "Text"), TValue::Utf8String("\xC2\xA4\xC2\xA4"));
  EXPECT_EQ(PropertyValue(WriteComponent(widget), "Text"), TValue::AnsiString("\xA4\xA4"));
  widget.Text = std::string(300, '\xE9');
  EXPECT_EQ(PropertyValue(WriteComponent(widget), "Text"), TValue::LongString(std::string(300, '\xE9')));
  widget.Text.clear();
  EXPECT_FALSE(HasProperty(WriteComponent(widget), "Text"));
}

TEST(BinaryFormat, ObjectLayout) {
  TObjectRecord record;
  record.ClassName = "TA";
  record.Name = "B";
  record.Properties.push_back({"X", TValue::Integer(1)});
  TObjectRecord child;
  child.ClassName = "TC";
  record.Children.push_back(child);
  // Traced: the signature, then "TA" and "B" each after a length byte, then X as 0x02 0x01 and a
  // zero ending the properties. The child follows without a signature: "TC", an empty name, no
  // properties and no children. A last zero ends the root's children.
  const TBytes expected = Concat("TPF0\x02TA\x01" "B\x01X\x02\x01", Bytes({0, 2, 'T', 'C', 0, 0, 0, 0}));
  EXPECT_EQ(WriteObjectBinary(record), expected);
  EXPECT_EQ(ReadObjectBinary(expected), record);
}

// Both directions must be exact: the record reads back the same, rewriting gives the same bytes,
// and each value round-trips alone with its tag.
TEST(BinaryFormat, EveryTagRoundTripsExactly) {
  const TObjectRecord record = EveryTag();
  const TBytes bytes = WriteObjectBinary(record);
  const TObjectRecord back = ReadObjectBinary(bytes);
  EXPECT_EQ(back, record);
  EXPECT_EQ(WriteObjectBinary(back), bytes);
  for (const TPropertyRecord& p : record.Properties) {
    EXPECT_EQ(ReadValueBinary(WriteValueBinary(p.Value)), p.Value) << p.Name;
  }
}

// With a taker, every property goes to it in order and none stays in the returned record. That
// record keeps the header and the children, and the header is handed on once.
TEST(BinaryFormat, PropertiesHandedOnAsTheyComeAreThoseOfTheRecord) {
  const TObjectRecord record = EveryTag();
  const TBytes bytes = WriteObjectBinary(record);
  TRecordingTaker taker;
  const TObjectRecord rest = ReadObjectBinary(bytes, taker);
  EXPECT_EQ(taker.Headers, 1);
  EXPECT_EQ(taker.Taken.ClassName, record.ClassName);
  EXPECT_EQ(taker.Taken.Name, record.Name);
  EXPECT_EQ(taker.Taken.Properties, record.Properties);
  // The record keeps the header and the children, and no property twice.
  TObjectRecord expected = record;
  expected.Properties.clear();
  EXPECT_EQ(rest, expected);
}

TEST(BinaryFormat, PropertiesHandedOnBeforeAFaultStayHandedOn) {
  // X holds 7 (0x02 0x07). Y's tag 0x15 is refused, so reading fails after X has already been
  // handed on.
  const TBytes bytes = Concat("TPF0\x01T\x01" "A\x01" "X\x02\x07\x01" "Y\x15", Bytes({0, 0}));
  TRecordingTaker taker;
  EXPECT_THROW(ReadObjectBinary(bytes, taker), EReadError);
  EXPECT_EQ(taker.Taken.Name, "A");
  ASSERT_EQ(taker.Taken.Properties.size(), 1u);
  EXPECT_EQ(taker.Taken.Properties[0].Name, "X");
  EXPECT_EQ(taker.Taken.Properties[0].Value.AsInteger(), 7);
}

TEST(BinaryFormat, PrefixFlagsAndChildPosition) {
  // 0xF3 is a prefix byte that carries ffInherited and ffChildPos. The position follows as an
  // integer value (0x02 0x05, so 5) before the class name.
  const TBytes bytes = Concat("TPF0", Bytes({0xF3, 0x02, 0x05, 1, 'T', 0, 0, 0}));
  const TObjectRecord record = ReadObjectBinary(bytes);
  EXPECT_EQ(record.Flags, ffInherited | ffChildPos);
  ASSERT_TRUE(record.ChildPos.has_value());
  EXPECT_EQ(record.ChildPos->AsInteger(), 5);
  EXPECT_EQ(WriteObjectBinary(record), bytes);
  // A prefix without flags says nothing; it is read and not written again.
  EXPECT_EQ(ReadObjectBinary(Concat("TPF0", Bytes({0xF0, 1, 'T', 0, 0, 0}))).Flags, 0);
}

TEST(BinaryFormat, TrailingBytesAreReportedOrRefused) {
  TObjectRecord record;
  record.ClassName = "T";
  TBytes bytes = WriteObjectBinary(record);
  const size_t size = bytes.size();
  bytes.push_back(0x99);
  size_t consumed = 0;
  // With a consumed count, the reader stops after the object and reports its size. Without one,
  // the extra 0x99 is refused.
  EXPECT_EQ(ReadObjectBinary(bytes, &consumed), record);
  EXPECT_EQ(consumed, size);
  EXPECT_THROW(ReadObjectBinary(bytes), EReadError);
}

TEST(BinaryFormat, EveryTruncationFailsCleanly) {
  const TBytes bytes = WriteObjectBinary(EveryTag());
  // Every proper prefix, starting from zero bytes, must fail with EReadError on both read paths.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::span<const uint8_t> prefix(bytes.data(), length);
    EXPECT_THROW(ReadObjectBinary(prefix), EReadError) << "length " << length;
    EXPECT_THROW(ReadTaking(prefix), EReadError) << "handing on, length " << length;
  }
}

// Whether `read` throws EReadError, whose message holds `says` when given.
template <typename Read>
::testing::AssertionResult FailsToRead(Read read, const char* says) {
  // Succeeds only on EReadError, and when says is given, only if the message contains it. Other
  // exception types are not caught and escape to the test.
  try {
    read();
  } catch (const EReadError& e) {
    if (!says || std::string_view(e.what()).find(says) != std::string_view::npos)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "read error \"" << e.what() << "\", not one saying \""
                                         << says << "\"";
  }
  return ::testing::AssertionFailure() << "no read error";
}

TEST(BinaryFormat, MalformedStreamsFailWithReadError) {
  constexpr const char* kLengthPastTheEnd = "a length runs past the end";
  constexpr const char* kTextPastTheEnd = "the text runs past the end";
  // The object's record up to its properties: the signature, class "T" and
  // an empty name (its length byte 0 is part of the text, so the length is
  // given: a C string would end before it).
  auto object = [](const TBytes& properties) {
    return Concat(std::string_view("TPF0\x01T\x00", 7), properties);
  };
  // A hundred list tags, each opening a list inside the last, then a hundred zeros closing them;
  // the reader refuses that depth.
  auto deep = [] {
    TBytes nested(100, 0x01);
    nested.insert(nested.end(), 100, 0x00);
    return nested;
  };
  // Where a check has a message of its own, the error must be that one: a
  // missing check is otherwise hidden by a later one that raises the same
  // error type after reading past the input.
  struct Case {
    const char* what;
    TBytes bytes;
    const char* says = nullptr;
  };
  // Tags used below: 6 is a string with a length byte, 7 an identifier, 10 binary, 11 a set, 12 a
  // long string, 14 a collection, 18 a wide string with a 32-bit unit count and 20 UTF-8 with a
  // 32-bit length. 0 ends a list and is not a value.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"bad signature", Concat("TPF1\x01T\x00\x00\x00")},
      {"unknown flags", Concat("TPF0", Bytes({0xF8, 1, 'T', 0, 0, 0}))},
      {"child position not an integer", Concat("TPF0", Bytes({0xF2, 0x06, 0, 1, 'T', 0, 0, 0}))},
      {"empty class name", Concat("TPF0", Bytes({0, 0, 0, 0}))},
      {"class name not an identifier", Concat("TPF0\x02" "1T", Bytes({0, 0, 0}))},
      {"object name not an identifier", Concat("TPF0\x01T\x02" "a-", Bytes({0, 0}))},
      {"property name not an identifier", object(Concat("\x02" "a ", Bytes({2, 1, 0, 0})))},
      {"bad tag 21", object(Concat("\x01X", Bytes({21, 0, 0})))},
      {"bad tag 255", object(Concat("\x01X", Bytes({255, 0, 0})))},
      {"null as a value", object(Concat("\x01X", Bytes({0, 0, 0})))},
      {"LString length past the end", object(Concat("\x01X", Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}))),
       kLengthPastTheEnd},
      {"LString length just past the end", object(Concat("\x01X", Bytes({12, 5, 0, 0, 0, 'a', 0, 0}))),
       kLengthPastTheEnd},
      {"Binary length past the end", object(Concat("\x01X", Bytes({10, 9, 0, 0, 0, 1, 0, 0}))),
       kLengthPastTheEnd},
      {"Binary length far past the end",
       object(Concat("\x01X", Bytes({10, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0}))), kLengthPastTheEnd},
      {"WString count past the end", object(Concat("\x01X", Bytes({18, 0, 0, 0, 0x80, 0, 0}))),
       kTextPastTheEnd},
      {"String length past the end", object(Concat("\x01X", Bytes({6, 200, 'a', 0, 0})))},
      {"invalid UTF-8", object(Concat("\x01X", Bytes({20, 2, 0, 0, 0, 0xC3, 0x28, 0, 0})))},
      {"overlong UTF-8", object(Concat("\x01X", Bytes({20, 2, 0, 0, 0, 0xC0, 0xAF, 0, 0})))},
      {"identifier with a blank", object(Concat("\x01X", Bytes({7, 3, 'a', ' ', 'b', 0, 0})))},
      {"set element not an identifier", object(Concat("\x01X", Bytes({11, 1, '-', 0, 0, 0})))},
      {"collection item without list", object(Concat("\x01X", Bytes({14, 2, 0, 0, 0, 0})))},
      {"lists nested too deeply", object(Concat("\x01X", deep()))},
      {"trailing garbage", Concat("TPF0\x01T", Bytes({0, 0, 0, 7}))},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(FailsToRead([&] { ReadObjectBinary(c.bytes); }, c.says)) << c.what;
    EXPECT_TRUE(FailsToRead([&] { ReadTaking(c.bytes); }, c.says)) << "handing on, " << c.what;
  }
}

// The class name must fit its length byte, so 256 characters are refused. ffChildPos needs a
// ChildPos value, and a property may not hold a default-constructed TValue.
TEST(BinaryFormat, WriterRefusesWhatTheFormatCannotHold) {
  TObjectRecord record;
  record.ClassName = std::string(256, 'T');
  EXPECT_THROW(WriteObjectBinary(record), EWriteError);
  record.ClassName = "T";
  record.Flags = ffChildPos;  // flag without a position
  EXPECT_THROW(WriteObjectBinary(record), EWriteError);
  record.Flags = 0;
  record.Properties.push_back({"X", TValue()});
  EXPECT_THROW(WriteObjectBinary(record), EWriteError);
}

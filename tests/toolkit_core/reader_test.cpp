/*
 * Tests that ReadComponent builds a component tree from a TObjectRecord. It creates and names the
 * children, sets each kind of published property, binds events to the root's methods and resolves
 * component references once the whole record is read. The fixture registers the test classes
 * before each test, and the record helpers build records in memory. SampleForm is used two ways:
 * read directly, and sent through write, binary encode, decode and reread, which must give back
 * the same record and bytes. Other tests fix the writer's property order and omissions, the value
 * tags each property kind accepts, and the code page rules for ANSI text. They also check that
 * each fault throws EReadError, creates nothing and runs no Loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/toolkit_core/test_classes.h"
#include "tests/toolkit_core/test_codec.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_utils.h"
#include "toolkit/core/writer.h"

namespace {

class Reader : public ::testing::Test {
 protected:
  // Runs before every test so ReadComponent can look up the four test classes by the class names
  // stored in records.
  void SetUp() override { RegisterTestClasses(); }
};

// Builds a record by value; properties and children default to empty, so Object(cls, name) is a
// leaf with nothing set.
TObjectRecord Object(std::string cls, std::string name, std::vector<TPropertyRecord> props = {},
                     std::vector<TObjectRecord> children = {}) {
  TObjectRecord record;
  record.ClassName = std::move(cls);
  record.Name = std::move(name);
  record.Properties = std::move(props);
  record.Children = std::move(children);
  return record;
}

// Identifiers made by Id are read by their target: the tests use them as enumeration names,
// colours, charsets, a boolean, method names and component names.
TValue Str(const char* text) { return TValue::AnsiString(text); }
TValue Int(int64_t v) { return TValue::Integer(v); }
TValue Id(const char* name) { return TValue::Ident(name); }

// A form with two widgets, the first of which holds a nested button, using
// every kind of property.
TObjectRecord SampleForm() {
  // One item with no stored index (std::nullopt); its Data goes through TTestItem's defined binary
  // property, not a table entry.
  TCollectionItemRecord item{std::nullopt,
                             {{"Title", Str("first")},
                              {"Value", Int(7)},
                              {"Data", TValue::Binary({1, 2, 3})}}};
  // The button's OnClick names the same root method as First's, so one handler binds to several
  // components.
  TObjectRecord button = Object("TTestButton", "Inner",
                                {{"Left", Int(4)}, {"Default", Int(1)}, {"OnClick", Id("WidgetClick")}});
  // Big is 2^40 = 1099511627776, past any 32-bit integer, so it only fits the Int64 property;
  // dotted names such as Font.Height reach into sub-objects.
  TObjectRecord first = Object(
      "TTestWidget", "First",
      {{"Left", Int(300)},
       {"Big", Int(int64_t{1} << 40)},
       {"Visible", TValue::Boolean(false)},
       {"Align", Id("talClient")},
       {"Options", TValue::Set({"toFirst", "toThird"})},
       {"Color", Id("clWhite")},
       {"Charset", Id("CHINESEBIG5_CHARSET")},
       {"Text", Str("hello")},
       {"Caption", TValue::WideString(u"\u4E2D")},
       {"Ratio", TValue::Extended(LongDoubleToExtended(0.5L))},
       {"Font.Height", Int(-12)},
       {"Font.Name", Str("Tahoma")},
       {"Font.Style", TValue::Set({"fsBold"})},
       {"Lines.Strings", TValue::List({Str("a"), Str("b")})},
       {"Items", TValue::Collection({item})},
       {"Buddy", Id("Second")},
       {"OnClick", Id("WidgetClick")},
       {"OnClose", Id("FormClose")}},
      {button});
  // Buddy is spelled "first" here and points back to First, while First's Buddy points forward to
  // Second, so lookup must ignore case and wait until every component exists.
  TObjectRecord second = Object("TTestWidget", "Second", {{"Buddy", Id("first")}});
  return Object("TTestForm", "Form1", {{"Caption", TValue::WideString(u"Title")}}, {first, second});
}

}  // namespace

TEST_F(Reader, ReadsAFormWithEveryKindOfProperty) {
  TTestForm form;
  ReadComponent(form, SampleForm());

  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.Caption, L"Title");
  // Inner is nested under First in the record but still owned by the form, which makes three
  // components.
  ASSERT_EQ(form.ComponentCount(), 3);
  // "FIRST" finds First, so FindComponent ignores case.
  auto* first = dynamic_cast<TTestWidget*>(form.FindComponent("FIRST"));
  auto* inner = dynamic_cast<TTestButton*>(form.FindComponent("Inner"));
  auto* second = dynamic_cast<TTestWidget*>(form.FindComponent("Second"));
  ASSERT_TRUE(first && inner && second);
  EXPECT_EQ(form.Components()[1], inner) << "children are created in stream order, depth first";

  EXPECT_EQ(first->Left(), 300);
  EXPECT_EQ(first->Big, int64_t{1} << 40);
  EXPECT_FALSE(first->Visible);
  EXPECT_EQ(first->Align, talClient);
  EXPECT_EQ(first->Options, (TTestOptions{toFirst, toThird}));
  EXPECT_EQ(first->Color, clWhite);
  EXPECT_EQ(first->Charset, CHINESEBIG5_CHARSET);
  EXPECT_EQ(first->Text, "hello");
  EXPECT_EQ(first->Caption, std::wstring(1, static_cast<wchar_t>(0x4E2D)));
  // 0.5 is exact in binary, so the extended value read back compares equal to the double.
  EXPECT_EQ(first->Ratio, 0.5);
  EXPECT_EQ(first->Font.Height(), -12);
  EXPECT_EQ(first->Font.Name(), L"Tahoma");
  EXPECT_EQ(first->Font.Style(), TFontStyles{fsBold});
  // Text ends every line with CR LF, including the last one.
  EXPECT_EQ(first->Lines.Text(), L"a\r\nb\r\n");
  ASSERT_EQ(first->Items.Count(), 1);
  auto* item = dynamic_cast<TTestItem*>(first->Items.Items(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Title, "first");
  EXPECT_EQ(item->Value, 7);
  EXPECT_EQ(item->Data, (TBytes{1, 2, 3}));
  EXPECT_EQ(inner->Default, 1);
  EXPECT_EQ(inner->Left(), 4);

  // References resolve after everything is read, forwards and backwards.
  EXPECT_EQ(first->Buddy, second);
  EXPECT_EQ(second->Buddy, first);
  // Parents follow the nesting of the records.
  EXPECT_EQ(first->Parent, &form);
  EXPECT_EQ(inner->Parent, first);

  // Loaded runs on the root, then on every new component in creation order.
  EXPECT_EQ(form.Log, (std::vector<std::string>{"Loaded Form1", "Loaded First", "Loaded Inner",
                                                "Loaded Second"}));
  // Both loading flags must be cleared on the root and on created children alike once reading
  // ends.
  for (TComponent* c : {static_cast<TComponent*>(&form), static_cast<TComponent*>(first)}) {
    EXPECT_FALSE(c->ComponentState().Contains(csLoading));
    EXPECT_FALSE(c->ComponentState().Contains(csReading));
  }

  // Events are bound to the root's methods.
  form.Log.clear();
  // WidgetClick logs the sender's name, which shows which component fired each bound handler.
  first->OnClick(first);
  inner->OnClick(inner);
  // FormClose overwrites caNone with caFree, which proves the bound handler received action by
  // reference.
  TCloseAction action = caNone;
  first->OnClose(first, action);
  EXPECT_EQ(form.Log, (std::vector<std::string>{"Click First", "Click Inner", "Close"}));
  EXPECT_EQ(action, caFree);
  EXPECT_EQ(first->OnClick.MethodName(), "WidgetClick");
  // Second had no OnClick in its record, so its event stays unbound and tests false.
  EXPECT_FALSE(second->OnClick);
}

// Read, write, encode, decode and read into a fresh form; both the record and the bytes must
// match, so the binary form loses and reorders nothing.
TEST_F(Reader, WritingBackGivesTheSameRecordAndBytes) {
  TTestForm form;
  ReadComponent(form, SampleForm());
  const TObjectRecord written = WriteComponent(form);
  const TBytes bytes = WriteObjectBinary(written);

  TTestForm copy;
  ReadComponent(copy, ReadObjectBinary(bytes));
  EXPECT_EQ(WriteComponent(copy), written);
  EXPECT_EQ(WriteObjectBinary(WriteComponent(copy)), bytes);
}

TEST_F(Reader, WriterOrderAndDefaults) {
  TTestForm form;
  // Owned by the form but given no parent, so the form's GetChildren writes it as a top-level
  // child.
  auto* button = new TTestButton(&form);
  button->SetName("B");
  button->SetLeft(5);
  button->Font.SetName(L"Arial");
  button->Lines.Add(L"x");
  // Properties declared without WithDefault (Left, Options, Ratio, Default) are written even when
  // zero or empty. Width, Big, Visible, Align, Color and Charset equal their declared defaults and
  // are dropped, and Brush and Pen write nothing.
  const TObjectRecord record = WriteComponent(form);
  ASSERT_EQ(record.Children.size(), 1u);
  std::vector<std::string> names;
  for (const TPropertyRecord& p : record.Children[0].Properties) names.push_back(p.Name);
  // Parent's properties first; defaults, empty strings, nil references and
  // unbound events left out; sub-objects under dotted paths; the font's
  // pitch has a default and its size is never stored.
  const std::vector<std::string> expected = {
      "Left",        "Options",    "Ratio",       "Font.Charset", "Font.Color", "Font.Height",
      "Font.Name",   "Font.Style", "Lines.Strings", "Items",     "Default"};
  EXPECT_EQ(names, expected);
}

// Kept on purpose: every empty string is left out of the stream, and an
// empty face names no font, so the font keeps the face it was made with.
TEST_F(Reader, AnEmptyFontNameIsNotStoredAndReadsBackAsTheDefaultFace) {
  TTestForm form;
  auto* widget = new TTestWidget(&form);
  widget->SetName("W");
  widget->Font.SetName(L"");
  const TObjectRecord record = WriteComponent(form);
  ASSERT_EQ(record.Children.size(), 1u);
  for (const TPropertyRecord& p : record.Children[0].Properties) EXPECT_NE(p.Name, "Font.Name");
  TTestForm copy;
  ReadComponent(copy, record);
  const auto* back = dynamic_cast<TTestWidget*>(copy.FindComponent("W"));
  ASSERT_NE(back, nullptr);
  // Compared with a fresh TFont's face, so the test holds whatever that default face is.
  EXPECT_EQ(back->Font.Name(), TFont().Name());
  EXPECT_FALSE(back->Font.Name().empty());
}

TEST_F(Reader, AcceptedTagsPerPropertyKind) {
  // Latin-1 gives ANSI strings a code page, so the single byte 0xE9 and U+00E9 convert into each
  // other in both directions.
  const TLatin1Codec latin1;
  struct Case {
    const char* what;
    TPropertyRecord property;
    std::function<bool(const TTestWidget&)> check;
  };
  // Each case reads one property into widget W of a fresh form and checks only that property. -5,
  // -300 and -70000 fit 8, 16 and 32 bits, so each integer width is tried. Currency 15000 reads as
  // 1.5, a fixed scale of 10000.
  const std::vector<Case> cases = {
      {"Int8 into integer", {"Left", Int(-5)}, [](auto& w) { return w.Left() == -5; }},
      {"Int16 into integer", {"Left", Int(-300)}, [](auto& w) { return w.Left() == -300; }},
      {"Int32 into integer", {"Left", Int(-70000)}, [](auto& w) { return w.Left() == -70000; }},
      {"Int8 into int64", {"Big", Int(3)}, [](auto& w) { return w.Big == 3; }},
      {"True tag", {"Visible", TValue::Boolean(true)}, [](auto& w) { return w.Visible; }},
      {"False ident", {"Visible", Id("false")}, [](auto& w) { return !w.Visible; }},
      {"enumeration regardless of case", {"Align", Id("TALLEFT")}, [](auto& w) { return w.Align == talLeft; }},
      {"empty set", {"Options", TValue::Set({})}, [](auto& w) { return w.Options.Empty(); }},
      {"colour as integer", {"Color", Int(0x123456)}, [](auto& w) { return w.Color == 0x123456; }},
      {"system colour ident", {"Color", Id("clBtnFace")}, [](auto& w) { return w.Color == clBtnFace; }},
      {"charset as integer", {"Charset", Int(136)}, [](auto& w) { return w.Charset == 136; }},
      {"LString into string", {"Text", TValue::LongString("ab")}, [](auto& w) { return w.Text == "ab"; }},
      {"WString into string", {"Text", TValue::WideString(u"\u00E9")}, [](auto& w) { return w.Text == "\xE9"; }},
      {"UTF8String into string", {"Text", TValue::Utf8String("\xC3\xA9")}, [](auto& w) { return w.Text == "\xE9"; }},
      {"String into wide string", {"Caption", Str("ab")}, [](auto& w) { return w.Caption == L"ab"; }},
      {"ANSI bytes into wide string", {"Caption", Str("\xE9")}, [](auto& w) { return w.Caption == L"\u00E9"; }},
      {"UTF8String into wide string", {"Caption", TValue::Utf8String("\xE4\xB8\xAD")},
       [](auto& w) { return w.Caption == std::wstring(1, static_cast<wchar_t>(0x4E2D)); }},
      {"Single into float", {"Ratio", TValue::Single(SingleToBytes(0.25f))}, [](auto& w) { return w.Ratio == 0.25; }},
      {"Date into float", {"Ratio", TValue::Date(DoubleToBytes(2.5))}, [](auto& w) { return w.Ratio == 2.5; }},
      {"Currency into float", {"Ratio", TValue::Currency(15000)}, [](auto& w) { return w.Ratio == 1.5; }},
      {"integer into float", {"Ratio", Int(3)}, [](auto& w) { return w.Ratio == 3.0; }},
      {"Nil reference", {"Buddy", TValue::Nil()}, [](auto& w) { return w.Buddy == nullptr; }},
      {"Nil event", {"OnClick", TValue::Nil()}, [](auto& w) { return !w.OnClick; }},
  };
  for (const Case& c : cases) {
    TTestForm form;
    // The codec is passed so the string cases have a code page to convert through.
    ReadComponent(form, Object("TTestForm", "F", {}, {Object("TTestWidget", "W", {c.property})}), latin1);
    const auto* widget = dynamic_cast<TTestWidget*>(form.FindComponent("W"));
    ASSERT_NE(widget, nullptr) << c.what;
    EXPECT_TRUE(c.check(*widget)) << c.what;
  }
}

// With no codec, wide text cannot go into an ANSI property, and an ANSI byte above 0x7F cannot go
// into a wide one; both throw.
TEST_F(Reader, NonAsciiTextNeedsACodePage) {
  for (const TPropertyRecord& property :
       {TPropertyRecord{"Text", TValue::WideString(u"\u00E9")},
        TPropertyRecord{"Caption", Str("\xE9")}}) {
    TTestForm form;
    EXPECT_THROW(ReadComponent(form, Object("TTestForm", "F", {}, {Object("TTestWidget", "W", {property})})),
                 EReadError)
        << property.Name;
  }
  // A wide character outside the code page cannot become an ANSI string.
  TTestForm form;
  // Even with Latin-1, U+4E2D has no single-byte form, so the narrowing fails.
  EXPECT_THROW(ReadComponent(form, Object("TTestForm", "F", {}, {Object("TTestWidget", "W", {{"Text", TValue::WideString(u"\u4E2D")}})}),
                             TLatin1Codec()),
               EReadError);
}

// Font names and memo lines are wide from the stream to the window: Chinese
// texts read with no code page at all (a Western system has none for them),
// and they are written in the narrow string forms, as stored skins expect.
TEST_F(Reader, FontNamesAndLinesStayWideWithoutACodePage) {
  // The same five-character face as UTF-16 and as UTF-8 bytes; both stored forms must read to one
  // wide name.
  const std::u16string face = u"\u83EF\u5EB7\u7C97\u5713\u9AD4";
  const std::string faceUtf8 = "\xE8\x8F\xAF\xE5\xBA\xB7\xE7\xB2\x97\xE5\x9C\x93\xE9\xAB\x94";
  const std::wstring wideFace = tk::ToWString(face);
  for (const TValue& stored : {TValue::WideString(face), TValue::Utf8String(faceUtf8)}) {
    TTestForm form;
    // No codec is passed, so these values can reach Font.Name and Lines only without an ANSI step.
    ReadComponent(form, Object("TTestForm", "F", {},
                               {Object("TTestWidget", "W",
                                       {{"Font.Name", stored},
                                        {"Lines.Strings", TValue::List({stored, Str("ok")})}})}));
    const auto* widget = dynamic_cast<TTestWidget*>(form.FindComponent("W"));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Font.Name(), wideFace);
    EXPECT_EQ(widget->Lines.Text(), wideFace + L"\r\nok\r\n");
  }
  struct Case {
    std::wstring text;
    TValue stored;
  };
  // The writer chooses the narrow form by content: plain ASCII as AnsiString, a 300-character text
  // as LongString, and non-ASCII text as UTF8String.
  const std::vector<Case> cases = {
      {L"Tahoma", TValue::AnsiString("Tahoma")},
      {std::wstring(300, L'x'), TValue::LongString(std::string(300, 'x'))},
      {wideFace, TValue::Utf8String(faceUtf8)},
  };
  for (const Case& c : cases) {
    // No owner; WriteComponent treats the standalone widget as its own root.
    TTestWidget widget(nullptr);
    widget.Font.SetName(c.text);
    widget.Lines.Add(c.text);
    const TObjectRecord record = WriteComponent(widget);
    for (const char* name : {"Font.Name", "Lines.Strings"}) {
      const auto it = std::find_if(record.Properties.begin(), record.Properties.end(),
                                   [&](const TPropertyRecord& p) { return p.Name == name; });
      ASSERT_NE(it, record.Properties.end()) << name;
      // Lines.Strings is written as a list, so its first element is compared; Font.Name is a
      // single value.
      const TValue& value = it->Value.Type() == TValueType::List ? it->Value.AsList().at(0) : it->Value;
      EXPECT_EQ(value, c.stored) << name;
    }
  }
}

// Each case must throw EReadError and leave the form as it was: no components, no csLoading flag
// and no Loaded entry in the log.
TEST_F(Reader, FaultsFailAndLeaveNothingBehind) {
  auto widget = [](std::vector<TPropertyRecord> props) {
    return Object("TTestForm", "F", {}, {Object("TTestWidget", "W", std::move(props))});
  };
  struct Case {
    const char* what;
    TObjectRecord record;
  };
  // Int(1) into Align fails because enumerations take only identifiers. Charset 300 is refused
  // where 136 reads. W and w collide because names ignore case, and FormClose exists but has the
  // close-event signature, not TNotifyEvent's.
  const std::vector<Case> cases = {
      {"unknown property", widget({{"Nope", Int(1)}})},
      {"unknown sub-property", widget({{"Font.Nope", Int(1)}})},
      {"path through a non-object", widget({{"Left.X", Int(1)}})},
      {"value for an object property", widget({{"Font", Int(1)}})},
      {"string into integer", widget({{"Left", Str("1")}})},
      {"int64 into integer", widget({{"Left", TValue::Integer(int64_t{1} << 40)}})},
      {"integer into enumeration", widget({{"Align", Int(1)}})},
      {"unknown enumeration name", widget({{"Align", Id("talRight")}})},
      {"unknown set element", widget({{"Options", TValue::Set({"toFourth"})}})},
      {"unknown colour", widget({{"Color", Id("clNotAColour")}})},
      {"charset out of range", widget({{"Charset", Int(300)}})},
      {"integer into string", widget({{"Text", Int(1)}})},
      {"string into boolean", widget({{"Visible", Str("True")}})},
      {"non-list into Lines.Strings", widget({{"Lines.Strings", Str("a")}})},
      {"non-string line", widget({{"Lines.Strings", TValue::List({Int(1)})}})},
      {"non-binary into Data", widget({{"Items", TValue::Collection({{std::nullopt, {{"Data", Str("x")}}}})}})},
      {"non-collection into Items", widget({{"Items", TValue::List({})}})},
      {"unknown item property", widget({{"Items", TValue::Collection({{std::nullopt, {{"Nope", Int(1)}}}})}})},
      {"integer into event", widget({{"OnClick", Int(1)}})},
      {"unknown method", widget({{"OnClick", Id("NoSuchMethod")}})},
      {"method of another signature", widget({{"OnClick", Id("FormClose")}})},
      {"unknown component", widget({{"Buddy", Id("Nobody")}})},
      {"component of another class", widget({{"Buddy", Id("F")}})},
      {"unknown class", Object("TTestForm", "F", {}, {Object("TNoSuchClass", "X")})},
      {"class that is not a component", Object("TTestForm", "F", {}, {Object("TTestItem", "X")})},
      {"invalid name", Object("TTestForm", "F", {}, {Object("TTestWidget", "1st")})},
      {"duplicate name", Object("TTestForm", "F", {}, {Object("TTestWidget", "W"), Object("TTestWidget", "w")})},
      {"duplicate nested name",
       Object("TTestForm", "F", {}, {Object("TTestWidget", "W", {}, {Object("TTestWidget", "W")})})},
      {"invalid root name", Object("TTestForm", "F-1")},
      {"inherited child", [] {
         TObjectRecord form = Object("TTestForm", "F", {}, {Object("TTestWidget", "W")});
         // A child flagged as inherited is rejected in a fresh form, like the other faults.
         form.Children[0].Flags = ffInherited;
         return form;
       }()},
  };
  for (const Case& c : cases) {
    TTestForm form;
    EXPECT_THROW(ReadComponent(form, c.record), EReadError) << c.what;
    EXPECT_EQ(form.ComponentCount(), 0) << c.what;
    EXPECT_FALSE(form.ComponentState().Contains(csLoading)) << c.what;
    EXPECT_TRUE(form.Log.empty()) << c.what << ": Loaded must not run";
  }
}

// The loop above catches this same record as EReadError, so EClassNotFound has to be an EReadError
// too.
TEST_F(Reader, UnknownClassIsClassNotFound) {
  TTestForm form;
  EXPECT_THROW(ReadComponent(form, Object("TTestForm", "F", {}, {Object("TNoSuchClass", "X")})),
               EClassNotFound);
}

TEST_F(Reader, ErrorMessagesNameThePlace) {
  TTestForm form;
  try {
    ReadComponent(form, Object("TTestForm", "F", {},
                               {Object("TTestWidget", "W", {{"Font.Height", Str("big")}})}));
    FAIL() << "no error";
  } catch (const EReadError& e) {
    // The message carries the component name followed by the dotted property path.
    EXPECT_NE(e.Message().find("W.Font.Height"), std::string::npos) << e.Message();
  }
}

// b is read in place as a root that has an owner, so its new name is checked, ignoring case,
// against its siblings'.
TEST_F(Reader, AnExistingObjectKeepsItsNameUniqueAmongItsOwnersComponents) {
  TTestForm owner;
  auto* a = new TTestWidget(&owner);
  a->SetName("Taken");
  auto* b = new TTestWidget(&owner);
  // "TAKEN" clashes with Taken; the failed read still leaves b open to a later read.
  EXPECT_THROW(ReadComponent(*b, Object("TTestWidget", "TAKEN")), EReadError);
  ReadComponent(*b, Object("TTestWidget", "Free", {{"Left", Int(9)}}));
  EXPECT_EQ(b->Name(), "Free");
  EXPECT_EQ(b->Left(), 9);
  // Reading its own name again is fine.
  ReadComponent(*b, Object("TTestWidget", "Free"));
}

/*
 * Tests TStringList: splitting Text into lines, indexed editing and its bounds, change events
 * batched by BeginUpdate and EndUpdate, and how Lines.Strings is written and read. Lines copies a
 * list into a vector so whole contents compare at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/toolkit_core/test_classes.h"
#include "tests/toolkit_core/test_codec.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/writer.h"

namespace {

std::vector<std::wstring> Lines(const TStrings& strings) {
  std::vector<std::wstring> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Get(i));
  return lines;
}

}  // namespace

TEST(Strings, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> lines;
  };
  // CR, LF and CR LF each end a line, and LF followed by CR counts as two breaks, which gives the
  // empty middle line. A trailing break adds no empty line.
  const std::vector<Case> cases = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\n", {L"a"}},
      {L"a\r\nb", {L"a", L"b"}},
      {L"a\rb\nc", {L"a", L"b", L"c"}},
      {L"\r\n\r\n", {L"", L""}},
      {L"a\n\rb", {L"a", L"", L"b"}},
  };
  TStringList list;
  for (const Case& c : cases) {
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << testing::PrintToString(std::wstring(c.text));
  }
  list.SetText(L"x\ny");
  EXPECT_EQ(list.Text(), L"x\r\ny\r\n");
}

TEST(Strings, EditingAndBounds) {
  TStringList list;
  EXPECT_EQ(list.Add(L"one"), 0);
  EXPECT_EQ(list.Add(L"two"), 1);
  list.Insert(0, L"zero");
  list.Put(2, L"TWO");
  EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"zero", L"one", L"TWO"}));
  // IndexOf ignores case: "two" finds "TWO" at index 2.
  EXPECT_EQ(list.IndexOf(L"two"), 2);
  EXPECT_EQ(list.IndexOf(L"three"), -1);
  list.Delete(0);
  EXPECT_EQ(list.Get(0), L"one");
  // Get, Put and Delete take indices 0 to Count-1; Insert also accepts Count itself.
  EXPECT_THROW(list.Get(2), Exception);
  EXPECT_THROW(list.Get(-1), Exception);
  EXPECT_THROW(list.Insert(3, L"x"), Exception);
  EXPECT_THROW(list.Delete(2), Exception);
  EXPECT_THROW(list.Put(5, L"x"), Exception);
  list.Insert(2, L"end");  // at Count: appends
  EXPECT_EQ(list.Count(), 3);
}

TEST(Strings, ChangesAreReportedOncePerUpdate) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.Add(L"a");
  EXPECT_EQ(changes, 1);
  // Nested BeginUpdate calls hold back OnChange until the outer EndUpdate, which reports one
  // change for the whole batch.
  list.BeginUpdate();
  list.Add(L"b");
  list.Add(L"c");
  list.BeginUpdate();
  list.Delete(0);
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
  list.EndUpdate();
  EXPECT_EQ(changes, 2);
  // SetText and Assign each report a single change however many lines they touch.
  list.SetText(L"x\ny\nz");
  EXPECT_EQ(changes, 3);
  TStringList other;
  other.Add(L"q");
  list.Assign(other);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(Lines(list), std::vector<std::wstring>{L"q"});
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(changes, 4);
}

TEST(Strings, StreamAsTheStringsList) {
  TTestWidget widget(nullptr);
  // A widget whose list is empty writes no Lines.Strings property.
  const TObjectRecord empty = WriteComponent(widget);
  EXPECT_TRUE(std::none_of(empty.Properties.begin(), empty.Properties.end(),
                           [](const TPropertyRecord& p) { return p.Name == "Lines.Strings"; }))
      << "an empty list is not written";
  widget.Lines.Add(L"");
  widget.Lines.Add(L"caf\u00E9");
  widget.Lines.Add(std::wstring(300, L'x'));
  const TLatin1Codec latin1;
  // With Latin-1 the empty line becomes AnsiString, the text with U+00E9 becomes UTF8String rather
  // than an ANSI byte, and 300 characters become LString.
  const TObjectRecord record = WriteComponent(widget, latin1);
  const auto it = std::find_if(record.Properties.begin(), record.Properties.end(),
                               [](const TPropertyRecord& p) { return p.Name == "Lines.Strings"; });
  ASSERT_NE(it, record.Properties.end());
  const auto& items = it->Value.AsList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], TValue::AnsiString(""));
  EXPECT_EQ(items[1], TValue::Utf8String("caf\xC3\xA9"));
  EXPECT_EQ(items[2].Type(), TValueType::LString);

  TTestWidget copy(nullptr);
  // This line must be gone after reading, so reading replaces the list rather than appending to
  // it.
  copy.Lines.Add(L"old line, replaced");
  ReadComponent(copy, record, latin1);
  EXPECT_EQ(Lines(copy.Lines), Lines(widget.Lines));
}

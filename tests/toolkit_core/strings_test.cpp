#include <gtest/gtest.h>

#include <algorithm>

#include "tests/toolkit_core/test_classes.h"
#include "tests/toolkit_core/test_codec.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/writer.h"

namespace {

std::vector<std::string> Lines(const TStrings& strings) {
  std::vector<std::string> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Get(i));
  return lines;
}

}  // namespace

TEST(Strings, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  TStringList list;
  for (const Case& c : cases) {
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << c.text;
  }
  list.SetText("x\ny");
  EXPECT_EQ(list.Text(), "x\r\ny\r\n");
}

TEST(Strings, EditingAndBounds) {
  TStringList list;
  EXPECT_EQ(list.Add("one"), 0);
  EXPECT_EQ(list.Add("two"), 1);
  list.Insert(0, "zero");
  list.Put(2, "TWO");
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "TWO"}));
  EXPECT_EQ(list.IndexOf("two"), 2);
  EXPECT_EQ(list.IndexOf("three"), -1);
  list.Delete(0);
  EXPECT_EQ(list.Get(0), "one");
  EXPECT_THROW(list.Get(2), Exception);
  EXPECT_THROW(list.Get(-1), Exception);
  EXPECT_THROW(list.Insert(3, "x"), Exception);
  EXPECT_THROW(list.Delete(2), Exception);
  EXPECT_THROW(list.Put(5, "x"), Exception);
  list.Insert(2, "end");  // at Count: appends
  EXPECT_EQ(list.Count(), 3);
}

TEST(Strings, ChangesAreReportedOncePerUpdate) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.Add("a");
  EXPECT_EQ(changes, 1);
  list.BeginUpdate();
  list.Add("b");
  list.Add("c");
  list.BeginUpdate();
  list.Delete(0);
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
  list.EndUpdate();
  EXPECT_EQ(changes, 2);
  list.SetText("x\ny\nz");
  EXPECT_EQ(changes, 3);
  TStringList other;
  other.Add("q");
  list.Assign(other);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(Lines(list), std::vector<std::string>{"q"});
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(changes, 4);
}

TEST(Strings, StreamAsTheStringsList) {
  TTestWidget widget(nullptr);
  const TObjectRecord empty = WriteComponent(widget);
  EXPECT_TRUE(std::none_of(empty.Properties.begin(), empty.Properties.end(),
                           [](const TPropertyRecord& p) { return p.Name == "Lines.Strings"; }))
      << "an empty list is not written";
  widget.Lines.Add("");
  widget.Lines.Add("caf\xE9");
  widget.Lines.Add(std::string(300, 'x'));
  const TLatin1Codec latin1;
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
  copy.Lines.Add("old line, replaced");
  ReadComponent(copy, record, latin1);
  EXPECT_EQ(Lines(copy.Lines), Lines(widget.Lines));
}

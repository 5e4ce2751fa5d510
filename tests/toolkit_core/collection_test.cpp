/*
 * Tests the collection classes. Add creates each item from the item class given to the
 * constructor, and each item knows its collection and its index. Deleting an item renumbers the
 * ones after it. Assign rebuilds a collection from another one item by item. Reading a streamed
 * component replaces a collection's items with the streamed ones, so writing it again gives the
 * same record.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/writer.h"

namespace {

class TNamedItem : public TCollectionItem {
 public:
  std::string Title;
  // Copies Title only from another TNamedItem; any other source is handed to the base class.
  void Assign(const TPersistent& source) override {
    if (const auto* item = dynamic_cast<const TNamedItem*>(&source)) {
      Title = item->Title;
    } else {
      TCollectionItem::Assign(source);
    }
  }
};

class TCountingCollection : public TCollection {
 public:
  using TCollection::TCollection;
  // Counts each Update call; the first test expects 2 after two Add calls.
  void Update(TCollectionItem*) override { ++Updates; }
  int Updates = 0;
};

}  // namespace

TEST(Collection, ItemsBelongToTheirCollection) {
  TTestForm owner;
  TCountingCollection collection(&owner, TCollection::ItemsOf<TNamedItem>());
  EXPECT_EQ(collection.GetOwner(), &owner);
  auto* first = dynamic_cast<TNamedItem*>(collection.Add());
  auto* second = dynamic_cast<TNamedItem*>(collection.Add());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Collection(), &collection);
  EXPECT_EQ(first->GetOwner(), &collection);
  EXPECT_EQ(second->Index(), 1);
  EXPECT_EQ(collection.Updates, 2);
  // Deleting item 0 moves the second item down to index 0, so index 1 is now out of range and
  // throws, as a negative index does.
  collection.Delete(0);
  EXPECT_EQ(second->Index(), 0);
  EXPECT_THROW(collection.Items(1), Exception);
  EXPECT_THROW(collection.Delete(-1), Exception);
  collection.Clear();
  EXPECT_EQ(collection.Count(), 0);
  EXPECT_EQ(TNamedItem().Index(), -1);
}

TEST(Collection, AssignCopiesItemByItem) {
  TCollection source(nullptr, TCollection::ItemsOf<TNamedItem>());
  dynamic_cast<TNamedItem*>(source.Add())->Title = "a";
  dynamic_cast<TNamedItem*>(source.Add())->Title = "b";
  TCollection copy(nullptr, TCollection::ItemsOf<TNamedItem>());
  // This existing item is dropped: after Assign the copy holds exactly the source's two items, as
  // new objects rather than shared ones.
  copy.Add();
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(dynamic_cast<TNamedItem*>(copy.Items(1))->Title, "b");
  EXPECT_NE(copy.Items(0), source.Items(0));
  TStringList notACollection;
  EXPECT_THROW(copy.Assign(notACollection), EConvertError);
}

TEST(Collection, ReadingReplacesTheItems) {
  TTestWidget widget(nullptr);
  widget.Items.Add();
  widget.Items.Add();
  auto* item = dynamic_cast<TTestItem*>(widget.Items.Items(1));
  item->Title = "second";
  item->Data = {9, 8};
  const TObjectRecord record = WriteComponent(widget);

  TTestWidget copy(nullptr);
  // The five items show that reading replaces the list rather than appending to it or overwriting
  // it in place; item 0 comes back with empty Data.
  for (int i = 0; i < 5; ++i) copy.Items.Add();
  ReadComponent(copy, record);
  ASSERT_EQ(copy.Items.Count(), 2);
  const auto* read = dynamic_cast<TTestItem*>(copy.Items.Items(1));
  EXPECT_EQ(read->Title, "second");
  EXPECT_EQ(read->Data, (TBytes{9, 8}));
  EXPECT_TRUE(dynamic_cast<TTestItem*>(copy.Items.Items(0))->Data.empty());
  EXPECT_EQ(WriteComponent(copy), record);
}

// The owning bitmap list and its look-ups.
#include <gtest/gtest.h>

#include "bitmap/te_bitmap_list.h"
#include "toolkit/core/exception.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Ownership of the 4 by 4 surface passes to whichever list receives it.
std::unique_ptr<TteBitmap> Named(const std::string& name) {
  auto b = MakeSurface(4, 4);
  b->Name = name;
  return b;
}

// Tells its test when it is destroyed.
class Tracked final : public TteBitmap {
 public:
  // Holds a reference to the test's flag. Each test declares the flag before the list, so the flag
  // outlives the list and the items it destroys.
  explicit Tracked(bool& destroyed) : destroyed_(destroyed) {}
  ~Tracked() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

std::vector<std::string> NamesOf(const TteBitmapList& list) {
  std::vector<std::string> names;
  // Names come back in index order, so positions after Replace and Delete can be checked.
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetImage(i)->Name);
  return names;
}

void AddThree(TteBitmapList& list) {
  for (const char* name : {"a", "b", "c"}) list.Add(Named(name));
}

// Add returns the new item's index. GetImage returns nullptr for any index outside 0..Count()-1
// instead of throwing.
TEST(BitmapList, IndexLookUps) {
  TteBitmapList list;
  EXPECT_EQ(list.Add(Named("a")), 0);
  EXPECT_EQ(list.Add(Named("b")), 1);
  EXPECT_EQ(list.GetImage(1)->Name, "b");
  EXPECT_EQ(list.GetImage(-1), nullptr);
  EXPECT_EQ(list.GetImage(list.Count()), nullptr);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetImage(0), nullptr);
}

// Matching folds only ASCII letters: "\xC4" and "\xE4" differ by the same 0x20 bit yet do not
// match. Of two equal names, the earlier index wins, and a prefix does not match.
TEST(BitmapList, NamesMatchIgnoringAsciiCaseFirstWins) {
  TteBitmapList list;
  list.Add(Named("button"));
  list.Add(Named("Button"));
  list.Add(Named("\xC4"));
  EXPECT_EQ(list.GetBitmapByName("BUTTON"), list.GetImage(0));
  EXPECT_EQ(list.GetBitmapByName("\xE4"), nullptr);  // no locale folding
  EXPECT_EQ(list.GetBitmapByName("butto"), nullptr);
}

// The link copies the bitmap's stored name "frame", not the query "FRAME", and starts with every
// mask flag clear.
TEST(BitmapList, LinksCarryTheBitmapItsNameAndTheRectangle) {
  TteBitmapList list;
  list.Add(Named("frame"));
  const auto byName = list.GetBitmapLink("FRAME", TRect{1, 2, 3, 4});
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->Image, list.GetImage(0));
  EXPECT_EQ(byName->Name, "frame");
  EXPECT_EQ(byName->Rect(), (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(byName->Masked || byName->MaskedAngles || byName->MaskedBorder);

  // The text overload follows the rectangle-text rules. "(5,6,7,8)" fails to parse but still
  // yields a link, with an empty rectangle.
  EXPECT_EQ(list.GetBitmapLink("frame", std::string("5 6 7 8"))->Rect(), (TRect{5, 6, 7, 8}));
  EXPECT_EQ(list.GetBitmapLink("frame", std::string("(5,6,7,8)"))->Rect(), TRect{});
  EXPECT_NE(list.GetBitmapLink(list.GetImage(0), TRect{}), nullptr);
  EXPECT_EQ(list.GetBitmapLink("other", TRect{}), nullptr);
  TteBitmap stranger;
  // A pointer overload accepts only bitmaps held by this list.
  EXPECT_EQ(list.GetBitmapLink(&stranger, TRect{}), nullptr);

  const auto own = list.GetImage(0)->GetBitmapLink("1,1,2,2");
  EXPECT_EQ(own->Image, list.GetImage(0));
  EXPECT_EQ(own->Rect(), (TRect{1, 1, 2, 2}));
}

// IndexOf compares pointers, so a bitmap that is not in the list but has an equal name is not
// found.
TEST(BitmapList, IndexOfFindsTheItemItselfNotANamesake) {
  TteBitmapList list;
  AddThree(list);
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.IndexOf(list.GetImage(i)), i);
  TteBitmap namesake;
  namesake.Name = "b";
  EXPECT_EQ(list.IndexOf(&namesake), -1);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST(BitmapList, ReplaceKeepsThePositionAndHandsBackTheOldItem) {
  TteBitmapList list;
  AddThree(list);
  TteBitmap* b = list.GetImage(1);
  // The old item comes back as a unique_ptr, so the caller now owns it.
  const auto old = list.Replace(1, Named("x"));
  EXPECT_EQ(old.get(), b);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"a", "x", "c"}));
  EXPECT_EQ(list.IndexOf(b), -1);
}

TEST(BitmapList, ReplacedItemIsDestroyedUnlessKept) {
  bool destroyed = false;
  TteBitmapList list;
  list.Add(std::make_unique<Tracked>(destroyed));
  // The returned pointer is discarded here, so the old item is destroyed at the end of this
  // statement.
  list.Replace(0, Named("new"));
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"new"}));
}

TEST(BitmapList, DeleteDestroysTheItemAndClosesTheGap) {
  bool destroyed = false;
  TteBitmapList list;
  AddThree(list);
  list.Replace(1, std::make_unique<Tracked>(destroyed));
  // Later items move down one place: "c" goes from index 2 to index 1.
  list.Delete(1);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"a", "c"}));
  list.Delete(1);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 0);
}

// Out-of-range indexes throw EListError, and the list keeps its three items in order.
TEST(BitmapList, ReplaceAndDeleteRefuseIndexesOutsideTheList) {
  TteBitmapList list;
  AddThree(list);
  for (const int index : {-1, 3, 100}) {
    SCOPED_TRACE(index);
    EXPECT_THROW(list.Replace(index, Named("x")), EListError);
    EXPECT_THROW(list.Delete(index), EListError);
  }
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace

// The owning bitmap list and its look-ups.
#include <gtest/gtest.h>

#include "bitmap/te_bitmap_list.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

std::unique_ptr<TteBitmap> Named(const std::string& name) {
  auto b = MakeSurface(4, 4);
  b->Name = name;
  return b;
}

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

TEST(BitmapList, NamesMatchIgnoringAsciiCaseFirstWins) {
  TteBitmapList list;
  list.Add(Named("button"));
  list.Add(Named("Button"));
  list.Add(Named("\xC4"));
  EXPECT_EQ(list.GetBitmapByName("BUTTON"), list.GetImage(0));
  EXPECT_EQ(list.GetBitmapByName("\xE4"), nullptr);  // no locale folding
  EXPECT_EQ(list.GetBitmapByName("butto"), nullptr);
}

TEST(BitmapList, LinksCarryTheBitmapItsNameAndTheRectangle) {
  TteBitmapList list;
  list.Add(Named("frame"));
  const auto byName = list.GetBitmapLink("FRAME", TRect{1, 2, 3, 4});
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->Image, list.GetImage(0));
  EXPECT_EQ(byName->Name, "frame");
  EXPECT_EQ(byName->Rect(), (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(byName->Masked || byName->MaskedAngles || byName->MaskedBorder);

  EXPECT_EQ(list.GetBitmapLink("frame", std::string("5 6 7 8"))->Rect(), (TRect{5, 6, 7, 8}));
  EXPECT_EQ(list.GetBitmapLink("frame", std::string("(5,6,7,8)"))->Rect(), TRect{});
  EXPECT_NE(list.GetBitmapLink(list.GetImage(0), TRect{}), nullptr);
  EXPECT_EQ(list.GetBitmapLink("other", TRect{}), nullptr);
  TteBitmap stranger;
  EXPECT_EQ(list.GetBitmapLink(&stranger, TRect{}), nullptr);

  const auto own = list.GetImage(0)->GetBitmapLink("1,1,2,2");
  EXPECT_EQ(own->Image, list.GetImage(0));
  EXPECT_EQ(own->Rect(), (TRect{1, 1, 2, 2}));
}

}  // namespace

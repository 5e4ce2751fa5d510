// Layout of skin objects: bands, columns, centred, client and full-size
// children, and the anchored children that follow a change of the parent.
#include <gtest/gtest.h>

#include <memory>

#include "skin/skin_object.h"

namespace {

TSeSkinObject* Child(TSeSkinObject& parent, TSeAlign align, TRect bounds, const char* name) {
  auto* c = new TSeSkinObject(&parent);
  c->SetName(name);
  c->SetBoundsRect(bounds);
  c->Align = align;
  return c;
}

TEST(SkinLayout, FormWithFiveChildren) {
  TSeSkinObject form(nullptr);
  // As stored: the children's own sizes, in this order.
  TSeSkinObject* top = Child(form, saTop, {0, 0, 10, 24}, "Top");
  TSeSkinObject* bottom = Child(form, saBottom, {0, 0, 10, 4}, "Bottom");
  TSeSkinObject* left = Child(form, saLeft, {0, 0, 4, 10}, "Left");
  TSeSkinObject* right = Child(form, saRight, {0, 0, 4, 10}, "Right");
  TSeSkinObject* client = Child(form, saClient, {0, 0, 1, 1}, "Client");
  form.SetBoundsRect({0, 0, 300, 250});
  EXPECT_EQ(top->GetBoundsRect(), (TRect{0, 0, 300, 24}));
  EXPECT_EQ(bottom->GetBoundsRect(), (TRect{0, 246, 300, 250}));
  EXPECT_EQ(left->GetBoundsRect(), (TRect{0, 24, 4, 246}));
  EXPECT_EQ(right->GetBoundsRect(), (TRect{296, 24, 300, 246}));
  EXPECT_EQ(client->GetBoundsRect(), (TRect{4, 24, 296, 246}));
  // Moved and grown: everything follows, in the canvas's coordinates.
  form.SetBoundsRect({10, 20, 410, 320});
  EXPECT_EQ(top->GetBoundsRect(), (TRect{10, 20, 410, 44}));
  EXPECT_EQ(client->GetBoundsRect(), (TRect{14, 44, 406, 316}));
}

TEST(SkinLayout, OutermostBandsComeBeforeBandsWhateverTheOrder) {
  TSeSkinObject parent(nullptr);
  TSeSkinObject* left = Child(parent, saLeft, {0, 0, 5, 1}, "L");
  TSeSkinObject* top = Child(parent, saTop, {0, 0, 1, 10}, "T");
  TSeSkinObject* mostLeft = Child(parent, saMostLeft, {0, 0, 7, 1}, "ML");
  TSeSkinObject* mostTop = Child(parent, saMostTop, {0, 0, 1, 3}, "MT");
  TSeSkinObject* mostBottom = Child(parent, saMostBottom, {0, 0, 1, 2}, "MB");
  TSeSkinObject* mostRight = Child(parent, saMostRight, {0, 0, 6, 1}, "MR");
  parent.SetBoundsRect({0, 0, 100, 50});
  EXPECT_EQ(mostTop->GetBoundsRect(), (TRect{0, 0, 100, 3}));
  EXPECT_EQ(mostBottom->GetBoundsRect(), (TRect{0, 48, 100, 50}));
  EXPECT_EQ(mostLeft->GetBoundsRect(), (TRect{0, 3, 7, 48}));
  EXPECT_EQ(mostRight->GetBoundsRect(), (TRect{94, 3, 100, 48}));
  EXPECT_EQ(top->GetBoundsRect(), (TRect{7, 3, 94, 13}));
  EXPECT_EQ(left->GetBoundsRect(), (TRect{7, 13, 12, 48}));
}

TEST(SkinLayout, InvisibleBandTakesNoSpace) {
  TSeSkinObject parent(nullptr);
  TSeSkinObject* hidden = Child(parent, saTop, {0, 0, 1, 10}, "Hidden");
  TSeSkinObject* client = Child(parent, saClient, {}, "Client");
  hidden->Visible = false;
  parent.SetBoundsRect({0, 0, 50, 50});
  EXPECT_EQ(client->GetBoundsRect(), (TRect{0, 0, 50, 50}));
  EXPECT_EQ(hidden->GetBoundsRect(), (TRect{0, 0, 1, 10}));  // not placed either
}

TEST(SkinLayout, CentredAndFullSizeChildren) {
  TSeSkinObject parent(nullptr);
  Child(parent, saTop, {0, 0, 1, 10}, "Top");
  TSeSkinObject* centred = Child(parent, saCenter, {0, 0, 13, 13}, "Check");
  TSeSkinObject* odd = Child(parent, saCenter, {0, 0, 20, 60}, "Odd");
  TSeSkinObject* all = Child(parent, saAll, {}, "All");
  parent.SetBoundsRect({100, 100, 200, 150});
  // Centred in what the top band leaves: (100, 110, 200, 150).
  EXPECT_EQ(centred->GetBoundsRect(), (TRect{143, 123, 156, 136}));
  // Larger than the space: division rounds toward zero, (40 - 60) / 2 = -10.
  EXPECT_EQ(odd->GetBoundsRect(), (TRect{140, 100, 160, 160}));
  // saAll takes (0, 0, Width, Height), not the parent's position.
  EXPECT_EQ(all->GetBoundsRect(), (TRect{0, 0, 100, 50}));
}

TEST(SkinLayout, TopRightChildKeepsItsDistanceFromTheRightEdge) {
  TSeSkinObject parent(nullptr);
  parent.SetBoundsRect({0, 0, 300, 24});
  TSeSkinObject* close = Child(parent, saTopRight, {272, 0, 289, 24}, "Close");
  parent.SetBoundsRect({0, 0, 400, 24});
  EXPECT_EQ(close->GetBoundsRect(), (TRect{372, 0, 389, 24}));
  parent.SetBoundsRect({0, 0, 385, 24});
  EXPECT_EQ(close->GetBoundsRect(), (TRect{357, 0, 374, 24}));
  // Hidden children are moved too, so they are in place when shown.
  close->Visible = false;
  parent.SetBoundsRect({0, 0, 300, 24});
  EXPECT_EQ(close->GetBoundsRect(), (TRect{272, 0, 289, 24}));
  // Moving the parent moves it with the parent's right edge.
  parent.SetBoundsRect({10, 5, 310, 29});
  EXPECT_EQ(close->GetBoundsRect(), (TRect{282, 5, 299, 29}));
}

TEST(SkinLayout, TopRightChildInsideABandOfAGrowingForm) {
  // The close button sits in the caption strip, which the form's layout
  // widens: the button follows the strip's right edge.
  TSeSkinObject form(nullptr);
  form.SetBoundsRect({0, 0, 300, 250});
  TSeSkinObject* top = Child(form, saTop, {0, 0, 300, 24}, "Top");
  TSeSkinObject* close = Child(*top, saTopRight, {272, 0, 289, 24}, "Close");
  form.SetBoundsRect({0, 0, 400, 300});
  EXPECT_EQ(close->GetBoundsRect(), (TRect{372, 0, 389, 24}));
}

TEST(SkinLayout, AnchoredCornersAndTheNewObjectRule) {
  TSeSkinObject parent(nullptr);
  TSeSkinObject* tl = Child(parent, saTopLeft, {5, 5, 15, 15}, "TL");
  TSeSkinObject* angle = Child(parent, saTopRightAngle, {0, 0, 8, 6}, "Angle");
  // A parent without a previous width does not move anchored children.
  parent.SetBoundsRect({0, 0, 100, 100});
  EXPECT_EQ(tl->GetBoundsRect(), (TRect{5, 5, 15, 15}));
  EXPECT_EQ(angle->GetBoundsRect(), (TRect{92, 0, 100, 6}));
  parent.SetBoundsRect({20, 10, 120, 110});
  EXPECT_EQ(tl->GetBoundsRect(), (TRect{25, 15, 35, 25}));
  EXPECT_EQ(angle->GetBoundsRect(), (TRect{92, 0, 100, 6}));  // relative to 0, 0

  TSeSkinObject p2(nullptr);
  p2.SetBoundsRect({0, 0, 100, 100});
  TSeSkinObject* bl = Child(p2, saBottomLeft, {0, 90, 10, 100}, "BL");
  TSeSkinObject* br = Child(p2, saBottomRight, {30, 20, 40, 30}, "BR");
  p2.SetBoundsRect({0, 0, 100, 150});
  EXPECT_EQ(bl->GetBoundsRect(), (TRect{0, 140, 10, 150}));
  EXPECT_EQ(br->GetBoundsRect(), (TRect{70, 130, 80, 140}));
}

TEST(SkinLayout, LayoutReachesGrandchildren) {
  TSeSkinObject form(nullptr);
  TSeSkinObject* client = Child(form, saClient, {}, "Client");
  TSeSkinObject* inner = Child(*client, saBottom, {0, 0, 1, 5}, "Inner");
  form.SetBoundsRect({0, 0, 50, 40});
  EXPECT_EQ(inner->GetBoundsRect(), (TRect{0, 35, 50, 40}));
}

}  // namespace

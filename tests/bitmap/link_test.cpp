// Bitmap links: assignment, drawing, nine-piece mask checks, records and
// rectangle texts.
#include <gtest/gtest.h>

#include "bitmap/bitmap_errors.h"
#include "bitmap/bitmap.h"
#include "toolkit/core/class_info.h"
#include "toolkit/core/exception.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// The link refers to the image by pointer (see the Assign test), so each image here is kept alive
// for as long as its link is used.
std::unique_ptr<TteBitmapLink> LinkOn(TteBitmap& image, const TRect& r) { return MakeBitmapLink(image, r); }

TEST(Link, NewLinkIsBlank) {
  const TteBitmapLink link;
  EXPECT_EQ(link.Image, nullptr);
  EXPECT_EQ(link.Rect(), TRect{});
  EXPECT_TRUE(link.Name.empty());
  EXPECT_FALSE(link.Masked || link.MaskedBorder || link.MaskedAngles);
  EXPECT_FALSE(link.GetAssigned());
}

// These expectations fit a positive product of width and height. {0,2,2,0} is 2 by -2 and fails,
// while {3,3,1,1} is -2 by -2 and passes.
TEST(Link, AssignedNeedsAnImageAndPositiveArea) {
  auto image = MakeSurface(4, 4);
  EXPECT_TRUE(LinkOn(*image, {0, 0, 2, 2})->GetAssigned());
  EXPECT_FALSE(LinkOn(*image, {0, 0, 0, 2})->GetAssigned());
  EXPECT_FALSE(LinkOn(*image, {0, 2, 2, 0})->GetAssigned());
  EXPECT_TRUE(LinkOn(*image, {3, 3, 1, 1})->GetAssigned());  // flipped on both axes
}

// The coordinate surface holds 0xFF000000 | y << 8 | x at each pixel. Rectangle {1,2,3,4} is 2 by
// 2, so its rows y = 2 and 3 land at target rows 0 and 1, columns 1 and 2, leaving column 0 and
// row 2 at zero.
TEST(Link, DrawCopiesTheRectangleAndFlippedRectanglesDrawNothing) {
  auto image = MakeCoordinateSurface(4, 4);
  auto target = MakeSurface(3, 3);
  LinkOn(*image, {1, 2, 3, 4})->Draw(*target, 1, 0);
  EXPECT_EQ(Row(*target, 0), (std::vector<TteColor>{0, 0xFF000201, 0xFF000202}));
  EXPECT_EQ(Row(*target, 1), (std::vector<TteColor>{0, 0xFF000301, 0xFF000302}));
  auto untouched = MakeSurface(3, 3);
  LinkOn(*image, {3, 3, 1, 1})->Draw(*untouched, 0, 0);
  TteBitmapLink{}.Draw(*untouched, 0, 0);
  EXPECT_EQ(AllPixels(*untouched), std::vector<TteColor>(9, 0));
}

// Assign shares the image pointer instead of copying the image. Masked stays false because only
// MaskedAngles was set on the source.
TEST(Link, AssignCopiesReferenceRectangleNameAndFlags) {
  auto image = MakeSurface(1, 1);
  const auto a = LinkOn(*image, {1, 2, 3, 4});
  a->Name = "n";
  a->MaskedAngles = true;
  TteBitmapLink b;
  b.Assign(*a);
  EXPECT_EQ(b.Image, image.get());
  EXPECT_EQ(b.Rect(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(b.Name, "n");
  EXPECT_TRUE(b.MaskedAngles);
  EXPECT_FALSE(b.Masked);
}

// Assign across these two classes fails in both directions with EConvertError; it does not
// silently do nothing.
TEST(Link, AssignFromAnotherClassIsRefused) {
  TteBitmapLink link;
  TteBitmap bitmap;
  EXPECT_THROW(link.Assign(bitmap), EConvertError);
  EXPECT_THROW(bitmap.Assign(link), EConvertError);
}

// FindProperty("left") returns the property named "Left", so the look-up ignores case. Setting it
// through its ordinal accessor writes the Left field.
TEST(Link, PublishesNameAndRectangleInStoredOrder) {
  std::vector<std::string> names;
  for (const TPropInfo* p : TteBitmapLink::StaticClass().AllProperties()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Left", "Top", "Right", "Bottom"}));
  TteBitmapLink link;
  const TPropInfo* left = TteBitmapLink::StaticClass().FindProperty("left");
  ASSERT_NE(left, nullptr);
  std::get<TOrdinalAccess>(left->Access).Set(link, 17);
  EXPECT_EQ(link.Left, 17);
}

// With no margins, CheckingMasked makes one whole-rectangle test into Masked and always clears the
// other two flags. The key colour counts only when its alpha is 0, and the sentinel counts as
// opaque despite its alpha byte of 0x33.
TEST(LinkMask, WholeRectangleCheck) {
  struct Case {
    const char* what;
    TteColor pixel;
    bool masked;
  };
  const Case cases[] = {{"opaque", 0xFF102030, false},          {"partial alpha", 0xFE102030, true},
                        {"opaque key", 0xFF7F007F, false},      {"transparent key", 0x007F007F, true},
                        {"no-colour sentinel", 0x33333333, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = MakeSurface(4, 4);
    image->Clear(0xFFFFFFFF);
    image->SetPixel(2, 3, c.pixel);
    const auto link = LinkOn(*image, {1, 1, 4, 4});
    link->MaskedBorder = link->MaskedAngles = true;
    link->CheckingMasked();
    EXPECT_EQ(link->Masked, c.masked);
    EXPECT_FALSE(link->MaskedBorder);
    EXPECT_FALSE(link->MaskedAngles);
  }
}

// The link reaches to 6,6 on a 4 by 4 image. Its pixels beyond the image count as not opaque, so
// Masked is set although every pixel inside is opaque white.
TEST(LinkMask, PartsOutsideTheImageReadAsClear) {
  auto image = MakeSurface(4, 4);
  image->Clear(0xFFFFFFFF);
  const auto link = LinkOn(*image, {2, 2, 6, 6});
  link->CheckingMasked();
  EXPECT_TRUE(link->Masked);
}

// With margins of 4 on a 20 by 20 link, corners are 4 by 4, edges are the bands between them and
// the centre is 12 by 12. (18,18) is a corner because 18 >= 20 - 4. Repeating at offset (7,5)
// shows that pieces are placed relative to the link, not the image.
TEST(LinkMask, NinePieceRuleLocatesThePixelWhereverThePieceLies) {
  struct Case {
    int x, y;
    bool angles, border, centre;
  };
  const Case cases[] = {
      {1, 1, true, false, false},   {10, 1, false, true, false},  {10, 10, false, false, true},
      {18, 18, true, false, false}, {1, 10, false, true, false},  {19, 10, false, true, false},
  };
  for (const TRect place : {TRect{0, 0, 20, 20}, TRect{7, 5, 27, 25}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << place.Left);
      auto image = MakeSurface(30, 30);
      image->Clear(0xFF000000);
      image->SetPixel(place.Left + c.x, place.Top + c.y, 0x80000000);
      const auto link = LinkOn(*image, place);
      link->CheckingMasked({4, 4, 4, 4});
      EXPECT_EQ(link->MaskedAngles, c.angles);
      EXPECT_EQ(link->MaskedBorder, c.border);
      EXPECT_EQ(link->Masked, c.centre);
    }
  }
}

// Only the bottom margin is non-zero. Row 7 lies at or below 10 - 5, so the pixel is in the bottom
// border band, not the centre, and the whole-rectangle rule that would set Masked is not used.
TEST(LinkMask, OneNonZeroMarginStillUsesNinePieces) {
  auto image = MakeSurface(10, 10);
  image->Clear(0xFF000000);
  image->SetPixel(5, 7, 0x00000000);  // in the bottom row band of height 5
  const auto link = LinkOn(*image, {0, 0, 10, 10});
  link->CheckingMasked({0, 0, 0, 5});
  EXPECT_TRUE(link->MaskedBorder);
  EXPECT_FALSE(link->Masked);
  // The sentinel never counts.
  image->SetPixel(5, 7, teNone);
  link->CheckingMasked({0, 0, 0, 5});
  // All flags are clear again, so each call recomputes them instead of adding to earlier results.
  EXPECT_FALSE(link->MaskedBorder || link->Masked || link->MaskedAngles);
}

// The flags as their definition reads: every pixel of the link (beyond the
// image: not opaque) tested against every piece it lies in.
struct MaskFlags {
  bool masked, border, angles;
  bool operator==(const MaskFlags&) const = default;
};

// A brute-force model of CheckingMasked. Each pixel that is not opaque raises the flag of every
// piece that contains it, using coordinates relative to the link. With overlapping or negative
// margins a pixel can fall in several pieces or in none. A flipped link runs neither loop, so all
// flags stay false.
MaskFlags PixelByPixel(const TteBitmap& image, const TRect& link, const TRect& m) {
  const auto nonOpaque = [&](int x, int y) {
    const TteColor p = image.GetPixel(x, y);
    const bool inside = x >= 0 && y >= 0 && x < image.Width() && y < image.Height();
    // The sentinel never counts, the transparent-key value always counts, and any other colour
    // counts when its alpha is below 255.
    return !inside || (p != teNone && (p == teTransparentVar || AlphaOf(p) < 255));
  };
  // Half-open bounds: left and top are included, right and bottom are not.
  const auto in = [](int l, int t, int r, int b, int x, int y) { return x >= l && x < r && y >= t && y < b; };
  MaskFlags f{false, false, false};
  const int w = link.Right - link.Left, h = link.Bottom - link.Top;
  for (int y = link.Top; y < link.Bottom; ++y) {
    for (int x = link.Left; x < link.Right; ++x) {
      if (!nonOpaque(x, y)) continue;
      const int rx = x - link.Left, ry = y - link.Top;
      // All-zero margins switch to the single whole-rectangle flag, as in the no-argument call.
      if (m == TRect{}) {
        f.masked = true;
        continue;
      }
      // Corners are the four margin-sized boxes at the link's corners. Their far sides are
      // measured back from w and h.
      f.angles = f.angles || in(0, 0, m.Left, m.Top, rx, ry) || in(w - m.Right, 0, w, m.Top, rx, ry) ||
                 in(w - m.Right, h - m.Bottom, w, h, rx, ry) || in(0, h - m.Bottom, m.Left, h, rx, ry);
      f.border = f.border || in(m.Left, 0, w - m.Right, m.Top, rx, ry) ||
                 in(m.Left, h - m.Bottom, w - m.Right, h, rx, ry) || in(0, m.Top, m.Left, h - m.Bottom, rx, ry) ||
                 in(w - m.Right, m.Top, w, h - m.Bottom, rx, ry);
      f.masked = f.masked || in(m.Left, m.Top, w - m.Right, h - m.Bottom, rx, ry);
    }
  }
  return f;
}

// The links include one partly off the image, negative origins, a zero width ({12,0,12,9}) and a
// flip ({9,9,2,2}). The margins include zero, larger than the link, and negative, so every case
// must agree with the model.
TEST(LinkMask, PiecesAgreeWithThePixelByPixelDefinition) {
  // One image with a few scattered pixels that are not opaque.
  auto image = MakeSurface(24, 20);
  image->Clear(0xFF204060);
  image->SetPixel(0, 0, 0x007F007F);
  image->SetPixel(11, 3, 0x80FFFFFF);
  image->SetPixel(5, 12, 0x00000000);
  image->SetPixel(22, 18, 0xFE000000);
  image->SetPixel(16, 9, teNone);
  const TRect links[] = {{0, 0, 24, 20},  {1, 1, 23, 19},   {4, 2, 14, 14},  {10, 2, 24, 8},
                         {3, 10, 9, 16},  {20, 15, 30, 25}, {-3, -2, 6, 5},  {12, 0, 12, 9},
                         {9, 9, 2, 2},    {15, 7, 18, 11}};
  const TRect margins[] = {{},           {1, 1, 1, 1},   {3, 2, 4, 5},   {0, 0, 0, 6},  {6, 0, 0, 0},
                           {9, 9, 9, 9}, {20, 1, 2, 30}, {-2, 1, -3, 2}, {12, 12, 0, 0}};
  for (const TRect& link : links) {
    for (const TRect& m : margins) {
      SCOPED_TRACE(testing::Message() << "link " << link.Left << "," << link.Top << "," << link.Right << ","
                                      << link.Bottom << " margins " << m.Left << "," << m.Top << "," << m.Right
                                      << "," << m.Bottom);
      const auto l = LinkOn(*image, link);
      l->CheckingMasked(m);
      EXPECT_EQ((MaskFlags{l->Masked, l->MaskedBorder, l->MaskedAngles}), PixelByPixel(*image, link, m));
    }
  }
}

// Flags and the image pointer are not stored. The size is a 4-byte name length, the 7 bytes of
// "Caption", then four 32-bit coordinates, 16 bytes in all.
TEST(LinkRecord, RoundTripStoresNameAndRectangleOnly) {
  auto image = MakeSurface(1, 1);
  const auto link = LinkOn(*image, {-1, 2, 300, 4});
  link->Name = "Caption";
  link->Masked = true;
  MemoryStream s;
  link->SaveToStream(s);
  EXPECT_EQ(s.Size(), 4 + 7 + 16);
  s.SetPosition(0);
  TteBitmapLink loaded;
  loaded.LoadFromStream(s);
  EXPECT_EQ(loaded.Name, "Caption");
  EXPECT_EQ(loaded.Rect(), (TRect{-1, 2, 300, 4}));
  EXPECT_EQ(loaded.Image, nullptr);
  EXPECT_FALSE(loaded.Masked);
  MemoryStream damaged;
  // A negative name length is enough to make the load fail with EReadError.
  damaged.Int32(-5);
  EXPECT_THROW(loaded.LoadFromStream(damaged), EReadError);
}

// Any failure gives the all-zero rectangle. A comma followed by blanks acts as one separator, but
// two commas leave an empty token. '$' marks hexadecimal, and a value too big for an int fails.
TEST(RectText, SeparatorsTrimmingAndNumberForms) {
  struct Case {
    const char* text;
    TRect expected;
  };
  const Case cases[] = {
      {"10,20,30,40", {10, 20, 30, 40}},
      {"10 20 30 40", {10, 20, 30, 40}},
      {"10, 20, 30, 40", {10, 20, 30, 40}},
      {"1;2:3=4", {1, 2, 3, 4}},
      {"$A,$ff,-3,+4", {10, 255, -3, 4}},
      {"10,20,30, 40\t", {10, 20, 30, 40}},
      {" 10,20,30,40", {}},  // a leading blank is a separator too
      {"(10,20,30,40)", {}},  // empty first token
      {"10,20,30", {}},
      {"10,x,30,40", {}},
      {"10,,30,40", {}},
      {"10,20,30,40,50", {10, 20, 30, 40}},  // the fourth also ends at a separator
      {"99999999999,0,0,0", {}},
  };
  // Because failure returns TRect{}, the text "0,0,0,0" and a rejected text give the same result.
  for (const Case& c : cases) EXPECT_EQ(ParseRectText(c.text), c.expected) << c.text;
}

}  // namespace

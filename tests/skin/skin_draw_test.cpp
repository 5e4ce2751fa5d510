// Drawing skin objects onto bitmaps, checked pixel by pixel: fills, the
// separator line, plain and nine-part bitmap objects with margins, tiling
// and the transparent key, the box objects, and the state variants with
// their fields put back after the draw, also when it fails.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "skin/skin_object_classes.h"

namespace {

constexpr TteColor kBackground = 0xFF102030;
constexpr TteColor kKey = 0x007F007F;

// Every pixel tells where it came from: red = x, green = y.
TteColor At(int x, int y) { return 0xFF000055u | (TteColor(x) << 16) | (TteColor(y) << 8); }

std::unique_ptr<TteBitmap> Pattern(int w, int h, const char* name = "pattern.bmp") {
  auto b = std::make_unique<TteBitmap>();
  b->Name = name;
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->SetPixel(x, y, At(x, y));
  return b;
}

struct Canvas {
  TteBitmap bitmap;
  Canvas(int w, int h) {
    bitmap.SetSize(w, h);
    bitmap.Clear(kBackground);
  }
  TteColor operator()(int x, int y) const { return bitmap.GetPixel(x, y); }
  // Every pixel outside r still shows the background.
  bool UntouchedOutside(const TRect& r) const {
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) {
        const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        if (!inside && bitmap.GetPixel(x, y) != kBackground) return false;
      }
    return true;
  }
};

struct Skin {
  TteBitmapList list;
  TteBitmap* image;
  explicit Skin(std::unique_ptr<TteBitmap> b) : image(b.get()) { list.Add(std::move(b)); }

  // Link names the image; Load gives the object the list and resolves.
  void Link(TSeLink& link, const TRect& r) const {
    link->Name = image->Name;
    link->SetRect(r);
  }
  void Load(TSeSkinObject& object) {
    object.SetBitmaps(&list);
    object.AfterLoad();
  }
};

TEST(SkinDraw, BaseFillsItsBoundsAndDrawsChildren) {
  Canvas c(20, 20);
  TSeSkinObject parent(nullptr);
  parent.SetBoundsRect({2, 2, 12, 12});
  parent.Color = 0x000000FF;  // red, as a TColor
  parent.Draw(c.bitmap, {});
  EXPECT_EQ(c(2, 2), 0xFFFF0000u);
  EXPECT_EQ(c(11, 11), 0xFFFF0000u);
  EXPECT_TRUE(c.UntouchedOutside({2, 2, 12, 12}));

  // With a child and no DrawIfOwner, only the child paints.
  Canvas c2(20, 20);
  auto* child = new TSeSkinObject(&parent);
  child->SetBoundsRect({4, 4, 6, 6});
  child->Color = 0x0000FF00;
  parent.Draw(c2.bitmap, {});
  EXPECT_EQ(c2(4, 4), 0xFF00FF00u);
  EXPECT_TRUE(c2.UntouchedOutside({4, 4, 6, 6}));
  parent.DrawIfOwner = true;
  parent.Draw(c2.bitmap, {});
  EXPECT_EQ(c2(3, 3), 0xFFFF0000u);
  EXPECT_EQ(c2(5, 5), 0xFF00FF00u);  // the child over the owner

  // Not drawn: clNone fill, a clip elsewhere, hidden, empty, round masks.
  struct Case {
    const char* what;
    void (*change)(TSeSkinObject&);
    TRect clip;
  } cases[] = {
      {"clNone", [](TSeSkinObject& o) { o.Color = clNone; }, {}},
      {"clip elsewhere", [](TSeSkinObject&) {}, {15, 15, 18, 18}},
      {"hidden", [](TSeSkinObject& o) { o.Visible = false; }, {}},
      {"empty", [](TSeSkinObject& o) { o.SetWidth(0); }, {}},
      {"round mask", [](TSeSkinObject& o) { o.Kind = skRoundMask; }, {}},
  };
  for (const Case& k : cases) {
    Canvas c3(20, 20);
    TSeSkinObject leaf(nullptr);
    leaf.SetBoundsRect({2, 2, 12, 12});
    leaf.Color = 0x000000FF;
    k.change(leaf);
    leaf.Draw(c3.bitmap, k.clip);
    EXPECT_TRUE(c3.UntouchedOutside({0, 0, 0, 0})) << k.what;
  }
}

TEST(SkinDraw, SeparatorIsOneLineThreePixelsIn) {
  Canvas c(30, 20);
  TSeSkinObject sep(nullptr);
  sep.SetBoundsRect({0, 4, 20, 14});
  sep.Color = clNone;
  sep.Font->SetColor(0x00FF0000);  // blue
  sep.Text = L"-";
  sep.Draw(c.bitmap, {});
  // Height 10: the line at top + 10 / 2 - 1 = row 8, columns 3 .. 16.
  for (int x = 3; x < 17; ++x) EXPECT_EQ(c(x, 8), 0xFF0000FFu) << x;
  EXPECT_TRUE(c.UntouchedOutside({3, 8, 17, 9}));
}

// Draws a margin-less bitmap object with the given link rectangle and style.
void DrawPlain(Canvas& c, Skin& skin, const TRect& link, TscTileStyle style, const TRect& bounds) {
  TSeBitmapObject o(nullptr);
  skin.Link(o.Bitmap, link);
  o.TileStyle = style;
  skin.Load(o);
  o.SetBoundsRect(bounds);
  o.Draw(c.bitmap, {});
}

TEST(SkinDraw, PlainBitmapObjectTilesStretchesAndCentres) {
  Skin skin(Pattern(8, 8));
  {
    Canvas c(16, 12);
    DrawPlain(c, skin, {2, 2, 6, 6}, tsTile, {1, 1, 11, 9});
    for (int y = 1; y < 9; ++y)
      for (int x = 1; x < 11; ++x) ASSERT_EQ(c(x, y), At(2 + (x - 1) % 4, 2 + (y - 1) % 4)) << x << "," << y;
    EXPECT_TRUE(c.UntouchedOutside({1, 1, 11, 9}));
  }
  {
    Canvas c(16, 12);
    DrawPlain(c, skin, {2, 2, 6, 6}, tsCenter, {1, 1, 11, 9});
    // 4 x 4, unscaled, at (1 + 3, 1 + 2).
    EXPECT_EQ(c(4, 3), At(2, 2));
    EXPECT_EQ(c(7, 6), At(5, 5));
    EXPECT_TRUE(c.UntouchedOutside({4, 3, 8, 7}));
  }
  {
    Canvas c(16, 12);
    DrawPlain(c, skin, {0, 0, 2, 2}, tsStretch, {0, 0, 4, 4});
    EXPECT_EQ(c(0, 0), At(0, 0));
    EXPECT_EQ(c(1, 1), At(0, 0));
    EXPECT_EQ(c(3, 3), At(1, 1));
  }
  {
    // Without a picture colour (clNone) the object draws as a plain object:
    // no picture, its children once.
    Canvas c(16, 12);
    TSeBitmapObject o(nullptr);
    skin.Link(o.Bitmap, {0, 0, 8, 8});
    o.Color = clNone;
    skin.Load(o);
    o.SetBoundsRect({0, 0, 10, 10});
    auto* child = new TSeSkinObject(&o);
    child->SetBoundsRect({1, 1, 2, 2});
    child->Color = 0x00000000;
    o.Draw(c.bitmap, {});
    EXPECT_EQ(c(1, 1), 0xFF000000u);
    EXPECT_TRUE(c.UntouchedOutside({1, 1, 2, 2}));
  }
}

TEST(SkinDraw, HugeObjectsCostNoMoreThanTheCanvas) {
  // Stored sizes may be anything: tiling one small cell over an object far
  // larger than the canvas draws only what shows, in phase.
  Skin skin(Pattern(4, 4));
  Canvas c(10, 10);
  TSeBitmapObject o(nullptr);
  skin.Link(o.Bitmap, {0, 0, 3, 3});
  skin.Load(o);
  o.SetBoundsRect({-3000001, -3000000, 2000000000, 2000000000});
  EXPECT_EQ(o.GetBoundsRect().Right, kMaxSkinCoordinate);  // kept within range
  o.Draw(c.bitmap, {});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(c(x, y), At((x + 3000001) % 3, y % 3)) << x << "," << y;
  o.MarginLeft = o.MarginTop = 1;
  o.MarginRight = o.MarginBottom = 0x7FFFFFFF;  // margins of any size do not overflow
  o.Draw(c.bitmap, {});
}

TEST(SkinDraw, NinePartBoxKeepsCornersUnscaled) {
  Skin skin(Pattern(9, 9));
  Canvas c(40, 30);
  TSeBitmapObject o(nullptr);
  skin.Link(o.Bitmap, {0, 0, 9, 9});
  o.MarginLeft = o.MarginRight = o.MarginTop = o.MarginBottom = 3;
  o.TileStyle = tsStretch;
  o.BorderTileStyle = tsStretch;
  skin.Load(o);
  o.SetBoundsRect({5, 4, 25, 19});  // 20 x 15
  o.Draw(c.bitmap, {});
  for (int dy = 0; dy < 3; ++dy)
    for (int dx = 0; dx < 3; ++dx) {
      EXPECT_EQ(c(5 + dx, 4 + dy), At(dx, dy));
      EXPECT_EQ(c(22 + dx, 4 + dy), At(6 + dx, dy));
      EXPECT_EQ(c(5 + dx, 16 + dy), At(dx, 6 + dy));
      EXPECT_EQ(c(22 + dx, 16 + dy), At(6 + dx, 6 + dy));
    }
  // Edges come from the edge columns and rows, the centre from the centre.
  for (int x = 8; x < 22; ++x) {
    const TteColor top = c(x, 4);
    EXPECT_GE((top >> 16) & 0xFF, 3u);
    EXPECT_LE((top >> 16) & 0xFF, 5u);
    EXPECT_EQ((top >> 8) & 0xFF, 0u);
    const TteColor mid = c(x, 10);
    EXPECT_GE((mid >> 8) & 0xFF, 3u);
    EXPECT_LE((mid >> 8) & 0xFF, 5u);
  }
  for (int y = 7; y < 16; ++y) EXPECT_EQ((c(5, y) >> 16) & 0xFF, 0u) << y;
  EXPECT_TRUE(c.UntouchedOutside({5, 4, 25, 19}));
}

TEST(SkinDraw, NinePartInTheCentreStyleIsUnscaledAndCentred) {
  Skin skin(Pattern(9, 9));
  Canvas c(40, 30);
  TSeBitmapObject o(nullptr);
  skin.Link(o.Bitmap, {0, 0, 9, 9});
  o.MarginLeft = o.MarginRight = o.MarginTop = o.MarginBottom = 3;
  o.TileStyle = tsCenter;
  o.BorderTileStyle = tsStretch;
  skin.Load(o);
  o.SetBoundsRect({0, 0, 21, 15});  // frame at (6, 3), 9 x 9
  o.Draw(c.bitmap, {});
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(c(6 + x, 3 + y), At(x, y)) << x << "," << y;
  EXPECT_TRUE(c.UntouchedOutside({6, 3, 15, 12}));
}

TEST(SkinDraw, KeyColourPixelsAreSkippedAndTheFlagComesBack) {
  auto image = Pattern(4, 4);
  image->SetPixel(1, 1, kKey);
  Skin skin(std::move(image));
  ASSERT_FALSE(skin.image->Transparent);
  Canvas c(8, 8);
  TSeBitmapSkinObject o(nullptr);
  skin.Link(o.Bitmap, {0, 0, 4, 4});
  o.TileStyle = tsStretch;
  skin.Load(o);
  ASSERT_TRUE(o.Bitmap->Masked);
  o.SetBoundsRect({2, 2, 6, 6});
  o.Draw(c.bitmap, {});
  EXPECT_EQ(c(3, 3), kBackground);  // the key pixel left the canvas alone
  EXPECT_EQ(c(2, 2), At(0, 0));
  EXPECT_FALSE(skin.image->Transparent);  // put back after the draw
}

TEST(SkinDraw, BitmapSkinObjectsDrawOnePictureAndNoChildren) {
  Skin skin(Pattern(4, 4));
  struct Case {
    TscTileStyle style;
    bool drawn;
  } cases[] = {{tsTile, true}, {tsStretch, true}, {tsCenter, true}, {tsHorzCenterTile, false},
               {tsVertCenterStretch, false}};
  for (const Case& k : cases) {
    Canvas c(12, 12);
    TSeBitmapSkinObject o(nullptr);
    skin.Link(o.Bitmap, {0, 0, 4, 4});
    o.TileStyle = k.style;
    skin.Load(o);
    o.SetBoundsRect({0, 0, 8, 8});
    auto* child = new TSeSkinObject(&o);
    child->SetBoundsRect({9, 9, 11, 11});
    o.Draw(c.bitmap, {});
    EXPECT_EQ(c.UntouchedOutside({0, 0, 0, 0}), !k.drawn) << int(k.style);
    EXPECT_EQ(c(10, 10), kBackground) << int(k.style);
  }
}

TEST(SkinDraw, BoxObjectsTopLeftCornerFollowsTheObjectsMasked) {
  auto image = Pattern(6, 6);
  for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {0, 5}, {5, 5}}) image->SetPixel(x, y, kKey);
  Skin skin(std::move(image));
  Canvas c(20, 20);
  TSeBitmapBoxObject o(nullptr);
  skin.Link(o.Bitmap, {0, 0, 6, 6});
  o.MarginLeft = o.MarginRight = o.MarginTop = o.MarginBottom = 2;
  o.TileStyle = tsStretch;
  o.BorderTileStyle = tsStretch;
  o.Masked = false;
  skin.Load(o);
  o.SetBoundsRect({1, 1, 11, 11});
  o.Draw(c.bitmap, {});
  EXPECT_EQ(c(1, 1) & 0xFFFFFFu, kKey & 0xFFFFFFu);  // drawn opaque: the key itself
  EXPECT_EQ(c(10, 1), kBackground);                  // skipped through the link's flag
  EXPECT_EQ(c(1, 10), kBackground);
  EXPECT_EQ(c(10, 10), kBackground);
  EXPECT_EQ(c(2, 1), At(1, 0));
  EXPECT_EQ(c(9, 10), At(4, 5));
}

// A child whose drawing fails, to show that a draw that throws leaves the
// object as it was.
class TThrowingObject : public TSeSkinObject {
 public:
  using TSeSkinObject::TSeSkinObject;
  void DrawIn(TteBitmap&, const TRect&, const TSeDrawState&) override { throw std::runtime_error("draw failed"); }
};

TEST(SkinDraw, ButtonPicksItsPictureByStateAndPutsItBack) {
  Skin skin(Pattern(40, 8));
  const struct {
    TSeLink TSeButtonObject::*field;
    int column;
  } links[] = {{&TSeButtonObject::BitmapHot, 1},
               {&TSeButtonObject::BitmapFocused, 2},
               {&TSeButtonObject::BitmapPressed, 3},
               {&TSeButtonObject::BitmapDisabled, 4}};
  const auto make = [&](TSeButtonObject& o) {
    skin.Link(o.Bitmap, {0, 0, 8, 8});
    for (const auto& l : links) {
      (o.*l.field)->Name = skin.image->Name;
      (o.*l.field)->SetRect({8 * l.column, 0, 8 * l.column + 8, 8});
    }
    skin.Load(o);
    o.SetBoundsRect({0, 0, 8, 8});
  };
  struct Case {
    TSeState state;
    int column;
  } cases[] = {{ssNormal, 0}, {ssHot, 1}, {ssFocused, 2}, {ssPressed, 3}, {ssDisabled, 4}, {ssMaximized, 0}};
  for (const Case& k : cases) {
    Canvas c(8, 8);
    TSeButtonObject o(nullptr);
    make(o);
    o.State = k.state;
    o.Draw(c.bitmap, {});
    EXPECT_EQ(c(0, 0), At(8 * k.column, 0)) << int(k.state);
    EXPECT_EQ(o.Bitmap->Left, 0) << int(k.state);
    EXPECT_EQ(o.BitmapHot->Left, 8) << int(k.state);
  }
  // A failing draw puts the picture back too.
  TSeButtonObject o(nullptr);
  make(o);
  o.State = ssPressed;
  new TThrowingObject(&o);
  o.Child(0)->SetBoundsRect({0, 0, 1, 1});
  Canvas c(8, 8);
  EXPECT_THROW(o.Draw(c.bitmap, {}), std::runtime_error);
  EXPECT_EQ(o.Bitmap->Left, 0);
  EXPECT_EQ(o.BitmapPressed->Left, 24);
  EXPECT_FALSE(skin.image->Transparent);
}

TEST(SkinDraw, SystemButtonDrawsByActivityAndButtonState) {
  Skin skin(Pattern(64, 16));
  struct Case {
    bool active;
    std::uint8_t buttonState;
    int column;
    TSeState childStateDuring;
  } cases[] = {{true, 0, 1, ssNormal}, {true, 1, 2, ssHot}, {true, 2, 3, ssPressed}, {false, 0, 0, ssDisabled},
               {false, 1, 0, ssDisabled}};
  // Records the state it was drawn in.
  class TProbe : public TSeSkinObject {
   public:
    using TSeSkinObject::TSeSkinObject;
    void DrawIn(TteBitmap&, const TRect&, const TSeDrawState& imposed) override { seen = StateIn(imposed); }
    TSeState seen = ssDesign;
  };
  for (const Case& k : cases) {
    TSeSystemButton b(nullptr);
    b.Action = sbaClose;
    skin.Link(b.Bitmap, {0, 0, 16, 16});
    b.ActiveBitmap->Name = b.BitmapHot->Name = b.BitmapPressed->Name = skin.image->Name;
    b.ActiveBitmap->SetRect({16, 0, 32, 16});
    b.BitmapHot->SetRect({32, 0, 48, 16});
    b.BitmapPressed->SetRect({48, 0, 64, 16});
    skin.Load(b);
    b.SetBoundsRect({0, 0, 16, 16});
    auto* probe = new TProbe(&b);
    probe->SetBoundsRect({20, 20, 21, 21});
    b.SetActive(k.active);
    b.ButtonState = k.buttonState;
    Canvas c(16, 16);
    b.Draw(c.bitmap, {});
    EXPECT_EQ(c(0, 0), At(16 * k.column, 0)) << k.active << int(k.buttonState);
    EXPECT_EQ(probe->seen, k.childStateDuring) << k.active << int(k.buttonState);
    EXPECT_EQ(probe->State, ssNormal);
    EXPECT_EQ(b.Active(), k.active);
    EXPECT_EQ(b.Bitmap->Left, 0);
  }
}

TEST(SkinDraw, StateColoursAndFontsAreSwappedForOneDraw) {
  Canvas c(10, 10);
  TSeActiveObject a(nullptr);
  a.SetBoundsRect({0, 0, 4, 4});
  a.Color = 0x000000FF;
  a.ActiveColor = 0x0000FF00;
  a.ActiveFont->SetColor(clRed);
  a.State = ssHot;
  a.Draw(c.bitmap, {});
  EXPECT_EQ(c(0, 0), 0xFF00FF00u);
  EXPECT_EQ(a.Color, 0x000000FF);
  a.State = ssNormal;
  a.Draw(c.bitmap, {});
  EXPECT_EQ(c(0, 0), 0xFFFF0000u);

  // A failing draw leaves colour and font as they were.
  new TThrowingObject(&a);
  a.Child(0)->SetBoundsRect({0, 0, 1, 1});
  a.DrawIfOwner = true;
  a.State = ssFocused;
  const TFont* font = a.Font.get();
  EXPECT_THROW(a.Draw(c.bitmap, {}), std::runtime_error);
  EXPECT_EQ(a.Color, 0x000000FF);
  EXPECT_EQ(a.Font.get(), font);
  EXPECT_NE(a.Font->Color(), clRed);

  TSeColorButtonObject cb(nullptr);
  cb.SetBoundsRect({0, 0, 4, 4});
  cb.Color = 0x00FFFFFF;
  cb.PressedColor = 0x00000000;
  cb.State = ssPressed;
  cb.Draw(c.bitmap, {});
  EXPECT_EQ(c(0, 0), 0xFF000000u);
  EXPECT_EQ(cb.Color, 0x00FFFFFF);
}

}  // namespace

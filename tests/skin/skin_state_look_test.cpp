// The look each skin object class shows in a state (its colour, font and
// picture), chosen once per draw: the classes and states the stored skin
// does not use, checked through the pixels they draw and through LookFor;
// and drawing in every state leaves the tree and its images as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"
#include "skin/skin_platform.h"
#include "tests/skin/skin_tree_snapshot.h"

namespace {

// Differs from every cell colour, so reading it back means the object drew nothing at that pixel.
constexpr TteColor kBackground = 0xFF102030;
// The side of each square cell in pixels. Objects are sized to one cell, so a draw covers exactly
// the read pixel.
constexpr int kCell = 4;

// A strip of cells, each filled with a colour that names it: cell i is
// 0xFF0000i0 (blue channel i * 16 + 16, so none is the background).
TteColor CellColour(int i) { return 0xFF000000u | TteColor((i + 1) * 16); }

// Holds one "sheet.bmp" image of square cells laid side by side, cell i filled with CellColour(i).
// image points at the bitmap that list now holds, and stays usable while the Sheet lives.
struct Sheet {
  TteBitmapList list;
  TteBitmap* image;
  explicit Sheet(int cells = 8) {
    auto b = std::make_unique<TteBitmap>();
    b->Name = "sheet.bmp";
    b->SetSize(kCell * cells, kCell);
    for (int i = 0; i < cells; ++i) b->FillRect({kCell * i, 0, kCell * i + kCell, kCell}, CellColour(i));
    // Taken before the move, since b is empty afterwards.
    image = b.get();
    list.Add(std::move(b));
  }
  // Points a link at the sheet by name and at one cell's rectangle: cell 3, for example, spans x
  // 12..16.
  void Link(TSeLink& link, int cell) const {
    link->Name = image->Name;
    link->SetRect({kCell * cell, 0, kCell * cell + kCell, kCell});
  }
  // Hands the list over, runs AfterLoad, and sizes the object to one cell. Links must be set
  // before this call.
  void Load(TSeSkinObject& o) {
    o.SetBitmaps(&list);
    o.AfterLoad();
    o.SetBoundsRect({0, 0, kCell, kCell});
  }
};

// The colour at the object's top-left pixel after drawing it alone.
TteColor Drawn(TSeSkinObject& o) {
  // Cleared to kBackground, so a look with no picture or fill leaves the read pixel unchanged.
  TteBitmap canvas;
  canvas.SetSize(kCell, kCell);
  canvas.Clear(kBackground);
  o.Draw(canvas, {});
  return canvas.GetPixel(0, 0);
}

// Each object's linked pictures sit on distinct cells, so the one colour read at (0,0) tells which
// picture the state, window activity and button state chose.
TEST(SkinStateLook, PicturesFollowTheStateAndTheWindowsActivity) {
  // Cells: 0 own picture, 1 active/hover/focused/inactive, 2 down/hot,
  // 3 pressed, 4 disabled.
  struct Case {
    const char* what;
    // Builds the object and links its pictures on a fresh Sheet.
    std::function<std::unique_ptr<TSeSkinObject>(Sheet&)> make;
    TSeState state;
    bool active;
    // The press handed to caption buttons: 0 none, 1 hover, 2 down.
    std::uint8_t buttonState;
    int cell;  // -1: nothing drawn
  };
  const auto activeBitmap = [](Sheet& s) {
    auto o = std::make_unique<TSeActiveBitmap>(nullptr);
    s.Link(o->Bitmap, 0);
    s.Link(o->ActiveBitmap, 1);
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // With no ActiveBitmap linked, a hot object in an active window still draws cell 0, its own
  // picture.
  const auto activeBitmapWithoutActive = [](Sheet& s) {
    auto o = std::make_unique<TSeActiveBitmap>(nullptr);
    s.Link(o->Bitmap, 0);
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // The inactive picture is linked, so an active form draws its own cell 0 and an inactive one
  // draws cell 1.
  const auto form = [](Sheet& s) {
    auto o = std::make_unique<TSeFormBitmapSkinObject>(nullptr);
    s.Link(o->Bitmap, 0);
    s.Link(o->InactiveBitmap, 1);
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // Returns a maker for a caption button with the given action, with its own, hover and down
  // pictures on cells 0, 1 and 2.
  const auto sysButton = [](TSeAction action) {
    return [action](Sheet& s) {
      auto o = std::make_unique<TSeSysButtonSkinObject>(nullptr);
      o->Action = action;
      s.Link(o->Bitmap, 0);
      s.Link(o->BitmapHover, 1);
      s.Link(o->BitmapDown, 2);
      s.Load(*o);
      return std::unique_ptr<TSeSkinObject>(std::move(o));
    };
  };
  const auto activeBox = [](Sheet& s) {
    auto o = std::make_unique<TSeActiveBitmapBoxObject>(nullptr);
    s.Link(o->Bitmap, 0);
    s.Link(o->FocusedBitmap, 1);
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  const auto buttonBox = [](Sheet& s) {
    auto o = std::make_unique<TSeButtonBitmapBoxObject>(nullptr);
    s.Link(o->Bitmap, 0);
    s.Link(o->FocusedBitmap, 1);
    s.Link(o->HotBitmap, 2);
    s.Link(o->PressedBitmap, 3);
    s.Link(o->DisabledBitmap, 4);
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // Only a hot picture is linked. The hot case expects the background, so a state picture is not
  // drawn when the object has no picture of its own.
  const auto buttonWithoutPicture = [](Sheet& s) {
    auto o = std::make_unique<TSeButtonObject>(nullptr);
    s.Link(o->BitmapHot, 2);  // a state picture, but none of its own
    s.Load(*o);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // In these rows the active bitmap is lit in hot, pressed, focused and in an active window. When
  // disabled, it follows the window: cell 1 if active, cell 0 if not. Caption buttons follow their
  // press even in an inactive window. The system menu button draws cell 0 for every press.
  const Case cases[] = {
      {"active bitmap, normal", activeBitmap, ssNormal, false, 0, 0},
      {"active bitmap, active window", activeBitmap, ssNormal, true, 0, 1},
      {"active bitmap, hot", activeBitmap, ssHot, false, 0, 1},
      {"active bitmap, pressed", activeBitmap, ssPressed, false, 0, 1},
      {"active bitmap, focused", activeBitmap, ssFocused, false, 0, 1},
      {"active bitmap, disabled", activeBitmap, ssDisabled, true, 0, 1},
      {"active bitmap, disabled, inactive", activeBitmap, ssDisabled, false, 0, 0},
      {"active bitmap without its picture, hot", activeBitmapWithoutActive, ssHot, true, 0, 0},
      {"form, active", form, ssNormal, true, 0, 0},
      {"form, inactive", form, ssNormal, false, 0, 1},
      {"caption button, normal", sysButton(sbaClose), ssNormal, true, 0, 0},
      {"caption button, hover", sysButton(sbaClose), ssNormal, true, 1, 1},
      {"caption button, down", sysButton(sbaClose), ssNormal, true, 2, 2},
      {"caption button, hover, inactive window", sysButton(sbaClose), ssNormal, false, 1, 1},
      {"system menu button, hover", sysButton(sbaSysMenu), ssNormal, true, 1, 0},
      {"system menu button, down", sysButton(sbaSysMenu), ssNormal, true, 2, 0},
      {"active box, normal", activeBox, ssNormal, true, 0, 0},
      {"active box, focused", activeBox, ssFocused, false, 0, 1},
      {"active box, hot", activeBox, ssHot, false, 0, 1},
      {"active box, pressed", activeBox, ssPressed, false, 0, 0},
      {"button box, normal", buttonBox, ssNormal, false, 0, 0},
      {"button box, focused", buttonBox, ssFocused, false, 0, 1},
      {"button box, hot", buttonBox, ssHot, false, 0, 2},
      {"button box, pressed", buttonBox, ssPressed, false, 0, 3},
      {"button box, disabled", buttonBox, ssDisabled, false, 0, 4},
      {"button without its own picture, hot", buttonWithoutPicture, ssHot, false, 0, -1},
  };
  for (const Case& k : cases) {
    // A fresh sheet per case, so no image or link state carries from one case to the next.
    Sheet sheet;
    std::unique_ptr<TSeSkinObject> o = k.make(sheet);
    o->SetActive(k.active);
    o->State = k.state;
    // Only TSeSysButtonSkinObject gets a press; the other classes skip this through the failed
    // cast.
    if (auto* b = dynamic_cast<TSeSysButtonSkinObject*>(o.get())) b->ButtonState = k.buttonState;
    EXPECT_EQ(Drawn(*o), k.cell < 0 ? kBackground : CellColour(k.cell)) << k.what;
  }
}

// Each field has its own colour value and font height, so the pixel drawn and GetFont's height
// show which field the state chose.
TEST(SkinStateLook, ColoursAndFontsFollowTheState) {
  // Fill colours 1..5 and font heights -1..-5 name the fields they came from.
  constexpr TColor kOwn = 0x000001, kActive = 0x000002, kHot = 0x000003, kPressed = 0x000004,
                   kFocused = 0x000005, kDisabled = 0x000006;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TSeSkinObject>()> make;
    TSeState state;
    bool active;
    TColor fill;
    int fontHeight;
  };
  const auto font = [](std::unique_ptr<TFont>& f, int height) { f->SetHeight(height); };
  // Hot and pressed take the active colour and font, as an active window does. Disabled keeps its
  // own colour but switches to DisabledFont.
  const auto activeObject = [&] {
    auto o = std::make_unique<TSeActiveObject>(nullptr);
    o->Color = kOwn;
    o->ActiveColor = kActive;
    font(o->Font, -1);
    font(o->ActiveFont, -2);
    font(o->DisabledFont, -6);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // Focused is lit too, but a pressed object in an active window draws with its own colour and
  // font.
  const auto activeSkin = [&] {
    auto o = std::make_unique<TSeActiveSkinObject>(nullptr);
    o->Color = kOwn;
    o->ActiveColor = kActive;
    font(o->Font, -1);
    font(o->ActiveFont, -2);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // The fill stays the object's own in every state; only the font follows the state.
  const auto text = [&] {
    auto o = std::make_unique<TSeTextObject>(nullptr);
    o->Color = kOwn;
    font(o->Font, -1);
    font(o->FontHot, -3);
    font(o->FontPressed, -4);
    font(o->FontFocused, -5);
    font(o->FontDisabled, -6);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  // Every state has both a colour and a font of its own.
  const auto colourButton = [&] {
    auto o = std::make_unique<TSeColorButtonObject>(nullptr);
    o->Color = kOwn;
    o->HotColor = kHot;
    o->PressedColor = kPressed;
    o->FocusedColor = kFocused;
    o->DisabledColor = kDisabled;
    font(o->Font, -1);
    font(o->HotFont, -3);
    font(o->PressedFont, -4);
    font(o->FocusedFont, -5);
    font(o->DisabledFont, -6);
    return std::unique_ptr<TSeSkinObject>(std::move(o));
  };
  const Case cases[] = {
      {"active object, normal", activeObject, ssNormal, false, kOwn, -1},
      {"active object, active window", activeObject, ssNormal, true, kActive, -2},
      {"active object, hot", activeObject, ssHot, false, kActive, -2},
      {"active object, pressed", activeObject, ssPressed, false, kActive, -2},
      {"active object, disabled", activeObject, ssDisabled, false, kOwn, -6},
      {"active skin object, hot", activeSkin, ssHot, false, kActive, -2},
      {"active skin object, focused", activeSkin, ssFocused, false, kActive, -2},
      {"active skin object, pressed", activeSkin, ssPressed, true, kOwn, -1},
      {"text object, normal", text, ssNormal, true, kOwn, -1},
      {"text object, hot", text, ssHot, false, kOwn, -3},
      {"text object, pressed", text, ssPressed, false, kOwn, -4},
      {"text object, focused", text, ssFocused, false, kOwn, -5},
      {"text object, disabled", text, ssDisabled, false, kOwn, -6},
      {"colour button, hot", colourButton, ssHot, false, kHot, -3},
      {"colour button, pressed", colourButton, ssPressed, false, kPressed, -4},
      {"colour button, focused", colourButton, ssFocused, false, kFocused, -5},
      {"colour button, disabled", colourButton, ssDisabled, false, kDisabled, -6},
  };
  for (const Case& k : cases) {
    std::unique_ptr<TSeSkinObject> o = k.make();
    o->SetBoundsRect({0, 0, kCell, kCell});
    o->SetActive(k.active);
    o->State = k.state;
    // k.fill is a TColor, turned into the canvas's form by FromRGB with the top byte set, so it
    // can be compared with a drawn pixel.
    EXPECT_EQ(Drawn(*o), FromRGB(static_cast<std::uint32_t>(k.fill)) | 0xFF000000u) << k.what;
    EXPECT_EQ(o->GetFont().Height(), k.fontHeight) << k.what;
    // The theme's font table takes the same font, the window taken as not
    // active.
    TFont filled;
    // FillFont must agree with LookFor for the same state with the window taken as inactive,
    // whatever activity the object itself has.
    FillFont(filled, *o, k.state);
    EXPECT_EQ(filled.Height(), o->LookFor(k.state, false).Font->Height()) << k.what;
  }
}

TEST(SkinStateLook, ActiveBitmapsTextTakesTheActiveFontWhenLit) {
  TSeActiveBitmap o(nullptr);
  o.Font->SetHeight(-1);
  o.ActiveFont->SetHeight(-2);
  // Hot, pressed and focused take ActiveFont even in an inactive window.
  for (TSeState s : {ssHot, ssPressed, ssFocused}) EXPECT_EQ(o.LookFor(s, false).Font->Height(), -2) << int(s);
  EXPECT_EQ(o.LookFor(ssNormal, true).Font->Height(), -2);
  EXPECT_EQ(o.LookFor(ssNormal, false).Font->Height(), -1);
  // Disabled keeps the plain font, here with the window inactive.
  EXPECT_EQ(o.LookFor(ssDisabled, false).Font->Height(), -1);
}

// In this table, alignment is mirrored only when the system reads right to left and the mode is
// not bdLeftToRight. Centred alignments stay as they are. The right-to-left reading flag is set
// only in the bdRightToLeft rows, whatever the system reads.
TEST(SkinStateLook, TextIsMirroredOnlyWhereTheSystemAndTheObjectReadRightToLeft) {
  struct Case {
    TSeTextAlign align;
    TSeBiDiMode mode;
    bool systemRightToLeft;
    TSeTextAlign placed;
    bool rightToLeftReading;
  } cases[] = {
      {taLeft, bdLeftToRight, true, taLeft, false},
      {taLeft, bdRightToLeft, false, taLeft, true},
      {taLeft, bdRightToLeft, true, taRight, true},
      {taTopLeft, bdRightToLeftNoAlign, true, taTopRight, false},
      {taBottomRight, bdRightToLeftReadingOnly, true, taBottomLeft, false},
      {taRight, bdRightToLeft, true, taLeft, true},
      {taCenter, bdRightToLeft, true, taCenter, true},
      {taTopCenter, bdRightToLeft, true, taTopCenter, true},
  };
  for (const Case& k : cases) {
    const TSeTextPlacement p = TextPlacementFor(k.align, k.mode, k.systemRightToLeft);
    EXPECT_EQ(p.Align, k.placed) << int(k.align) << " " << int(k.mode) << " " << k.systemRightToLeft;
    EXPECT_EQ(p.RightToLeftReading, k.rightToLeftReading) << int(k.align) << " " << int(k.mode);
  }
}

// Takes a snapshot of the whole tree while it is being drawn: a field
// changed for the draw and put back afterwards shows here.
class TWitness : public TSeSkinObject {
 public:
  // root must outlive the witness, since only a reference to it is kept.
  TWitness(TComponent* owner, const TSeSkinObject& root) : TSeSkinObject(owner), root_(root) {}
  // Stands in for drawing, so the snapshot is taken while the tree's draw is under way.
  void DrawIn(TteBitmap&, const TRect&, const TSeDrawState&) override { seen = SnapshotTree(root_); }
  std::string seen;

 private:
  const TSeSkinObject& root_;
};

TEST(SkinStateLook, DrawingInAnyStateLeavesTheTreeAndItsImagesAsTheyWere) {
  Sheet sheet;
  // A caption bar of every class with a state look, under one root.
  TSeSkinObject root(nullptr);
  // The bar draws itself, and holds the close button, its glyph and the witness.
  auto* bar = new TSeActiveObject(&root);
  bar->Align = saTop;
  bar->SetHeight(kCell);
  bar->DrawIfOwner = true;
  auto* close = new TSeSystemButton(bar);
  close->Action = sbaClose;
  close->Align = saRight;
  close->SetWidth(kCell);
  sheet.Link(close->Bitmap, 0);
  sheet.Link(close->ActiveBitmap, 1);
  sheet.Link(close->BitmapHot, 2);
  sheet.Link(close->BitmapPressed, 3);
  auto* glyph = new TSeTextObject(close);
  glyph->SetBoundsRect({0, 0, 1, 1});
  // The witness is a child of the close button, so its snapshot is taken while the button is being
  // drawn.
  auto* witness = new TWitness(close, root);
  auto* form = new TSeFormBitmapSkinObject(&root);
  form->Align = saClient;
  sheet.Link(form->Bitmap, 0);
  sheet.Link(form->InactiveBitmap, 4);
  auto* hover = new TSeSysButtonSkinObject(&root);
  hover->Align = saLeft;
  hover->SetWidth(kCell);
  sheet.Link(hover->Bitmap, 0);
  sheet.Link(hover->BitmapHover, 5);
  auto* colour = new TSeColorButtonObject(&root);
  colour->Align = saBottom;
  colour->SetHeight(2);
  sheet.Link(close->Bitmap, 0);
  // The image list is given only to the root, and AfterLoad follows it.
  root.SetBitmaps(&sheet.list);
  root.AfterLoad();
  root.SetBoundsRect({0, 0, 40, 20});
  // Lays the children out: bar at the top with close at its right, hover at the left, colour at
  // the bottom and form in the client space.
  root.AligningAll();
  // Copied from close after alignment, so the witness lies where the close button is drawn.
  witness->SetBoundsRect(close->GetBoundsRect());

  // 2 activities x 6 states x 3 presses: 36 draws, each checked before, after and during.
  for (bool active : {false, true}) {
    for (TSeState state : {ssNormal, ssHot, ssPressed, ssFocused, ssDisabled, ssMaximized}) {
      for (std::uint8_t button : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
        root.SetActive(active);
        root.SetState(state);
        close->ButtonState = hover->ButtonState = button;
        // Taken after the state is set, so the comparison covers only what the draw itself
        // changes.
        const std::string before = SnapshotTree(root);
        TteBitmap canvas;
        canvas.SetSize(40, 20);
        witness->seen.clear();
        root.Draw(canvas, {});
        EXPECT_EQ(SnapshotTree(root), before) << active << " " << int(state) << " " << int(button);
        EXPECT_EQ(witness->seen, before) << "while drawing " << active << " " << int(state) << " " << int(button);
        // The shared image's Transparent flag must still be false after every draw.
        EXPECT_FALSE(sheet.image->Transparent);
      }
    }
  }
}

// Records what a draw handed it.
class TRecorder : public TSeSkinObject {
 public:
  using TSeSkinObject::TSeSkinObject;
  // Replaces drawing: it notes that it was called and keeps a copy of the imposed draw state.
  void DrawIn(TteBitmap&, const TRect&, const TSeDrawState& imposed) override {
    drawn = true;
    got = imposed;
  }
  bool drawn = false;
  TSeDrawState got;
};

// The parent is drawn with an imposed hot, active state plus font, text and margin overrides. The
// visible child receives only State, Active and Hidden. The child named in Hidden is never drawn.
TEST(SkinStateLook, WhatADrawAsksOfItsObjectNeverReachesItsChildren) {
  TFont captionFont;
  const std::wstring caption = L"Caption";
  TSeDrawState asked;
  asked.State = ssHot;
  asked.Active = true;
  asked.ButtonState = 2;
  asked.Font = &captionFont;
  asked.Text = &caption;
  asked.TextShiftLeft = 20;
  asked.TextMarginRight = 7;

  TSeSkinObject parent(nullptr);
  parent.SetBoundsRect({0, 0, kCell, kCell});
  auto* child = new TRecorder(&parent);
  auto* hidden = new TRecorder(&parent);
  for (TSeSkinObject* c : {static_cast<TSeSkinObject*>(child), static_cast<TSeSkinObject*>(hidden)}) {
    c->Align = saClient;
  }
  parent.AligningAll();
  // Set after alignment, so both children have bounds, and only the named one is skipped.
  asked.Hidden = hidden;
  TteBitmap canvas;
  canvas.SetSize(kCell, kCell);
  // DrawIn is called directly, so asked is the imposed state the parent passes on.
  parent.DrawIn(canvas, {}, asked);

  ASSERT_TRUE(child->drawn);
  EXPECT_FALSE(hidden->drawn);
  // The subtree's part goes down...
  EXPECT_EQ(child->got.State, ssHot);
  EXPECT_EQ(child->got.Active, true);
  EXPECT_EQ(child->got.Hidden, hidden);
  // ...what was asked of the parent does not.
  EXPECT_FALSE(child->got.ButtonState.has_value());
  EXPECT_EQ(child->got.Font, nullptr);
  EXPECT_EQ(child->got.Text, nullptr);
  EXPECT_EQ(child->got.TextShiftLeft, 0);
  EXPECT_FALSE(child->got.TextMarginRight.has_value());

  // The look the parent draws with takes them in place of its own.
  const TSeLook look = parent.Dressed(parent.LookFor(ssHot, true), asked);
  EXPECT_EQ(look.Font, &captionFont);
  EXPECT_EQ(look.Text, &caption);
  EXPECT_EQ(look.TextMarginLeft, parent.TextMarginLeft + 20);
  EXPECT_EQ(look.TextMarginRight, 7);
}

// The press in the draw state sets what the button's children are drawn in. With an active window,
// press 2 gives pressed, 1 gives hot and 0 gives normal and active. With an inactive window, press
// 2 gives disabled. Children of a pressed or hot button are drawn as inactive.
TEST(SkinStateLook, ACaptionButtonsPressComesWithTheDrawAndItsChildrenFollowIt) {
  // Pressed, hot and plain in an active window, and any press in an
  // inactive one: what the button's children are drawn in.
  const struct {
    std::uint8_t press;
    bool active;
    TSeState children;
    bool childrenActive;
  } cases[] = {
      {2, true, ssPressed, false},
      {1, true, ssHot, false},
      {0, true, ssNormal, true},
      {2, false, ssDisabled, false},
  };
  for (const auto& k : cases) {
    Sheet sheet;
    TSeSystemButton button(nullptr);
    button.Action = sbaClose;
    sheet.Link(button.Bitmap, 0);
    auto* child = new TRecorder(&button);
    child->Align = saClient;
    sheet.Load(button);
    button.AligningAll();
    TSeDrawState asked;
    asked.State = ssNormal;
    asked.Active = k.active;
    // The press comes only with the draw; the button's own ButtonState is never set here.
    asked.ButtonState = k.press;
    TteBitmap canvas;
    canvas.SetSize(kCell, kCell);
    button.DrawIn(canvas, {}, asked);
    ASSERT_TRUE(child->drawn) << int(k.press) << " " << k.active;
    EXPECT_EQ(child->got.State, std::optional<TSeState>(k.children)) << int(k.press) << " " << k.active;
    EXPECT_EQ(child->got.Active, std::optional<bool>(k.childrenActive)) << int(k.press) << " " << k.active;
    EXPECT_FALSE(child->got.ButtonState.has_value()) << int(k.press) << " " << k.active;
    // Drawing with a press must not write it back into the button.
    EXPECT_EQ(button.ButtonState, 0) << "the button's own press stays as it was";
  }
}

}  // namespace

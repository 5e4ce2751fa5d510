// Trees of skin objects: look-ups, copies, run-time fields passed down,
// caption-button visibility, and the skin source that holds the trees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "skin/skin_object_classes.h"
#include "skin/skin_source.h"

namespace {

// Creates a T with parent passed to its constructor, which makes parent its Owner (the copy test
// checks Owner()), then sets name, kind and bounds and returns the pointer for later checks.
template <typename T = TSeSkinObject>
T* Add(TSeSkinObject* parent, const char* name, TRect bounds = {}, TSeKind kind = skNone) {
  auto* o = new T(parent);
  o->SetName(name);
  o->Kind = kind;
  o->SetBoundsRect(bounds);
  return o;
}

// Form > (Top > (Title, Close, Max), Client > Inner(skClient)), Other.
struct Tree {
  // Only the root is held by unique_ptr. The other members point into its subtree and are used
  // only while form lives.
  std::unique_ptr<TSeSkinObject> form = std::make_unique<TSeSkinObject>(nullptr);
  TSeSkinObject* top;
  TSeSkinObject* title;
  TSeSystemButton* close;
  TSeSysButtonSkinObject* max;
  TSeSkinObject* client;
  TSeSkinObject* inner;

  Tree() {
    form->SetName("Form");
    form->Kind = skForm;
    form->SetBoundsRect({0, 0, 300, 250});
    top = Add(form.get(), "Top", {0, 0, 300, 24}, skCaption);
    // Title spans the whole caption strip, so it overlaps Close (272..289) and Max (250..270).
    // Point look-ups depend on Close and Max being added after it.
    title = Add(top, "Title", {0, 0, 300, 24}, skTitle);
    close = Add<TSeSystemButton>(top, "Close", {272, 0, 289, 24}, skSysButton);
    close->Action = sbaClose;
    max = Add<TSeSysButtonSkinObject>(top, "Max", {250, 0, 270, 24}, skSysButton);
    max->Action = sbaMaximize;
    client = Add(form.get(), "Client", {4, 24, 296, 246}, skClient);
    // Inner has the same kind as Client and lies inside it, so FindObjectByKind must use
    // depth-first order to return Client.
    inner = Add(client, "Inner", {10, 30, 50, 60}, skClient);
  }
};

TEST(SkinObjectLookups, ByNameKindActionAndPoint) {
  Tree t;
  TSeSkinObject& f = *t.form;
  // Names match regardless of case, and a backslash path is followed downward from the object the
  // search starts on.
  EXPECT_EQ(f.FindObjectByName("form"), &f);
  EXPECT_EQ(f.FindObjectByName("TITLE"), t.title);
  EXPECT_EQ(f.FindObjectByName("Top\\Close"), t.close);
  EXPECT_EQ(f.FindObjectByName("client\\inner"), t.inner);
  EXPECT_EQ(f.FindObjectByName("Client\\Close"), nullptr);  // not below Client
  EXPECT_EQ(f.FindObjectByName("Nothing"), nullptr);
  EXPECT_EQ(f.FindObjectByKind(skClient), t.client);  // depth first: the outer one
  EXPECT_EQ(f.FindObjectByKind(skForm), &f);
  EXPECT_EQ(f.FindObjectByKind(skMenuBar), nullptr);
  EXPECT_EQ(f.FindObjectByAction(sbaClose), t.close);
  EXPECT_EQ(f.FindObjectByAction(sbaMaximize), t.max);
  EXPECT_EQ(f.FindObjectByAction(sbaHelp), nullptr);

  // Overlapping children: the later one wins.
  EXPECT_EQ(f.FindObjectByPoint({280, 5}), t.close);
  // Title, Top and Form all contain (100, 5). The deepest containing child is returned.
  EXPECT_EQ(f.FindObjectByPoint({100, 5}), t.title);
  EXPECT_EQ(f.FindObjectByPoint({20, 40}), t.inner);
  // (299, 249) lies in Form only, because Client ends at 296 and 246.
  EXPECT_EQ(f.FindObjectByPoint({299, 249}), &f);
  EXPECT_EQ(f.FindObjectByPoint({300, 0}), nullptr);  // right edge is outside
  // A hidden object is skipped by FindObjectByPoint, so the hit falls through to the sibling
  // beneath it.
  t.close->Visible = false;
  EXPECT_EQ(f.FindObjectByPoint({280, 5}), t.title);
  EXPECT_EQ(f.FindObjectByPointAll({280, 5}), t.close);  // ignores Visible
  t.title->Kind = skTranparent;
  // FindObjectByPoint passes over a transparent kind, so the answer becomes its owner, Top.
  EXPECT_EQ(f.FindObjectByPoint({100, 5}), t.top);
  t.top->Kind = skTranparentOnly;
  EXPECT_EQ(f.FindObjectByPointAll({100, 5}), &f);  // never itself the answer
  // Top being transparent-only does not hide its children: Close still answers at (280, 5).
  EXPECT_EQ(f.FindObjectByPointAll({280, 5}), t.close);
}

TEST(SkinObjectTree, RunTimeFieldsReachEveryDescendant) {
  Tree t;
  // Each setter on the root must pass its value down to every descendant, checked on objects at
  // both depths.
  t.form->SetState(ssHot);
  t.form->SetActive(true);
  t.form->SetCharset(136);
  TteBitmapList list;
  t.form->SetBitmaps(&list);
  t.form->SetSysButtons({kwbClose});
  for (TSeSkinObject* o : {t.title, static_cast<TSeSkinObject*>(t.close), t.inner}) {
    EXPECT_EQ(o->State, ssHot) << o->Name();
    EXPECT_TRUE(o->Active()) << o->Name();
    EXPECT_EQ(o->Font->Charset(), 136) << o->Name();
    EXPECT_EQ(o->Bitmaps, &list) << o->Name();
    EXPECT_TRUE(o->SysButtons.Contains(kwbClose)) << o->Name();
  }
  // A child with its own value keeps it until the parent's changes again.
  t.inner->SetActive(false);
  // Form was already active, so this call is no change and nothing is passed down. Inner keeps
  // false.
  t.form->SetActive(true);
  EXPECT_FALSE(t.inner->Active());
}

TEST(SkinObjectTree, CaptionButtonsShowWhereTheirActionMakesSense) {
  struct Case {
    TSeAction action;
    TSeState state;
    bool visible;
  } cases[] = {
      {sbaRestore, ssNormal, false},   {sbaRollDown, ssNormal, false},   {sbaMaximize, ssNormal, true},
      {sbaMaximize, ssMaximized, false}, {sbaRestore, ssMaximized, true}, {sbaMinimize, ssMinimized, false},
      {sbaRollUp, ssMinimized, false},  {sbaRestore, ssMinimized, true}, {sbaRollUp, ssRollup, false},
      {sbaRollDown, ssRollup, true},    {sbaClose, ssRollup, true},
  };
  for (const Case& c : cases) {
    TSeSystemButton a(nullptr);
    TSeSysButtonSkinObject b(nullptr);
    a.Action = c.action;
    b.Action = c.action;
    // Visible starts opposite to the expected result, so the check shows SetState wrote it, for
    // both button classes.
    a.Visible = b.Visible = !c.visible;
    a.SetState(c.state);
    b.SetState(c.state);
    EXPECT_EQ(a.Visible, c.visible) << int(c.action) << " " << int(c.state);
    EXPECT_EQ(b.Visible, c.visible) << int(c.action) << " " << int(c.state);
  }
  TSeSystemButton hot(nullptr);
  hot.Visible = false;
  hot.SetState(ssHot);  // not a window state: unchanged
  EXPECT_FALSE(hot.Visible);

  // Restore follows the window's restore button for its own state.
  TSeSystemButton restore(nullptr);
  restore.Action = sbaRestore;
  // In the normal state a restore button hides.
  restore.SetState(ssNormal);
  EXPECT_FALSE(restore.Visible);
  restore.SetState(ssMaximized);
  // When maximized, visibility depends on which restore button the window has: kwbMaxRestore shows
  // it, kwbMinRestore hides it.
  restore.SetSysButtons({kwbMaxRestore});
  EXPECT_TRUE(restore.Visible);
  restore.SetSysButtons({kwbMinRestore});
  EXPECT_FALSE(restore.Visible);
  TSeSystemButton custom(nullptr);
  custom.Action = sbaCustom;
  // A custom action stays visible even with no system buttons at all.
  custom.SetSysButtons({});
  EXPECT_TRUE(custom.Visible);
}

TEST(SkinObjectTree, CopyKeepsClassPropertiesChildrenAndBounds) {
  Tree t;
  t.close->MarginLeft = 3;
  t.close->BitmapHot->Name = "Buttons.bmp";
  t.close->BitmapHot->SetRect({0, 32, 16, 48});
  t.close->Font->SetColor(clRed);
  // SetBoundsFields stores the rectangle without laying out children, so the copy must keep {1, 2,
  // 3, 4} rather than recompute it.
  t.top->SetBoundsFields({1, 2, 3, 4});
  // CreateCopy(nullptr) gives a copy with no owner, which the unique_ptr then holds.
  std::unique_ptr<TSeSkinObject> copy(t.form->CreateCopy(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Form");
  EXPECT_EQ(copy->Kind, skForm);
  ASSERT_EQ(copy->Count(), 2);
  TSeSkinObject* top = copy->Child(0);
  EXPECT_EQ(top->GetBoundsRect(), (TRect{1, 2, 3, 4}));  // bounds as they were, no layout
  // Looked up by name in the copy's own tree, then compared with the original pointer to prove it
  // is a new object.
  auto* close = dynamic_cast<TSeSystemButton*>(copy->FindObjectByName("Close"));
  ASSERT_NE(close, nullptr);
  EXPECT_NE(close, t.close);
  EXPECT_EQ(close->Owner(), top);
  EXPECT_EQ(close->Action, sbaClose);
  EXPECT_EQ(close->MarginLeft, 3);
  EXPECT_EQ(close->BitmapHot->Name, "Buttons.bmp");
  EXPECT_EQ(close->BitmapHot->Rect(), (TRect{0, 32, 16, 48}));
  EXPECT_EQ(close->Font->Color(), clRed);
  // Independent of the original.
  close->Font->SetColor(clBlue);
  EXPECT_EQ(t.close->Font->Color(), clRed);

  // Assigning again replaces the children instead of adding to them.
  copy->Assign(*t.form);
  EXPECT_EQ(copy->Count(), 2);
}

TEST(SkinObjectTree, SetBoundsWithTheSameRectangleDoesNotLayOut) {
  TSeSkinObject parent(nullptr);
  parent.SetBoundsRect({0, 0, 100, 50});
  auto* client = Add(&parent, "Client", {0, 0, 10, 10});
  client->Align = saClient;
  // Same rectangle: no layout runs, so the saClient child keeps its 10x10 bounds.
  parent.SetBoundsRect({0, 0, 100, 50});
  EXPECT_EQ(client->GetBoundsRect(), (TRect{0, 0, 10, 10}));
  // One pixel taller is a change, so layout runs and the client fills the parent's full 100x51.
  parent.SetBoundsRect({0, 0, 100, 51});
  EXPECT_EQ(client->GetBoundsRect(), (TRect{0, 0, 100, 51}));
  // A negative width and height are clamped to 0.
  parent.SetBoundsRect({0, 0, -5, -5});
  EXPECT_EQ(parent.Width(), 0);
  EXPECT_EQ(parent.Height(), 0);
}

// A named top-level object with no owner, for handing to TSeSkinSource::Add.
std::unique_ptr<TSeSkinObject> TopLevel(const char* name, TSeKind kind = skNone) {
  auto o = std::make_unique<TSeSkinObject>(nullptr);
  o->SetName(name);
  o->Kind = kind;
  return o;
}

TEST(SkinSource, LooksUpTopLevelObjects) {
  TSeSkinSource source;
  // A new source reports version 6.0 and has no form.
  EXPECT_EQ(source.SkinVersion, "6.0");
  EXPECT_EQ(source.GetForm(), nullptr);
  source.Add(TopLevel("Window", skForm));
  auto button = TopLevel("Button");
  Add(button.get(), "Face");
  Add(button.get(), "Text");
  TSeSkinObject* buttonPtr = button.get();
  source.Add(std::move(button));
  source.Add(TopLevel("Face"));
  ASSERT_EQ(source.GetCount(), 3);
  // Indexes outside 0..GetCount()-1 give null instead of failing.
  EXPECT_EQ(source.GetObject(3), nullptr);
  EXPECT_EQ(source.GetObject(-1), nullptr);
  EXPECT_EQ(source.GetObjectByName("BUTTON"), buttonPtr);
  // The first path part selects a top-level object, and the rest is looked up below it.
  EXPECT_EQ(source.GetObjectByName("button\\text"), buttonPtr->Child(1));
  // Once Button matches, no other top-level object is tried for the remainder.
  EXPECT_EQ(source.GetObjectByName("button\\none"), nullptr);  // the search stops at Button
  // Face is also a child of Button, but top-level names are matched first, so the top-level Face
  // at index 2 is returned.
  EXPECT_EQ(source.GetObjectByName("Face"), source.GetObject(2));
  EXPECT_EQ(source.GetObjectByKind(skForm), source.GetObject(0));
  EXPECT_EQ(source.GetForm(), source.GetObject(0));  // no "Form": by kind
  // An object named form, in any case, takes precedence over the search by kind.
  source.Add(TopLevel("form"));
  EXPECT_EQ(source.GetForm(), source.GetObject(3));

  // Remove hands the object back to the caller. Removing it again finds nothing and returns null.
  std::unique_ptr<TSeSkinObject> removed = source.Remove(buttonPtr);
  EXPECT_EQ(removed.get(), buttonPtr);
  EXPECT_EQ(source.GetCount(), 3);
  EXPECT_EQ(source.Remove(buttonPtr), nullptr);
  source.Clear();
  EXPECT_EQ(source.GetCount(), 0);
}

TEST(SkinSource, ClientObjectsAreUnmasked) {
  TSeSkinSource source;
  auto form = TopLevel("Form", skForm);
  TSeSkinObject* outer = Add(form.get(), "Client", {}, skClient);
  TSeSkinObject* inner = Add(outer, "Inner", {}, skClient);
  source.Add(std::move(form));
  auto panel = TopLevel("Panel", skClient);
  TSeSkinObject* panelPtr = panel.get();
  source.Add(std::move(panel));
  // CheckingObject clears Masked on the first skClient object found depth-first in each top-level
  // object, the top-level object itself included. Later ones, such as Inner, keep it.
  source.CheckingObject();
  EXPECT_FALSE(outer->Masked);
  EXPECT_TRUE(inner->Masked);  // only the first one
  EXPECT_FALSE(panelPtr->Masked);
}

std::unique_ptr<TteBitmap> Solid(const char* name, int w, int h, TteColor c) {
  auto b = std::make_unique<TteBitmap>();
  b->Name = name;
  b->SetSize(w, h);
  b->Clear(c);
  return b;
}

TEST(SkinSource, AssignCopiesBitmapsAndResolvesCopiesAgainstThem) {
  TSeSkinSource source;
  source.SkinName = "Aqua";
  source.Author = "us";
  source.Bitmaps().Add(Solid("border.bmp", 12, 12, 0xFF808080));
  auto form = TopLevel("Form", skForm);
  auto* left = Add<TSeBitmapSkinObject>(form.get(), "Left");
  // Link names match bitmap names regardless of case.
  left->Bitmap->Name = "BORDER.BMP";
  left->Bitmap->SetRect({0, 4, 4, 8});
  auto* missing = Add<TSeBitmapSkinObject>(form.get(), "Missing");
  missing->Bitmap->Name = "tableft.png";
  missing->Bitmap->SetRect({0, 0, 4, 4});
  // SetBitmaps must come before AfterLoad, which resolves each link's name against that list.
  form->SetBitmaps(&source.Bitmaps());
  form->AfterLoad();
  source.Add(std::move(form));
  ASSERT_EQ(left->Bitmap->Image, source.Bitmaps().GetImage(0));
  EXPECT_EQ(missing->Bitmap->Image, nullptr);  // unresolved, and no failure

  TSeSkinSource copy;
  // Assign copies the bitmaps themselves: the copy gets its own images with the same pixels, and
  // its objects' links point into the copy's list.
  copy.Assign(source);
  EXPECT_EQ(copy.SkinName, "Aqua");
  EXPECT_EQ(copy.Author, "us");
  ASSERT_EQ(copy.Bitmaps().Count(), 1);
  EXPECT_NE(copy.Bitmaps().GetImage(0), source.Bitmaps().GetImage(0));
  EXPECT_EQ(copy.Bitmaps().GetImage(0)->GetPixel(3, 3), 0xFF808080u);
  auto* copiedLeft = dynamic_cast<TSeBitmapSkinObject*>(copy.GetObjectByName("Form\\Left"));
  ASSERT_NE(copiedLeft, nullptr);
  EXPECT_EQ(copiedLeft->Bitmap->Image, copy.Bitmaps().GetImage(0));
  EXPECT_EQ(copiedLeft->Bitmaps, &copy.Bitmaps());
  auto* copiedMissing = dynamic_cast<TSeBitmapSkinObject*>(copy.GetObjectByName("Form\\Missing"));
  ASSERT_NE(copiedMissing, nullptr);
  EXPECT_EQ(copiedMissing->Bitmap->Image, nullptr);
  // A link that did not resolve still keeps its name in the copy.
  EXPECT_EQ(copiedMissing->Bitmap->Name, "tableft.png");
}

// A source with one bitmap that one link shows, resolved as loading leaves it.
std::unique_ptr<TSeSkinSource> OneLinkSkin() {
  auto source = std::make_unique<TSeSkinSource>();
  source->SkinName = "Aqua";
  source->Bitmaps().Add(Solid("border.bmp", 12, 12, 0xFF808080));
  // Pixel (1, 5) lies inside Left's rectangle {0, 4, 4, 8}. (3, 3), which later checks read, lies
  // outside it.
  source->Bitmaps().GetImage(0)->SetPixel(1, 5, 0x007F007F);
  auto form = TopLevel("Form", skForm);
  auto* left = Add<TSeBitmapSkinObject>(form.get(), "Left");
  left->Bitmap->Name = "border.bmp";
  left->Bitmap->SetRect({0, 4, 4, 8});
  form->SetBitmaps(&source->Bitmaps());
  form->AfterLoad();
  source->Add(std::move(form));
  return source;
}

const TteBitmapLink& LeftLink(const TSeSkinSource& source) {
  // The cast is to a reference, so a wrong class throws std::bad_cast instead of returning null.
  return *dynamic_cast<TSeBitmapSkinObject&>(*source.GetObjectByName("Form\\Left")).Bitmap;
}

TEST(SkinSource, TakingContentHandsOverBitmapsObjectsAndTablesWithoutCopies) {
  const auto giver = OneLinkSkin();
  giver->Colors().SetColor(ktcHint, 0x00123456);
  // std::as_const selects the const Bitmaps(). The non-const one counts as writing access, which
  // makes a sharing working copy take bitmaps of its own.
  const TteBitmap* bitmap = std::as_const(*giver).Bitmaps().GetImage(0);
  const TSeSkinObject* form = giver->GetObjectByName("Form");

  TSeSkinSource taker;
  taker.Bitmaps().Add(Solid("old.bmp", 2, 2, 0xFF000000));
  taker.Add(TopLevel("Old", skNone));
  // TakeContent moves rather than copies. The taker's previous bitmap and Old object are dropped,
  // and the giver is left empty.
  taker.TakeContent(*giver);
  EXPECT_EQ(taker.SkinName, "Aqua");
  ASSERT_EQ(std::as_const(taker).Bitmaps().Count(), 1);
  EXPECT_EQ(std::as_const(taker).Bitmaps().GetImage(0), bitmap) << "the same bitmap, not a copy";
  ASSERT_EQ(taker.GetCount(), 1);
  EXPECT_EQ(taker.GetObjectByName("Form"), form);
  EXPECT_EQ(taker.GetObjectByName("Form\\Left")->Bitmaps, &std::as_const(taker).Bitmaps())
      << "the objects follow their list";
  EXPECT_EQ(LeftLink(taker).Image, bitmap);
  EXPECT_EQ(taker.Colors().GetColor(ktcHint), 0x00123456);
  EXPECT_EQ(std::as_const(*giver).Bitmaps().Count(), 0);
  EXPECT_EQ(giver->GetCount(), 0);
  EXPECT_EQ(taker.GetObjectByName("Old"), nullptr);
}

TEST(SkinSource, AWorkingCopySharesTheBitmapsUntilOneSideChangesThem) {
  const auto source = OneLinkSkin();
  const TteBitmap* bitmap = std::as_const(*source).Bitmaps().GetImage(0);
  ASSERT_TRUE(LeftLink(*source).Masked);

  // Each change is applied to a working copy that shares its bitmaps with loaded. The expectations
  // say whether sharing ended and what pixel (3, 3) then holds.
  struct Change {
    const char* what;
    std::function<void(TSeSkinSource& working, TSeSkinSource& loaded)> change;
    bool workingHasOwn;       // afterwards the working copy has bitmaps of its own
    TteColor workingPixel;    // at (3, 3) in the working copy's bitmap
  };
  // A zero hue shift changes no pixel and keeps the sharing. A brightness change, writing access,
  // a replaced bitmap, or the loaded side being cleared each give the working copy its own
  // bitmaps. The brightness expectation keeps alpha 0xFF and changes only the colour bits.
  const Change changes[] = {
      {"nothing", [](TSeSkinSource&, TSeSkinSource&) {}, false, 0xFF808080},
      {"a shift of zero", [](TSeSkinSource& w, TSeSkinSource&) { w.ChangeSkinSourceHue(0); }, false, 0xFF808080},
      {"a brightness", [](TSeSkinSource& w, TSeSkinSource&) { w.ChangeSkinSourceBrightness(40); }, true,
       (ChangeBrightness(0xFF808080, 40) & 0x00FFFFFFu) | 0xFF000000u},
      {"writing access", [](TSeSkinSource& w, TSeSkinSource&) { w.Bitmaps(); }, true, 0xFF808080},
      {"a replaced bitmap",
       [](TSeSkinSource& w, TSeSkinSource&) {
         w.ReplaceBitmap(std::as_const(w).Bitmaps().GetImage(0), Solid("x", 12, 12, 0xFF0000FF));
       },
       true, 0xFF0000FF},
      {"the loaded side cleared", [](TSeSkinSource&, TSeSkinSource& l) { l.Clear(); }, true, 0xFF808080},
  };
  // Each change starts from a new loaded copy of the source, so the source's own bitmap is never
  // touched.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    TSeSkinSource loaded;
    loaded.Assign(*source);
    TSeSkinSource working;
    // AssignSharingBitmaps copies the objects but uses loaded's bitmap list, which the following
    // checks confirm by address.
    working.AssignSharingBitmaps(loaded);
    ASSERT_TRUE(working.SharesBitmaps());
    EXPECT_EQ(&std::as_const(working).Bitmaps(), &std::as_const(loaded).Bitmaps());
    EXPECT_NE(working.GetObjectByName("Form"), loaded.GetObjectByName("Form")) << "the objects are copies";
    EXPECT_EQ(LeftLink(working).Image, std::as_const(loaded).Bitmaps().GetImage(0));
    EXPECT_TRUE(LeftLink(working).Masked) << "flags come with the link";

    const TteBitmap* loadedBitmap = std::as_const(loaded).Bitmaps().GetImage(0);
    c.change(working, loaded);
    EXPECT_EQ(working.SharesBitmaps(), !c.workingHasOwn);
    const TteBitmap* own = std::as_const(working).Bitmaps().GetImage(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(LeftLink(working).Image, own) << "links follow the working copy's bitmaps";
    EXPECT_EQ(own->GetPixel(3, 3), c.workingPixel);
    // A cleared loaded side has no objects and LeftLink would fail, so the loaded side is checked
    // only while it still has them.
    if (c.workingHasOwn && loaded.GetCount() > 0) {
      EXPECT_NE(own, loadedBitmap);
      EXPECT_EQ(loadedBitmap->GetPixel(3, 3), 0xFF808080u) << "the loaded side is untouched";
      EXPECT_EQ(LeftLink(loaded).Image, loadedBitmap);
    }
  }
  // After every change the source read by all the loaded copies still holds its fill colour.
  EXPECT_EQ(bitmap->GetPixel(3, 3), 0xFF808080u);
}

TEST(SkinSource, ReplaceBitmapMovesEveryLinkToTheReplacement) {
  TSeSkinSource source;
  source.Bitmaps().Add(Solid("a.bmp", 4, 4, 0xFF000001));
  source.Bitmaps().Add(Solid("border.bmp", 12, 12, 0xFF000002));
  source.Bitmaps().Add(Solid("c.bmp", 4, 4, 0xFF000003));
  auto form = TopLevel("Form");
  auto* left = Add<TSeBitmapObject>(form.get(), "Left");
  left->Bitmap->Name = "border.bmp";
  left->Bitmap->SetRect({0, 4, 4, 8});
  form->SetBitmaps(&source.Bitmaps());
  form->AfterLoad();
  source.Add(std::move(form));
  // ReplaceBitmap keeps the position, index 1, and gives the replacement the old name, whatever
  // name it came with.
  TteBitmap* old = source.Bitmaps().GetImage(1);
  ASSERT_EQ(left->Bitmap->Image, old);

  auto replacement = Solid("other name", 12, 12, 0xFF00FF00);
  TteBitmap* fresh = replacement.get();
  source.ReplaceBitmap(old, std::move(replacement));
  ASSERT_EQ(source.Bitmaps().Count(), 3);
  EXPECT_EQ(source.Bitmaps().GetImage(1), fresh);
  EXPECT_EQ(fresh->Name, "border.bmp");
  EXPECT_EQ(left->Bitmap->Image, fresh);
  EXPECT_EQ(left->Bitmap->Rect(), (TRect{0, 4, 4, 8}));

  // Not one of the source's bitmaps, or nothing given: no change.
  TteBitmap stranger;
  source.ReplaceBitmap(&stranger, Solid("x", 1, 1, 0));
  source.ReplaceBitmap(fresh, nullptr);
  source.ReplaceBitmap(nullptr, Solid("x", 1, 1, 0));
  EXPECT_EQ(source.Bitmaps().GetImage(1), fresh);
  EXPECT_EQ(source.Bitmaps().Count(), 3);
}

TEST(SkinSource, HueAndBrightnessReachBitmapsAndObjects) {
  TSeSkinSource source;
  source.Bitmaps().Add(Solid("a.bmp", 2, 2, 0xFFFF0000));  // red
  auto form = TopLevel("Form");
  // Object colours use the opposite byte order from bitmap pixels: 0x000000FF here and 0xFFFF0000
  // in the bitmap are both red. FromRGB and teColorToColor convert between them in the
  // expectations.
  form->Color = 0x000000FF;  // red
  form->Font->SetColor(0x000000FF);
  auto* child = Add<TSeActiveObject>(form.get(), "Child");
  child->Color = clNone;
  child->ActiveColor = 0x000000FF;
  TSeSkinObject* formPtr = form.get();
  source.Add(std::move(form));
  // The hue change reaches bitmap pixels, object colours, font colours and a derived class's
  // ActiveColor alike.
  source.ChangeSkinSourceHue(120);  // red to green
  EXPECT_EQ(source.Bitmaps().GetImage(0)->GetPixel(0, 0), ChangeHue(0xFFFF0000, 120));
  EXPECT_EQ(formPtr->Color, teColorToColor(ChangeHue(FromRGB(0x0000FF), 120)));
  EXPECT_NE(formPtr->Color, 0x000000FF);
  EXPECT_EQ(formPtr->Font->Color(), formPtr->Color);
  EXPECT_EQ(child->Color, clNone);  // no colour stays no colour
  EXPECT_EQ(child->ActiveColor, formPtr->Color);
  // Brightness is applied on top of the earlier hue change, not to the original colour.
  source.ChangeSkinSourceBrightness(-50);
  EXPECT_EQ(formPtr->Color, teColorToColor(ChangeBrightness(ChangeHue(FromRGB(0x0000FF), 120), -50)));
}

TEST(SkinObjectTree, RollPanelsFoldAlongTheirEdgeAndBack) {
  struct Case {
    TSeRollKind kind;
    TRect rolled;
  } cases[] = {
      {rkLeft, {90, 10, 110, 60}},    // the right edge stays
      {rkRight, {10, 10, 30, 60}},    // the left edge stays
      {rkTop, {10, 40, 110, 60}},     // the bottom edge stays
      {rkBottom, {10, 10, 110, 30}},  // the top edge stays
  };
  // From {10, 10, 110, 60} with RollValue 20: rkLeft keeps the right edge at 110 and moves the
  // left to 90, and rkTop keeps the bottom at 60 and moves the top to 40. rkRight and rkBottom
  // keep the left or top edge and shrink to width or height 20.
  for (const Case& c : cases) {
    TSeSkinObject owner(nullptr);
    auto* panel = new TSeRollPanelObject(&owner);
    panel->RollKind = c.kind;
    panel->RollValue = 20;
    panel->SetBoundsRect({10, 10, 110, 60});
    panel->Roll();
    EXPECT_EQ(panel->GetBoundsRect(), c.rolled) << int(c.kind);
    // A second Roll restores the bounds held before the first.
    panel->Roll();
    EXPECT_EQ(panel->GetBoundsRect(), (TRect{10, 10, 110, 60})) << int(c.kind);
  }
  TSeRollPanelObject alone(nullptr);  // only a panel with an owner rolls
  alone.RollValue = 5;
  alone.SetBoundsRect({0, 0, 50, 50});
  alone.Roll();
  // Without an owner, Roll leaves the bounds alone, so the width stays 50.
  EXPECT_EQ(alone.Width(), 50);
}

}  // namespace

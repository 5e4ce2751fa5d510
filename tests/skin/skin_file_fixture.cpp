/*
 * Builds, into a given source, a skin in which every picture is a link into one strip bitmap of 8
 * x 8 solid swatches, one column per Part. Top objects are created without a parent, filled with
 * children through Make and with pictures through Link, and then moved into the source. Only after
 * everything is added does a final pass give each top-level object the source's bitmap list and
 * call AfterLoad, with CheckingObject run last. PartColor lets a test predict the colour any
 * swatch paints.
 */
#include "tests/skin/skin_file_fixture.h"

#include <memory>

#include "skin/skin_object_classes.h"

// The shift binds before the OR. Part 0 gives 0xFF000000 | 0x10 << 8 | 0x40 = 0xFF001040, and
// kFace (5) gives 0xFF006040. The middle byte 0x10 * (part + 1) stays below 0x100 for all twelve
// parts, so each part gets its own colour.
TteColor PartColor(int part) { return 0xFF000000u | (0x10u * TteColor(part + 1)) << 8 | 0x40u; }

namespace {

template <typename T>
T* Make(TComponent* owner, const char* name, TSeKind kind, TSeAlign align, TRect bounds) {
  // The object is created with owner passed to its constructor and is not freed here. The raw
  // pointer is returned only so the caller can set fields.
  auto* o = new T(owner);
  o->SetName(name);
  o->Kind = kind;
  o->Align = align;
  o->SetBoundsRect(bounds);
  return o;
}

// Links to column part of the strip; for example, kFace (5) gives {40, 0, 48, 8}.
void Link(TSeLink& link, int part) {
  link->Name = "parts.bmp";
  link->SetRect({8 * part, 0, 8 * part + 8, 8});
}

// A parentless object, held by the unique_ptr until the source's Add takes it.
std::unique_ptr<TSeSkinObject> Top(const char* name) {
  auto o = std::make_unique<TSeSkinObject>(nullptr);
  o->SetName(name);
  return o;
}

}  // namespace

void FillSkin(TSeSkinSource& s) {
  s.SkinName = "Aqua";
  auto parts = std::make_unique<TteBitmap>();
  parts->Name = "parts.bmp";
  // A width of 8 * kPartCount = 96 holds one 8 x 8 swatch for each Part.
  parts->SetSize(8 * kPartCount, 8);
  for (int p = 0; p < kPartCount; ++p) parts->FillRect({8 * p, 0, 8 * p + 8, 8}, PartColor(p));
  s.Bitmaps().Add(std::move(parts));

  auto form = Top("Form");
  form->Kind = skForm;
  form->Color = 0x00E8E8E8;
  form->SetBoundsRect({0, 0, 300, 250});
  auto* top = Make<TSeBitmapObject>(form.get(), "Top", skCaption, saTop, {0, 0, 300, 24});
  top->DrawIfOwner = true;
  top->TileStyle = tsStretch;
  Link(top->Bitmap, kTop);
  auto* title = Make<TSeSkinObject>(top, "Title", skTitle, saClient, {0, 0, 300, 24});
  title->Color = clNone;
  title->TextMarginRightStretch = true;
  title->TextAlign = taCenter;
  auto* sys = Make<TSeSysButtonSkinObject>(top, "SysMenu", skSysButton, saLeft, {0, 0, 22, 24});
  sys->Action = sbaSysMenu;
  // Each caption button is 17 wide and placed by its left edge. RollUp and RollDown share 215, and
  // Maximize and Restore share 253. Close sits at 272 and ends at 289, 11 pixels short of the
  // 300-wide form's edge.
  const struct {
    const char* name;
    TSeAction action;
    int left;
  } buttons[] = {{"Tray", sbaTray, 196},          {"RollUp", sbaRollUp, 215},   {"RollDown", sbaRollDown, 215},
                 {"Minimize", sbaMinimize, 234}, {"Maximize", sbaMaximize, 253}, {"Restore", sbaRestore, 253},
                 {"Close", sbaClose, 272}};
  for (const auto& b : buttons) {
    auto* button = Make<TSeSystemButton>(top, b.name, skSysButton, saTopRight, {b.left, 0, b.left + 17, 24});
    button->Action = b.action;
    button->TileStyle = tsStretch;
    // Every caption button uses the close pictures, whatever its action.
    Link(button->Bitmap, kClose);
    Link(button->ActiveBitmap, kClose);
    Link(button->BitmapHot, kCloseHot);
  }
  // The borders are 4 pixels thick: Bottom 246..250, Left 0..4 and Right 296..300. This leaves the
  // client from 4,24 to 296,246.
  auto* bottom = Make<TSeBitmapSkinObject>(form.get(), "Bottom", skBottom, saBottom, {0, 246, 300, 250});
  auto* left = Make<TSeBitmapSkinObject>(form.get(), "Left", skLeft, saLeft, {0, 24, 4, 246});
  auto* right = Make<TSeBitmapSkinObject>(form.get(), "Right", skRight, saRight, {296, 24, 300, 246});
  for (auto* b : {bottom, left, right}) Link(b->Bitmap, kBorder);
  auto* client = Make<TSeBitmapSkinObject>(form.get(), "Client", skClient, saClient, {4, 24, 296, 246});
  Link(client->Bitmap, kClient);
  s.Add(std::move(form));

  auto button = Top("Button");
  auto* face = Make<TSeButtonObject>(button.get(), "Face", skNone, saClient, {});
  face->TileStyle = tsStretch;
  Link(face->Bitmap, kFace);
  Link(face->BitmapFocused, kFaceFocused);
  s.Add(std::move(button));

  auto edit = Top("Edit");
  auto* frame = Make<TSeButtonObject>(edit.get(), "Frame", skNone, saClient, {});
  frame->TileStyle = tsStretch;
  Link(frame->Bitmap, kFrame);
  Link(frame->BitmapDisabled, kFrameDisabled);
  s.Add(std::move(edit));

  auto progress = Top("ProgressBar");
  // ProgressBar gets only BarHorz and no plain Bar.
  auto* barHorz = Make<TSeBitmapSkinObject>(progress.get(), "BarHorz", skNone, saNone, {});
  barHorz->TileStyle = tsStretch;
  Link(barHorz->Bitmap, kBar);
  s.Add(std::move(progress));

  auto scroll = Top("ScrollBar");
  scroll->Masked = false;
  auto* thumb = Make<TSeButtonObject>(scroll.get(), "VertSlider", skNone, saNone, {});
  thumb->TileStyle = tsStretch;
  Link(thumb->Bitmap, kFace);
  Link(thumb->BitmapHot, kFaceFocused);
  s.Add(std::move(scroll));

  auto popup = Top("PopupMenu");
  auto* menuFrame = Make<TSeBitmapSkinObject>(popup.get(), "Frame", skNone, saClient, {});
  menuFrame->TileStyle = tsStretch;
  menuFrame->MarginLeft = 3;
  menuFrame->MarginTop = 2;
  menuFrame->MarginRight = 5;
  menuFrame->MarginBottom = 4;
  Link(menuFrame->Bitmap, kFrame);
  auto* item = Make<TSeButtonObject>(popup.get(), "Item", skNone, saNone, {});
  item->TileStyle = tsStretch;
  Link(item->Bitmap, kItem);
  Link(item->BitmapHot, kItemHot);
  s.Add(std::move(popup));

  // This pass runs after every object is added, so each object sees the complete bitmap list.
  // CheckingObject follows all the AfterLoad calls.
  for (int i = 0; i < s.GetCount(); ++i) {
    s.GetObject(i)->SetBitmaps(&s.Bitmaps());
    s.GetObject(i)->AfterLoad();
  }
  s.CheckingObject();
}

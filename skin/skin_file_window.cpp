// The window families of the skin-file theme: frame, region, client and
// title rectangles, caption buttons, hit tests, caption text and gripper.
#include <optional>

#include "skin/skin_draw_util.h"
#include "skin/skin_file.h"
#include "skin/skin_file_canvas.h"
#include "skin/skin_object_classes.h"

namespace {

// Standard, dialog, border and borderless windows all share the form slot of the cache.
bool IsFormSubclass(TteWindowSubclass sc) {
  return sc == kwscStandard || sc == kwscDialog || sc == kwscBorder || sc == kwscNoBorder;
}

// The skin's action for a window button class, or none.
std::optional<TSeAction> ActionOf(TteWindowButtonClass button) {
  // Both restore classes, min and max, give the same restore action. Topmost, topmost-restore and
  // custom buttons have no action, so callers find no rect for them and draw nothing skinned.
  switch (button) {
    case kwbSysMenu: return sbaSysMenu;
    case kwbClose: return sbaClose;
    case kwbHelp: return sbaHelp;
    case kwbMin: return sbaMinimize;
    case kwbMinRestore: return sbaRestore;
    case kwbMax: return sbaMaximize;
    case kwbMaxRestore: return sbaRestore;
    case kwbRoll: return sbaRollUp;
    case kwbRollRestore: return sbaRollDown;
    case kwbTray: return sbaTray;
    default: return std::nullopt;
  }
}

// Only system buttons give a hit. A system-menu or help button, like any other object, yields
// none, and the caller goes on to its edge tests.
std::optional<TteWindowHitTest> ButtonHit(const TSeSkinObject* o) {
  const auto* button = dynamic_cast<const TSeSystemButton*>(o);
  if (button == nullptr) return std::nullopt;
  switch (button->Action) {
    case sbaClose: return kwhtCloseButton;
    case sbaMinimize: return kwhtMinButton;
    case sbaMaximize:
    case sbaRestore: return kwhtMaxButton;
    case sbaRollUp:
    case sbaRollDown: return kwhtRollButton;
    case sbaTray: return kwhtTrayButton;
    default: return std::nullopt;
  }
}

// Every button class, scanned by WindowDrawText to find where the caption must stop.
constexpr TteWindowButtonClass kAllButtons[] = {kwbSysMenu, kwbClose,         kwbHelp,       kwbMin,    kwbMinRestore,
                                                kwbMax,     kwbMaxRestore,    kwbRoll,       kwbRollRestore,
                                                kwbTray,    kwbTopmost,       kwbTopmostRestore, kwbCustom};

}  // namespace

// Callers read the cache from this slot on: the frame tree at the slot, its client at slot + 1,
// the button tree for rects and hit tests at slot + 2, and the one for drawing at slot + 3. Other
// subclasses get -1, which callers pass on instead of adding an offset.
int TTeSkinFile::WindowSlot(TteWindowSubclass sc) {
  if (IsFormSubclass(sc)) return kForm;
  if (sc == kwscToolWindow) return kToolWindow;
  return -1;
}

// A named object counts for any subclass. Without one, only standard, dialog and tool windows are
// defined, and only when their cached frame exists, so border and borderless windows count only
// when named.
bool TTeSkinFile::IsWindowDefined(TteWindowSubclass sc, Name objectName) {
  if (Named(objectName) != nullptr) return true;
  if (sc == kwscStandard || sc == kwscDialog) return CachedObject(kForm) != nullptr;
  if (sc == kwscToolWindow) return CachedObject(kToolWindow) != nullptr;
  return false;
}

// The frame tree is laid out at the window's rect and its region returned. With no tree the region
// is empty.
tk::Region TTeSkinFile::WindowGetRegion(TteWindowSubclass sc, const TRect& rect, Name objectName) {
  TSeSkinObject* tree = NamedOr(objectName, WindowSlot(sc));
  if (tree == nullptr) return {};
  tree->SetBoundsRect(rect);
  return tree->GetRegion();
}

// A named tree is used only when it holds a client object; otherwise the cached frame and client
// at slot and slot + 1 are used. Only a named tree is realigned; a cached one just gets the new
// bounds. A missing tree or client, including the -1 slot, falls back to the base theme.
TRect TTeSkinFile::WindowGetClientRect(TteWindowSubclass sc, const TRect& rect, Name objectName) {
  TSeSkinObject* tree = Named(objectName);
  TSeSkinObject* client = tree != nullptr ? tree->FindObjectByKind(skClient) : nullptr;
  const bool named = tree != nullptr && client != nullptr;
  if (!named) {
    const int slot = WindowSlot(sc);
    tree = CachedObject(slot);
    client = slot < 0 ? nullptr : CachedObject(slot + 1);
  }
  if (tree == nullptr || client == nullptr) return TteTheme::WindowGetClientRect(sc, rect, objectName);
  tree->SetBoundsRect(rect);
  if (named) tree->AligningAll();
  return client->GetBoundsRect();
}

TRect TTeSkinFile::WindowGetTitleRect(TteWindowSubclass sc, const TteWindowInfo& info, Name objectName) {
  TSeSkinObject* tree = NamedOr(objectName, WindowSlot(sc));
  if (tree == nullptr) return TteTheme::WindowGetTitleRect(sc, info, objectName);
  tree->SetActive(info.DrawState.Contains(kwdsActive));
  tree->SetBoundsRect(info.Rect);
  tree->AligningAll();
  TSeSkinObject* title = tree->FindObjectByKind(skTitle);
  // A tree without a title gives an empty rect, not the base theme's.
  if (title == nullptr) return TRect{};
  // The caption sits in the title only while its parent realigns, so a title sized by its text is
  // measured with this caption. The text is cleared before returning, so the shared tree keeps no
  // caption.
  title->Text = info.Caption;
  if (TSeSkinObject* owner = title->Parent()) owner->Aligning();
  const TRect result = title->GetBoundsRect();
  title->Text.clear();
  return result;
}

void TTeSkinFile::PrepareButtonTree(TSeSkinObject& tree, const TteWindowInfo& info) {
  // Reset to normal first, so no state from an earlier call remains. The later checks override the
  // earlier ones: with both max-restore and roll-restore present, the state is rollup.
  tree.SetState(ssNormal);
  if (info.Buttons.Contains(kwbMaxRestore)) tree.SetState(ssMaximized);
  if (info.Buttons.Contains(kwbMinRestore)) tree.SetState(ssMinimized);
  if (info.Buttons.Contains(kwbRollRestore)) tree.SetState(ssRollup);
  tree.SetSysButtons(info.Buttons);
  tree.SetBoundsRect(info.Rect);
  tree.AligningAll();
}

TRect TTeSkinFile::WindowGetButtonRect(TteWindowSubclass sc, const TteWindowInfo& info, TteWindowButtonClass button,
                                      Name objectName) {
  const int slot = WindowSlot(sc);
  TSeSkinObject* tree = NamedOr(objectName, slot < 0 ? -1 : slot + 2);
  if (tree == nullptr) return TRect{};
  PrepareButtonTree(*tree, info);
  const std::optional<TSeAction> action = ActionOf(button);
  // The tree is prepared even when the answer is empty. A class without an action, or one not
  // among the window's buttons, has no rect.
  if (!action || !info.Buttons.Contains(button)) return TRect{};
  TSeSkinObject* found = tree->FindObjectByAction(*action);
  if (found == nullptr) return TRect{};
  if (button == kwbSysMenu) {
    if (TSeSkinObject* owner = found->Parent()) owner->Aligning();
  }
  return found->GetBoundsRect();
}

// Caption, title, top edge and system buttons are decided by the skin whatever DisabledNCArea
// says. Only when it is set does the skin also decide the left, right and bottom edges and
// corners.
TteWindowHitTest TTeSkinFile::WindowGetHitTest(TteWindowSubclass sc, const TteWindowInfo& info, int x, int y,
                                              Name objectName) {
  const int slot = WindowSlot(sc);
  TSeSkinObject* tree = NamedOr(objectName, slot < 0 ? -1 : slot + 2);
  if (tree == nullptr) return TteTheme::WindowGetHitTest(sc, info, x, y, objectName);
  PrepareButtonTree(*tree, info);
  const TSeSkinObject* o = tree->FindObjectByPoint({x, y});
  const TSeKind kind = o != nullptr ? o->Kind : skNone;
  if (kind == skCaption || kind == skTitle) return kwhtCaption;
  if (kind == skTop) return kwhtTop;
  if (const auto hit = ButtonHit(o)) return *hit;
  if (!info.DisabledNCArea) return TteTheme::WindowGetHitTest(sc, info, x, y, objectName);
  switch (kind) {
    case skLeft: return kwhtLeft;
    case skRight: return kwhtRight;
    case skBottom: return kwhtBottom;
    case skBottomRight: return kwhtBottomRight;
    case skBottomLeft: return kwhtBottomLeft;
    default: break;
  }
  // For a point on no skinned edge, the base theme is asked as if the window had no buttons. Any
  // plain edge it reports becomes client; every other answer passes through.
  TteWindowInfo bare = info;
  bare.Buttons = {};
  const TteWindowHitTest hit = TteTheme::WindowGetHitTest(sc, bare, x, y, objectName);
  if (hit == kwhtLeft || hit == kwhtTop || hit == kwhtRight || hit == kwhtBottom) return kwhtClient;
  return hit;
}

void TTeSkinFile::WindowDraw(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, Name objectName) {
  // A named tree has its client object hidden while drawing. A cached tree is drawn whole.
  TSeSkinObject* tree = Named(objectName);
  TSeSkinObject* hiddenClient = nullptr;
  if (tree != nullptr) {
    hiddenClient = tree->FindObjectByKind(skClient);
  } else {
    tree = CachedObject(WindowSlot(sc));
  }
  if (tree == nullptr) return;
  tree->SetBoundsRect(info.Rect);
  // The control paints the client itself.
  TSeDrawState imposed;
  imposed.Active = info.DrawState.Contains(kwdsActive);
  imposed.Hidden = hiddenClient;
  DrawOnCanvas(canvas, *tree, info.AuxRect, imposed);
}

void TTeSkinFile::WindowDrawClient(TteWindowSubclass sc, TCanvas& canvas, const TRect& rect, Name objectName) {
  TSeSkinObject* client = nullptr;
  if (TSeSkinObject* named = Named(objectName)) client = named->FindObjectByKind(skClient);
  if (client == nullptr) {
    // Without a named client, standard and dialog windows use the form's client copy and tool
    // windows the tool one. Border and borderless windows get nothing drawn here.
    if (sc == kwscStandard || sc == kwscDialog) client = CachedObject(kFormClientCopy);
    else if (sc == kwscToolWindow) client = CachedObject(kToolClientCopy);
  }
  if (client == nullptr) return;
  client->SetBoundsRect(rect);
  DrawOnCanvas(canvas, *client, TRect{});
}

void TTeSkinFile::WindowDrawText(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, const TRect& rect,
                                 Name objectName) {
  TSeSkinObject* named = Named(objectName);
  TSeSkinObject* tree = named != nullptr ? named : CachedObject(WindowSlot(sc));
  TSeSkinObject* title = tree != nullptr ? tree->FindObjectByKind(skTitle) : nullptr;
  if (title == nullptr) return;
  const bool active = info.DrawState.Contains(kwdsActive);
  TSeDrawState imposed;
  // A named title shows focused or normal by activity. A cached one keeps its state and instead
  // gets the active or inactive caption font.
  if (named != nullptr) imposed.State = active ? ssFocused : ssNormal;
  else imposed.Font = &Fonts().GetFont(active ? ktfCaptionTextNormal : ktfCaptionTextInactive);
  if (title->TextMarginRightStretch) {
    // The caption stops at the first button that starts inside it.
    int limit = rect.Right;
    // With a caption rect from 0 to 300 and buttons starting at 230 and 260, the limit is 230 and
    // the right margin 70. Empty rects and buttons starting at or left of the caption's left edge
    // are ignored. Each query re-prepares the button tree through WindowGetButtonRect.
    for (TteWindowButtonClass button : kAllButtons) {
      const TRect r = WindowGetButtonRect(sc, info, button, "default");
      if (r.Right > r.Left && r.Bottom > r.Top && r.Left > rect.Left && r.Left < limit) limit = r.Left;
    }
    imposed.TextMarginRight = rect.Right - limit;
  }
  imposed.Text = &info.Caption;
  // With a system menu present and TextShiftSysIton set, the caption is shifted by a fixed 20.
  if (info.Buttons.Contains(kwbSysMenu) && title->TextShiftSysIton) imposed.TextShiftLeft = 20;
  title->SetBoundsRect(rect);
  DrawOnCanvas(canvas, *title, TRect{}, imposed);
}

void TTeSkinFile::WindowDrawButton(TteWindowSubclass sc, TCanvas& canvas, const TteWindowButtonInfo& button,
                                   Name objectName) {
  const TRect r = button.Rect;
  // An empty rect draws nothing, not even the base theme's system-menu button.
  if (IsEmptyRect(r)) return;
  const int slot = WindowSlot(sc);
  TSeSkinObject* tree = NamedOr(objectName, slot < 0 ? -1 : slot + 3);
  const std::optional<TSeAction> action = ActionOf(button.ButtonClass);
  TSeSkinObject* b = tree != nullptr && action ? tree->FindObjectByAction(*action) : nullptr;
  if (b != nullptr) {
    TSeDrawState imposed;
    imposed.Active = button.DrawState != kwbdsInactive;
    // ButtonState is 2 for pressed, 1 for hot and 0 for every other draw state. Only the inactive
    // state clears Active.
    imposed.ButtonState = button.DrawState == kwbdsPressed ? 2 : button.DrawState == kwbdsHot ? 1 : 0;
    b->SetBoundsRect(r);
    DrawOnCanvas(canvas, *b, TRect{}, imposed);
  }
  // The system-menu button is also drawn by the base theme, after any skinned object, whether or
  // not the skin has one.
  if (button.ButtonClass == kwbSysMenu) TteTheme::WindowDrawButton(sc, canvas, button, objectName);
}

void TTeSkinFile::WindowDrawGripper(TteWindowSubclass sc, TCanvas& canvas, const TteWindowGripperInfo& gripper,
                                    Name objectName) {
  // The client background is painted under the gripper rect first, then the status bar's Gripper
  // object over it.
  WindowDrawClient(sc, canvas, gripper.Rect, objectName);
  TSeSkinObject* status = CachedObject(kStatusBar);
  TSeSkinObject* grip = status != nullptr ? status->FindObjectByName("Gripper") : nullptr;
  // A lookup that returns the status bar itself counts as no gripper, so the whole bar is never
  // painted into the grip rect.
  if (grip == nullptr || grip == status) return;
  grip->SetBoundsRect(gripper.Rect);
  DrawOnCanvas(canvas, *grip, TRect{});
}

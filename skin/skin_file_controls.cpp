// The control families of the skin-file theme: buttons, memo and edit,
// scroll bars, progress bars, hints, labels, panels and menus. Each finds
// its object (the named one, else the cached tree, or a child of it), places
// it at the requested rectangle and draws it in the state asked for.
#include <algorithm>
#include <initializer_list>

#include "bitmap/rect_ops.h"
#include "skin/skin_file.h"
#include "skin/skin_file_canvas.h"
#include "skin/skin_file_states.h"
#include "skin/skin_object_classes.h"
#include "theme/theme_paint.h"
#include "toolkit/win/canvas.h"

namespace {

// A descendant of parent by name (not parent itself); null without parent.
TSeSkinObject* Part(TSeSkinObject* parent, std::string_view name) {
  // A null parent gives null, so callers can pass CachedObject or Named results straight in
  // without checking them first.
  if (parent == nullptr) return nullptr;
  TSeSkinObject* found = parent->FindObjectByName(name);
  // A match on parent itself counts as not found, so only a descendant is ever returned as a part.
  return found != parent ? found : nullptr;
}

// The first of names found below parent.
TSeSkinObject* FirstPart(TSeSkinObject* parent, std::initializer_list<std::string_view> names) {
  // Order sets priority: the first name that exists wins, so {"FrameVert", "Frame"} picks
  // "FrameVert" when present; a null parent or no match gives null.
  for (std::string_view name : names)
    if (TSeSkinObject* found = Part(parent, name)) return found;
  return nullptr;
}

// A null object draws nothing and there is no base-theme fallback, so a missing part leaves the
// canvas as it was.
void Place(TCanvas& canvas, TSeSkinObject* object, const TRect& rect, TSeState state) {
  if (object == nullptr) return;
  // DrawOnCanvas draws at the object's own bounds, so they are set first; the object keeps the
  // last rectangle it was drawn at.
  object->SetBoundsRect(rect);
  DrawOnCanvas(canvas, *object, TRect{}, InState(state));
}

// Shrinks by dx on the left and right and dy on the top and bottom, e.g. {0, 0, 100, 20} with 4, 4
// gives {4, 4, 96, 16}; nothing stops a rect narrower than 2*dx from coming out with Left beyond
// Right.
TRect Inset(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy}; }

// A checked button shows pressed; a default one focused.
TSeState ButtonState(TteButtonDrawState s) {
  // Focused-hot and default-hot set only the hot flag, not focused, because focused is tested
  // against kbdsFocused and kbdsDefault alone.
  return StateOf(s == kbdsHot || s == kbdsFocusedHot || s == kbdsDefaultHot, s == kbdsPressed || s == kbdsChecked,
                 s == kbdsDisabled, s == kbdsFocused || s == kbdsDefault);
}

// The areas' and the buttons' states run alike: normal, pressed, hot,
// disabled.
TSeState ScrollState(int s) { return StateOf(s == 2, s == 1, s == 3, false); }

// The arrow of a spin button, as the platform draws frame-control glyphs
// (the Marlett font), in color; one pixel right and down when pressed.
void DrawSpinArrow(TCanvas& canvas, TteButtonSubclass sc, const TteButtonInfo& info, TColor color) {
  // A plain button, or any other non-spin subclass, returns here without drawing, which lets
  // ButtonDraw call this for every button.
  const wchar_t* glyph = nullptr;
  switch (sc) {
    case kbscSpinUp: glyph = L"5"; break;
    case kbscSpinDown: glyph = L"6"; break;
    case kbscSpinLeft: glyph = L"3"; break;
    case kbscSpinRight: glyph = L"4"; break;
    default: return;
  }
  TRect r = info.Rect;
  // Only kbdsPressed shifts the glyph; a checked spin draws pressed but unshifted.
  if (info.DrawState == kbdsPressed) r = te::Offset(r, 1, 1);
  // The glyph is sized from the shorter side so it fits, e.g. a 16 by 10 rect gives size 10; an
  // empty or inverted rect draws nothing.
  const int size = std::min(r.Right - r.Left, r.Bottom - r.Top);
  if (size <= 0) return;
  TFont font;
  font.SetName(L"Marlett");
  // The negative height follows the GDI font convention of sizing by character height rather than
  // cell height.
  font.SetHeight(-size);
  font.SetColor(color);
  // The font and brush style are set on the canvas itself and stay set after this returns.
  canvas.Font().Assign(font);
  // A clear brush keeps the text background from covering the face drawn just before.
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText(glyph, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// --- buttons ------------------------------------------------------------------------

bool TTeSkinFile::IsButtonDefined(TteButtonSubclass sc, Name objectName) {
  // Any named object counts as defined for every subclass; otherwise only push buttons and up/down
  // spins report a cached tree, so sideways spins answer false even though ButtonDraw can draw
  // them from the scroll bar.
  if (Named(objectName) != nullptr) return true;
  if (sc == kbscButton) return CachedObject(kButton) != nullptr;
  if (sc == kbscSpinUp || sc == kbscSpinDown) return CachedObject(kSpinButton) != nullptr;
  return false;
}

bool TTeSkinFile::IsButtonTransparent(TteButtonSubclass sc, Name objectName) {
  // The tree is chosen as in ButtonDraw, without the sideways spins; with no tree Part returns
  // null and the answer is false.
  TSeSkinObject* tree = Named(objectName);
  if (tree == nullptr) {
    if (sc == kbscButton) tree = CachedObject(kButton);
    else if (sc == kbscSpinUp || sc == kbscSpinDown) tree = CachedObject(kSpinButton);
  }
  const TSeSkinObject* face = Part(tree, "Face");
  return face != nullptr && face->Masked;
}

void TTeSkinFile::ButtonDraw(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info, Name objectName) {
  TSeSkinObject* tree = Named(objectName);
  if (tree == nullptr) {
    switch (sc) {
      case kbscButton: tree = CachedObject(kButton); break;
      case kbscSpinUp:
      case kbscSpinDown: tree = CachedObject(kSpinButton); break;
      case kbscSpinLeft:
      case kbscSpinRight: tree = CachedObject(kScrollBar); break;
      default: break;
    }
  }
  // Without a tree nothing is drawn, not even the spin arrow, and the base theme is not asked.
  if (tree == nullptr) return;
  // If the scroll bar lacks that button part, tree becomes null and Place draws nothing, but the
  // arrow below is still drawn.
  if (sc == kbscSpinLeft || sc == kbscSpinRight) {
    // Sideways spins borrow the scroll bar's arrow buttons.
    tree = Part(tree, sc == kbscSpinLeft ? "LeftButton" : "RightButton");
  } else if (TSeSkinObject* face = Part(tree, "Face")) {
    // Other buttons draw their "Face" part when present, else the whole tree.
    tree = face;
  }
  Place(canvas, tree, info.Rect, ButtonState(info.DrawState));
  // The arrow goes on after the face so it lies on top, in the colors' border color.
  DrawSpinArrow(canvas, sc, info, Colors().GetColor(ktcBorder));
}

void TTeSkinFile::ButtonDrawText(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info,
                                 const TteTextInfo& text, Name objectName) {
  // Text placement only changes for a named object; the cached button tree never affects it.
  TSeSkinObject* named = Named(objectName);
  if (named == nullptr) {
    TteTheme::ButtonDrawText(sc, canvas, info, text, objectName);
    return;
  }
  TteTextInfo placed = text;
  // Only a text object carries an alignment; any other named object leaves the text's own
  // alignment.
  if (const auto* t = dynamic_cast<const TSeTextObject*>(named)) {
    // The table runs top, middle, bottom rows of left, center, right, so TextAlign 5 gives
    // ktxaMiddleRight.
    static constexpr TteTextAlign kAlign[] = {ktxaTopLeft,    ktxaTopCenter,    ktxaTopRight,
                                              ktxaMiddleLeft, ktxaMiddleCenter, ktxaMiddleRight,
                                              ktxaBottomLeft, ktxaBottomCenter, ktxaBottomRight};
    placed.Align = kAlign[t->TextAlign];
  }
  // The text is drawn by the theme's own text painter, not the base theme's ButtonDrawText.
  DrawThemeText(canvas, placed);
}

// --- memo and edit ----------------------------------------------------------------------

bool TTeSkinFile::IsMemoDefined(TteMemoSubclass sc, Name) { return sc == kmscMemo && CachedObject(kEdit) != nullptr; }

TRect TTeSkinFile::MemoGetClientRect(TteMemoSubclass, TCanvas&, const TteMemoInfo& info, Name) {
  // The client area is a fixed 4 pixels in on every side, whatever the skin's frame looks like.
  return Inset(info.Rect, 4, 4);
}

void TTeSkinFile::MemoDraw(TteMemoSubclass, TCanvas& canvas, const TteMemoInfo& info, Name) {
  // The memo ignores its name and always draws the cached edit tree's "Frame", either disabled or
  // normal.
  Place(canvas, Part(CachedObject(kEdit), "Frame"), info.Rect, info.DrawState == kmdsDisabled ? ssDisabled : ssNormal);
}

bool TTeSkinFile::IsEditDefined(TteEditSubclass sc, Name) {
  // Plain edits use the edit tree and both combo-box sides the combo-box tree; other subclasses
  // are undefined.
  if (sc == kescEdit) return CachedObject(kEdit) != nullptr;
  if (sc == kescComboBoxLeft || sc == kescComboBoxRight) return CachedObject(kComboBox) != nullptr;
  return false;
}

TRect TTeSkinFile::EditGetClientRect(TteEditSubclass, TCanvas&, const TteEditInfo& info, Name) {
  // Edits use the same fixed 4-pixel inset as memos.
  return Inset(info.Rect, 4, 4);
}

void TTeSkinFile::EditDraw(TteEditSubclass, TCanvas& canvas, const TteEditInfo& info, Name) {
  // The selection state is a flat fill in the selection color, with no frame drawn.
  if (info.DrawState == kedsSelection) {
    theme_paint::Fill(canvas, info.Rect, Colors().GetColor(ktcEditSelection));
    return;
  }
  // Only hot and disabled are mapped; an edit frame never draws pressed or focused.
  Place(canvas, Part(CachedObject(kEdit), "Frame"), info.Rect,
        StateOf(info.DrawState == kedsHot, false, info.DrawState == kedsDisabled, false));
}

void TTeSkinFile::EditDrawButton(TteEditSubclass, TCanvas& canvas, const TteEditButtonInfo& button, Name) {
  // owner stays null for kebcUpDown, so Place draws nothing for up-down buttons; drop-downs use
  // the combo box's "Button", all other classes the edit's.
  TSeSkinObject* owner = nullptr;
  if (button.ButtonClass == kebcDropDown) owner = CachedObject(kComboBox);
  else if (button.ButtonClass != kebcUpDown) owner = CachedObject(kEdit);
  const TteEditButtonDrawState s = button.DrawState;
  Place(canvas, Part(owner, "Button"), button.Rect, StateOf(s == kebdsHot, s == kebdsPressed, s == kebdsDisabled, false));
}

// --- scroll bars ------------------------------------------------------------------------

bool TTeSkinFile::IsScrollDefined(TteScrollSubclass sc, Name objectName) {
  // A named object defines every scroll subclass; without one only the scroll bar subclass can be
  // defined.
  if (Named(objectName) != nullptr) return true;
  return sc == ksscScrollBar && CachedObject(kScrollBar) != nullptr;
}

bool TTeSkinFile::IsScrollTransparent(TteScrollSubclass sc, Name) {
  const TSeSkinObject* bar = CachedObject(kScrollBar);
  // Transparency reads the cached tree's own Masked flag, not a part's, and ignores any named
  // object.
  return sc == ksscScrollBar && bar != nullptr && bar->Masked;
}

void TTeSkinFile::ScrollDraw(TteScrollSubclass, TCanvas& canvas, const TteScrollInfo& info, Name objectName) {
  // The named object's "Frame" is preferred; the fallback is the cached kScrollBox tree, not the
  // scroll bar tree.
  TSeSkinObject* frame = Part(Named(objectName), "Frame");
  if (frame == nullptr) frame = Part(CachedObject(kScrollBox), "Frame");
  Place(canvas, frame, info.Rect, ssNormal);
}

void TTeSkinFile::ScrollDrawArea(TteScrollSubclass, TCanvas& canvas, const TteScrollAreaInfo& area, Name objectName) {
  TSeSkinObject* bar = NamedOr(objectName, kScrollBar);
  // Horizontal areas use "HorzFrame" and every other area "VertFrame".
  Place(canvas, Part(bar, area.ButtonClass == ksacHorizontal ? "HorzFrame" : "VertFrame"), area.Rect,
        ScrollState(area.DrawState));
}

void TTeSkinFile::ScrollDrawButton(TteScrollSubclass, TCanvas& canvas, const TteScrollButtonInfo& button,
                                   Name objectName) {
  const char* name = nullptr;
  switch (button.ButtonClass) {
    case ksbcUp: name = "TopButton"; break;
    case ksbcDown: name = "BottomButton"; break;
    case ksbcLeft: name = "LeftButton"; break;
    case ksbcRight: name = "RightButton"; break;
    case ksbcHorzSlider: name = "HorzSlider"; break;
    case ksbcVertSlider: name = "VertSlider"; break;
    // Classes without a matching part draw nothing.
    default: return;
  }
  Place(canvas, Part(NamedOr(objectName, kScrollBar), name), button.Rect, ScrollState(button.DrawState));
}

// --- progress bars --------------------------------------------------------------------------

bool TTeSkinFile::IsProgressDefined(TteProgressSubclass sc, Name objectName) {
  // A named object defines every progress subclass; without one only the bar subclass is defined.
  if (Named(objectName) != nullptr) return true;
  return sc == kpscProgressBar && CachedObject(kProgressBar) != nullptr;
}

bool TTeSkinFile::IsProgressTransparent(TteProgressSubclass sc, Name objectName) {
  // Only the bar subclass can be transparent, read from its "Frame" part's Masked flag.
  if (sc != kpscProgressBar) return false;
  const TSeSkinObject* frame = Part(NamedOr(objectName, kProgressBar), "Frame");
  return frame != nullptr && frame->Masked;
}

void TTeSkinFile::ProgressDraw(TteProgressSubclass, TCanvas& canvas, const TteProgressInfo& info, Name objectName) {
  TSeSkinObject* bar = NamedOr(objectName, kProgressBar);
  TSeSkinObject* part = nullptr;
  // Each part tries its orientation's name before the generic one; solid fills fall further back
  // to the chunk parts, so a skin with only "Bar" draws both chunks and solid fills with it.
  switch (info.Part) {
    case kppBarVert: part = FirstPart(bar, {"FrameVert", "Frame"}); break;
    case kppBarHorz: part = FirstPart(bar, {"FrameHorz", "Frame"}); break;
    case kppChunkVert: part = FirstPart(bar, {"BarVert", "Bar"}); break;
    case kppChunkHorz: part = FirstPart(bar, {"BarHorz", "Bar"}); break;
    case kppSolidVert: part = FirstPart(bar, {"SolidVert", "Solid", "BarVert", "Bar"}); break;
    case kppSolidHorz: part = FirstPart(bar, {"SolidHorz", "Solid", "BarHorz", "Bar"}); break;
  }
  // A part value not listed, or no part found, draws nothing.
  if (part == nullptr) return;
  part->SetBoundsRect(info.Rect);
  // The default draw state is passed, so no state is imposed, unlike Place.
  DrawOnCanvas(canvas, *part, TRect{});
}

// --- hints, labels, panels ----------------------------------------------------------------------

bool TTeSkinFile::IsHintDefined(TteHintSubclass, Name) { return true; }

TRect TTeSkinFile::HintGetClientRect(TteHintSubclass, TCanvas&, const TteHintInfo& info, Name) {
  // Hints keep 4 pixels at the left and right and 3 at the top and bottom.
  return Inset(info.Rect, 4, 3);
}

void TTeSkinFile::HintDraw(TteHintSubclass, TCanvas& canvas, const TteHintInfo& info, Name) {
  // The whole cached hint tree is drawn, not a part of it.
  if (TSeSkinObject* hint = CachedObject(kHint)) {
    Place(canvas, hint, info.Rect, ssNormal);
    return;
  }
  // Without a cached hint a plain filled and framed rectangle is drawn, which is why hints always
  // report defined.
  theme_paint::FillAndFrame(canvas, info.Rect, clInfoBk, TColor{0x808080});
}

bool TTeSkinFile::IsLabelDefined(TteLabelSubclass, Name) { return true; }

bool TTeSkinFile::IsPanelDefined(TtePanelSubclass sc, Name objectName) {
  if (Named(objectName) != nullptr) return true;
  return sc == kpscPanel && CachedObject(kContainer) != nullptr;
}

TRect TTeSkinFile::PanelGetClientRect(TtePanelSubclass sc, const TtePanelInfo& info, Name objectName) {
  // The client rect is the rect less the "Panel" part's four margins, e.g. {0, 0, 200, 100} with
  // margins 2, 20, 2, 2 gives {2, 20, 198, 98}.
  TSeSkinObject* panel = Part(NamedOr(objectName, kContainer), "Panel");
  // A skin without a "Panel" part gets the base theme's client rect.
  if (panel == nullptr) return TteTheme::PanelGetClientRect(sc, info, objectName);
  panel->SetBoundsRect(info.Rect);
  return {info.Rect.Left + panel->MarginLeft, info.Rect.Top + panel->MarginTop, info.Rect.Right - panel->MarginRight,
          info.Rect.Bottom - panel->MarginBottom};
}

void TTeSkinFile::PanelDraw(TtePanelSubclass, TCanvas& canvas, const TtePanelInfo& info, Name objectName) {
  Place(canvas, Part(NamedOr(objectName, kContainer), "Panel"), info.Rect, ssNormal);
}

// --- menus ------------------------------------------------------------------------------------

bool TTeSkinFile::IsMenuDefined(TteMenuSubclass sc, Name objectName) {
  if (Named(objectName) != nullptr) return true;
  // Popup menus read the popup tree and every other subclass the menu-bar tree.
  return CachedObject(sc == kmscPopupMenu ? kPopupMenu : kMenuBar) != nullptr;
}

// The items lie inside the frame's margins, which its picture keeps for
// the border.
TRect TTeSkinFile::MenuGetClientRect(TteMenuSubclass sc, const TteMenuInfo& info, Name objectName) {
  TSeSkinObject* frame = Part(NamedOr(objectName, sc == kmscPopupMenu ? kPopupMenu : kMenuBar), "Frame");
  // Without a "Frame" part the base theme's client rect is used.
  if (frame == nullptr) return TteTheme::MenuGetClientRect(sc, info, objectName);
  return {info.Rect.Left + frame->MarginLeft, info.Rect.Top + frame->MarginTop, info.Rect.Right - frame->MarginRight,
          info.Rect.Bottom - frame->MarginBottom};
}

void TTeSkinFile::MenuDraw(TteMenuSubclass sc, TCanvas& canvas, const TteMenuInfo& info, Name objectName) {
  // The owner is chosen exactly as in MenuGetClientRect, so the drawn frame and the items' area
  // come from the same part.
  Place(canvas, Part(NamedOr(objectName, sc == kmscPopupMenu ? kPopupMenu : kMenuBar), "Frame"), info.Rect, ssNormal);
}

void TTeSkinFile::MenuDrawItem(TteMenuSubclass sc, TCanvas& canvas, const TteMenuItemInfo& item, Name objectName) {
  const char* name = nullptr;
  switch (item.ButtonClass) {
    case kmicNormal: name = "Item"; break;
    case kmicSeparator: name = "Separator"; break;
    // The home and end buttons look up parts with lower-case names.
    case kmicHomeButton: name = "upbutton"; break;
    case kmicEndButton: name = "downbutton"; break;
    case kmicMin: name = "Min"; break;
    case kmicRestore: name = "Restore"; break;
    case kmicClose: name = "Close"; break;
    // Item classes not listed draw nothing.
    default: return;
  }
  const TteMenuItemDrawState s = item.DrawState;
  // A selected item draws focused; menu items never draw pressed.
  Place(canvas, Part(NamedOr(objectName, sc == kmscPopupMenu ? kPopupMenu : kMenuBar), name), item.Rect,
        StateOf(s == kmidsHot, false, s == kmidsDisabled, s == kmidsSelected));
}

// Families of the skin-file theme that no control of the updater reaches:
// check boxes, splitters, group boxes, headers, status bars, track bars,
// tabs, lists, trees and grids. Each draws named parts of its cached object
// at the requested rectangle, in the state its draw state maps to.
#include <algorithm>

#include "skin/skin_file.h"
#include "skin/skin_file_canvas.h"
#include "skin/skin_file_states.h"
#include "skin/skin_object_classes.h"

// Returns false when there is no owner or no listed part exists, which the bar families use to
// hand the draw to the base theme; otherwise the first part found is placed at rect, drawn in
// state, and true is returned.
bool TTeSkinFile::DrawPart(TCanvas& canvas, const std::string& objectName, int slot,
                           std::initializer_list<std::string_view> names, const TRect& rect, TSeState state) {
  TSeSkinObject* owner = NamedOr(objectName, slot);
  if (owner == nullptr) return false;
  for (std::string_view name : names) {
    TSeSkinObject* part = owner->FindObjectByName(name);
    // A match on the owner itself is skipped, so only a descendant is ever drawn as a part.
    if (part == nullptr || part == owner) continue;
    part->SetBoundsRect(rect);
    DrawOnCanvas(canvas, *part, TRect{}, InState(state));
    return true;
  }
  return false;
}

// Unlike DrawPart, the glyph keeps its own size and is centred in r rather than stretched to it.
bool TTeSkinFile::DrawGlyph(TCanvas& canvas, const std::string& objectName, int slot, std::string_view name,
                            const TRect& r, TSeState state) {
  TSeSkinObject* owner = NamedOr(objectName, slot);
  TSeSkinObject* glyph = owner != nullptr ? owner->FindObjectByName(name) : nullptr;
  if (glyph == nullptr || glyph == owner) return false;
  // For r {0, 0, 20, 20} and a 13 by 13 glyph, x = y = 7 / 2 = 3, giving bounds {3, 3, 16, 16}; a
  // glyph larger than r gets a negative offset and overhangs on both sides.
  const int x = r.Left + (r.Right - r.Left - glyph->Width()) / 2, y = r.Top + (r.Bottom - r.Top - glyph->Height()) / 2;
  glyph->SetBoundsRect({x, y, x + glyph->Width(), y + glyph->Height()});
  DrawOnCanvas(canvas, *glyph, TRect{}, InState(state));
  return true;
}

namespace {

// Radio buttons use the kRadioButton slot and every other subclass kCheckBox.
int CheckSlot(TteCheckSubclass sc) { return sc == kcscRadioButton ? TTeSkinFile::kRadioButton : TTeSkinFile::kCheckBox; }

// Items of lists, trees and grids, whose draw states run normal, hot,
// selected, focused, disabled.
TSeState ItemState(int s) { return StateOf(s == 1, false, s == 4, s == 2 || s == 3); }

}  // namespace

bool TTeSkinFile::IsCheckDefined(TteCheckSubclass sc, Name objectName) { return Defined(objectName, CheckSlot(sc)); }

void TTeSkinFile::CheckDraw(TteCheckSubclass sc, TCanvas& canvas, const TteCheckInfo& info, Name objectName) {
  // Five states each of checked, unchecked and mixed, in that order.
  const int s = info.DrawState;
  // For s = 7, group is 1 ("Unchecked") and within is 2, so it draws pressed; within 0 and 4 set
  // no flag, and s from 15 up stays in the "Mixed" group.
  const int group = std::min(s / 5, 2), within = s % 5;
  static constexpr std::string_view kNames[] = {"Checked", "Unchecked", "Mixed"};
  // The result is ignored: a missing glyph draws nothing and the base theme is not asked.
  DrawGlyph(canvas, objectName, CheckSlot(sc), kNames[group], info.Rect,
            StateOf(within == 1, within == 2, within == 3, false));
}

// Only the "Checked" part's size is reported, for every check state.
SIZE TTeSkinFile::CheckGetSize(TteCheckSubclass sc, Name objectName) {
  TSeSkinObject* owner = NamedOr(objectName, CheckSlot(sc));
  TSeSkinObject* checked = owner != nullptr ? owner->FindObjectByName("Checked") : nullptr;
  // A missing "Checked" part, or a match on the owner itself, gives the base theme's size.
  if (checked == nullptr || checked == owner) return TteTheme::CheckGetSize(sc, objectName);
  return {checked->Width(), checked->Height()};
}

bool TTeSkinFile::IsSplitterDefined(TteSplitterSubclass, Name objectName) { return Defined(objectName, kSplitter); }

void TTeSkinFile::SplitterDraw(TteSplitterSubclass, TCanvas& canvas, const TteSplitterInfo& info, Name objectName) {
  // The whole splitter object is drawn, not a part, with no state imposed.
  TSeSkinObject* splitter = NamedOr(objectName, kSplitter);
  if (splitter == nullptr) return;
  splitter->SetBoundsRect(info.Rect);
  DrawOnCanvas(canvas, *splitter, TRect{});
}

bool TTeSkinFile::IsGroupDefined(TteGroupSubclass, Name objectName) { return Defined(objectName, kGroupBox); }

void TTeSkinFile::GroupDraw(TteGroupSubclass, TCanvas& canvas, const TteGroupInfo& info, Name objectName) {
  // The result is ignored here and in the families below, so a missing part simply draws nothing.
  DrawPart(canvas, objectName, kGroupBox, {"Frame"}, info.Rect, info.DrawState == kgdsDisabled ? ssDisabled : ssNormal);
}

bool TTeSkinFile::IsHeaderDefined(TteHeaderSubclass, Name objectName) { return Defined(objectName, kHeader); }

void TTeSkinFile::HeaderDraw(TteHeaderSubclass, TCanvas& canvas, const TteHeaderInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kHeader, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::HeaderDrawSection(TteHeaderSubclass, TCanvas& canvas, const TteHeaderSectionInfo& section,
                                    Name objectName) {
  // A section being dragged draws pressed, like a pressed one.
  const TSeState state = StateOf(section.DrawState == khdsHot, section.DrawState == khdsPressed ||
                                                                   section.DrawState == khdsDragging,
                                 section.DrawState == khdsDisabled, false);
  // First and last sections prefer their own part and fall back to "Section".
  if (section.SectionState == khssFirst)
    DrawPart(canvas, objectName, kHeader, {"SectionFirst", "Section"}, section.Rect, state);
  else if (section.SectionState == khssLast)
    DrawPart(canvas, objectName, kHeader, {"SectionLast", "Section"}, section.Rect, state);
  else
    DrawPart(canvas, objectName, kHeader, {"Section"}, section.Rect, state);
}

bool TTeSkinFile::IsStatusDefined(TteStatusSubclass, Name objectName) { return Defined(objectName, kStatusBar); }

void TTeSkinFile::StatusDraw(TteStatusSubclass, TCanvas& canvas, const TteStatusInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kStatusBar, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::StatusDrawPanel(TteStatusSubclass, TCanvas& canvas, const TteStatusPanelInfo& panel,
                                  Name objectName) {
  if (panel.ButtonClass == kspcGripper) {
    DrawPart(canvas, objectName, kStatusBar, {"Gripper"}, panel.Rect, ssNormal);
    return;
  }
  DrawPart(canvas, objectName, kStatusBar, {"Panel"}, panel.Rect,
           panel.ButtonClass == kspcDisabled ? ssDisabled : ssNormal);
}

bool TTeSkinFile::IsTrackDefined(TteTrackSubclass, Name objectName) { return Defined(objectName, kTrackBar); }

void TTeSkinFile::TrackBarDraw(TteTrackSubclass, TCanvas& canvas, const TteTrackBarInfo& bar, Name objectName) {
  // Disabled is the only state a track draws; every other state is normal.
  const TSeState state = bar.DrawState == ktrbdsDisabled ? ssDisabled : ssNormal;
  // Vertical tracks prefer "TrackVert"; every other class prefers "TrackHorz".
  if (bar.ButtonClass == ktbcVertical)
    DrawPart(canvas, objectName, kTrackBar, {"TrackVert", "Track"}, bar.Rect, state);
  else
    DrawPart(canvas, objectName, kTrackBar, {"TrackHorz", "Track"}, bar.Rect, state);
}

void TTeSkinFile::TrackDrawThumb(TteTrackSubclass, TCanvas& canvas, const TteTrackThumbInfo& thumb,
                                 Name objectName) {
  // kNames is indexed by ButtonClass, so its order must follow the thumb classes': the vertical
  // ones up to ktbmVertLeft, then the horizontal ones.
  static constexpr std::string_view kNames[] = {"ThumbVertBoth", "ThumbVertRight", "ThumbVertLeft",
                                                "ThumbHorzBoth", "ThumbHorzBottom", "ThumbHorzTop"};
  const bool vertical = thumb.ButtonClass <= ktbmVertLeft;
  const TSeState state = StateOf(thumb.DrawState == kttdsHot, thumb.DrawState == kttdsPressed,
                                 thumb.DrawState == kttdsDisabled, thumb.DrawState == kttdsFocused);
  // The fallback chain runs from the exact thumb, to the orientation's thumb, to "Thumb".
  DrawPart(canvas, objectName, kTrackBar,
           {kNames[thumb.ButtonClass], vertical ? "ThumbVert" : "ThumbHorz", "Thumb"}, thumb.Rect, state);
}

bool TTeSkinFile::IsTabDefined(TteTabSubclass, Name objectName) { return Defined(objectName, kTabs); }

void TTeSkinFile::TabDraw(TteTabSubclass, TCanvas& canvas, const TteTabInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kTabs, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::TabDrawItem(TteTabSubclass, TCanvas& canvas, const TteTabItemInfo& item, Name objectName) {
  // Three classes make one side, so class 4 gives side 1, left; side 0 and any side from 3 up,
  // bottom tabs included, draw "TabTop".
  const int side = item.ButtonClass / 3;  // top, left, right, bottom
  const TteTabItemDrawState s = item.DrawState;
  // Active and active-hot tabs draw focused; active-disabled draws disabled only.
  const TSeState state = StateOf(s == ktidsHot, false, s == ktidsDisabled || s == ktidsActiveDisabled,
                                 s == ktidsActive || s == ktidsActiveHot);
  if (side == 1) DrawPart(canvas, objectName, kTabs, {"TabLeft", "Tab"}, item.Rect, state);
  else if (side == 2) DrawPart(canvas, objectName, kTabs, {"TabRight", "Tab"}, item.Rect, state);
  else DrawPart(canvas, objectName, kTabs, {"TabTop", "Tab"}, item.Rect, state);
}

void TTeSkinFile::TabDrawButton(TteTabSubclass sc, TCanvas& canvas, const TteTabButtonInfo& button, Name objectName) {
  // The scroller's two buttons; the others are the base theme's.
  const bool left = button.ButtonClass == ktbcLeft;
  if (left || button.ButtonClass == ktbcRight) {
    const TteTabButtonDrawState s = button.DrawState;
    const TSeState state = StateOf(s == ktbdsHot, s == ktbdsPressed, s == ktbdsDisabled, false);
    // Only when the part is found does the base theme's button get skipped.
    if (DrawPart(canvas, objectName, kTabs, {left ? "LeftButton" : "RightButton"}, button.Rect, state)) return;
  }
  // Reached for every other button class and for a scroller button the skin lacks.
  TteTheme::TabDrawButton(sc, canvas, button, objectName);
}

bool TTeSkinFile::IsListDefined(TteListSubclass, Name objectName) { return Defined(objectName, kListBox); }

void TTeSkinFile::ListDraw(TteListSubclass, TCanvas& canvas, const TteListInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kListBox, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::ListDrawItem(TteListSubclass, TCanvas& canvas, const TteListItemInfo& item, Name objectName) {
  // List, tree and grid items share ItemState, so a selected item draws focused.
  DrawPart(canvas, objectName, kListBox, {"Item"}, item.Rect, ItemState(item.DrawState));
}

void TTeSkinFile::ListDrawGlyph(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item,
                                const TteListGlyphInfo& glyph, Name objectName) {
  static constexpr std::string_view kNames[] = {"Checked", "Unchecked", "Mixed"};
  // Glyphs up to klgMixed index "Checked", "Unchecked" and "Mixed"; any other glyph goes to the
  // base theme.
  if (glyph.Glyph <= klgMixed) {
    // The glyph follows its item's hot and disabled states only.
    const TSeState state = StateOf(item.DrawState == klidsHot, false, item.DrawState == klidsDisabled, false);
    if (DrawGlyph(canvas, objectName, kListBox, kNames[glyph.Glyph], glyph.Rect, state)) return;
  }
  TteTheme::ListDrawGlyph(sc, canvas, item, glyph, objectName);
}

// Trees share the kListBox slot with lists, drawing the same "Frame" and "Item" parts.
bool TTeSkinFile::IsTreeDefined(TteTreeSubclass, Name objectName) { return Defined(objectName, kListBox); }

void TTeSkinFile::TreeDraw(TteTreeSubclass, TCanvas& canvas, const TteTreeInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kListBox, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::TreeDrawItem(TteTreeSubclass, TCanvas& canvas, const TteTreeItemInfo& item, Name objectName) {
  DrawPart(canvas, objectName, kListBox, {"Item"}, item.Rect, ItemState(item.DrawState));
}

bool TTeSkinFile::IsGridDefined(TteGridSubclass, Name objectName) { return Defined(objectName, kGrid); }

void TTeSkinFile::GridDraw(TteGridSubclass, TCanvas& canvas, const TteGridInfo& info, Name objectName) {
  DrawPart(canvas, objectName, kGrid, {"Frame"}, info.Rect, ssNormal);
}

void TTeSkinFile::GridDrawItem(TteGridSubclass, TCanvas& canvas, const TteGridItemInfo& item, Name objectName) {
  // Fixed cells draw the "Fixed" part and every other cell "Cell".
  DrawPart(canvas, objectName, kGrid, {item.ButtonClass == kgicFixed ? "Fixed" : "Cell"}, item.Rect,
           ItemState(item.DrawState));
}

// The dock, tool, bar-dock and bar families of the skin-file theme. Each
// draws the named part of its cached tree at the requested rectangle; a
// part the skin does not have is drawn as the base theme draws it.
#include "skin/skin_file.h"
#include "skin/skin_file_states.h"

namespace {

// Checked items show pressed, hot or not.
TSeState ToolItemState(TteToolItemDrawState s) {
  // mtidsCheckedHot sets only the pressed flag, since hot is tested against mtidsHot alone;
  // StateOf takes the hot, pressed, disabled and focused flags in that order, and no item state
  // sets the focused one.
  const bool pressed = s == mtidsPressed || s == mtidsChecked || s == mtidsCheckedHot || s == mtidsCheckedPressed;
  return StateOf(s == mtidsHot, pressed, s == mtidsDisabled, false);
}

// Each bar-button draw state sets at most one of hot, pressed or disabled; any other state leaves
// every flag false, which is the normal look.
TSeState BarButtonState(TteBarButtonDrawState s) {
  return StateOf(s == kbbdsHot, s == kbbdsPressed, s == kbbdsDisabled, false);
}

}  // namespace

// Docks, tools and tool items all read parts of the kControlBar slot, so this answer and
// IsToolDefined always agree.
bool TTeSkinFile::IsDockDefined(TteDockSubclass, Name objectName) { return Defined(objectName, kControlBar); }

void TTeSkinFile::DockDraw(TteDockSubclass sc, TCanvas& canvas, const TteDockInfo& info, Name objectName) {
  // DrawPart returns false when no "Back" part exists under the named object or the slot's tree,
  // and only then does the base theme paint the dock.
  if (!DrawPart(canvas, objectName, kControlBar, {"Back"}, info.Rect, ssNormal))
    TteTheme::DockDraw(sc, canvas, info, objectName);
}

bool TTeSkinFile::IsToolDefined(TteToolSubclass, Name objectName) { return Defined(objectName, kControlBar); }

void TTeSkinFile::ToolDraw(TteToolSubclass sc, TCanvas& canvas, const TteToolInfo& info, Name objectName) {
  if (!DrawPart(canvas, objectName, kControlBar, {"Frame"}, info.Rect, ssNormal))
    TteTheme::ToolDraw(sc, canvas, info, objectName);
}

// The state is mapped once, before the switch, so whichever part is chosen is drawn in the same
// state.
void TTeSkinFile::ToolDrawItem(TteToolSubclass sc, TCanvas& canvas, const TteToolItemInfo& item, Name objectName) {
  const TSeState state = ToolItemState(item.DrawState);
  bool drawn = false;
  switch (item.ButtonClass) {
    // Returning here skips the base-theme fallback too, so a space is never painted by either
    // theme.
    case kticSpace: return;  // room between items, nothing to draw
    case kticSeparator: drawn = DrawPart(canvas, objectName, kControlBar, {"Separator"}, item.Rect, state); break;
    case kticExpandButton:
      // Names are tried in order: "FlatChevron" wins when the skin has it, else "Chevron".
      drawn = DrawPart(canvas, objectName, kControlBar, {"FlatChevron", "Chevron"}, item.Rect, state);
      break;
    case kticGripper: drawn = DrawPart(canvas, objectName, kControlBar, {"Grabber"}, item.Rect, state); break;
    case kticGripperVert:
      // A skin without a vertical grabber draws vertical grippers with the horizontal "Grabber"
      // part.
      drawn = DrawPart(canvas, objectName, kControlBar, {"GrabberVert", "Grabber"}, item.Rect, state);
      break;
    // Buttons and every class not listed above draw a face, preferring "FlatFace".
    default: drawn = DrawPart(canvas, objectName, kControlBar, {"FlatFace", "Face"}, item.Rect, state); break;
  }
  // Every class except a space reaches here, so a missing part always falls back to the base
  // theme's item.
  if (!drawn) TteTheme::ToolDrawItem(sc, canvas, item, objectName);
}

bool TTeSkinFile::IsBarDockDefined(TteBarDockSubclass, Name objectName) { return Defined(objectName, kBarDock); }

void TTeSkinFile::BarDockDraw(TteBarDockSubclass sc, TCanvas& canvas, const TteBarDockInfo& info, Name objectName) {
  if (!DrawPart(canvas, objectName, kBarDock, {"Frame"}, info.Rect, ssNormal))
    TteTheme::BarDockDraw(sc, canvas, info, objectName);
}

// Bars read the kPanel slot, which their caption and buttons below share.
bool TTeSkinFile::IsBarDefined(TteBarSubclass, Name objectName) { return Defined(objectName, kPanel); }

void TTeSkinFile::BarDraw(TteBarSubclass sc, TCanvas& canvas, const TteBarInfo& info, Name objectName) {
  if (!DrawPart(canvas, objectName, kPanel, {"Frame"}, info.Rect, ssNormal)) TteTheme::BarDraw(sc, canvas, info, objectName);
}

void TTeSkinFile::BarDrawCaption(TteBarSubclass sc, TCanvas& canvas, const TteBarCaptionInfo& caption,
                                 Name objectName) {
  if (!DrawPart(canvas, objectName, kPanel, {"Caption"}, caption.Rect, ssNormal))
    TteTheme::BarDrawCaption(sc, canvas, caption, objectName);
}

void TTeSkinFile::BarDrawButton(TteBarSubclass sc, TCanvas& canvas, const TteBarButtonInfo& button, Name objectName) {
  // Only up, down and close buttons have skin parts; for any other class name stays null.
  const char* name = button.ButtonClass == kbbcUp     ? "ButtonRollup"
                     : button.ButtonClass == kbbcDown ? "ButtonRollDown"
                     : button.ButtonClass == kbbcClose ? "ButtonHide"
                                                       : nullptr;
  // The null check keeps DrawPart from being called without a name; a null name or a missing part
  // both fall through to the base theme.
  if (name != nullptr && DrawPart(canvas, objectName, kPanel, {name}, button.Rect, BarButtonState(button.DrawState)))
    return;
  TteTheme::BarDrawButton(sc, canvas, button, objectName);
}

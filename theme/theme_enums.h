/*
 * Declares the one-byte enumerations through which a control tells a theme which variant of a
 * family it is, what state it is in and which part, button or glyph to draw. Each family's
 * subclass enum is passed as the first argument of that family's theme methods. The state, class
 * and part enums describe the item being drawn, and a few are wrapped in TSet aliases so several
 * flags travel together. Values are positional: code casts between some of these enums and
 * computes others arithmetically, so reordering members changes what that code receives.
 */
#pragma once
// The subclasses, draw states, button classes and parts through which a
// control tells a theme what to draw. Members keep their historical
// spellings (kpbdsDiabled, kticendButton, ktgNone, mtids...): skins and
// callers name them so.
#include <cstdint>

#include "toolkit/core/set.h"

// --- subclasses: the variants of each family ---------------------------------
enum TteWindowSubclass : std::uint8_t {
  // Window subclasses; the base theme's frame answers are not in the families file, so nothing
  // there branches on these.
  kwscStandard, kwscDialog, kwscBorder, kwscMessage, kwscNoBorder, kwscTextured, kwscToolWindow
};
enum TteHintSubclass : std::uint8_t { khscHintWindow };
enum TteLabelSubclass : std::uint8_t { klscLabel, klscHyperlink, klscHighlight };
enum TtePanelSubclass : std::uint8_t { kpscPanel, kpscHeader };
// Spin directions are button subclasses in their own right rather than a button class, so a theme
// picks the arrow from the subclass alone.
enum TteButtonSubclass : std::uint8_t {
  kbscButton, kbscComboButton, kbscComboDropDown, kbscDropDown, kbscSpinUp, kbscSpinDown,
  kbscSpinLeft, kbscSpinRight, kbscSpinPlus, kbscSpinMinus
};
enum TteCheckSubclass : std::uint8_t { kcscCheckBox, kcscRadioButton };
enum TteSplitterSubclass : std::uint8_t { ksscSplitter };
enum TteScrollSubclass : std::uint8_t { ksscScrollBar };
// These enumerators are unscoped, so kpscProgressBar shares one namespace with kpscPanel above;
// any new member must differ in full name from every other enumerator in the file.
enum TteProgressSubclass : std::uint8_t { kpscProgressBar, kpscSingleProgressBar };
enum TteTrackSubclass : std::uint8_t { ktscTrackBar, ktscRangeBar };
enum TteHeaderSubclass : std::uint8_t { khscHeader };
enum TteStatusSubclass : std::uint8_t { ksscStatusBar };
// Left, Right and Both variants exist for both plain edits and combo boxes, with a Single form of
// each appended last.
enum TteEditSubclass : std::uint8_t {
  kescEdit, kescEditLeft, kescEditRight, kescEditBoth, kescComboBox, kescComboBoxLeft,
  kescComboBoxRight, kescSingleEdit, kescSingleComboBox
};
enum TteGroupSubclass : std::uint8_t { kgscGroupBox, kgscRadioGroup };
enum TteMemoSubclass : std::uint8_t { kmscMemo };
// kbscBox, kbscButton and kbscOutlookBar share a prefix across three enums and coexist only
// because their full names differ.
enum TteBoxSubclass : std::uint8_t { kbscBox };
enum TteMenuSubclass : std::uint8_t { kmscMenuBar, kmscPopupMenu };
enum TteDockSubclass : std::uint8_t { kdscDock };
enum TteToolSubclass : std::uint8_t { ktscToolMenu, ktscToolBar, ktscToolPopup, ktscToolWindow, ktscRebar };
enum TteBarDockSubclass : std::uint8_t { kbdscBarDock };
enum TteBarSubclass : std::uint8_t { kbscOutlookBar, kbscExplorerBar, kbscGroupBar };
enum TteTabSubclass : std::uint8_t { ktscTab, ktscPage };
enum TteListSubclass : std::uint8_t { klscListBox };
enum TteTreeSubclass : std::uint8_t { ktscTreeList };
enum TteGridSubclass : std::uint8_t { kgscGrid };

// --- states, classes and parts -----------------------------------------------
enum TteWindowDrawState : std::uint8_t { kwdsActive, kwdsMaximized, kwdsMinimized, kwdsRolled, kwdsTopmost };
using TteWindowDrawStates = TSet<TteWindowDrawState>;
// Hit-test results for a themed window frame, from client area through each border, corner and
// caption button to the menu.
enum TteWindowHitTest : std::uint8_t {
  kwhtClient, kwhtCaption, kwhtLeft, kwhtTop, kwhtRight, kwhtBottom, kwhtBorder, kwhtTopLeft,
  kwhtTopRight, kwhtBottomLeft, kwhtBottomRight, kwhtCloseButton, kwhtHelpButton, kwhtMinButton,
  kwhtMaxButton, kwhtRollButton, kwhtTrayButton, kwhtSysMenu, kwhtNonClient, kwhtMenu
};
// Restore variants are separate classes, so a theme draws a restore glyph without also being told
// the window state.
enum TteWindowButtonClass : std::uint8_t {
  kwbSysMenu, kwbClose, kwbHelp, kwbMin, kwbMinRestore, kwbMax, kwbMaxRestore, kwbRoll,
  kwbRollRestore, kwbTray, kwbTopmost, kwbTopmostRestore, kwbCustom
};
using TteWindowButtons = TSet<TteWindowButtonClass>;
enum TteWindowButtonDrawState : std::uint8_t { kwbdsNormal, kwbdsHot, kwbdsPressed, kwbdsInactive };
enum TteLabelDrawState : std::uint8_t { kldsNormal, kldsHot, kldsDisabled };
// The base ButtonDraw paints nothing for kbdsDisabled and adds an edge only for Pressed, Hot and
// Focused; the Default and Checked states get the plain look.
enum TteButtonDrawState : std::uint8_t {
  kbdsNormal, kbdsHot, kbdsPressed, kbdsDisabled, kbdsFocused, kbdsFocusedHot, kbdsDefault,
  kbdsDefaultHot, kbdsChecked, kbdsCheckedDisabled, kbdsCheckedHot, kbdsCheckedFocused
};
// Three groups of five, checked, unchecked and mixed, each in the order Normal, Hot, Pressed,
// Disabled, Focused, so a value is group times five plus state; kcdsUncheckedHot is 1 * 5 + 1 = 6.
enum TteCheckDrawState : std::uint8_t {
  kcdsCheckedNormal, kcdsCheckedHot, kcdsCheckedPressed, kcdsCheckedDisabled, kcdsCheckedFocused,
  kcdsUncheckedNormal, kcdsUncheckedHot, kcdsUncheckedPressed, kcdsUncheckedDisabled,
  kcdsUncheckedFocused, kcdsMixedNormal, kcdsMixedHot, kcdsMixedPressed, kcdsMixedDisabled,
  kcdsMixedFocused
};
enum TteEditDrawState : std::uint8_t {
  kedsNormal, kedsHot, kedsFocused, kedsFocusedHot, kedsDisabled, kedsReadOnly, kedsSelection
};
enum TteEditButtonClass : std::uint8_t {
  kebcDropDown, kebcUpDown, kebcUp, kebcDown, kebcLeft, kebcRight, kebcPlus, kebcMinus, kebcDialog,
  kebcCustom
};
enum TteEditButtonDrawState : std::uint8_t { kebdsNormal, kebdsHot, kebdsPressed, kebdsFocused, kebdsDisabled };
enum TteScrollButtonClass : std::uint8_t {
  ksbcUp, ksbcDown, ksbcPageUp, ksbcPageDown, ksbcLeft, ksbcRight, ksbcPageLeft, ksbcPageRight,
  ksbcHorzSlider, ksbcVertSlider, ksbcPlus, ksbcMinus, ksbcCustom
};
// Same order as TteScrollAreaDrawState below; ScrollDrawArea casts an area state to this enum to
// pick its color, so the two must stay in step.
enum TteScrollButtonDrawState : std::uint8_t { ksbdsNormal, ksbdsPressed, ksbdsHot, ksbdsDisabled };
enum TteScrollAreaClass : std::uint8_t { ksacVertical, ksacHorizontal };
// Must keep the member order of TteScrollButtonDrawState, for the cast described there.
enum TteScrollAreaDrawState : std::uint8_t { ksadsNormal, ksadsPressed, ksadsHot, ksadsDisabled };
// Bar, chunk and solid parts, each in a vertical then a horizontal form.
enum TteProgressPart : std::uint8_t { kppBarVert, kppBarHorz, kppChunkVert, kppChunkHorz, kppSolidVert, kppSolidHorz };
enum TteProgressDrawState : std::uint8_t { kpdsNormal, kpdsDisabled };
enum TtePanelButtonClass : std::uint8_t { kpbcRollUp, kpbcRollDown, kpbcRollLeft, kpbcRollRight, kpbcClose, kpbcCustom };
enum TtePanelButtonDrawState : std::uint8_t { kpbdsNormal, kpbdsHot, kpbdsPressed, kpbdsDiabled };
enum TteTrackBarClass : std::uint8_t { ktbcVertical, ktbcHorizontal };
enum TteTrackBarDrawState : std::uint8_t { ktrbdsNormal, ktrbdsDisabled };
// Three vertical then three horizontal thumbs; Both means pointed on both sides.
enum TteTrackThumbClass : std::uint8_t {
  ktbmVertBoth, ktbmVertRight, ktbmVertLeft, ktbmHorzBoth, ktbmHorzBottom, ktbmHorzTop
};
enum TteTrackThumbDrawState : std::uint8_t { kttdsNormal, kttdsHot, kttdsPressed, kttdsFocused, kttdsDisabled };
enum TteSplitterButtonClass : std::uint8_t { kspbcLeft, kspbcUp, kspbcDown, kspbcRight };
enum TteGroupDrawState : std::uint8_t { kgdsNormal, kgdsDisabled };
enum TteMemoDrawState : std::uint8_t { kmdsNormal, kmdsHot, kmdsFocused, kmdsDisabled, kmdsReadOnly, kmdsSelection };
enum TteBoxDrawState : std::uint8_t { kbxdsNormal, kbxdsDisabled };
// Four sides, each in the order Middle, First, Last, so a value is side times three plus position:
// ktisBottomFirst is 3 * 3 + 1 = 10.
enum TteTabItemClass : std::uint8_t {
  ktisTopMiddle, ktisTopFirst, ktisTopLast, ktisLeftMiddle, ktisLeftFirst, ktisLeftLast,
  ktisRightMiddle, ktisRightFirst, ktisRightLast, ktisBottomMiddle, ktisBottomFirst, ktisBottomLast
};
// The Active states mark the selected tab and combine with hot and disabled as separate values.
enum TteTabItemDrawState : std::uint8_t {
  ktidsNormal, ktidsHot, ktidsDisabled, ktidsActive, ktidsActiveHot, ktidsActiveDisabled
};
enum TteTabButtonClass : std::uint8_t { ktbcClose, ktbcLeft, ktbcDown, ktbcUp, ktbcRight, ktbcCustom };
enum TteTabButtonDrawState : std::uint8_t { ktbdsNormal, ktbdsHot, ktbdsPressed, ktbdsDisabled };
enum TteSectionState : std::uint8_t { khssFirst, khssMiddle, khssLast };
// Drag states describe a section being moved (Dragging), the one under it (UnderDrag) and one
// dropped outside (DraggedOut).
enum TteSectionDrawState : std::uint8_t {
  khdsNormal, khdsPressed, khdsDraggedOut, khdsDragging, khdsHot, khdsUnderDrag, khdsDisabled
};
// Gripper and GripperPanel are classes of panel, not states, so a status bar draws its size grip
// through the panel call.
enum TteStatusPanelClass : std::uint8_t { kspcNormal, kspcDisabled, kspcGripperPanel, kspcGripper };
enum TteBarCaptionDrawState : std::uint8_t { kbcdsNormal, kbcdsHot, kbcdsPressed, kbcdsDisabled, kbcdsRolled };
enum TteBarButtonClass : std::uint8_t { kbbcText, kbbcUp, kbbcDown, kbbcClose };
enum TteBarButtonDrawState : std::uint8_t { kbbdsNormal, kbbdsHot, kbbdsPressed, kbbdsDisabled };
enum TteBarItemClass : std::uint8_t { kbicNormal };
enum TteBarItemDrawState : std::uint8_t { kbidsNormal, kbidsHot, kbidsPressed, kbidsDisabled };
enum TteMenuItemClass : std::uint8_t {
  kmicNormal, kmicSeparator, kmicSpace, kmicHomeButton, kmicEndButton, kmicExpandButton, kmicSysMenu,
  kmicMin, kmicRestore, kmicClose
};
// The base MenuDrawItem highlights only Hot and Selected.
enum TteMenuItemDrawState : std::uint8_t { kmidsNormal, kmidsHot, kmidsSelected, kmidsDisabled, kmidsUnused };
// kmgNone comes last, after every real glyph.
enum TteMenuGlyph : std::uint8_t {
  kmgCheckGlyph, kmgRadioGlyph, kmgSubMenuGlyph, kmgGlyph, kmgSysMenu, kmgClose, kmgMin, kmgMax,
  kmgRoll, kmgMinRestore, kmgMaxRestore, kmgRollRestore, kmgTray, kmgNone
};
enum TteToolButtonClass : std::uint8_t { ktlbcCaption, ktlbcGripper, ktlbcClose, ktlbcPick };
// The lowercase kticendButton stays as spelled, since callers name it so.
enum TteToolItemClass : std::uint8_t {
  kticNormal, kticSeparator, kticSpace, kticComboButton, kticComboDropDown, kticDropDown,
  kticHomeButton, kticendButton, kticExpandButton, kticSysMenu, kticMin, kticRestore, kticClose,
  kticGripper, kticGripperVert
};
// These use the mtids prefix, not kt; the base ToolDrawItem highlights only mtidsHot and
// mtidsPressed, so Checked items keep the plain fill.
enum TteToolItemDrawState : std::uint8_t {
  mtidsNormal, mtidsHot, mtidsPressed, mtidsDisabled, mtidsUnused, mtidsChecked, mtidsCheckedHot,
  mtidsCheckedPressed
};
// Parallels TteMenuGlyph member for member, but its last member is spelled ktgNone.
enum TteToolGlyph : std::uint8_t {
  ktigCheckGlyph, ktigRadioGlyph, ktigSubMenuGlyph, ktigGlyph, ktigSysMenu, ktigClose, ktigMin,
  ktigMax, ktigRoll, ktigMinRestore, ktigMaxRestore, ktigRollRestore, ktigTray, ktgNone
};
enum TteListGlyph : std::uint8_t { klgChecked, klgUnchecked, klgMixed, klgCustom };
enum TteListItemDrawState : std::uint8_t { klidsNormal, klidsHot, klidsSelected, klidsFocused, klidsDisabled };
enum TteTreeItemDrawState : std::uint8_t { kridsNormal, kridsHot, kridsSelected, kridsFocused, kridsDisabled };
enum TteGridItemClass : std::uint8_t { kgicNormal, kgicFixed };
enum TteGridItemDrawState : std::uint8_t { kgidsNormal, kgidsHot, kgidsSelected, kgidsFocused, kgidsDisabled };
enum TteGlyphAlign : std::uint8_t { kgfaTopLeft, kgfaTopRight, kgfaBottomLeft, kgfaBottomRight, kgfaCenter };
// Ordered by column, then row within each column; TextInfo in theme_info.cpp computes column * 3 +
// row, so DT_CENTER with DT_VCENTER gives 1 * 3 + 1 = 4, ktxaMiddleCenter.
enum TteTextAlign : std::uint8_t {
  ktxaTopLeft, ktxaMiddleLeft, ktxaBottomLeft, ktxaTopCenter, ktxaMiddleCenter, ktxaBottomCenter,
  ktxaTopRight, ktxaMiddleRight, ktxaBottomRight
};
// TextInfo sets the last four from DrawText flags; ktxsDropShadow is never set there.
enum TteTextStyle : std::uint8_t { ktxsDropShadow, ktxsRTLReading, ktxsNoPrefix, ktxsWordBreak, ktxsSingleLine };
using TteTextStyles = TSet<TteTextStyle>;
// TextInfo always produces ktxoHorizontal; the vertical forms come only from callers that fill the
// record themselves.
enum TteTextOrientation : std::uint8_t { ktxoHorizontal, ktxoVerticalTop, ktxoVerticalBottom };

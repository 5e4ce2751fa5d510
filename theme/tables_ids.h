/*
 * Declares the enums that index the theme's colour, font, option and margin tables, each count
 * taken from its last member, together with the margin type and the key tables used for storage.
 * Table arrays are sized by these counts, and stored entries are read back by position. Enum order
 * is therefore also the stored order, and reordering members breaks existing skin content.
 */
#pragma once
// Indexes of the theme's colour, font, option and margin tables, the keys
// their entries are stored under, and the system-colour table.
#include <array>
#include <string_view>

#include "toolkit/core/color.h"

enum TteThemeColor {
  ktcCaptionNormal, ktcCaptionInactive, ktcWindowBorder, ktcWindow, ktcBorder, ktcPanelNormal,
  ktcPanelDisabled, ktcButtonNormal, ktcButtonHot, ktcButtonPressed, ktcButtonFocused,
  ktcButtonDisabled, ktcEditNormal, ktcEditHot, ktcEditFocused, ktcEditDisabled, ktcEditSelection,
  ktcHint, ktcList, ktcTree, ktcGrid, ktcBarDock
};
// 22 colours, stored with a one-byte count of entries minus one.
inline constexpr int kThemeColorCount = ktcBarDock + 1;

// LoadDefaults sets ktfCheckBoxTextNormal through ktfGroupBoxTextNormal as a numeric range, so
// order inside that span matters too.
enum TteThemeFont {
  ktfCaptionTextNormal, ktfCaptionTextInactive, ktfSmCaptionTextNormal, ktfSmCaptionTextInactive,
  ktfStaticTextNormal, ktfStaticTextHot, ktfStaticTextFocused, ktfStaticTextDisabled,
  ktfPanelTextNormal, ktfPanelTextDisabled, ktfButtonTextNormal, ktfButtonTextPressed,
  ktfButtonTextHot, ktfButtonTextFocused, ktfButtonTextDisabled, ktfCheckBoxTextNormal,
  ktfCheckBoxTextPressed, ktfCheckBoxTextHot, ktfCheckBoxTextFocused, ktfCheckBoxTextDisabled,
  ktfRadioButtonTextNormal, ktfRadioButtonTextPressed, ktfRadioButtonTextHot,
  ktfRadioButtonTextFocused, ktfRadioButtonTextDisabled, ktfGroupBoxTextNormal,
  ktfGroupBoxTextDisabled, ktfWindowTextNormal, ktfWindowTextDisabled, ktfEditBoxTextNormal,
  ktfEditBoxTextFocused, ktfEditBoxTextHot, ktfEditBoxTextDisabled, ktfEditBoxTextSelected,
  ktfMenuItemTextNormal, ktfMenuItemTextSelected, ktfMenuItemTextHot, ktfMenuItemTextDisabled,
  ktfToolItemTextNormal, ktfToolItemTextSelected, ktfToolItemTextHot, ktfToolItemTextDisabled,
  ktfHeaderSectionTextNormal, ktfHeaderSectionTextPressed, ktfHeaderSectionTextDraggedOut,
  ktfHeaderSectionTextDragging, ktfHeaderSectionTextHot, ktfHeaderSectionTextUnderDrag,
  ktfHeaderSectionTextDisabled, ktfStatusPanelTextNormal, ktfStatusPanelTextDisabled,
  ktfTabTextInactiveNormal, ktfTabTextInactiveHot, ktfTabTextInactiveDisabled,
  ktfTabTextActiveNormal, ktfTabTextActiveHot, ktfTabTextActiveDisabled, ktfListItemTextNormal,
  ktfListItemTextHot, ktfListItemTextSelected, ktfListItemTextFocused, ktfListItemTextDisabled,
  ktfPopupMenuItemTextNormal, ktfPopupMenuItemTextSelected, ktfPopupMenuItemTextHot,
  ktfPopupMenuItemTextDisabled
};
// 66 fonts, written as the count byte 65.
inline constexpr int kThemeFontCount = ktfPopupMenuItemTextDisabled + 1;

// Two flags, stored as one byte each.
enum TteThemeOption { ktoptOneEdit, ktoptOneComboBox };
inline constexpr int kThemeOptionCount = ktoptOneComboBox + 1;

// Only Dialog, Border, Message, Textured and ToolWindow choose their own window subclass in
// GetMargin; the rest measure the standard window.
enum TktlMarginId {
  ktmiWindowStandard, ktmiWindowDialog, ktmiWindowBorder, ktmiWindowMessage, ktmiWindowTextured,
  ktmiWindowToolWindow, ktmiWindowToolbarVert, ktmiWindowToolbarHorz
};

// Widths of a frame's left, top, right and bottom edges.
struct TktlMargin {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  // All zeros is also what GetMargin returns when no window frame is defined.
  friend bool operator==(const TktlMargin&, const TktlMargin&) = default;
};
constexpr TktlMargin Margin(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// Stored keys: the member names without their "ktc" / "ktf" prefix.
extern const std::array<std::string_view, kThemeColorCount> kThemeColorKeys;
extern const std::array<std::string_view, kThemeFontCount> kThemeFontKeys;

// The system colours as a theme sees them, in stored order. clActiveCaption
// stands twice (rows 1 and 10); look-ups always find row 1.
struct TteSysColorRow {
  // Written before each stored system colour, but ignored on reading.
  std::string_view key;
  // The identifier that GetColor and SetColor match, and that the constructor resolves.
  TColor value;
};
// Unlike the byte-counted tables, this count is stored as a full 32-bit integer.
inline constexpr int kSysColorCount = 26;
extern const std::array<TteSysColorRow, kSysColorCount> kSysColorRows;

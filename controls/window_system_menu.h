#pragma once
// The skinned system menu of a form, without a window: which items it
// holds in each state, in what order, with which picture, and what each
// does; where it pops up; and whether the form's own menus replace it.
//
// The menu is shown by the form's pop-up menu window, which follows the
// mouse with its capture held and never runs a loop of its own, so that a
// menu left open does not hold up what the program is doing between
// messages.
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/toolkit_bridge.h"
#include "controls/window_actions.h"
#include "controls/window_state.h"

// The captions' string-table ids in the program's resources.
enum TSystemMenuStringId : unsigned {
  ksmsMaximize = 65520, ksmsMinimize = 65521, ksmsClose = 65522, ksmsRollup = 65523,
  ksmsRestore = 65524, ksmsMinToTray = 65525
};

// The captions, as the program's string table holds them ("&" marks the
// access key).
struct TSystemMenuStrings {
  std::wstring Restore;
  std::wstring Minimize;
  std::wstring Maximize;
  std::wstring Rollup;
  std::wstring MinToTray;
  std::wstring Close;
};

// The pictures of the system menu's image list, by index.
enum TSystemMenuImage : int {
  ksmiNone = -1, ksmiClose = 0, ksmiMinimize = 1, ksmiMaximize = 2, ksmiRestore = 3, ksmiRollup = 4,
  ksmiTray = 5
};

inline constexpr std::wstring_view kSeparatorCaption = L"-";

struct TSystemMenuItem {
  std::wstring Caption{};  // kSeparatorCaption for a separator
  std::wstring ShortCut{};
  int ImageIndex = ksmiNone;
  // What the item does; None for a separator and for items copied from the
  // form's own menu, which keep their own handlers.
  TWindowAction Action = TWindowAction::None;
  bool Enabled = true;
  bool Checked = false;

  bool IsSeparator() const { return Caption == kSeparatorCaption; }
  friend bool operator==(const TSystemMenuItem&, const TSystemMenuItem&) = default;
};

// The items for a form in state with the caption buttons icons: restore
// when not normal, then each action the state allows and the form has a
// button for, a separator and close. Outside the tray, merged (copies of
// the form's own menu's items) come first or last.
std::vector<TSystemMenuItem> BuildSystemMenu(TTeWindowState state, TTeBorderIcons icons,
                                             const TSystemMenuStrings& strings,
                                             const std::vector<TSystemMenuItem>& merged = {},
                                             bool mergeAtFirst = false);

// The action of a built-in item, known by its caption.
TWindowAction SystemMenuAction(std::wstring_view caption, const TSystemMenuStrings& strings);

// Which menu a form pops up: its tray menu in the tray, else its own system
// menu when it does not merge it into the built one, else the built one.
enum class TSystemMenuSource { Built, TrayMenuLink, SystemMenuLink };
TSystemMenuSource ChooseSystemMenu(TTeWindowState state, bool hasTrayMenuLink,
                                   bool hasSystemMenuLink, bool mergeSystemMenuLink);

// Where the menu pops up, in screen coordinates: at the mouse in the tray;
// else at the point the caption stored (the system icon's bottom-left
// corner, or the mouse for a right click), when it stored one (not
// (0, 0)); else at the client area's top-left corner.
TPoint SystemMenuPosition(TTeWindowState state, TPoint cursor, TPoint stored, TPoint clientOrigin);

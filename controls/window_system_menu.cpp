/*
 * Builds the system menu's items from the window state and the form's caption icons, maps a chosen
 * caption back to its action, and decides which menu pops up and where. BuildSystemMenu and
 * SystemMenuAction read the same TSystemMenuStrings, so a built item's caption leads back to its
 * action.
 */
#include "controls/window_system_menu.h"

namespace {

TSystemMenuItem Item(const std::wstring& caption, TSystemMenuImage image, TWindowAction action) {
  return {.Caption = caption, .ImageIndex = image, .Action = action};
}

}  // namespace

std::vector<TSystemMenuItem> BuildSystemMenu(TTeWindowState state, TTeBorderIcons icons,
                                             const TSystemMenuStrings& strings,
                                             const std::vector<TSystemMenuItem>& merged,
                                             bool mergeAtFirst) {
  // Minimize and tray items are left out when the window is already minimized or in the tray.
  const bool hidden = state == kwsMinimized || state == kwsTray;
  std::vector<TSystemMenuItem> items;
  if (state != kwsNormal) items.push_back(Item(strings.Restore, ksmiRestore, TWindowAction::Restore));
  if (icons.Contains(kbiMinimize) && !hidden) {
    items.push_back(Item(strings.Minimize, ksmiMinimize, TWindowAction::Minimize));
  }
  // Example: maximized with every icon gives Restore, Minimize, Rollup, MinToTray, a separator and
  // Close. Maximize appears only in the normal and rolled-up states.
  if (icons.Contains(kbiMaximize) && (state == kwsNormal || state == kwsRollup)) {
    items.push_back(Item(strings.Maximize, ksmiMaximize, TWindowAction::Maximize));
  }
  if (icons.Contains(kbiRollup) && (state == kwsNormal || state == kwsMaximized)) {
    items.push_back(Item(strings.Rollup, ksmiRollup, TWindowAction::Rollup));
  }
  if (icons.Contains(kbiTray) && !hidden) {
    items.push_back(Item(strings.MinToTray, ksmiTray, TWindowAction::MinToTray));
  }
  if (icons.Contains(kbiClose)) {
    // The separator goes in only when some item comes before Close, so a menu holding Close alone
    // has none.
    if (!items.empty()) items.push_back({.Caption = std::wstring(kSeparatorCaption)});
    TSystemMenuItem close = Item(strings.Close, ksmiClose, TWindowAction::Close);
    close.ShortCut = L"Alt+F4";
    items.push_back(close);
  }
  if (state != kwsTray && !merged.empty()) {
    // Merged items go either before the first built item or after Close. In the tray they are
    // never added.
    items.insert(mergeAtFirst ? items.begin() : items.end(), merged.begin(), merged.end());
  }
  return items;
}

TWindowAction SystemMenuAction(std::wstring_view caption, const TSystemMenuStrings& strings) {
  const std::pair<const std::wstring&, TWindowAction> known[] = {
      {strings.Restore, TWindowAction::Restore},     {strings.Minimize, TWindowAction::Minimize},
      {strings.Maximize, TWindowAction::Maximize},   {strings.Rollup, TWindowAction::Rollup},
      {strings.MinToTray, TWindowAction::MinToTray}, {strings.Close, TWindowAction::Close},
  };
  for (const auto& [text, action] : known) {
    // Empty captions are skipped, so an empty caption gives None rather than the action of a
    // string that failed to load.
    if (!text.empty() && text == caption) return action;
  }
  return TWindowAction::None;
}

TSystemMenuSource ChooseSystemMenu(TTeWindowState state, bool hasTrayMenuLink,
                                   bool hasSystemMenuLink, bool mergeSystemMenuLink) {
  if (state == kwsTray) return hasTrayMenuLink ? TSystemMenuSource::TrayMenuLink : TSystemMenuSource::Built;
  if (hasSystemMenuLink && !mergeSystemMenuLink) return TSystemMenuSource::SystemMenuLink;
  return TSystemMenuSource::Built;
}

TPoint SystemMenuPosition(TTeWindowState state, TPoint cursor, TPoint stored, TPoint clientOrigin) {
  if (state == kwsTray) return cursor;
  // A stored point of (0, 0) counts as none stored.
  if (stored != TPoint{}) return stored;
  return clientOrigin;
}

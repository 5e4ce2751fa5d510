#pragma once
// The five states of a skinned form's window, the caption buttons a form can
// have, and which button classes its caption shows in each state.
#include <cstdint>
#include <optional>

#include "theme/theme_enums.h"
#include "toolkit/core/set.h"

enum TTeWindowState : std::uint8_t { kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray };

enum TTeBorderIcon : std::uint8_t {
  kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray, kbiTop, kbiCustom
};
using TTeBorderIcons = TSet<TTeBorderIcon>;

// The caption buttons of a new form: everything but help, topmost and custom.
constexpr TTeBorderIcons kDefaultBorderIcons{kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize,
                                             kbiRollup, kbiTray};

// The button class an icon is drawn and hit-tested as in state: the restore
// variant of the minimize, maximize and roll-up buttons while the window is
// in their state. None for kbiTop and kbiCustom, which have no button.
std::optional<TteWindowButtonClass> CaptionButtonClass(TTeBorderIcon icon, TTeWindowState state);

// buttons less the classes state does not show: in the normal state no
// restore variants; maximized shows restore for the maximize button only,
// minimized for the minimize button only, rolled up for the roll button.
// In the tray the window is hidden and nothing is taken away.
TteWindowButtons ButtonsShownInState(TteWindowButtons buttons, TTeWindowState state);

/*
 * Picks the button class an icon is shown as in a window state, and trims a button set to the
 * classes that state shows. Each switch covers every enumerator of its enum, so the return after
 * it is reached only by a value outside the enum.
 */
#include "controls/window_state.h"

std::optional<TteWindowButtonClass> CaptionButtonClass(TTeBorderIcon icon, TTeWindowState state) {
  switch (icon) {
    case kbiClose: return kwbClose;
    case kbiSystemMenu: return kwbSysMenu;
    case kbiMinimize: return state == kwsMinimized ? kwbMinRestore : kwbMin;
    case kbiMaximize: return state == kwsMaximized ? kwbMaxRestore : kwbMax;
    case kbiHelp: return kwbHelp;
    case kbiRollup: return state == kwsRollup ? kwbRollRestore : kwbRoll;
    case kbiTray: return kwbTray;
    case kbiTop:
    case kbiCustom: return std::nullopt;
  }
  return std::nullopt;
}

TteWindowButtons ButtonsShownInState(TteWindowButtons buttons, TTeWindowState state) {
  switch (state) {
    case kwsNormal: return buttons - TteWindowButtons{kwbMinRestore, kwbMaxRestore, kwbRollRestore};
    case kwsMaximized: return buttons - TteWindowButtons{kwbMinRestore, kwbMax, kwbRollRestore};
    case kwsMinimized: return buttons - TteWindowButtons{kwbMin, kwbMaxRestore, kwbRollRestore};
    // Rolled up, only kwbMinRestore and kwbRoll are taken out, so kwbMax and kwbMaxRestore both
    // stay in the set.
    case kwsRollup: return buttons - TteWindowButtons{kwbMinRestore, kwbRoll};
    case kwsTray: return buttons;
  }
  return buttons;
}

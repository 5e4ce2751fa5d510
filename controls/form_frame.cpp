/*
 * Maps a form's border style, border icons and window state to what the theme draws: the window
 * subclass, the caption button classes shown, and each button's draw state under the mouse.
 */
#include "controls/form_frame.h"

TteWindowSubclass WindowSubclass(TTeBorderStyle style) {
  switch (style) {
    case kbsNone: return kwscNoBorder;
    case kbsBorder: return kwscBorder;
    case kbsStandard: return kwscStandard;
    case kbsDialog: return kwscDialog;
    case kbsToolWindow: return kwscToolWindow;
  }
  // A value outside the five styles falls back to the standard subclass.
  return kwscStandard;
}

TteWindowButtons WindowButtons(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state) {
  if (style == kbsNone || style == kbsBorder) return {};
  // Sets every bit from 0 up to kwbCustom, so every class numbered no higher than kwbCustom starts
  // on.
  TteWindowButtons buttons = TteWindowButtons::FromBits((1u << (kwbCustom + 1)) - 1);
  struct IconButtons {
    TTeBorderIcon icon;
    TteWindowButtons classes;
  };
  static constexpr IconButtons kRemovedWithout[] = {
      {kbiSystemMenu, {kwbSysMenu}},       {kbiClose, {kwbClose}},
      {kbiMaximize, {kwbMax, kwbMaxRestore}}, {kbiMinimize, {kwbMin, kwbMinRestore}},
      {kbiTray, {kwbTray}},                 {kbiRollup, {kwbRoll, kwbRollRestore}},
      {kbiHelp, {kwbHelp}},
  };
  for (const IconButtons& entry : kRemovedWithout)
    if (!icons.Contains(entry.icon)) buttons = buttons - entry.classes;
  return ButtonsShownInState(buttons, state);
}

TteWindowButtonDrawState CaptionButtonState(TteWindowHitTest button, const TCaptionMouse& mouse) {
  if (!mouse.FormActive) return kwbdsInactive;
  // A left press that began on this button, with the mouse since moved off it, fails both this
  // test and the hot one, so the button draws normal.
  if (mouse.LeftPress && mouse.Pressed == button && mouse.Hot == button) return kwbdsPressed;
  if (mouse.Hot == button && !mouse.Dragging) return kwbdsHot;
  return kwbdsNormal;
}

#include "controls/form_frame.h"

#include <windows.h>

TteWindowSubclass WindowSubclass(TTeBorderStyle style) {
  switch (style) {
    case kbsNone: return kwscNoBorder;
    case kbsBorder: return kwscBorder;
    case kbsStandard: return kwscStandard;
    case kbsDialog: return kwscDialog;
    case kbsToolWindow: return kwscToolWindow;
  }
  return kwscStandard;
}

TteWindowButtons WindowButtons(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state) {
  if (style == kbsNone || style == kbsBorder) return {};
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
  if (mouse.LeftPress && mouse.Pressed == button && mouse.Hot == button) return kwbdsPressed;
  if (mouse.Hot == button && !mouse.Dragging) return kwbdsHot;
  return kwbdsNormal;
}

int SystemHitTest(TteWindowHitTest hit, const THitTestRules& rules) {
  const auto sizing = [&rules](int code) { return rules.Sizeable && !rules.Maximized ? code : HTCLIENT; };
  switch (hit) {
    case kwhtClient:
    case kwhtMenu: return HTCLIENT;
    case kwhtCaption: return rules.Moveable ? HTCAPTION : HTCLIENT;
    case kwhtLeft: return sizing(HTLEFT);
    case kwhtTop: return sizing(HTTOP);
    case kwhtRight: return sizing(HTRIGHT);
    case kwhtBottom: return sizing(HTBOTTOM);
    case kwhtTopLeft: return sizing(HTTOPLEFT);
    case kwhtTopRight: return sizing(HTTOPRIGHT);
    case kwhtBottomLeft: return sizing(HTBOTTOMLEFT);
    case kwhtBottomRight: return sizing(HTBOTTOMRIGHT);
    case kwhtBorder:
    case kwhtRollButton:
    case kwhtTrayButton:
    case kwhtNonClient: return HTBORDER;
    case kwhtCloseButton: return HTCLOSE;
    case kwhtHelpButton: return HTHELP;
    case kwhtMinButton: return HTMINBUTTON;
    case kwhtMaxButton: return HTMAXBUTTON;
    case kwhtSysMenu: return HTSYSMENU;
  }
  return HTCLIENT;
}

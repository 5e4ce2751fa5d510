// The system's hit-test codes for the theme's: the one part of the frame's
// rules that speaks the system's language.
#include <windows.h>

#include "controls/form_frame.h"

int SystemHitTest(TteWindowHitTest hit, const THitTestRules& rules) {
  // Sizing codes go only to a sizeable window that is not maximized; otherwise its borders answer
  // as client area, so the system neither sizes it nor shows sizing cursors there.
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
    // Roll-up and tray buttons have no system code, so they report HTBORDER like the plain border
    // and get no system action.
    case kwhtNonClient: return HTBORDER;
    case kwhtCloseButton: return HTCLOSE;
    case kwhtHelpButton: return HTHELP;
    case kwhtMinButton: return HTMINBUTTON;
    case kwhtMaxButton: return HTMAXBUTTON;
    case kwhtSysMenu: return HTSYSMENU;
  }
  // Reached only for a value outside the cases listed.
  return HTCLIENT;
}

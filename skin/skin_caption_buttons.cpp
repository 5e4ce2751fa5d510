// Caption buttons show only where their action makes sense for the window's
// state and buttons; rolling panels fold along one edge.
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

namespace {

// Visible for the states that decide it; hidden when the action makes no
// sense there. Other states leave it alone.
void ShowForState(TSeSkinObject& button, TSeAction action, TSeState state) {
  switch (state) {
    case ssNormal: button.Visible = action != sbaRestore && action != sbaRollDown; break;
    case ssMaximized: button.Visible = action != sbaMaximize && action != sbaRollDown; break;
    case ssMinimized:
      button.Visible = action != sbaMinimize && action != sbaMaximize && action != sbaRollUp && action != sbaRollDown;
      break;
    case ssRollup: button.Visible = action != sbaRestore && action != sbaRollUp; break;
    default: break;
  }
}

void ShowForButtons(TSeSkinObject& button, TSeAction action, TteWindowButtons buttons) {
  TteWindowButtonClass wanted;
  switch (action) {
    case sbaClose: wanted = kwbClose; break;
    case sbaHelp: wanted = kwbHelp; break;
    case sbaMinimize: wanted = kwbMin; break;
    case sbaMaximize: wanted = kwbMax; break;
    case sbaRestore: wanted = button.State == ssMaximized ? kwbMaxRestore : kwbMinRestore; break;
    case sbaRollUp: wanted = kwbRoll; break;
    case sbaRollDown: wanted = kwbRollRestore; break;
    case sbaTray: wanted = kwbTray; break;
    case sbaSysMenu: wanted = kwbSysMenu; break;
    default: return;
  }
  button.Visible = buttons.Contains(wanted);
}

}  // namespace

void TSeSystemButton::SetState(TSeState state) {
  TSeActiveBitmap::SetState(state);
  ShowForState(*this, Action, state);
}

void TSeSystemButton::SetSysButtons(TteWindowButtons buttons) {
  TSeActiveBitmap::SetSysButtons(buttons);
  ShowForButtons(*this, Action, buttons);
}

void TSeSysButtonSkinObject::SetState(TSeState state) {
  TSeBitmapSkinObject::SetState(state);
  ShowForState(*this, Action, state);
}

void TSeSysButtonSkinObject::SetSysButtons(TteWindowButtons buttons) {
  TSeBitmapSkinObject::SetSysButtons(buttons);
  ShowForButtons(*this, Action, buttons);
}

void TSeRollPanelObject::Roll() {
  if (Owner() == nullptr) return;
  const bool horizontal = RollKind == rkLeft || RollKind == rkRight;
  const int extent = horizontal ? Width() : Height();
  int next = RollValue;
  if (extent == RollValue) {
    next = RolledSize;
  } else {
    RolledSize = extent;
  }
  TRect r = GetBoundsRect();
  switch (RollKind) {
    case rkLeft: r.Left = r.Right - next; break;     // the right edge stays
    case rkTop: r.Top = r.Bottom - next; break;      // the bottom edge stays
    case rkRight: r.Right = r.Left + next; break;    // the left edge stays
    case rkBottom: r.Bottom = r.Top + next; break;   // the top edge stays
  }
  SetBoundsRect(r);
  ProcessPendingSkinMessages();
}

/*
 * Wraps the system BUTTON class as a TWinControl, 75 by 25 and a tab stop.
 */
#include "toolkit/win/button.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  // The system button captures the mouse and reports its own clicks.
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"BUTTON";
  params.Style |= BS_PUSHBUTTON;
}

const MessageTable& TButton::Messages() {
  static const MessageTable table =
      MessageTable::Of<TButton, TWinControl>(On<CN_COMMAND, &TButton::CNCommand>());
  return table;
}

// Reached when the parent reflects the button's WM_COMMAND; other notification codes are ignored.
void TButton::CNCommand(TWMCommand& message) {
  if (message.NotifyCode == BN_CLICKED) Click();
}

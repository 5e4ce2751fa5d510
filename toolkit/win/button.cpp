#include "toolkit/win/button.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"BUTTON";
  params.Style |= BS_PUSHBUTTON;
}

const MessageTable& TButton::Messages() {
  static const MessageTable table(&TWinControl::Messages(), {On<&TButton::CNCommand>(CN_COMMAND)});
  return table;
}

void TButton::CNCommand(TMessage& message) {
  if (HIWORD(message.WParam) == BN_CLICKED) Click();
  message.Result = 0;
}

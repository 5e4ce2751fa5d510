/*
 * A push button on the system BUTTON class; its BN_CLICKED, reflected back as CN_COMMAND, becomes
 * Click and so OnClick.
 */
#pragma once
// The system push button; its click reaches OnClick.
#include "toolkit/win/control.h"

class TButton : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TButton(TComponent* owner);
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CNCommand(TWMCommand& message);
};

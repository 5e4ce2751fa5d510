/*
 * Only the transparency flag is kept here; an auto-sized label takes its caption's size, and the
 * parent may choose the text colour through a query message.
 */
#pragma once
// A windowless text, painted by its parent.
#include "toolkit/win/graphic_control.h"

class TLabel : public TGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TLabel(TComponent* owner);
  void Paint(TCanvas& canvas) override;
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }

 protected:
  void Loaded() override;

 private:
  void AdjustSize();
  TColor TextColor() const;
  bool transparent_ = false;
};

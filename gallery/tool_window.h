#pragma once
// The gallery's tool window: a small skinned tool window owned by the
// gallery, docked to its right side, that keeps there when the gallery is
// dragged by its caption.
#include "toolkit/win/form.h"

class TToolWindow : public TForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Shows it against the right side of owner, owned by it: above it, and
  // gone with it.
  void ShowBeside(TCustomForm& owner);
};

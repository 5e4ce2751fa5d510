#pragma once
// The gallery's question before it closes: a modal skinned dialog whose Yes
// and No buttons end it through their modal results.
#include "toolkit/win/form.h"

class TCloseDialog : public TForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

#pragma once
// A window's own size limits, as a form resource sets them: a limit of 0
// leaves that side to the window.
#include <windows.h>

#include "toolkit/core/persistent.h"

class TSizeConstraints : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;

  // Limits that leave a side no room: both set, the least equal to the most.
  bool FixWidth() const { return MinWidth != 0 && MinWidth == MaxWidth; }
  bool FixHeight() const { return MinHeight != 0 && MinHeight == MaxHeight; }
  // Puts the limits that are set into the system's size limits.
  void Apply(MINMAXINFO& info) const;

  void Assign(const TPersistent& source) override;
};

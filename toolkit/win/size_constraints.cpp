/*
 * Holds optional minimum and maximum tracking sizes for a window, publishes them as four integer
 * properties defaulting to 0, and writes the non-zero ones into a MINMAXINFO.
 */
#include "toolkit/win/size_constraints.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TSizeConstraints::StaticClass() {
  static const TClassInfo info = DeclareClass<TSizeConstraints, TPersistent>("TSizeConstraints", [](auto& c) {
    c.Integer("MaxHeight", &TSizeConstraints::MaxHeight).WithDefault(0);
    c.Integer("MaxWidth", &TSizeConstraints::MaxWidth).WithDefault(0);
    c.Integer("MinHeight", &TSizeConstraints::MinHeight).WithDefault(0);
    c.Integer("MinWidth", &TSizeConstraints::MinWidth).WithDefault(0);
  });
  return info;
}

void TSizeConstraints::Apply(MINMAXINFO& info) const {
  // Zero means no limit and leaves the system's value in info, so MinWidth 0 with MaxWidth 800
  // only caps the width.
  if (MinWidth != 0) info.ptMinTrackSize.x = MinWidth;
  if (MinHeight != 0) info.ptMinTrackSize.y = MinHeight;
  if (MaxWidth != 0) info.ptMaxTrackSize.x = MaxWidth;
  if (MaxHeight != 0) info.ptMaxTrackSize.y = MaxHeight;
}

void TSizeConstraints::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TSizeConstraints*>(&source);
  // A source of any other class goes to the base class's Assign.
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  MinWidth = other->MinWidth;
  MinHeight = other->MinHeight;
  MaxWidth = other->MaxWidth;
  MaxHeight = other->MaxHeight;
}

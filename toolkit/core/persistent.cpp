/*
 * Assign hands the copy to the source's AssignTo, whose default throws, so a copy works only when
 * an override on one side handles that pair of classes.
 */
#include "toolkit/core/persistent.h"

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info = DeclareClass<TPersistent, TObject>("TPersistent");
  return info;
}

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::AssignTo(TPersistent& dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest.ClassName());
}

/*
 * Registers TOptionHolder's class info with its four option members published as object
 * properties, whose fields the writer and reader address by dotted names.
 */
#include "tests/controls/option_holder.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TOptionHolder::StaticClass() {
  static const TClassInfo info = DeclareClass<TOptionHolder, TPersistent>("TOptionHolder", [](auto& c) {
    c.Object("FontOptions", &TOptionHolder::FontOptions);
    c.Object("FormOptions", &TOptionHolder::FormOptions);
    c.Object("Gravitation", &TOptionHolder::Gravitation);
    c.Object("Dragging", &TOptionHolder::Dragging);
  });
  return info;
}

/*
 * Registers the three persistent parts of TTeFormOptions with the class builder, and copies them
 * from another form options object.
 */
#include "controls/form_options.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TTeFormOptions::StaticClass() {
  // Built once, on the first call.
  static const TClassInfo info =
      DeclareClass<TTeFormOptions, TPersistent>("TTeFormOptions", [](auto& c) {
        c.Object("Blending", &TTeFormOptions::blending_);
        c.Object("Shadow", &TTeFormOptions::shadow_);
        c.Object("Animation", &TTeFormOptions::animation_);
      });
  return info;
}

void TTeFormOptions::Assign(const TPersistent& source) {
  const auto* options = dynamic_cast<const TTeFormOptions*>(&source);
  // Any other source type goes to the base class's Assign.
  if (options == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  blending_.Assign(options->blending_);
  shadow_.Assign(options->shadow_);
  animation_.Assign(options->animation_);
}

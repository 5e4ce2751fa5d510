/*
 * TTeAnimation keeps only a TTeAnimationRecord. Each published property reads or writes one field
 * of it, and Direction is translated to and from Rotation. The declared defaults equal the
 * record's initial values (kdNone, false, 1, 1, 400). EffectKind is stored only when it differs
 * from the random-effect name.
 */
#include "controls/form_animation.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TTeAnimation::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeAnimation, TPersistent>("TTeAnimation", [](auto& c) {
    c.Enumeration("Direction", {"kdNone", "kdRotate90", "kdRotate180", "kdRotate270"},
                  &TTeAnimation::Direction, &TTeAnimation::SetDirection)
        .WithDefault(kdNone);
    c.String("EffectKind", &TTeAnimation::EffectKind, &TTeAnimation::SetEffectKind)
        .StoredWhen(&TTeAnimation::EffectKindStored);
    c.Boolean("Enabled", &TTeAnimation::Enabled, &TTeAnimation::SetEnabled).WithDefault(false);
    c.Integer("Resolution", &TTeAnimation::Resolution, &TTeAnimation::SetResolution)
        .WithDefault(1);
    c.Integer("TileCount", &TTeAnimation::TileCount, &TTeAnimation::SetTileCount).WithDefault(1);
    c.Integer("Time", &TTeAnimation::Time, &TTeAnimation::SetTime).WithDefault(400);
  });
  return info;
}

TTeDirection TTeAnimation::Direction() const {
  // Each value is mapped by name rather than cast, so the order of the two enums does not matter.
  // A value outside the switch falls to kdNone.
  switch (record_.Rotation) {
    case kerRotate90: return kdRotate90;
    case kerRotate180: return kdRotate180;
    case kerRotate270: return kdRotate270;
    case kerNone: break;
  }
  return kdNone;
}

void TTeAnimation::SetDirection(TTeDirection value) {
  switch (value) {
    case kdRotate90: record_.Rotation = kerRotate90; return;
    case kdRotate180: record_.Rotation = kerRotate180; return;
    case kdRotate270: record_.Rotation = kerRotate270; return;
    case kdNone: break;
  }
  // Any TTeDirection other than the three rotations leaves no rotation.
  record_.Rotation = kerNone;
}

void TTeAnimation::Assign(const TPersistent& source) {
  const auto* animation = dynamic_cast<const TTeAnimation*>(&source);
  if (animation == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // The whole record is copied, EffectKind included. Unlike TTeFontOptions, no change is
  // signalled.
  record_ = animation->record_;
}

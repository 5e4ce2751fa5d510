/*
 * Groups a form's blending, shadow and animation settings, exposes each by reference, and copies
 * all three together through Assign.
 */
#pragma once
// TTeFormOptions: a form's frame effects and show animation in one object.
#include "controls/form_animation.h"
#include "controls/frame_effects.h"
#include "toolkit/core/persistent.h"

class TTeFormOptions : public TPersistent {
 public:
  TTeFormOptions() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTeBlending& Blending() { return blending_; }
  const TTeBlending& Blending() const { return blending_; }
  TTeShadow& Shadow() { return shadow_; }
  const TTeShadow& Shadow() const { return shadow_; }
  TTeAnimation& Animation() { return animation_; }
  const TTeAnimation& Animation() const { return animation_; }

  // Copies into the existing parts, so references taken from the accessors stay valid.
  void Assign(const TPersistent& source) override;

 private:
  TTeBlending blending_;
  TTeShadow shadow_;
  TTeAnimation animation_;
};

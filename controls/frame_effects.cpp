/*
 * Gives the two frame effect option classes their published properties and defaults, and setters
 * that keep each value in range and then fire OnChange with the options as sender. Assign copies
 * every field from an object of the same class and fires OnChange once. Any other source goes to
 * the base class, and assigning an object to itself does nothing.
 */
#include "controls/frame_effects.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"

namespace {

constexpr int kMaxShadowSize = 20;

}  // namespace

const TClassInfo& TTeBlending::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeBlending, TPersistent>("TTeBlending", [](auto& c) {
    c.Boolean("Enabled", &TTeBlending::Enabled, &TTeBlending::SetEnabled).WithDefault(false);
    // The defaults declared here are the same as the fields' initializers in the header.
    c.Integer("Value", &TTeBlending::Value, &TTeBlending::SetValue).WithDefault(150);
  });
  return info;
}

void TTeBlending::SetEnabled(bool value) {
  enabled_ = value;
  OnChange(this);
}

void TTeBlending::SetValue(int value) {
  // Out-of-range values are clamped, not rejected: 300 becomes 255 and -5 becomes 0.
  value_ = std::clamp(value, 0, 255);
  OnChange(this);
}

// Not declared in StaticClass, so it is not one of the class's published properties.
void TTeBlending::SetWin2KBlending(bool value) {
  win2KBlending_ = value;
  OnChange(this);
}

void TTeBlending::Assign(const TPersistent& source) {
  const auto* blending = dynamic_cast<const TTeBlending*>(&source);
  if (blending == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Self-assignment returns before OnChange, so the owner is not told of a change that did not
  // happen.
  if (blending == this) return;
  enabled_ = blending->enabled_;
  value_ = blending->value_;
  win2KBlending_ = blending->win2KBlending_;
  OnChange(this);
}

const TClassInfo& TTeShadow::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeShadow, TPersistent>("TTeShadow", [](auto& c) {
    c.Boolean("Enabled", &TTeShadow::Enabled, &TTeShadow::SetEnabled).WithDefault(false);
    c.Integer("Size", &TTeShadow::Size, &TTeShadow::SetSize).WithDefault(4);
  });
  return info;
}

void TTeShadow::SetEnabled(bool value) {
  enabled_ = value;
  OnChange(this);
}

void TTeShadow::SetSize(int value) {
  // Only the top is capped: 25 becomes 20, while zero or a negative size is kept as given.
  size_ = std::min(value, kMaxShadowSize);
  // This only ever turns the shadow off; a later positive size leaves it off until
  // SetEnabled(true).
  if (size_ <= 0) enabled_ = false;
  OnChange(this);
}

void TTeShadow::Assign(const TPersistent& source) {
  const auto* shadow = dynamic_cast<const TTeShadow*>(&source);
  if (shadow == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (shadow == this) return;
  enabled_ = shadow->enabled_;
  size_ = shadow->size_;
  OnChange(this);
}

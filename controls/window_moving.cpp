/*
 * Declares the stored properties of the gravitation and dragging settings with their defaults. It
 * also gives each class an Assign that copies another object of its own class field by field, and
 * hands a source of any other class to TPersistent::Assign.
 */
#include "controls/window_moving.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"

const TClassInfo& TTeGravitation::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TTeGravitation, TPersistent>("TTeGravitation", [](auto& c) {
        c.Boolean("Enabled", &TTeGravitation::Enabled).WithDefault(true);
        // Size is read through Size() and written through SetSize, so a value loaded from a
        // resource is clamped just like one set in code.
        c.Integer("Size", &TTeGravitation::Size, &TTeGravitation::SetSize).WithDefault(20);
        c.Boolean("SnapToForms", &TTeGravitation::SnapToForms).WithDefault(false);
        c.Boolean("SnapToDesktop", &TTeGravitation::SnapToDesktop).WithDefault(true);
        // No default: written whatever its value, so a form's resource always
        // says whether the form snaps to its owner.
        c.Boolean("OwnedForm", &TTeGravitation::OwnedForm);
      });
  return info;
}

// For example, 0 becomes 1 and 80 becomes 50.
void TTeGravitation::SetSize(int value) { size_ = std::clamp(value, 1, 50); }

void TTeGravitation::Assign(const TPersistent& source) {
  const auto* gravitation = dynamic_cast<const TTeGravitation*>(&source);
  if (gravitation == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  Enabled = gravitation->Enabled;
  // size_ is copied without going through SetSize. It is only ever written by SetSize, its default
  // or another Assign, so it is already within 1..50.
  size_ = gravitation->size_;
  SnapToForms = gravitation->SnapToForms;
  SnapToDesktop = gravitation->SnapToDesktop;
  OwnedForm = gravitation->OwnedForm;
  Kind = gravitation->Kind;
}

const TClassInfo& TTeDragging::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeDragging, TPersistent>("TTeDragging", [](auto& c) {
    c.Boolean("Moveable", &TTeDragging::Moveable).WithDefault(true);
    c.Boolean("Sizeable", &TTeDragging::Sizeable).WithDefault(true);
    c.Enumeration("DragMode", {"kfdmBorder", "kfdmFullDrag", "kfdmSystemSettings"},
                  &TTeDragging::DragMode, &TTeDragging::DragMode)
        .WithDefault(kfdmFullDrag);
  });
  return info;
}

void TTeDragging::Assign(const TPersistent& source) {
  const auto* dragging = dynamic_cast<const TTeDragging*>(&source);
  if (dragging == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  Moveable = dragging->Moveable;
  Sizeable = dragging->Sizeable;
  DragMode = dragging->DragMode;
}

#pragma once
// How a skinned form may be moved and sized (TTeDragging) and how it snaps
// to the desktop's and other forms' edges while it moves (TTeGravitation).
// Plain settings: the form reads them when the user drags, so nothing needs
// to hear of a change.
#include "toolkit/core/persistent.h"

enum TTeGravitationKind { kgkDock, kgkSite };

class TTeGravitation : public TPersistent {
 public:
  TTeGravitation() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  bool Enabled = true;
  bool SnapToForms = false;
  bool SnapToDesktop = true;
  bool OwnedForm = false;
  TTeGravitationKind Kind = kgkDock;  // not stored

  // The snapping distance in pixels, 1..50; other values are clamped.
  int Size() const { return size_; }
  void SetSize(int value);

  void Assign(const TPersistent& source) override;

 private:
  int size_ = 20;
};

enum TTeFormDragMode { kfdmBorder, kfdmFullDrag, kfdmSystemSettings };

class TTeDragging : public TPersistent {
 public:
  TTeDragging() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  bool Moveable = true;
  bool Sizeable = true;
  TTeFormDragMode DragMode = kfdmFullDrag;

  void Assign(const TPersistent& source) override;
};

#pragma once
// The skinned form's frame effects: an alpha-blended frame (TTeBlending)
// and a drop shadow (TTeShadow). Both tell their owner of every change so
// the frame can be rebuilt.
#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

class TTeBlending : public TPersistent {
 public:
  TTeBlending() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // The window's opacity, 0..255; other values are clamped.
  int Value() const { return value_; }
  void SetValue(int value);
  // A run-time flag of the form's blending path; not stored.
  bool Win2KBlending() const { return win2KBlending_; }
  void SetWin2KBlending(bool value);

  TNotifyEvent OnChange;  // after every setter and Assign, with the options as sender

  void Assign(const TPersistent& source) override;

 private:
  bool enabled_ = false;
  int value_ = 150;
  bool win2KBlending_ = false;
};

class TTeShadow : public TPersistent {
 public:
  TTeShadow() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // In pixels, at most 20; a size of 0 or less switches the shadow off.
  int Size() const { return size_; }
  void SetSize(int value);

  TNotifyEvent OnChange;  // after every setter and Assign, with the options as sender

  void Assign(const TPersistent& source) override;

 private:
  bool enabled_ = false;
  int size_ = 4;
};

#pragma once
// The system progress bar. Minimum, maximum and position are kept by the
// object too, so they can be set before the window exists.
#include "toolkit/win/control.h"

class TProgressBar : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TProgressBar(TComponent* owner);

  int Min() const { return min_; }
  int Max() const { return max_; }
  // Read back from the bar, which keeps it within its range.
  int Position() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetPosition(int v);

 protected:
  void CreateParams(TCreateParams& params) override;
  void WindowCreated() override;

 private:
  void ApplyRange();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

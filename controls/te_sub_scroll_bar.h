#pragma once
// TTeSubScrollBar: the pair of in-place scroll bars, vertical and
// horizontal, that cover the system scroll bars of one served control. The
// served control hands it every window message before handling it; the
// bars live in the served control's parent, above the control.
#include <memory>

#include "controls/te_inplace_scroll_bar.h"

class TTeSubScrollBar : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTeSubScrollBar(TWinControl* control, const TScrollBarFactory& factory, TComponent* owner);
  ~TTeSubScrollBar() override;

  TTeInplaceScrollBar& Vertical() { return *vertical_; }
  TTeInplaceScrollBar& Horizontal() { return *horizontal_; }
  TWinControl* Control() const { return control_; }
  bool Dead() const { return dead_; }

  // Both bars become children of parent.
  void SetParent(TWinControl* parent);
  // None: the served control goes; the pair is dead and its bars leave
  // their parent.
  void SetControl(TWinControl* control);
  // A message of the served control, before the control handles it.
  void SubWndProc(TMessage& message);
  // The served control was shown or hidden.
  void ControlVisibleChanged();

 private:
  template <typename Visit>
  void ForEachLiveBar(const Visit& visit);

  TWinControl* control_;
  std::unique_ptr<TTeInplaceScrollBar> vertical_;
  std::unique_ptr<TTeInplaceScrollBar> horizontal_;
  bool dead_ = false;
};

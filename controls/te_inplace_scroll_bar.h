#pragma once
// TTeInplaceScrollBar: a small window holding one skinned scroll bar that
// lies exactly over one of the system scroll bars of another windowed
// control (the served control). It copies that bar's place, range, page,
// position and visibility from the system whenever the served control
// paints or scrolls, and turns what the user does on the skinned bar into
// the served control's own WM_VSCROLL or WM_HSCROLL, so the control scrolls
// itself as if its own bar had been used.
#include <windows.h>

#include <functional>

#include "controls/te_scroll_bar.h"
#include "toolkit/win/graphic_control.h"

class TTeSubScrollBar;
struct TWMMouseWheel;

// Makes the scroll bar an in-place bar shows, owned by owner.
using TScrollBarFactory = std::function<TTeScrollBar*(TComponent* owner)>;

class TTeInplaceScrollBar : public TCustomControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // The inner bar comes from factory, or is a plain TTeScrollBar without one.
  TTeInplaceScrollBar(TComponent* owner, const TScrollBarFactory& factory);

  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* control) { control_ = control; }
  void SetPair(TTeSubScrollBar* pair) { pair_ = pair; }
  TTeScrollOrientation Orientation() const { return bar_->Orientation(); }
  void SetOrientation(TTeScrollOrientation value) { bar_->SetOrientation(value); }
  TTeScrollBar& Bar() { return *bar_; }
  // Its window is being destroyed: the bar takes no more messages.
  bool Dead() const { return dead_; }

  // A message of the served control, before the control handles it.
  void ScrollBarWndProc(TMessage& message);
  // Takes the system bar's place, visibility, range, page and position.
  void ScrollBarUpdate();
  // The inner bar's scroll action, as the served control's own scroll
  // message.
  virtual void DoScroll(TObject* sender, TTeScrollCode code, int& position);

  // The bar goes only where the system bar is.
  void SetBounds(int left, int top, int width, int height) override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void WindowCreated() override;

 private:
  bool Serving() const;
  void Show(bool show);
  void WMEraseBkgnd(TWMEraseBkgnd& m);
  void WMSize(TWMSize& m);
  void WMDestroy(TWMNoParams& m);
  void WMMouseWheel(TWMMouseWheel& m);

  TWinControl* control_ = nullptr;
  TTeSubScrollBar* pair_ = nullptr;
  TTeScrollBar* bar_ = nullptr;  // owned as a component
  bool follow_position_ = true;  // false while the bar sends its own scroll message
  bool updating_ = false;        // true while the bar places itself
  bool dead_ = false;
};

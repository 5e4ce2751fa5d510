#pragma once
// TTeScrollBarFrame: a windowed frame around one windowless skinned scroll
// bar, which has no window of its own to take the keyboard. Tab reaches the
// frame; the arrow keys, the page keys, Home and End step the bar as its
// own repeat does (OnScroll and OnChange follow); a dotted rectangle around
// the bar shows the focus. The bar is the frame's first scroll bar child
// and is kept kMargin pixels inside it, so the focus never covers it.
#include "controls/te_control.h"

struct TWMGetDlgCode;

class TTeScrollBarFrame : public TTeControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeScrollBarFrame(TComponent* owner);

  static constexpr int kMargin = 2;

  // The bar the keys step; none until one is put in the frame.
  TTeScrollBar* Bar() const;

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  // What lies behind the frame, then the focus rectangle.
  void PaintBuffer(TCanvas& canvas) override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  void PlaceBar();
  void WMKeyDown(TWMKey& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
};

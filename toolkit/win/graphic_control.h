#pragma once
// Controls that paint themselves. TGraphicControl has no window: its parent
// routes the mouse to it and paints it into its own DC. TCustomControl has a
// window and draws all of it in Paint, optionally through a buffer.
#include <memory>

#include "toolkit/win/canvas.h"
#include "toolkit/win/control.h"

class TGraphicControl : public TControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  // What Paint draws on: the parent's DC, moved to the control's corner and
  // clipped to it. It has no DC outside Paint.
  TCanvas& Canvas() { return *canvas_; }
  // Paints the control into a DC of its parent's client area.
  void PaintIn(HDC parent_dc);

  // Draws the control on canvas, which is Canvas().
  virtual void Paint(TCanvas& canvas);

 private:
  std::unique_ptr<TCanvas> canvas_;
};

class TCustomControl : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  // What Paint draws on: the window's DC, or the buffer's when the control
  // is DoubleBuffered. It has no DC outside Paint.
  TCanvas& Canvas() { return *canvas_; }

  // Draws the whole client area on canvas, which is Canvas(); the
  // windowless children come after.
  virtual void Paint(TCanvas& canvas);

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void PaintWindow(HDC dc) override;

 private:
  std::unique_ptr<TCanvas> canvas_;
};

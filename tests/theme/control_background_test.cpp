// What a control's parent shows behind it, painted into the control's own
// DC: by the painter registered for the parent's class, or else by the
// parent's own handlers, lined up with the control's place.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit_win/pixel_target.h"
#include "theme/background_painters.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/form.h"
#include "toolkit/win/graphic_control.h"
#include "toolkit/win/memo.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

using tk_test::FillColour;

// The control's DC: a white bitmap of its size.
class ControlDC : public tk_test::PixelTarget {
 public:
  ControlDC(int width, int height) : PixelTarget(width, height, kWhite) {}
};

// A windowless block of one colour.
class TBlock : public TGraphicControl {
 public:
  TBlock(TWinControl& parent, RECT bounds, COLORREF colour) : TGraphicControl(&parent), colour_(colour) {
    SetParent(&parent);
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
  }

 protected:
  void Paint(TCanvas& canvas) override { FillColour(canvas.Handle(), RECT{0, 0, Width(), Height()}, colour_); }

 private:
  COLORREF colour_;
};

// A red form; the parent of the controls whose background is asked for.
class RedForm {
 public:
  RedForm() {
    form_.SetColor(clRed);
    form_.SetBounds(0, 0, 120, 90);
    form_.Handle();
  }
  TForm& operator*() { return form_; }

 private:
  TForm form_;
};

TEST(ControlBackground, ParentPaintsWhatLiesBehindAWindowlessControl) {
  RedForm form;
  new TBlock(*form, RECT{15, 15, 25, 25}, kBlue);  // below the control: part of its background
  auto* control = new TBlock(*form, RECT{10, 10, 30, 30}, RGB(0, 255, 0));
  new TBlock(*form, RECT{10, 10, 13, 13}, RGB(0, 255, 0));  // above it: not
  ControlDC target(20, 20);
  DrawControlBackground(control, target.dc());
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  for (const Probe p : {Probe{0, 0, kRed}, Probe{4, 4, kRed}, Probe{5, 5, kBlue}, Probe{14, 14, kBlue},
                        Probe{19, 19, kRed}}) {
    EXPECT_EQ(target.Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
  }
  EXPECT_FALSE(control->ControlState().Contains(csPaintCopy));
}

TEST(ControlBackground, WindowedControlGetsItFromItsClientOrigin) {
  RedForm form;
  auto* memo = new TMemo(&*form);  // its sunken edge puts the client area 2 pixels in
  memo->SetParent(&*form);
  memo->SetBounds(10, 10, 40, 30);
  new TBlock(*form, RECT{12, 12, 13, 13}, kBlue);
  ControlDC target(36, 26);
  DrawControlBackground(memo, target.dc());
  EXPECT_EQ(target.Pixel(0, 0), kBlue);
  EXPECT_EQ(target.Pixel(1, 1), kRed);
}

class TPaintedPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TPaintedPanel, TWinControl>("TPaintedPanel");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

std::string painted;

// Fills what it is asked for in blue, and asks again for the same control.
void BluePainter(TCanvas& canvas, const TteBackgroundInfo& info) {
  painted += "rect " + std::to_string(info.Rect.left) + "," + std::to_string(info.Rect.top) + "-" +
             std::to_string(info.Rect.right) + "," + std::to_string(info.Rect.bottom) + ";";
  FillColour(canvas.Handle(), info.Rect, kBlue);
  DrawControlBackground(info.Control, canvas.Handle());  // already under way: nothing
}

TEST(ControlBackground, PainterOfTheParentsClassPaintsInTheParentsCoordinates) {
  RegisterDrawControlBackground(TPaintedPanel::StaticClass(), BluePainter);
  TPaintedPanel panel(nullptr);
  auto* control = new TBlock(panel, RECT{30, 20, 40, 26}, kWhite);
  ControlDC target(12, 8);
  DrawControlBackground(control, target.dc());
  EXPECT_EQ(painted, "rect 30,20-40,26;");
  EXPECT_EQ(target.Pixel(0, 0), kBlue);
  EXPECT_EQ(target.Pixel(9, 5), kBlue);
  EXPECT_EQ(target.Pixel(10, 6), kWhite);  // the DC is larger than the control
}

TEST(ControlBackground, NothingWithoutParentOrSize) {
  RedForm form;
  TControl* orphan = new TBlock(*form, RECT{0, 0, 10, 10}, kWhite);
  orphan->SetParent(nullptr);
  TControl* flat = new TBlock(*form, RECT{5, 5, 25, 5}, kWhite);
  for (TControl* control : {static_cast<TControl*>(nullptr), orphan, flat}) {
    ControlDC target(10, 10);
    DrawControlBackground(control, target.dc());
    EXPECT_EQ(target.Pixel(0, 0), kWhite);
  }
}

}  // namespace

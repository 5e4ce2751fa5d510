// Controls that paint themselves: through a buffer that reaches the target
// in one copy, and windowless children drawn into their parent's DC, each
// clipped to its own place.
#include <gtest/gtest.h>

#include "tests/toolkit_win/pixel_target.h"
#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/buffered_paint.h"
#include "toolkit/win/graphic_control.h"

namespace {

using tk_test::FillColour;
using Target = tk_test::PixelTarget;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// The buffer covers x 10 to 29 and y 5 to 24, because right and bottom are exclusive. The target
// stays white until the buffer leaves its scope. The probes then check both corners inside and one
// pixel past each edge.
TEST(BufferedPaint, DrawingReachesTheTargetOnlyAtTheEndAndOnlyInTheArea) {
  Target target(40, 30, kWhite);
  {
    const tk::BufferedPaint buffer(target.dc(), RECT{10, 5, 30, 25});
    ASSERT_TRUE(buffer.valid());
    // This fill covers the whole target, so any red outside the buffer's area would mean the copy
    // was not clipped to that area.
    FillColour(buffer.dc(), RECT{0, 0, 40, 30}, kRed);  // in the target's coordinates
    EXPECT_EQ(target.Pixel(15, 10), kWhite) << "nothing shows before the copy";
  }
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  // From (9,10) to (15,25), each probe lies one pixel outside an edge: left, right (30 is the
  // exclusive right), above and below.
  for (const Probe p : {Probe{10, 5, kRed}, Probe{29, 24, kRed}, Probe{9, 10, kWhite}, Probe{30, 10, kWhite},
                        Probe{15, 4, kWhite}, Probe{15, 25, kWhite}}) {
    EXPECT_EQ(target.Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
  }
}

TEST(BufferedPaint, EmptyAreaGivesNoBuffer) {
  Target target(10, 10, kWhite);
  // The first rect has zero width (left equals right at 5) and the second has bottom 2 above top
  // 5; both must give no buffer.
  EXPECT_FALSE(tk::BufferedPaint(target.dc(), RECT{5, 5, 5, 9}).valid());
  EXPECT_FALSE(tk::BufferedPaint(target.dc(), RECT{5, 5, 9, 2}).valid());
}

// Fills far more than itself in its colour; only its own place may change.
class TSpillingGraphic : public TGraphicControl {
 public:
  // Bounds arrive as a RECT and are turned into a position and a size, so {5,5,15,15} becomes a 10
  // by 10 control at (5,5).
  TSpillingGraphic(TWinControl& parent, RECT bounds, COLORREF colour) : TGraphicControl(&parent), colour_(colour) {
    SetParent(&parent);
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
  }

 protected:
  // The rect runs from -100 to 100 in the canvas's coordinates, far beyond the control, so every
  // pixel that changes outside its bounds shows missing clipping.
  void Paint(TCanvas& canvas) override { FillColour(canvas.Handle(), RECT{-100, -100, 100, 100}, colour_); }

 private:
  COLORREF colour_;
};

// Paints itself red and writes down what kind of DC it painted on.
class TPaintingControl : public TCustomControl {
 public:
  explicit TPaintingControl(TWinControl& parent) : TCustomControl(&parent) {
    SetParent(&parent);
    SetBounds(0, 0, 30, 20);
  }
  // Holds the GetObjectType result of the last painted canvas; it stays zero until Paint runs.
  DWORD painted_on = 0;

 protected:
  void Paint(TCanvas& canvas) override {
    painted_on = GetObjectType(canvas.Handle());
    FillColour(canvas.Handle(), RECT{0, 0, Width(), Height()}, kRed);
  }
};

TEST(CustomControl, PaintsItselfThenItsWindowlessChildrenEachInItsPlace) {
  tk_test::TTopLevelControl parent;
  auto* control = new TPaintingControl(parent);
  new TSpillingGraphic(*control, RECT{5, 5, 15, 15}, kGreen);
  new TSpillingGraphic(*control, RECT{20, 2, 25, 4}, kWhite);
  Target target(30, 20, RGB(0, 0, 255));
  // The target's DC goes in wParam, and the probes read the painting back from that bitmap.
  control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(target.dc()));
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  // The green graphic covers 5 to 14, so (15,15) and (4,10) stay red. The white one covers x 20 to
  // 24 and y 2 to 3, so (25,3) is red. The blue background never shows, because the control fills
  // all 30 by 20 pixels.
  for (const Probe p : {Probe{1, 1, kRed}, Probe{5, 5, kGreen}, Probe{14, 14, kGreen}, Probe{15, 15, kRed},
                        Probe{4, 10, kRed}, Probe{20, 2, kWhite}, Probe{24, 3, kWhite}, Probe{25, 3, kRed},
                        Probe{29, 19, kRed}}) {
    EXPECT_EQ(target.Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
  }
}

TEST(CustomControl, DoubleBufferedWindowPaintsIntoAMemoryDC) {
  // Each pass builds a new parent and control, so the two states never share a window.
  for (const bool buffered : {false, true}) {
    tk_test::TTopLevelControl parent;
    parent.SetBounds(0, 0, 60, 40);
    auto* control = new TPaintingControl(parent);
    control->SetDoubleBuffered(buffered);
    const HWND wnd = control->Handle();
    // The window must be visible to be painted; UpdateWindow then sends the paint at once, so
    // painted_on is set before the check.
    parent.SetVisible(true);
    InvalidateRect(wnd, nullptr, TRUE);
    UpdateWindow(wnd);
    EXPECT_EQ(control->painted_on, static_cast<DWORD>(buffered ? OBJ_MEMDC : OBJ_DC)) << buffered;
  }
}

}  // namespace

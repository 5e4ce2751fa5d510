// The skinned control framework on real windows and bitmaps: the border a
// control keeps without a theme, the paint pipeline with each buffer, the
// repaint every theme client gets once per theme change, the backgrounds a
// parent paints behind a transparent child, and a control placed by the
// theme.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "aqua_form_fixture.h"
#include "controls/control_modules.h"
#include "controls/paint_pipeline.h"
#include "controls/te_control.h"
#include "theme/background_painters.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/win_rect.h"

namespace {

// The controls' module for the whole test program: painters and classes.
class ControlModulesEnvironment : public ::testing::Environment {
 public:
  // The modules live from before the first test until after the last, so every test finds the
  // painters and classes registered.
  void SetUp() override { modules_ = std::make_unique<TControlModules>(); }
  void TearDown() override { modules_.reset(); }

 private:
  std::unique_ptr<TControlModules> modules_;
};
// gtest takes ownership of the environment. Keeping the result in a namespace constant makes the
// registration happen during static initialisation.
const auto* const kModules = ::testing::AddGlobalTestEnvironment(new ControlModulesEnvironment);

// Keeps only the low 24 bits of a pixel, so a top byte never spoils a colour comparison.
TteColor Rgb(TteColor c) { return c & 0xFFFFFFu; }
TteColor RgbOf(TColor c) {
  const COLORREF ref = ColorToRGB(c);
  // COLORREF keeps red in its low byte. This rebuilds the colour as red << 16 | green << 8 | blue,
  // the order Rgb leaves bitmap pixels in.
  return (TteColor{GetRValue(ref)} << 16) | (TteColor{GetGValue(ref)} << 8) | TteColor{GetBValue(ref)};
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// A skinned control that counts its paints and may fail in the middle of one.
class TCountingControl : public TTeControl {
 public:
  static const TClassInfo& StaticClass() {
    // The function-local static declares the class once, on first use.
    static const TClassInfo info = DeclareClass<TCountingControl, TTeControl>("TCountingControl");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TCountingControl(TComponent* owner, bool themeClient = false)
      : TTeControl(owner), theme_client_(themeClient) {
    // Only controls built as theme clients register for theme notifications, and the destructor
    // removes exactly those.
    if (theme_client_) AddThemeNotification(this);
  }
  ~TCountingControl() override {
    if (theme_client_) RemoveThemeNotification(this);
  }
  void PaintBuffer(TCanvas& canvas) override {
    // Counted before the throw, so a failing paint still counts.
    ++Paints;
    if (Fails) throw std::runtime_error("a paint fault");
    TTeControl::PaintBuffer(canvas);
  }
  int Paints = 0;
  bool Fails = false;

 private:
  bool theme_client_;
};

TEST(ControlBorderTest, BorderRectangleLosesFramesAndBevelLines) {
  struct Case {
    const char* what;
    TControlBorder border;
    RECT inside;
  };
  // Each cut is BevelWidth wide, and by default both cuts are on. Worked: BevelWidth 1 with both
  // cuts takes 2 from each side, 40x30 to 2,2,38,28. With sides limited to left and top, only
  // those two lose the 2.
  const Case cases[] = {
      {"nothing", {}, {0, 0, 40, 30}},
      {"two frames", {.BorderWidth = 2}, {2, 2, 38, 28}},
      {"both cuts one wide", {.BevelWidth = 1}, {2, 2, 38, 28}},
      {"one cut two wide", {.BevelInner = kbvNone, .BevelWidth = 2}, {2, 2, 38, 28}},
      {"no cuts", {.BevelInner = kbvNone, .BevelOuter = kbvNone, .BevelWidth = 3}, {0, 0, 40, 30}},
      {"bevels left and top only", {.BevelSides = {kbsLeft, kbsTop}, .BevelWidth = 1}, {2, 2, 40, 30}},
      {"a frame and a raised cut", {.BorderWidth = 1, .BevelInner = kbvNone, .BevelOuter = kbvRaised, .BevelWidth = 1},
       {2, 2, 38, 28}},
  };
  for (const Case& c : cases) {
    const RECT r = c.border.Inside(40, 30);
    EXPECT_TRUE(EqualRect(&r, &c.inside)) << c.what << ": " << r.left << "," << r.top << "," << r.right << ","
                                          << r.bottom;
  }
}

TEST(ControlBorderTest, BevelKindsSetBothCutsAndACutSetsTheKindBack) {
  struct Case {
    TTeBevelKind kind;
    TTeBevelCut cut;
  };
  const Case cases[] = {{kbkSingle, kbvLowered}, {kbkTile, kbvLowered}, {kbkSoft, kbvLowered},
                        {kbkBorder, kbvBorder},  {kbkFlat, kbvFlatBorder}};
  for (const Case& c : cases) {
    TTeControl control(nullptr);
    control.SetBevelInner(kbvRaised);
    control.SetBevelKind(c.kind);
    // Every kind sets both cuts to the same value. The streamed int keeps a failure readable.
    EXPECT_EQ(control.BevelInner(), c.cut) << int{c.kind};
    EXPECT_EQ(control.BevelOuter(), c.cut) << int{c.kind};
    // Setting a cut by hand gives the kind up, so it reads kbkNone.
    control.SetBevelOuter(kbvSpace);
    EXPECT_EQ(control.BevelKind(), kbkNone);
  }
}

TEST(ControlBorderTest, CutsPaintTheirColoursFromTheOutsideInThenTheFrames) {
  TteBitmap bitmap;
  bitmap.SetSize(12, 12);
  bitmap.Clear(0);
  const TControlBorder border{.BorderWidth = 1, .BevelWidth = 1};
  border.Paint(bitmap.GetCanvas(), 12, 12, clRed);
  struct Case {
    POINT p;
    TColor expected;
  };
  // The rings run from the outside in. At column or row 0 and 11 is the outer cut: shadow on the
  // left and top, highlight on the right and bottom. At 1 and 10 is the inner cut. At 2 and 9 is
  // the one-pixel frame in the colour passed.
  const Case cases[] = {
      {{0, 6}, clBtnShadow},  {{11, 6}, clBtnHighlight}, {{6, 0}, clBtnShadow}, {{6, 11}, clBtnHighlight},
      {{1, 6}, cl3DDkShadow}, {{10, 6}, clBtnFace},      {{2, 6}, clRed},       {{9, 6}, clRed},
  };
  for (const Case& c : cases) EXPECT_EQ(Rgb(bitmap.GetPixel(c.p.x, c.p.y)), RgbOf(c.expected)) << c.p.x << "," << c.p.y;
  // Paint draws only the rings, so the centre keeps the cleared 0.
  EXPECT_EQ(Rgb(bitmap.GetPixel(6, 6)), 0u);
}

class PaintPipelineTest : public ::testing::Test {
 protected:
  // A 30x20 red control with a one-pixel bevel and border, painted onto a black bitmap through the
  // given buffer.
  std::unique_ptr<TteBitmap> PaintWith(TTePerformance performance) {
    TCountingControl control(nullptr);
    control.SetBounds(0, 0, 30, 20);
    control.SetBevelWidth(1);
    control.SetBorderWidth(1);
    control.SetColor(clRed);
    control.SetPerformance(performance);
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(30, 20);
    bitmap->Clear(0);
    control.Paint(bitmap->GetCanvas());
    return bitmap;
  }
};

TEST_F(PaintPipelineTest, EveryBufferPaintsTheSamePixels) {
  const auto straight = PaintWith(kspNoBuffer);
  for (const TTePerformance performance : {kspSharedBuffer, kspDoubleBuffer}) {
    const auto buffered = PaintWith(performance);
    int differing = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) differing += Rgb(straight->GetPixel(x, y)) != Rgb(buffered->GetPixel(x, y));
    EXPECT_EQ(differing, 0) << "performance " << int{performance};
  }
  EXPECT_EQ(Rgb(straight->GetPixel(15, 10)), RgbOf(clRed));
}

TEST_F(PaintPipelineTest, AnEmptyControlPaintsNothing) {
  for (const SIZE size : {SIZE{0, 20}, SIZE{30, 0}}) {
    TCountingControl control(nullptr);
    // A zero width or a zero height: either one must skip the paint entirely.
    control.SetBounds(0, 0, size.cx, size.cy);
    TteBitmap bitmap;
    bitmap.SetSize(30, 20);
    bitmap.Clear(0);
    TCanvas& canvas = bitmap.GetCanvas();
    const HDC before = canvas.Handle();
    control.Paint(canvas);
    EXPECT_EQ(control.Paints, 0);
    // The canvas keeps the DC it came with, and no pixel changes.
    EXPECT_EQ(canvas.Handle(), before);
    EXPECT_EQ(Rgb(bitmap.GetPixel(0, 0)), 0u);
  }
}

TEST_F(PaintPipelineTest, AFaultWhilePaintingGivesTheCanvasItsDCBack) {
  for (const TTePerformance performance : {kspNoBuffer, kspSharedBuffer, kspDoubleBuffer}) {
    TCountingControl control(nullptr);
    control.SetBounds(0, 0, 30, 20);
    control.SetPerformance(performance);
    control.Fails = true;
    TteBitmap bitmap;
    bitmap.SetSize(30, 20);
    TCanvas& canvas = bitmap.GetCanvas();
    const HDC before = canvas.Handle();
    EXPECT_THROW(control.Paint(canvas), std::runtime_error);
    // Even when PaintBuffer throws, every buffer mode must leave the canvas holding its own DC.
    EXPECT_EQ(canvas.Handle(), before) << "performance " << int{performance};
  }
}

// Steps that fill a rectangle of the buffer with a colour, and may then
// leave the DC in a state of their own.
TPaintSteps FillSteps(int width, int height, RECT fill, TColor color, std::function<void(HDC)> after = nullptr) {
  TPaintSteps steps;
  steps.Width = width;
  steps.Height = height;
  steps.Content = [fill, color](TCanvas& canvas) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(ToTRect(fill));
  };
  // Children receives the DC after Content has filled, which lets a test leave an origin or clip
  // behind.
  steps.Children = std::move(after);
  return steps;
}

// The double buffer is kept from one paint to the next, yet each paint
// finds it as a new surface: every pixel 0 within its size and the DC in
// its first state, whatever the last paint, a larger one, left there.
TEST_F(PaintPipelineTest, EachDoubleBufferedPaintStartsFromAFreshSurface) {
  TteBitmap large;
  large.SetSize(60, 40);
  RunPaintPipeline(large.GetCanvas(), kspDoubleBuffer,
                   FillSteps(60, 40, {0, 0, 60, 40}, clRed, [](HDC dc) {
                     // The first paint leaves a moved origin and a 3x3 clip on the kept buffer's
                     // DC.
                     SetViewportOrgEx(dc, 5, 5, nullptr);
                     IntersectClipRect(dc, 0, 0, 3, 3);
                   }));
  ASSERT_EQ(Rgb(large.GetPixel(30, 20)), RgbOf(clRed));
  TteBitmap small;
  small.SetSize(30, 20);
  // The target is cleared to white. The 0 pixels expected below must therefore come from the fresh
  // buffer copied over it, and not from the target.
  small.Clear(0xFFFFFF);
  RunPaintPipeline(small.GetCanvas(), kspDoubleBuffer, FillSteps(30, 20, {0, 0, 10, 10}, clLime));
  EXPECT_EQ(Rgb(small.GetPixel(0, 0)), RgbOf(clLime)) << "the origin moved";
  EXPECT_EQ(Rgb(small.GetPixel(8, 8)), RgbOf(clLime)) << "the clip kept";
  // The 60x40 red paint covered this point, so red here would mean the kept buffer was not
  // cleared.
  EXPECT_EQ(Rgb(small.GetPixel(12, 12)), 0u) << "the last paint's pixels";
  EXPECT_EQ(Rgb(small.GetPixel(29, 19)), 0u) << "the last paint's pixels";
}

// A double-buffered paint inside another's (a child painted into its
// parent's buffer) gets a buffer of its own.
TEST_F(PaintPipelineTest, APaintNestedInADoubleBufferedPaintHasItsOwnBuffer) {
  TteBitmap target;
  target.SetSize(30, 20);
  target.Clear(0xFFFFFF);
  const TPaintSteps inner = FillSteps(10, 10, {0, 0, 5, 5}, clLime);
  RunPaintPipeline(target.GetCanvas(), kspDoubleBuffer,
                   FillSteps(30, 20, {0, 0, 30, 20}, clBlue, [&inner](HDC dc) {
                     // The saved state puts back the origin the nested paint moves.
                     const tk::SavedDC saved(dc);
                     SetViewportOrgEx(dc, 10, 5, nullptr);
                     TCanvas canvas;
                     const tk::BorrowedCanvas borrowed(canvas, dc);
                     // The nested paint is drawn at offset 10,5, over the outer paint's own
                     // buffer.
                     RunPaintPipeline(canvas, kspDoubleBuffer, inner);
                   }));
  EXPECT_EQ(Rgb(target.GetPixel(2, 2)), RgbOf(clBlue));
  // Worked: the inner 10x10 area covers x 10 to 19 and y 5 to 14. Its 5x5 lime sits at 10,5, so
  // 12,7 is lime. 17,12 is inside the inner area but outside the lime, so it is 0 from the inner
  // buffer. 25,17 is outside the inner area and stays blue.
  EXPECT_EQ(Rgb(target.GetPixel(12, 7)), RgbOf(clLime));
  EXPECT_EQ(Rgb(target.GetPixel(17, 12)), 0u);
  EXPECT_EQ(Rgb(target.GetPixel(25, 17)), RgbOf(clBlue));
}

TEST(ThemeClientTest, EveryClientRepaintsOnceForEachThemeChange) {
  // Starts from no theme, so the first change below is an apply and not a replacement.
  ReleaseTheme();
  TForm form;
  form.SetBounds(50, 50, 300, 200);
  std::vector<TCountingControl*> clients;
  for (int i = 0; i < 3; ++i) {
    auto* c = new TCountingControl(&form, true);
    c->SetParent(&form);
    c->SetBounds(10 + 90 * i, 10, 80, 40);
    clients.push_back(c);
  }
  form.Show();
  Pump();
  const auto paints = [&] {
    Pump();
    std::vector<int> counts;
    for (TCountingControl* c : clients) counts.push_back(std::exchange(c->Paints, 0));
    return counts;
  };
  // Throws away the counts from showing the form.
  paints();
  ChangeTheme(LoadAqua());  // applied where none was: before, apply, after
  EXPECT_EQ(paints(), (std::vector<int>{1, 1, 1}));
  ChangeTheme(LoadAqua());  // replaced: before, change, after
  EXPECT_EQ(paints(), (std::vector<int>{1, 1, 1}));
  clients[1]->SetVisible(false);
  paints();
  // The hidden second client is expected to get no repaint.
  RepaintThemedControls();  // an invisible client is skipped
  EXPECT_EQ(paints(), (std::vector<int>{1, 0, 1}));
  ReleaseTheme();
  // Releasing the theme also repaints each visible client once.
  EXPECT_EQ(paints(), (std::vector<int>{1, 0, 1}));
}

// The origin moved as a child's background request moves it: the parent's
// client coordinates map onto the child.
class ChildOrigin {
 public:
  // Moves the window origin to the child's position, so the parent's point Left, Top lands on
  // pixel 0,0 of the child-sized bitmap.
  ChildOrigin(HDC dc, const TControl& child) : dc_(dc) {
    SaveDC(dc);
    SetWindowOrgEx(dc, child.Left(), child.Top(), nullptr);
  }
  // Restores the state saved in the constructor.
  ~ChildOrigin() { RestoreDC(dc_, -1); }

 private:
  HDC dc_;
};

TEST(BackgroundPainterTest, ASkinnedParentPaintsItsContentBehindTheChild) {
  TForm form;
  auto* parent = new TCountingControl(&form);
  parent->SetParent(&form);
  parent->SetBounds(0, 0, 60, 40);
  parent->SetColor(clBlue);
  auto* child = new TTeGraphicControl(&form);
  child->SetParent(parent);
  child->SetBounds(10, 5, 20, 10);
  // A parent that is a skinned control has a background painter.
  const TteDrawControlBackgroundProc painter = FindDrawControlBackground(*parent);
  ASSERT_NE(painter, nullptr);
  TteBitmap bitmap;
  bitmap.SetSize(20, 10);
  bitmap.Clear(0);
  {
    const ChildOrigin origin(bitmap.DC(), *child);
    TCanvas canvas(bitmap.DC());
    painter(canvas, BackgroundInfo(*child));
    canvas.SetHandle(nullptr);
  }
  // Painting the background ran the parent's PaintBuffer exactly once.
  EXPECT_EQ(parent->Paints, 1);
  EXPECT_EQ(Rgb(bitmap.GetPixel(0, 0)), RgbOf(clBlue));
  // Both opposite corners of the 20x10 bitmap show the parent's blue content.
  EXPECT_EQ(Rgb(bitmap.GetPixel(19, 9)), RgbOf(clBlue));
}

TEST(BackgroundPainterTest, ASkinnedFormPaintsItsClientImageWhereTheChildLies) {
  TSkinnedForm f;
  auto* child = new TTeGraphicControl(&f.Form());
  child->SetParent(&f.Form());
  child->SetBounds(100, 200, 30, 20);
  const TteDrawControlBackgroundProc painter = FindDrawControlBackground(f.Form());
  ASSERT_NE(painter, nullptr);
  TteBitmap behind;
  behind.SetSize(30, 20);
  {
    const ChildOrigin origin(behind.DC(), *child);
    TCanvas canvas(behind.DC());
    painter(canvas, BackgroundInfo(*child));
    canvas.SetHandle(nullptr);
  }
  TteBitmap client;
  client.SetSize(kClientWidth, kClientHeight);
  // The theme's own client image at full size, for comparison at the child's offset.
  f.Link().GetTheme()->WindowDrawClient(kwscStandard, client.GetCanvas(), {0, 0, kClientWidth, kClientHeight},
                                        "default");
  for (const POINT p : {POINT{0, 0}, POINT{15, 10}, POINT{29, 19}})
    EXPECT_EQ(Rgb(behind.GetPixel(p.x, p.y)), Rgb(client.GetPixel(100 + p.x, 200 + p.y))) << p.x << "," << p.y;
}

TEST(BackgroundPainterTest, ATransparentChildAsksForTheSkinnedFormsClientImageBehindIt) {
  TSkinnedForm f;
  auto* child = new TTeGraphicControl(&f.Form());
  child->SetParent(&f.Form());
  child->SetBounds(40, 60, 25, 15);
  TteBitmap behind;
  behind.SetSize(25, 15);
  behind.Clear(0);
  // Here the request starts from the child's side, with the DC it would paint on.
  DrawControlBackground(child, behind.DC());
  TteBitmap client;
  client.SetSize(kClientWidth, kClientHeight);
  f.Link().GetTheme()->WindowDrawClient(kwscStandard, client.GetCanvas(), {0, 0, kClientWidth, kClientHeight},
                                        "default");
  for (const POINT p : {POINT{0, 0}, POINT{12, 7}, POINT{24, 14}})
    EXPECT_EQ(Rgb(behind.GetPixel(p.x, p.y)), Rgb(client.GetPixel(40 + p.x, 60 + p.y))) << p.x << "," << p.y;
}

// A theme that places one object by name.
class BoundsTheme : public TteTheme {
 public:
  explicit BoundsTheme(TRect bounds) : bounds_(bounds) {}
  // Only the object named "placed" gets bounds. Any other name gets an empty rectangle.
  TRect GetBounds(Name objectName) override { return objectName == "placed" ? bounds_ : TRect{}; }

 private:
  TRect bounds_;
};

TEST(UpdateThemeLinkTest, TheThemePlacesTheControlWhereItGivesCoordinates) {
  struct Case {
    const char* what;
    TRect bounds;
    // The bounds are given as left, top, right, bottom. The expected RECT holds left, top, width
    // and height instead.
    RECT expected;  // left, top, width, height
  };
  // Negative coordinates keep the control's own. Worked: -1,-1,150,90 keeps left 30 and top 40,
  // giving width 150 - 30 = 120 and height 90 - 40 = 50. Right and bottom count from the resulting
  // left and top.
  const Case cases[] = {
      {"all four", {10, 20, 110, 60}, {10, 20, 100, 40}},
      {"left and top kept", {-1, -1, 150, 90}, {30, 40, 120, 50}},
      {"top kept", {10, -1, 110, 90}, {10, 40, 100, 50}},
      {"top and bottom kept", {0, -4, 10, -2}, {0, 40, 10, 20}},
  };
  for (const Case& c : cases) {
    // ChangeTheme takes ownership of the theme it is given.
    ChangeTheme(std::make_unique<BoundsTheme>(c.bounds));
    TTeGraphicControl control(nullptr);
    control.SetBounds(30, 40, 80, 20);
    UpdateThemeLink(control, nullptr, "placed", true);
    EXPECT_EQ(control.Left(), c.expected.left) << c.what;
    EXPECT_EQ(control.Top(), c.expected.top) << c.what;
    EXPECT_EQ(control.Width(), c.expected.right) << c.what;
    EXPECT_EQ(control.Height(), c.expected.bottom) << c.what;
  }
  // Leaves no theme current for later tests, which assume none.
  ReleaseTheme();
}

TEST(UpdateThemeLinkTest, AnObjectWithoutBoundsLeavesTheControlAndRepaintsIt) {
  ChangeTheme(std::make_unique<BoundsTheme>(TRect{10, 20, 110, 60}));
  TForm form;
  form.SetBounds(0, 0, 200, 200);
  auto* control = new TCountingControl(&form);
  control->SetParent(&form);
  control->SetBounds(30, 40, 80, 20);
  form.Show();
  Pump();
  // Counts only the paints that follow the update.
  control->Paints = 0;
  UpdateThemeLink(*control, nullptr, "elsewhere", true);
  EXPECT_EQ(control->Left(), 30);
  EXPECT_EQ(control->Width(), 80);
  Pump();
  // With the last argument true, an object without bounds leaves the control in place but repaints
  // it once.
  EXPECT_EQ(control->Paints, 1);
  UpdateThemeLink(*control, nullptr, "elsewhere", false);
  Pump();
  // With false, no repaint follows.
  EXPECT_EQ(control->Paints, 1);
  ReleaseTheme();
}

}  // namespace

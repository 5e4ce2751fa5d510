/*
 * Provides the shared base of the skinned windowed and graphic controls. It covers the plain
 * border and bevels drawn without a theme, the paint path that splits a paint into border, content
 * and children, the hot and focus flags, theme-change messages, and a helper that places a control
 * by a theme object's bounds. A windowed control's WM_PAINT reaches Paint, which hands
 * RunPaintPipeline the border rect and three callbacks: PaintBorder, PaintBuffer and
 * PaintControls. Subclasses override PaintBuffer to draw their content. width_ and height_ hold
 * the size set by SetBounds or seen in WM_WINDOWPOSCHANGING, and the border and scroll-corner code
 * measure with them. Every border setter goes through ChangeBorder.
 */
#include "controls/te_control.h"

#include "theme/theme.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/visual_styles.h"
#include "toolkit/win/win_rect.h"

namespace {

// The "Edit" visual style's frame part.
constexpr int kEditPart = 1;

struct CutColours {
  TColor first;   // left and top lines
  TColor second;  // right and bottom lines
};

// By cut, in the order of TTeBevelCut.
constexpr CutColours kOuterColours[] = {{clNone, clNone},
                                        {clBtnShadow, clBtnHighlight},
                                        {clBtnHighlight, cl3DDkShadow},
                                        {clBtnFace, clBtnFace},
                                        {cl3DDkShadow, cl3DDkShadow},
                                        {clBtnShadow, clBtnShadow}};
// Indexed by the cut's value, like kOuterColours. The kbvNone entry is never used, because Paint
// skips that cut.
constexpr CutColours kInnerColours[] = {{clNone, clNone},
                                        {cl3DDkShadow, clBtnFace},
                                        {clBtnShadow, clBtnShadow},
                                        {clBtnFace, clBtnFace},
                                        {clWindow, clWindow},
                                        {clBtnFace, clBtnFace}};

// Draws nothing for clNone or for an empty rect, so a side with no room stays undrawn.
void Line(TCanvas& canvas, TColor color, int left, int top, int right, int bottom) {
  if (color == clNone || right <= left || bottom <= top) return;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect({left, top, right, bottom});
}

// One cut: width nested one-pixel line sets on the bevelled sides; r
// shrinks by a pixel per line on each drawn side.
void PaintCut(TCanvas& canvas, RECT& r, TTeBevelSides sides, int width, CutColours colours) {
  // Every drawn side gets its line before r shrinks, so each pass paints one ring. With width 2 on
  // all four sides, r ends 2 pixels smaller on each side. The right and bottom lines take the
  // top-right and bottom-left corners.
  for (int i = 0; i < width; ++i) {
    if (sides.Contains(kbsLeft)) Line(canvas, colours.first, r.left, r.top, r.left + 1, r.bottom);
    if (sides.Contains(kbsTop)) Line(canvas, colours.first, r.left, r.top, r.right, r.top + 1);
    if (sides.Contains(kbsRight)) Line(canvas, colours.second, r.right - 1, r.top, r.right, r.bottom);
    if (sides.Contains(kbsBottom)) Line(canvas, colours.second, r.left, r.bottom - 1, r.right, r.bottom);
    if (sides.Contains(kbsLeft)) ++r.left;
    if (sides.Contains(kbsTop)) ++r.top;
    if (sides.Contains(kbsRight)) --r.right;
    if (sides.Contains(kbsBottom)) --r.bottom;
  }
}

}  // namespace

// --- the border without a theme -------------------------------------------------

RECT TControlBorder::Inside(int width, int height) const {
  // For example: BorderWidth 1, both cuts set, BevelWidth 2, all sides and 100 x 30 give a bevel
  // of 4 and an inside of {5, 5, 95, 25}.
  RECT r{BorderWidth, BorderWidth, width - BorderWidth, height - BorderWidth};
  // Any cut other than kbvNone, kbvSpace included, takes BevelWidth pixels.
  const int cuts = (BevelInner != kbvNone ? 1 : 0) + (BevelOuter != kbvNone ? 1 : 0);
  const int bevel = BevelWidth * cuts;
  if (BevelSides.Contains(kbsLeft)) r.left += bevel;
  if (BevelSides.Contains(kbsTop)) r.top += bevel;
  if (BevelSides.Contains(kbsRight)) r.right -= bevel;
  if (BevelSides.Contains(kbsBottom)) r.bottom -= bevel;
  return r;
}

void TControlBorder::Paint(TCanvas& canvas, int width, int height, TColor color) const {
  RECT r{0, 0, width, height};
  // The outer cut is drawn first and the inner one inside it; the BorderWidth rings in color come
  // last and innermost. The total inset matches what Inside subtracts.
  if (BevelWidth > 0) {
    if (BevelOuter != kbvNone) PaintCut(canvas, r, BevelSides, BevelWidth, kOuterColours[BevelOuter]);
    if (BevelInner != kbvNone) PaintCut(canvas, r, BevelSides, BevelWidth, kInnerColours[BevelInner]);
  }
  for (int i = 0; i < BorderWidth; ++i) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FrameRect(ToTRect(r));
    InflateRect(&r, -1, -1);
  }
}

void BevelKindCuts(TTeBevelKind kind, TTeBevelCut& inner, TTeBevelCut& outer) {
  switch (kind) {
    case kbkSingle:
    case kbkTile:
    // All three kinds give lowered inner and outer cuts. kbkNone leaves both cuts as they were.
    case kbkSoft: inner = outer = kbvLowered; break;
    case kbkBorder: inner = outer = kbvBorder; break;
    case kbkFlat: inner = outer = kbvFlatBorder; break;
    case kbkNone: break;
  }
}

// --- TTeControl -----------------------------------------------------------------

TTeControl::TTeControl(TComponent* owner) : TWinControl(owner) {
  // Paint covers the whole control.
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
  // csOpaque, button-face colour and a 100 x 30 size are the starting state of every windowed
  // skinned control.
  SetColor(clBtnFace);
  // Called inside TTeControl's constructor, this runs TTeControl::SetBounds even for a subclass,
  // so width_ and height_ start at 100 x 30.
  SetBounds(Left(), Top(), 100, 30);
}

TTeControl::~TTeControl() = default;

void TTeControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // Supplies a window class name only when the base left none.
  if (params.WinClassName.empty()) params.WinClassName = L"TkTeControl";
  // The control draws any scroll bars it has itself.
  params.Style &= ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL);
}

void TTeControl::ChangeBorder(const std::function<void()>& change) {
  // The change comes first, so scroll bars are placed, BorderChanged is sent and the repaint
  // happens with the new border.
  change();
  PlaceScrollBars();
  BorderChanged();
  Invalidate();
}

void TTeControl::SetPerformance(TTePerformance value) {
  if (value == performance_) return;
  performance_ = value;
  Invalidate();
}

void TTeControl::SetBorderWidth(int value) {
  if (value != border_.BorderWidth) ChangeBorder([&] { border_.BorderWidth = value; });
}

void TTeControl::SetBevelInner(TTeBevelCut value) {
  if (value == border_.BevelInner) return;
  ChangeBorder([&] {
    // Setting a cut by hand resets BevelKind to kbkNone, so the kind no longer claims to describe
    // the cuts.
    bevel_kind_ = kbkNone;
    border_.BevelInner = value;
  });
}

void TTeControl::SetBevelOuter(TTeBevelCut value) {
  if (value == border_.BevelOuter) return;
  ChangeBorder([&] {
    bevel_kind_ = kbkNone;
    border_.BevelOuter = value;
  });
}

void TTeControl::SetBevelSides(TTeBevelSides value) {
  if (value != border_.BevelSides) ChangeBorder([&] { border_.BevelSides = value; });
}

void TTeControl::SetBevelKind(TTeBevelKind value) {
  if (value == bevel_kind_) return;
  ChangeBorder([&] {
    bevel_kind_ = value;
    // kbkNone keeps the current cuts, so choosing it clears only the kind.
    BevelKindCuts(value, border_.BevelInner, border_.BevelOuter);
  });
}

void TTeControl::SetBevelWidth(int value) {
  if (value != border_.BevelWidth) ChangeBorder([&] { border_.BevelWidth = value; });
}

RECT TTeControl::GetBorderRect() const { return border_.Inside(width_, height_); }

void TTeControl::SetBounds(int left, int top, int width, int height) {
  // Cached before the base moves the window; WMWindowPosChanging caches them again from the
  // message.
  width_ = width;
  height_ = height;
  TWinControl::SetBounds(left, top, width, height);
  PlaceScrollBars();
}

void TTeControl::Paint(TCanvas& canvas) {
  // Skips painting when either the base's size or the cached size is empty.
  if (Width() <= 0 || Height() <= 0 || width_ <= 0 || height_ <= 0) return;
  // A fresh copy of Font is taken on every paint.
  paint_font_.Assign(Font());
  TPaintSteps steps;
  steps.Width = width_;
  steps.Height = height_;
  steps.BorderRect = GetBorderRect();
  // With both bars, the border rect is cut back to the client area, so the border code also owns
  // the corner between the bars.
  if (scroll_bars_ == ssBoth) {
    // The corner between the bars is the border's; the content stays out
    // of it.
    const RECT client = GetClientRect();
    steps.BorderRect.right = client.right;
    steps.BorderRect.bottom = client.bottom;
    steps.ContentClip = client;
  }
  steps.Border = [this](TCanvas& c) { PaintBorder(c); };
  steps.Content = [this](TCanvas& c) { PaintBuffer(c); };
  steps.Children = [this](HDC dc) { PaintControls(dc); };
  RunPaintPipeline(canvas, performance_, steps);
}

void TTeControl::PaintBorder(TCanvas& canvas) {
  if (scroll_bars_ == ssBoth) PaintScrollCorner(canvas);
  const RECT inside = GetBorderRect();
  // With no border, the inside equals the whole control and nothing more is drawn; the scroll
  // corner was already painted above.
  if (inside.left == 0 && inside.top == 0 && inside.right == width_ && inside.bottom == height_) return;
  // The "Edit" visual style is used only when VisualStyleBorder is on and the style opens. Its
  // background is drawn over the whole control with the inside clipped out, so only the frame ring
  // shows it.
  const tk::VisualStyle style =
      visual_style_border_ ? tk::OpenVisualStyle(WindowHandle(), L"Edit") : tk::VisualStyle();
  if (style.valid()) {
    // The saved DC restores the clip region when the function returns.
    const tk::SavedDC saved(canvas.Handle());
    ExcludeClipRect(canvas.Handle(), inside.left, inside.top, inside.right, inside.bottom);
    const RECT all{0, 0, width_, height_};
    DrawThemeBackground(style.get(), canvas.Handle(), kEditPart, EditState(), &all, nullptr);
    return;
  }
  border_.Paint(canvas, width_, height_, Color());
}

// The 20 x 20 corner between the two bars at the bottom right.
void TTeControl::PaintScrollCorner(TCanvas& canvas) {
  // The corner is a fixed 20 pixels each way.
  const RECT corner{width_ - 20, height_ - 20, width_, height_};
  const tk::VisualStyle style =
      visual_style_border_ ? tk::OpenVisualStyle(WindowHandle(), L"Edit") : tk::VisualStyle();
  if (style.valid()) {
    DrawThemeBackground(style.get(), canvas.Handle(), kEditPart, 0, &corner, nullptr);
    return;
  }
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ToTRect(corner));
}

int TTeControl::EditState() const {
  // Disabled beats focus, and focus beats hot.
  if (!Enabled()) return 4;
  if (HasFocusFlag()) return 3;
  if (Hot()) return 2;
  return 1;
}

void TTeControl::SetVisualStyleBorder(bool value) {
  if (value == visual_style_border_) return;
  visual_style_border_ = value;
  Invalidate();
}

void TTeControl::PaintBuffer(TCanvas& canvas) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ToTRect(GetBorderRect()));
}

void TTeControl::InvalidateRect(const RECT& r) {
  // Does nothing before the window has a handle. FALSE asks for no erase, since Paint covers
  // everything.
  if (HandleAllocated()) ::InvalidateRect(WindowHandle(), &r, FALSE);
}

void TTeControl::InvalidateNow() {
  if (!HandleAllocated()) return;
  const RECT client = GetClientRect();
  ::InvalidateRect(WindowHandle(), &client, FALSE);
  // Paints the invalidated client area at once instead of waiting for the message loop.
  DispatchPendingPaints();
}

void TTeControl::InvalidateBorder() {
  const RECT b = GetBorderRect();
  // Without a border, only the scroll corner can need repainting.
  if (b.left == 0 && b.top == 0 && b.right == width_ && b.bottom == height_) {
    if (scroll_bars_ == ssBoth) InvalidateRect({width_ - 20, height_ - 20, width_, height_});
    return;
  }
  // Four strips around the border rect (left, top, right, bottom); they overlap at the corners.
  InvalidateRect({0, 0, b.left, height_});
  InvalidateRect({0, 0, width_, b.top});
  InvalidateRect({b.right, 0, width_, height_});
  InvalidateRect({0, b.bottom, width_, height_});
  if (scroll_bars_ == ssBoth) InvalidateRect({width_ - 20, height_ - 20, width_, height_});
}

void TTeControl::SetVisible(bool v) {
  TWinControl::SetVisible(v);
  // Hiding clears the focus flag without a repaint.
  if (!v) focused_ = false;
}

// The base only sets the flag; it neither repaints nor raises the event, which CMMouseEnterLeave
// raises after calling this.
void TTeControl::MouseEnter() { hot_ = true; }

void TTeControl::MouseLeave() { hot_ = false; }

void TTeControl::HasFocus() {
  focused_ = true;
  Invalidate();
}

void TTeControl::KillFocus() {
  focused_ = false;
  Invalidate();
}

const MessageTable& TTeControl::Messages() {
  // WM_SETFOCUS and WM_KILLFOCUS share WMFocus; mouse enter and leave share CMMouseEnterLeave.
  static const MessageTable table = MessageTable::Of<TTeControl, TWinControl>(
      On<WM_PAINT, &TTeControl::WMPaint>(), On<WM_ERASEBKGND, &TTeControl::WMEraseBkgnd>(),
      On<WM_WINDOWPOSCHANGING, &TTeControl::WMWindowPosChanging>(),
      On<WM_THEMECHANGED, &TTeControl::WMThemeChanged>(), On<WM_SETFOCUS, &TTeControl::WMFocus>(),
      On<WM_KILLFOCUS, &TTeControl::WMFocus>(), On<CM_MOUSEENTER, &TTeControl::CMMouseEnterLeave>(),
      On<CM_MOUSELEAVE, &TTeControl::CMMouseEnterLeave>(),
      On<SNM_THEMEMESSAGE, &TTeControl::SNMThemeMessage>(), On<SNM_LINKCHANGED, &TTeControl::SNMLinkChanged>());
  return table;
}

void TTeControl::WMPaint(TWMPaint& m) {
  TCanvas canvas;
  // A DC supplied with the message is painted on directly; otherwise the window's paint DC is
  // used.
  if (m.DC != nullptr) {
    const tk::BorrowedCanvas borrowed(canvas, m.DC);
    Paint(canvas);
    return;
  }
  const tk::PaintDC dc(WindowHandle());
  const tk::BorrowedCanvas borrowed(canvas, dc.get());
  Paint(canvas);
}

// The system's own erase paints nothing: Paint covers everything. A
// transparent child's request (a non-zero LParam) gets what lies behind it.
void TTeControl::WMEraseBkgnd(TWMEraseBkgnd& m) {
  m.SetErased(true);
  // The canvas is touched only when the request flag is set and a DC came with it.
  if (!m.BackgroundRequest || m.DC == nullptr) return;
  TCanvas canvas;
  const tk::BorrowedCanvas borrowed(canvas, m.DC);
  // Border first, then content, which is the same order Paint uses.
  PaintBorder(canvas);
  PaintBuffer(canvas);
}

void TTeControl::WMWindowPosChanging(TWMWindowPos& m) {
  // Only a size change updates the cached size and places the scroll bars, before the default
  // handling runs.
  if (m.Sized()) {
    width_ = m.WindowPos->cx;
    height_ = m.WindowPos->cy;
    PlaceScrollBars();
  }
  DefaultHandler(m.Message);
}

void TTeControl::WMThemeChanged(TWMNoParams& m) {
  Invalidate();
  DefaultHandler(m.Message);
}

void TTeControl::WMFocus(TWMFocus& m) {
  if (m.Msg() == WM_SETFOCUS) {
    HasFocus();
  } else {
    KillFocus();
  }
  DefaultHandler(m.Message);
}

void TTeControl::CMMouseEnterLeave(TWMNoParams& m) {
  // Here the windowed control raises the events itself, so an override of MouseEnter or MouseLeave
  // cannot suppress them.
  if (m.Msg() == CM_MOUSEENTER) {
    MouseEnter();
    OnMouseEnter(this);
  } else {
    MouseLeave();
    OnMouseLeave(this);
  }
}

void TTeControl::SNMThemeMessage(TSNMThemeMessage& m) {
  // Only these four codes cause ThemeChanged; every other code is ignored.
  if (m.Code == SMP_CHANGETHEME || m.Code == SMP_APPLYTHEME || m.Code == SMP_REMOVETHEME || m.Code == SMP_REPAINT)
    ThemeChanged();
}

void TTeControl::SNMLinkChanged(TSNMLinkChanged& m) {
  // Reacts only when the changed link is this control's own; a null link is ignored.
  if (m.Link != nullptr && m.Link == ControlThemeLink()) ThemeChanged();
}

// --- TTeGraphicControl ----------------------------------------------------------

TTeGraphicControl::TTeGraphicControl(TComponent* owner) : TGraphicControl(owner) {
  // The same starting state as the windowed control.
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), 100, 30);
}

void TTeGraphicControl::SetPerformance(TTePerformance value) {
  if (value == performance_) return;
  performance_ = value;
  Invalidate();
}

void TTeGraphicControl::Loaded() {
  TGraphicControl::Loaded();
  // Repaints once loading is done, so the loaded properties show.
  Invalidate();
}

void TTeGraphicControl::Paint(TCanvas& canvas) {
  paint_font_.Assign(Font());
  TPaintSteps steps;
  steps.Width = Width();
  steps.Height = Height();
  // The whole bounds serve as the border rect. There are no border or children callbacks, only
  // content.
  steps.BorderRect = {0, 0, Width(), Height()};
  steps.Content = [this](TCanvas& c) { PaintBuffer(c); };
  RunPaintPipeline(canvas, performance_, steps);
}

void TTeGraphicControl::PaintBuffer(TCanvas& canvas) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect({0, 0, Width(), Height()});
}

// Unlike the windowed control, the graphic control raises the event in MouseEnter itself, so an
// override that skips the base call also skips the event.
void TTeGraphicControl::MouseEnter() {
  hot_ = true;
  OnMouseEnter(this);
}

void TTeGraphicControl::MouseLeave() {
  hot_ = false;
  OnMouseLeave(this);
}

const MessageTable& TTeGraphicControl::Messages() {
  static const MessageTable table = MessageTable::Of<TTeGraphicControl, TGraphicControl>(
      On<CM_MOUSEENTER, &TTeGraphicControl::CMMouseEnterLeave>(),
      On<CM_MOUSELEAVE, &TTeGraphicControl::CMMouseEnterLeave>());
  return table;
}

void TTeGraphicControl::CMMouseEnterLeave(TWMNoParams& m) {
  if (m.Msg() == CM_MOUSEENTER) {
    MouseEnter();
  } else {
    MouseLeave();
  }
}

// --- placing a control by the theme ---------------------------------------------

void UpdateThemeLink(TControl& control, TteCustomThemeLink* link, const std::string& objectName, bool invalidate) {
  TteTheme* theme = GetThemeLink(link);
  const RECT r = theme != nullptr ? ToRECT(theme->GetBounds(objectName)) : RECT{};
  // With no theme, or an empty rect for the object, the bounds are left alone and the control is
  // repainted only when invalidate is set.
  if (IsRectEmpty(&r)) {
    if (invalidate) control.Invalidate();
    return;
  }
  // A negative coordinate keeps the control's own.
  const int left = r.left < 0 ? control.Left() : r.left;
  const int top = r.top < 0 ? control.Top() : r.top;
  const int right = r.right < 0 ? control.Left() + control.Width() : r.right;
  const int bottom = r.bottom < 0 ? control.Top() + control.Height() : r.bottom;
  control.SetBounds(left, top, right - left, bottom - top);
}

// --- published ------------------------------------------------------------------

namespace {

// Listed in the order of the enumeration values they name.
constexpr std::string_view kPerformanceNames[] = {"kspNoBuffer", "kspSharedBuffer", "kspDoubleBuffer"};
constexpr std::string_view kCutNames[] = {"kbvNone",  "kbvLowered", "kbvRaised",
                                          "kbvSpace", "kbvBorder",  "kbvFlatBorder"};

}  // namespace

const TClassInfo& TTeControl::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeControl, TWinControl>("TTeControl", [](auto& c) {
    c.Enumeration("Performance", kPerformanceNames, &TTeControl::Performance, &TTeControl::SetPerformance)
        .WithDefault(kspNoBuffer);
    c.Integer("BorderWidth", &TTeControl::BorderWidth, &TTeControl::SetBorderWidth).WithDefault(0);
    c.Enumeration("BevelInner", kCutNames, &TTeControl::BevelInner, &TTeControl::SetBevelInner)
        .WithDefault(kbvLowered);
    c.Enumeration("BevelOuter", kCutNames, &TTeControl::BevelOuter, &TTeControl::SetBevelOuter)
        .WithDefault(kbvLowered);
    c.Set("BevelSides", {"kbsLeft", "kbsTop", "kbsRight", "kbsBottom"}, &TTeControl::BevelSides,
          &TTeControl::SetBevelSides)
        .WithDefault(kAllBevelSides);
    c.Enumeration("BevelKind", {"kbkNone", "kbkSingle", "kbkTile", "kbkSoft", "kbkBorder", "kbkFlat"},
                  &TTeControl::BevelKind, &TTeControl::SetBevelKind)
        .WithDefault(kbkNone);
    c.Integer("BevelWidth", &TTeControl::BevelWidth, &TTeControl::SetBevelWidth).WithDefault(0);
    c.Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, &TTeControl::ScrollBars,
                  &TTeControl::SetScrollBars)
        .WithDefault(ssNone);
    c.Event("OnMouseEnter", &TTeControl::OnMouseEnter);
    c.Event("OnMouseLeave", &TTeControl::OnMouseLeave);
  });
  return info;
}

const TClassInfo& TTeGraphicControl::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeGraphicControl, TGraphicControl>("TTeGraphicControl", [](auto& c) {
    c.Enumeration("Performance", kPerformanceNames, &TTeGraphicControl::Performance,
                  &TTeGraphicControl::SetPerformance)
        .WithDefault(kspNoBuffer);
    c.Event("OnMouseEnter", &TTeGraphicControl::OnMouseEnter);
    c.Event("OnMouseLeave", &TTeGraphicControl::OnMouseLeave);
  });
  return info;
}

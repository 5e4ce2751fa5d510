// How the skinned scroll bar paints: its arrow buttons, track and slider
// through the theme's scroll-bar object, or without one in the platform's
// visual style when it is in use, else in the classic look.
#include "theme/background_painters.h"
#include "controls/te_scroll_bar.h"
#include "theme/theme_link.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/visual_styles.h"

namespace {

// Parts and states of the platform's "ScrollBar" style.
constexpr int kArrowButtonPart = 1;
// Part numbers in the platform's scroll-bar style: the thumb has one part for each orientation,
// and so does the track's lower half, which DrawBackground stretches over the whole track.
constexpr int kHorzThumbPart = 2;
constexpr int kVertThumbPart = 3;
constexpr int kLowerHorzTrackPart = 4;
constexpr int kLowerVertTrackPart = 6;

// The arrow's first state (normal) by direction; hot, pressed and
// disabled follow it.
constexpr int kArrowUp = 1, kArrowDown = 5, kArrowLeft = 9, kArrowRight = 13;

// Gives a state's distance from the normal state, added to a part's first state. A pressed down
// arrow is kArrowDown 5 + 2 = 7, and a disabled thumb is 1 + 3 = 4.
int StyleStateOffset(TteScrollButtonDrawState state) {
  switch (state) {
    case ksbdsHot: return 1;
    case ksbdsPressed: return 2;
    case ksbdsDisabled: return 3;
    case ksbdsNormal: break;
  }
  return 0;
}

// The bar draws into its parent's window, so the style is opened for the parent's handle, or for
// null while the bar has no parent.
HWND WindowOf(const TControl& control) {
  const TWinControl* parent = control.Parent();
  return parent != nullptr ? parent->WindowHandle() : nullptr;
}

}  // namespace

// Paints back to front so the slider ends on top of the track. The host's background is drawn only
// where the theme reports the bar as see-through. themed needs both Themed() and a theme reached
// through the link.
void TTeScrollBar::PaintBuffer(TCanvas& canvas) {
  const bool themed = Themed() && GetThemeLink(theme_link_) != nullptr;
  if (themed && GetThemeLink(theme_link_)->IsScrollTransparent(ksscScrollBar, theme_object_))
    DrawControlBackground(this, canvas.Handle());
  DrawBorder(canvas);
  DrawBackground(canvas);
  if (ShowButtons()) {
    DrawLeftTopBtn(canvas);
    DrawRightBottomBtn(canvas);
  }
  // The track lies whole under the slider; its halves have no look of
  // their own.
  if (themed) DrawTrack(canvas);
  if (model_.SliderVisible()) DrawSlider(canvas);
}

// Classic look only: shadow strips on the top and left edges and highlight strips on the right and
// bottom, each one pixel wide.
void TTeScrollBar::DrawBorder(TCanvas& canvas) {
  if (Themed() || BorderWidth() <= 0) return;
  const int w = Width(), h = Height();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnShadow);
  canvas.FillRect({0, 0, w, 1});
  canvas.FillRect({0, 0, 1, h});
  canvas.Brush().SetColor(clBtnHighlight);
  canvas.FillRect({w - 1, 0, w, h});
  canvas.FillRect({0, h - 1, w, h});
}

void TTeScrollBar::DrawBackground(TCanvas& canvas) {
  if (Themed()) return;
  const TRect t = Geometry().GetBackgroundRect();
  RECT r{t.Left, t.Top, t.Right, t.Bottom};
  // The platform style comes first, using the lower-track part in its normal state 1. The pattern
  // below is drawn only when no style opens.
  if (const tk::VisualStyle style = tk::OpenVisualStyle(WindowOf(*this), L"ScrollBar"); style.valid()) {
    const int part = Orientation() == ksoVertical ? kLowerVertTrackPart : kLowerHorzTrackPart;
    DrawThemeBackground(style.get(), canvas.Handle(), part, 1, &r, nullptr);
    return;
  }
  // The classic track: a halftone of the scroll-bar colour and the highlight.
  static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  const tk::Bitmap pattern(CreateBitmap(8, 8, 1, 1, kHalftone));
  const tk::Brush brush(CreatePatternBrush(pattern.get()));
  const HDC dc = canvas.Handle();
  // A monochrome pattern brush takes its two colours from the DC's text and background colours, so
  // these two calls pick the scroll-bar colour and the highlight. Both colours are put back after
  // the fill.
  const COLORREF text = SetTextColor(dc, ColorToRGB(clScrollBar));
  const COLORREF back = SetBkColor(dc, ColorToRGB(clBtnHighlight));
  FillRect(dc, &r, brush.get());
  SetTextColor(dc, text);
  SetBkColor(dc, back);
}

void TTeScrollBar::DrawLeftTopBtn(TCanvas& canvas) { DrawPart(canvas, TScrollBarPart::LeftTopBtn); }
void TTeScrollBar::DrawRightBottomBtn(TCanvas& canvas) { DrawPart(canvas, TScrollBarPart::RightBottomBtn); }
void TTeScrollBar::DrawSlider(TCanvas& canvas) { DrawPart(canvas, TScrollBarPart::Slider); }

// Draws the whole track rectangle in its normal state; with no theme reached through the link,
// nothing is drawn.
void TTeScrollBar::DrawTrack(TCanvas& canvas) {
  TteTheme* theme = GetThemeLink(theme_link_);
  if (theme == nullptr) return;
  const TRect t = Geometry().GetBackgroundRect();
  TteScrollAreaInfo info;
  info.Rect = {t.Left, t.Top, t.Right, t.Bottom};
  info.ButtonClass = Orientation() == ksoVertical ? ksacVertical : ksacHorizontal;
  info.DrawState = ksadsNormal;
  theme->ScrollDrawArea(ksscScrollBar, canvas, info, theme_object_);
}

// Takes the part's rectangle and button class from the geometry, then draws by the first route
// that applies: the theme, then the platform style, then the classic controls. Any part other than
// the two buttons is drawn as the slider.
void TTeScrollBar::DrawPart(TCanvas& canvas, TScrollBarPart part) {
  const TScrollBarGeometry g = Geometry();
  const bool vertical = Orientation() == ksoVertical;
  TRect t{};
  TteScrollButtonClass cls = ksbcUp;
  switch (part) {
    case TScrollBarPart::LeftTopBtn:
      t = g.GetLeftTopBtnRect();
      cls = vertical ? ksbcUp : ksbcLeft;
      break;
    case TScrollBarPart::RightBottomBtn:
      t = g.GetRightBottomBtnRect();
      cls = vertical ? ksbcDown : ksbcRight;
      break;
    default:
      t = g.GetSliderRect();
      cls = vertical ? ksbcVertSlider : ksbcHorzSlider;
      break;
  }
  const RECT r{t.Left, t.Top, t.Right, t.Bottom};
  const TteScrollButtonDrawState state = model_.PartState(part);
  TteTheme* theme = GetThemeLink(theme_link_);
  if (Themed() && theme != nullptr) {
    TteScrollButtonInfo info;
    info.Rect = r;
    info.ButtonClass = cls;
    info.DrawState = state;
    theme->ScrollDrawButton(ksscScrollBar, canvas, info, theme_object_);
    return;
  }
  if (const tk::VisualStyle style = tk::OpenVisualStyle(WindowOf(*this), L"ScrollBar"); style.valid()) {
    // An arrow takes its first state by direction. The slider keeps first = 1 and uses its
    // orientation's thumb part, so a hot vertical thumb is part 3, state 1 + 1 = 2.
    int stylePart = kArrowButtonPart;
    int first = 1;
    switch (cls) {
      case ksbcUp: first = kArrowUp; break;
      case ksbcDown: first = kArrowDown; break;
      case ksbcLeft: first = kArrowLeft; break;
      case ksbcRight: first = kArrowRight; break;
      default: stylePart = vertical ? kVertThumbPart : kHorzThumbPart; break;
    }
    RECT area = r;
    DrawThemeBackground(style.get(), canvas.Handle(), stylePart, first + StyleStateOffset(state), &area, nullptr);
    return;
  }
  if (part == TScrollBarPart::Slider) {
    DrawClassicSlider(canvas, r);
  } else {
    DrawClassicButton(canvas, part, r);
  }
}

void TTeScrollBar::DrawClassicButton(TCanvas& canvas, TScrollBarPart part, const RECT& r) {
  const bool vertical = Orientation() == ksoVertical;
  UINT kind = 0;
  if (part == TScrollBarPart::LeftTopBtn) {
    kind = vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT;
  } else {
    kind = vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT;
  }
  const TteScrollButtonDrawState state = model_.PartState(part);
  // Hot has no classic look of its own and is drawn as normal.
  if (state == ksbdsPressed) kind |= DFCS_PUSHED | DFCS_FLAT;
  if (state == ksbdsDisabled) kind |= DFCS_INACTIVE;
  RECT area = r;
  DrawFrameControl(canvas.Handle(), &area, DFC_SCROLL, kind);
}

// A raised button face, flat while held.
void TTeScrollBar::DrawClassicSlider(TCanvas& canvas, const RECT& r) {
  RECT area = r;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(area);
  DrawEdge(canvas.Handle(), &area, model_.GetSliderPressed() ? BDR_RAISEDOUTER : EDGE_RAISED, BF_RECT);
}

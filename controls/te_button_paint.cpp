// How the skinned button paints: its background, face and caption, through
// the theme's button object or in the plain raised look without one.
#include "theme/background_painters.h"
#include "controls/te_button.h"
#include "theme/theme_link.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/win_rect.h"

namespace {

void Fill(TCanvas& canvas, const RECT& r, TColor color) {
  // Leaves the canvas brush solid and in color; later drawing on the same canvas inherits it.
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(ToTRect(r));
}

// One-pixel edge: left and top lines in topLeft, right and bottom in
// bottomRight.
void Edge(TCanvas& canvas, const RECT& r, TColor topLeft, TColor bottomRight) {
  // The right and bottom lines are drawn last, so the top-right and bottom-left corner pixels take
  // bottomRight.
  Fill(canvas, {r.left, r.top, r.right, r.top + 1}, topLeft);
  Fill(canvas, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  Fill(canvas, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  Fill(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

// r's size centred in area (div truncating, as the layout has it).
RECT CentreIn(const RECT& area, int width, int height) {
  // For example, a width of 30 in an area from 0 to 45 starts at 7.
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

void TTeButton::PrepareCaptionFont(TFont& font) {
  TteTheme* theme = GetThemeLink(theme_link_);
  // The theme font is used only when the theme link resolves to a theme. FontOptions is applied
  // last in either case, so it adjusts whichever font was chosen.
  if (Themed() && theme != nullptr) {
    theme->SetFontForObject(font, Look().CaptionFont, theme_object_);
  } else {
    font.Assign(Font());
  }
  font_options_.ApplyOptions(&font);
}

TGlyphLayout TTeButton::FaceLayout() {
  TFont font;
  PrepareCaptionFont(font);
  // A memory DC compatible with the screen lets the layout be measured with no window handle and
  // outside a paint. Each call builds a new DC and measures again.
  const tk::MemoryDC dc(CreateCompatibleDC(nullptr));
  TCanvas canvas;
  const tk::BorrowedCanvas borrowed(canvas, dc.get());
  canvas.Font().Assign(font);
  return FaceLayoutMeasuredOn(canvas);
}

TGlyphLayout TTeButton::FaceLayoutMeasuredOn(TCanvas& canvas) {
  TGlyphLayout layout;
  layout.Width = CachedWidth();
  layout.Height = CachedHeight();
  layout.Glyph = GlyphSize();
  layout.Spacing = spacing_;
  layout.Layout = layout_;
  layout.Alignment = alignment_;
  layout.Pressed = model_.Pressed();
  // Without wrapping, the measuring rect starts at zero width, so DT_CALCRECT gives the size of a
  // single line. With wrapping, the width is the control's less the spacing, the glyph width and
  // 10: 100 - 4 - 16 - 10 = 70.
  TRect text{0, 0, word_wrap_ ? layout.Width - spacing_ - layout.Glyph.Width - 10 : 0, 0};
  canvas.DrawText(Caption(), text, DT_CALCRECT | (word_wrap_ ? DT_WORDBREAK : 0));
  layout.Text = {text.Right - text.Left, text.Bottom - text.Top};
  return layout;
}

// Each of these three getters builds a fresh layout, so every call measures the caption again.
RECT TTeButton::GetLayoutRect() { return ToRECT(FaceLayout().LayoutRect()); }

RECT TTeButton::GetCaptionRect() { return ToRECT(FaceLayout().CaptionRect()); }

RECT TTeButton::GetGlyphRect() { return ToRECT(FaceLayout().GlyphRect()); }

void TTeButton::PaintBuffer(TCanvas& canvas) {
  TteTheme* theme = GetThemeLink(theme_link_);
  const bool themed = Themed() && theme != nullptr;
  // A themed button lets the theme decide whether the background shows through; a plain one uses
  // Transparent. Only a plain, opaque button is filled with Color; a themed, opaque one leaves the
  // fill to its face.
  if (themed ? theme->IsButtonTransparent(kbscButton, theme_object_) : transparent_) {
    DrawControlBackground(this, canvas.Handle());
  } else if (!themed) {
    Fill(canvas, GetBorderRect(), Color());
  }
  // Text is painted before the glyph, so the picture lands on top of any caption it overlaps.
  PaintFace(canvas);
  PaintText(canvas);
  PaintGlyph(canvas);
}

void TTeButton::PaintFace(TCanvas& canvas) {
  TteTheme* theme = GetThemeLink(theme_link_);
  if (!Themed() || theme == nullptr) {
    PaintClassicFace(canvas);
    return;
  }
  // The themed face covers the whole cached size, not just the border rect.
  theme->ButtonDraw(kbscButton, canvas, ButtonInfo({0, 0, CachedWidth(), CachedHeight()}, Look().Face),
                    theme_object_);
}

void TTeButton::PaintText(TCanvas& canvas) {
  TteTheme* theme = GetThemeLink(theme_link_);
  if (!Themed() || theme == nullptr) {
    PaintClassicText(canvas);
    return;
  }
  // One font and, unless the caption wraps, one measurement for the whole
  // paint: the layout measures on this canvas in the caption font.
  PrepareCaptionFont(canvas.Font());
  const TGlyphLayout layout = FaceLayoutMeasuredOn(canvas);
  const RECT caption = ToRECT(layout.CaptionRect());
  int w = layout.Text.Width;
  int h = layout.Text.Height;
  if (word_wrap_) {
    // Wrapped again at the caption's own width, which the layout's guess
    // need not be.
    TRect measured{0, 0, caption.right - caption.left, 0};
    canvas.DrawText(Caption(), measured, DT_CALCRECT | DT_WORDBREAK);
    w = measured.Right - measured.Left;
    h = measured.Bottom - measured.Top;
  }
  const int cw = caption.right - caption.left;
  // Centred by default. With cw 80 and w 50, x is 15 when centred, 0 when left-justified and 30
  // when right-justified.
  int x = (cw - w) / 2;
  if (alignment_ == TAlignment::taLeftJustify) x = 0;
  if (alignment_ == TAlignment::taRightJustify) x = cw - w;
  // Always centred vertically, whatever the alignment.
  const int y = (caption.bottom - caption.top - h) / 2;
  const TRect text{caption.left + x, caption.top + y, caption.left + x + w, caption.top + y + h};
  const TButtonLook look = Look();
  theme->ButtonDrawText(kbscButton, canvas, ButtonInfo(text, look.Caption),
                        TextInfo(text, Caption(), DT_CENTER | (word_wrap_ ? DT_WORDBREAK : 0)), theme_object_);
}

// The plain look: a raised face with a black frame while focused or acting
// as default, sunken while pressed, a plain focus frame inside.
void TTeButton::PaintClassicFace(TCanvas& canvas) {
  RECT r{0, 0, CachedWidth(), CachedHeight()};
  const bool focused = model_.Focused();
  // The black frame shrinks r by one pixel so that the raised edges sit inside it.
  if (focused || model_.ActiveDefault()) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBlack);
    canvas.FrameRect(ToTRect(r));
    InflateRect(&r, -1, -1);
  }
  Fill(canvas, r, Color());
  // Pressed shows a single shadow ring. Otherwise the face gets an outer highlight and black ring,
  // then an inner ring in Color and shadow one pixel further in.
  if (model_.Pressed()) {
    Edge(canvas, r, clBtnShadow, clBtnShadow);
  } else {
    Edge(canvas, r, clBtnHighlight, clBlack);
    InflateRect(&r, -1, -1);
    Edge(canvas, r, Color(), clBtnShadow);
  }
  if (focused) {
    // The focus frame sits 4 pixels inside the border rect, drawn by FrameRect with a
    // shadow-coloured brush.
    RECT focus = GetBorderRect();
    InflateRect(&focus, -4, -4);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(ToTRect(focus));
  }
}

void TTeButton::PaintClassicText(TCanvas& canvas) {
  // The plain caption starts from PaintFont rather than PrepareCaptionFont, and FontOptions is
  // then applied on top.
  canvas.Font().Assign(PaintFont());
  font_options_.ApplyOptions(&canvas.Font());
  TRect measured{0, 0, 0, 0};
  canvas.DrawText(Caption(), measured, DT_CALCRECT);
  // The measured rect starts at the origin, so its right and bottom are the caption's width and
  // height, which are then centred in the caption rect.
  TRect text = ToTRect(CentreIn(GetCaptionRect(), measured.Right, measured.Bottom));
  // A clear brush keeps the caption from filling a background over the face.
  canvas.Brush().SetStyle(bsClear);
  // A disabled caption is drawn first in highlight, one pixel down and right, then in shadow
  // colour at its own place over that copy.
  if (!model_.Enabled()) {
    TRect shadow{text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1};
    canvas.Font().SetColor(clBtnHighlight);
    canvas.DrawText(Caption(), shadow, 0);
    canvas.Font().SetColor(clBtnShadow);
  }
  canvas.DrawText(Caption(), text, 0);
}

// Themed text: alignment is done by measuring and placing the text's
// extent, so that a theme can align text the platform cannot (vertical
// text, right-to-left mirroring).
#include "theme/theme.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/win_rect.h"

namespace {

// Draws with a transparent background, whatever the canvas brush says.
void DrawPlainText(TCanvas& canvas, const std::wstring& text, TRect rect, UINT flags) {
  const TBrushStyle style = canvas.Brush().Style();
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText(text, rect, flags);
  canvas.Brush().SetStyle(style);
}

// The text turned by a quarter: reading upward (from the bottom-left corner)
// or downward (from the top-right corner).
void DrawVerticalText(TCanvas& canvas, const std::wstring& text, const TRect& rect, bool upward) {
  HDC dc = canvas.Handle();
  if (dc == nullptr) return;
  LOGFONTW lf{};
  if (GetObjectW(FontHandle(canvas.Font()), sizeof lf, &lf) == 0) return;
  lf.lfEscapement = lf.lfOrientation = upward ? 900 : 2700;
  const tk::Font font(CreateFontIndirectW(&lf));
  if (!font.valid()) return;
  const tk::SelectScope select(dc, font.get());
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, ColorToRGB(canvas.Font().Color()));
  const int x = upward ? rect.Left : rect.Right;
  const int y = upward ? rect.Bottom : rect.Top;
  const RECT clip = ToRECT(rect);
  ExtTextOutW(dc, x, y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

int Row(TteTextAlign a) { return a % 3; }     // 0 top, 1 middle, 2 bottom
int Column(TteTextAlign a) { return a / 3; }  // 0 left, 1 centre, 2 right

// The measured w x h extent moved to its place in box.
TRect Place(const TRect& box, int w, int h, TteTextAlign align) {
  const int W = box.Right - box.Left;
  const int H = box.Bottom - box.Top;
  const int dy = Row(align) == 1 ? (H - h) / 2 : Row(align) == 2 ? H - h : 0;
  const int dx = Column(align) == 1 ? (W - w) / 2 : Column(align) == 2 ? W - w : 0;
  return {box.Left + dx, box.Top + dy, box.Left + dx + w, box.Top + dy + h};
}

}  // namespace

void TteTheme::DrawThemeText(TCanvas& canvas, const TteTextInfo& info) {
  UINT flags = 0;
  TteTextAlign align = info.Align;
  if (info.Style.Contains(ktxsRTLReading)) {
    flags |= DT_RTLREADING;
    if (Column(align) == 0) align = static_cast<TteTextAlign>(align + 6);  // the right column, same row
  }
  if (info.Style.Contains(ktxsNoPrefix)) flags |= DT_NOPREFIX;
  if (info.Style.Contains(ktxsWordBreak)) flags |= DT_WORDBREAK;
  if (info.Style.Contains(ktxsSingleLine)) flags |= DT_SINGLELINE;

  if (info.Orientation == ktxoHorizontal) {
    if (align == ktxaTopLeft) return DrawPlainText(canvas, info.Text, info.Rect, flags);
    TRect measured = info.Rect;
    canvas.DrawText(info.Text, measured, flags | DT_CALCRECT);
    const TRect placed = Place(info.Rect, measured.Right - measured.Left, measured.Bottom - measured.Top, align);
    return DrawPlainText(canvas, info.Text, placed, flags);
  }

  const bool upward = info.Orientation == ktxoVerticalTop;
  if (align == ktxaTopLeft) return DrawVerticalText(canvas, info.Text, info.Rect, upward);
  if (align != ktxaMiddleCenter) return;
  // Measured lying down, then stood up: the width becomes the height.
  TRect measured{info.Rect.Left, info.Rect.Top, info.Rect.Bottom, info.Rect.Right};
  canvas.DrawText(info.Text, measured, flags | DT_CALCRECT);
  TRect placed = Place(info.Rect, measured.Bottom - measured.Top, measured.Right - measured.Left, align);
  placed.Top -= 2;
  placed.Bottom += 2;
  DrawVerticalText(canvas, info.Text, placed, upward);
}

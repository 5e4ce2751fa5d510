// Themed text: alignment is done by measuring and placing the text's
// extent, so that a theme can align text the platform cannot (vertical
// text, right-to-left mirroring).
#include "theme/theme.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"

namespace {

// Draws with a transparent background, whatever the canvas brush says.
void DrawPlainText(TCanvas& canvas, const std::wstring& text, RECT rect, UINT flags) {
  const TBrushStyle style = canvas.Brush().Style();
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText(text, rect, flags);
  canvas.Brush().SetStyle(style);
}

// The text turned by a quarter: reading upward (from the bottom-left corner)
// or downward (from the top-right corner).
void DrawVerticalText(TCanvas& canvas, const std::wstring& text, const RECT& rect, bool upward) {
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
  const int x = upward ? rect.left : rect.right;
  const int y = upward ? rect.bottom : rect.top;
  ExtTextOutW(dc, x, y, ETO_CLIPPED, &rect, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

int Row(TteTextAlign a) { return a % 3; }     // 0 top, 1 middle, 2 bottom
int Column(TteTextAlign a) { return a / 3; }  // 0 left, 1 centre, 2 right

// The measured w x h extent moved to its place in box.
RECT Place(const RECT& box, int w, int h, TteTextAlign align) {
  const int W = box.right - box.left;
  const int H = box.bottom - box.top;
  const int dy = Row(align) == 1 ? (H - h) / 2 : Row(align) == 2 ? H - h : 0;
  const int dx = Column(align) == 1 ? (W - w) / 2 : Column(align) == 2 ? W - w : 0;
  return {box.left + dx, box.top + dy, box.left + dx + w, box.top + dy + h};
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
    RECT measured = info.Rect;
    canvas.DrawText(info.Text, measured, flags | DT_CALCRECT);
    const RECT placed = Place(info.Rect, measured.right - measured.left, measured.bottom - measured.top, align);
    return DrawPlainText(canvas, info.Text, placed, flags);
  }

  const bool upward = info.Orientation == ktxoVerticalTop;
  if (align == ktxaTopLeft) return DrawVerticalText(canvas, info.Text, info.Rect, upward);
  if (align != ktxaMiddleCenter) return;
  // Measured lying down, then stood up: the width becomes the height.
  RECT measured{info.Rect.left, info.Rect.top, info.Rect.bottom, info.Rect.right};
  canvas.DrawText(info.Text, measured, flags | DT_CALCRECT);
  RECT placed = Place(info.Rect, measured.bottom - measured.top, measured.right - measured.left, align);
  placed.top -= 2;
  placed.bottom += 2;
  DrawVerticalText(canvas, info.Text, placed, upward);
}

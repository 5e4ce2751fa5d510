/*
 * Implements TCanvas: each drawing call first selects only the GDI objects it needs into the
 * current DC, then calls the matching GDI function, and does nothing when the canvas has no DC.
 * The DC's own objects are remembered on the first selection and put back by Deselect, on
 * SetHandle and on destruction, so the DC returns to its owner as it came.
 */
#include "toolkit/win/canvas.h"

#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/win_rect.h"

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()),
      brush_(std::make_unique<TBrush>()),
      pen_(std::make_unique<TPen>()) {}

TCanvas::TCanvas(HDC dc) : TCanvas() { dc_ = dc; }

TCanvas::~TCanvas() { Deselect(); }

void TCanvas::SetHandle(HDC dc) {
  // Restores the old DC's objects before leaving it; otherwise the saved originals would be put
  // into the new DC.
  Deselect();
  dc_ = dc;
}

void TCanvas::Select(bool font, bool brush, bool pen) {
  if (!dc_) return;
  // The handles are cached in the objects; selecting again is cheap and
  // picks up any change made since the last call.
  if (font) {
    HGDIOBJ old = SelectObject(dc_, FontHandle(*font_));
    // Only the first replaced object is kept: later selections replace the toolkit's own, and
    // Deselect must restore the DC's original.
    if (!old_font_) old_font_ = old;
    SetTextColor(dc_, ColorToRGB(font_->Color()));
  }
  if (brush) {
    HGDIOBJ old = SelectObject(dc_, BrushHandle(*brush_));
    if (!old_brush_) old_brush_ = old;
    SetBkColor(dc_, ColorToRGB(brush_->Color()));
    // bsClear leaves text backgrounds unpainted.
    SetBkMode(dc_, brush_->Style() == bsClear ? TRANSPARENT : OPAQUE);
  }
  if (pen) {
    HGDIOBJ old = SelectObject(dc_, PenHandle(*pen_));
    if (!old_pen_) old_pen_ = old;
  }
}

void TCanvas::Deselect() {
  if (!dc_) return;
  if (old_font_) SelectObject(dc_, old_font_);
  if (old_brush_) SelectObject(dc_, old_brush_);
  if (old_pen_) SelectObject(dc_, old_pen_);
  old_font_ = old_brush_ = old_pen_ = nullptr;
}

void TCanvas::FillRect(const TRect& r) {
  Select(false, true, false);
  const RECT area = ToRECT(r);
  if (dc_ && brush_->Style() != bsClear) ::FillRect(dc_, &area, BrushHandle(*brush_));
}

void TCanvas::FrameRect(const TRect& r) {
  Select(false, true, false);
  const RECT area = ToRECT(r);
  if (dc_) ::FrameRect(dc_, &area, BrushHandle(*brush_));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  Select(false, true, true);
  if (dc_) ::Rectangle(dc_, left, top, right, bottom);
}

void TCanvas::MoveTo(int x, int y) {
  if (dc_) MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Select(false, false, true);
  if (dc_) ::LineTo(dc_, x, y);
}

void TCanvas::TextOut(int x, int y, const std::wstring& text) {
  Select(true, true, false);
  if (dc_) TextOutW(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::wstring& text) {
  Select(true, true, false);
  const RECT clip = ToRECT(r);
  if (dc_)
    ExtTextOutW(dc_, x, y, ETO_CLIPPED | (brush_->Style() != bsClear ? ETO_OPAQUE : 0u), &clip,
                text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

int TCanvas::DrawText(const std::wstring& text, TRect& r, UINT format) {
  Select(true, true, false);
  if (!dc_) return 0;
  RECT area = ToRECT(r);
  const int height = DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &area, format);
  // r is written back, so a format with DT_CALCRECT returns the measured rectangle.
  r = ToTRect(area);
  return height;
}

SIZE TCanvas::TextExtent(const std::wstring& text) {
  Select(true, false, false);
  SIZE size{0, 0};
  if (dc_) GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

COLORREF TCanvas::Pixel(int x, int y) const { return dc_ ? GetPixel(dc_, x, y) : CLR_INVALID; }

void TCanvas::SetPixel(int x, int y, COLORREF color) {
  if (dc_) ::SetPixel(dc_, x, y, color);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  // For a graphic 32 by 16 at 10, 5 this stretches into 10, 5, 42, 21, that is, its own size.
  StretchDraw(TRect{x, y, x + graphic.Width(), y + graphic.Height()}, graphic);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
  if (dc_ && !graphic.Empty()) graphic.Draw(*this, r);
}

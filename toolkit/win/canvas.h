#pragma once
// Drawing on a device context with the toolkit's font, brush and pen. The
// canvas never owns the DC it draws on.
#include <windows.h>

#include <memory>
#include <string>

#include "toolkit/core/graphics.h"

class TGraphic;

class TCanvas {
 public:
  TCanvas();
  explicit TCanvas(HDC dc);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  virtual ~TCanvas();

  HDC Handle() const { return dc_; }
  // Points the canvas at another DC (or none); the objects are selected anew.
  void SetHandle(HDC dc);

  TFont& Font() { return *font_; }
  TBrush& Brush() { return *brush_; }
  TPen& Pen() { return *pen_; }

  void FillRect(const RECT& r);
  void FrameRect(const RECT& r);
  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const std::wstring& text);
  void TextRect(const RECT& r, int x, int y, const std::wstring& text);
  int DrawText(const std::wstring& text, RECT& r, UINT format);
  SIZE TextExtent(const std::wstring& text);
  int TextWidth(const std::wstring& text) { return TextExtent(text).cx; }
  int TextHeight(const std::wstring& text) { return TextExtent(text).cy; }
  // A graphic at its own size with its top-left corner at x, y, or
  // stretched into r.
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const RECT& r, const TGraphic& graphic);
  COLORREF Pixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);

 private:
  // Selects the current font, brush and pen before a drawing call.
  void Select(bool font, bool brush, bool pen);
  void Deselect();

  HDC dc_ = nullptr;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TPen> pen_;
  HGDIOBJ old_font_ = nullptr;
  HGDIOBJ old_brush_ = nullptr;
  HGDIOBJ old_pen_ = nullptr;
};

namespace tk {

// A canvas drawing on a DC it does not own for the length of a scope; the
// canvas gets its own DC back however the scope ends.
class BorrowedCanvas {
 public:
  BorrowedCanvas(TCanvas& canvas, HDC dc) : canvas_(canvas), previous_(canvas.Handle()) { canvas.SetHandle(dc); }
  ~BorrowedCanvas() { canvas_.SetHandle(previous_); }
  BorrowedCanvas(const BorrowedCanvas&) = delete;
  BorrowedCanvas& operator=(const BorrowedCanvas&) = delete;

 private:
  TCanvas& canvas_;
  HDC previous_;
};

}  // namespace tk

#pragma once
// A 32-bit bitmap filled with one colour, for tests that paint into a DC and
// read back what arrived.
#include <windows.h>

#include <cstdint>

#include "toolkit/win/canvas.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/handles.h"

namespace tk_test {

inline void FillColour(HDC dc, const RECT& r, COLORREF colour) {
  const tk::Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.get());
}

class PixelTarget {
 public:
  PixelTarget(int width, int height, COLORREF colour) {
    bitmap_.SetPixelFormat(pf32bit);
    bitmap_.SetSize(width, height);
    FillColour(dc(), RECT{0, 0, width, height}, colour);
  }
  HDC dc() { return bitmap_.Canvas().Handle(); }
  COLORREF Pixel(int x, int y) {
    GdiFlush();
    const auto* p = static_cast<const std::uint8_t*>(bitmap_.ScanLine(y)) + x * 4;
    return RGB(p[2], p[1], p[0]);
  }

 private:
  TBitmap bitmap_;
};

}  // namespace tk_test

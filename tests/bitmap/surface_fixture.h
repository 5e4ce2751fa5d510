#pragma once
// Helpers for building small surfaces with known pixels.
#include <initializer_list>
#include <memory>
#include <vector>

#include "bitmap/te_bitmap.h"

// A w x h surface whose pixels are given row by row.
inline std::unique_ptr<TteBitmap> MakeSurface(int w, int h, std::initializer_list<TteColor> pixels = {}) {
  auto b = std::make_unique<TteBitmap>();
  b->SetSize(w, h);
  int i = 0;
  for (TteColor p : pixels) {
    b->SetPixel(i % w, i / w, p);
    ++i;
  }
  return b;
}

// Pixel (x, y) = 0xFF000000 | (y << 8) | x: every pixel says where it is.
inline std::unique_ptr<TteBitmap> MakeCoordinateSurface(int w, int h) {
  auto b = MakeSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->SetPixel(x, y, 0xFF000000u | (TteColor(y) << 8) | TteColor(x));
  return b;
}

inline std::vector<TteColor> Row(const TteBitmap& b, int y) {
  return {b.GetScanLine(y), b.GetScanLine(y) + b.Width()};
}

inline std::vector<TteColor> AllPixels(const TteBitmap& b) {
  return {b.Bits(), b.Bits() + static_cast<std::ptrdiff_t>(b.Width()) * b.Height()};
}

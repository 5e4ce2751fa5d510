/*
 * Turns a bitmap into one-pixel-high rectangles, one for each horizontal run of pixels that are
 * not the transparent key. Each rectangle is offset by (x, y), and an empty bitmap gives no runs.
 */
#include "bitmap/te_region.h"

std::vector<TRect> OpaqueRuns(const TteBitmap& bitmap, int x, int y) {
  std::vector<TRect> runs;
  if (bitmap.Empty()) return runs;
  for (int row = 0; row < bitmap.Height(); ++row) {
    const TteColor* pixels = bitmap.GetScanLine(row);
    int column = 0;
    while (column < bitmap.Width()) {
      while (column < bitmap.Width() && IsTransparentKey(pixels[column])) ++column;
      const int start = column;
      while (column < bitmap.Width() && !IsTransparentKey(pixels[column])) ++column;
      if (column > start) runs.push_back({x + start, y + row, x + column, y + row + 1});
    }
  }
  return runs;
}

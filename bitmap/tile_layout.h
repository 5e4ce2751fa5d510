#pragma once
// The cells of a tiling: the source rectangle repeated over a destination
// without stretching; partial cells at the right and bottom edges show the
// top-left part of the source.
#include "bitmap/rect_ops.h"

namespace te {

// Calls draw(cell, part) for every cell of src repeated over dst, column by
// column. Nothing happens when src has no width or height.
template <typename DrawCell>
void ForEachTile(const TRect& dst, const TRect& src, DrawCell&& draw) {
  const int w = Width(src), h = Height(src);
  if (w <= 0 || h <= 0) return;
  const int columns = Width(dst) / w + (Width(dst) % w != 0 ? 1 : 0);
  const int rows = Height(dst) / h + (Height(dst) % h != 0 ? 1 : 0);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const TRect cell = Intersect(Offset(TRect{0, 0, w, h}, dst.Left + i * w, dst.Top + j * h), dst);
      if (IsEmpty(cell)) break;
      const TRect part = Width(cell) == w && Height(cell) == h
                             ? src
                             : TRect{src.Left, src.Top, src.Left + Width(cell), src.Top + Height(cell)};
      draw(cell, part);
    }
  }
}

}  // namespace te

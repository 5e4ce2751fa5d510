#pragma once
// Small rectangle helpers shared by the drawing code.
#include <algorithm>

#include "bitmap/toolkit_bridge.h"

namespace te {

constexpr int Width(const TRect& r) { return r.Right - r.Left; }
constexpr int Height(const TRect& r) { return r.Bottom - r.Top; }
constexpr bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

constexpr TRect Offset(const TRect& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// The overlap of a and b; an empty result is returned as (0, 0, 0, 0), as the
// platform's IntersectRect does.
constexpr TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  return IsEmpty(r) ? TRect{} : r;
}

}  // namespace te

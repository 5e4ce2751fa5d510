#include "controls/window_gravitation.h"

#include <cstdlib>
#include <optional>

#include "bitmap/rect_ops.h"

namespace {

// The shift that puts lo on toLo when they are less than size apart, else
// hi on toHi when those are; none when neither pair is near.
std::optional<int> Pull(int lo, int hi, int toLo, int toHi, int size) {
  if (std::abs(lo - toLo) < size) return toLo - lo;
  if (std::abs(hi - toHi) < size) return toHi - hi;
  return std::nullopt;
}

void ShiftX(TRect& r, int dx) { r = te::Offset(r, dx, 0); }
void ShiftY(TRect& r, int dy) { r = te::Offset(r, 0, dy); }

void SnapToDesktop(TRect& r, const TRect& parent, int size) {
  ShiftX(r, Pull(r.Left, r.Right, parent.Left, parent.Right, size).value_or(0));
  ShiftY(r, Pull(r.Top, r.Bottom, parent.Top, parent.Bottom, size).value_or(0));
}

void SnapToForm(TRect& r, const TRect& other, int size) {
  const TRect reach{other.Left - size, other.Top - size, other.Right + size, other.Bottom + size};
  if (te::IsEmpty(te::Intersect(r, reach))) return;
  // Side by side (against its right edge, else its left), then tops or
  // bottoms lined up.
  if (const auto dx = Pull(r.Left, r.Right, other.Right, other.Left, size)) {
    ShiftX(r, *dx);
    ShiftY(r, Pull(r.Top, r.Bottom, other.Top, other.Bottom, size).value_or(0));
  }
  // One above the other (below its bottom edge, else above its top), then
  // lefts or rights lined up.
  if (const auto dy = Pull(r.Top, r.Bottom, other.Bottom, other.Top, size)) {
    ShiftY(r, *dy);
    ShiftX(r, Pull(r.Left, r.Right, other.Left, other.Right, size).value_or(0));
  }
}

// Whether [a1, a2) and [b1, b2) share a stretch.
bool Overlap(int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; }

}  // namespace

TRect ApplyGravitation(const TRect& rect, const TTeGravitation& gravitation,
                       const TSnapTargets& targets, int shadowSize) {
  if (!gravitation.Enabled) return rect;
  const int size = gravitation.Size();
  TRect r{rect.Left, rect.Top, rect.Right - shadowSize, rect.Bottom - shadowSize};
  if (gravitation.SnapToDesktop) SnapToDesktop(r, targets.Parent, size);
  if (gravitation.SnapToForms) {
    for (const TRect& other : targets.Forms) SnapToForm(r, other, size);
  }
  return {r.Left, r.Top, r.Right + shadowSize, r.Bottom + shadowSize};
}

std::vector<std::size_t> DockedForms(const TRect& bounds, const std::vector<TRect>& forms) {
  std::vector<std::size_t> docked;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const TRect& f = forms[i];
    const bool sideBySide = (f.Left == bounds.Right || f.Right == bounds.Left) &&
                            Overlap(f.Top, f.Bottom, bounds.Top, bounds.Bottom);
    const bool stacked = (f.Top == bounds.Bottom || f.Bottom == bounds.Top) &&
                         Overlap(f.Left, f.Right, bounds.Left, bounds.Right);
    if (sideBySide || stacked) docked.push_back(i);
  }
  return docked;
}

#include "controls/window_gravitation.h"

#include <cstdlib>

#include "bitmap/rect_ops.h"

namespace {

bool Near(int a, int b, int size) { return std::abs(a - b) < size; }

void ShiftX(TRect& r, int dx) { r = te::Offset(r, dx, 0); }
void ShiftY(TRect& r, int dy) { r = te::Offset(r, 0, dy); }

void SnapToDesktop(TRect& r, const TRect& parent, int size) {
  if (Near(r.Left, parent.Left, size)) {
    ShiftX(r, parent.Left - r.Left);
  } else if (Near(r.Right, parent.Right, size)) {
    ShiftX(r, parent.Right - r.Right);
  }
  if (Near(r.Top, parent.Top, size)) {
    ShiftY(r, parent.Top - r.Top);
  } else if (Near(r.Bottom, parent.Bottom, size)) {
    ShiftY(r, parent.Bottom - r.Bottom);
  }
}

// Lines r's top (else its bottom) up with other's when they are near.
void AlignVertically(TRect& r, const TRect& other, int size) {
  if (Near(r.Top, other.Top, size)) {
    ShiftY(r, other.Top - r.Top);
  } else if (Near(r.Bottom, other.Bottom, size)) {
    ShiftY(r, other.Bottom - r.Bottom);
  }
}

void AlignHorizontally(TRect& r, const TRect& other, int size) {
  if (Near(r.Left, other.Left, size)) {
    ShiftX(r, other.Left - r.Left);
  } else if (Near(r.Right, other.Right, size)) {
    ShiftX(r, other.Right - r.Right);
  }
}

void SnapToForm(TRect& r, const TRect& other, int size) {
  const TRect reach{other.Left - size, other.Top - size, other.Right + size, other.Bottom + size};
  if (te::IsEmpty(te::Intersect(r, reach))) return;
  // Side by side: against the other's right or left edge.
  if (Near(r.Left, other.Right, size)) {
    ShiftX(r, other.Right - r.Left);
    AlignVertically(r, other, size);
  } else if (Near(r.Right, other.Left, size)) {
    ShiftX(r, other.Left - r.Right);
    AlignVertically(r, other, size);
  }
  // One above the other: against its bottom or top edge.
  if (Near(r.Top, other.Bottom, size)) {
    ShiftY(r, other.Bottom - r.Top);
    AlignHorizontally(r, other, size);
  } else if (Near(r.Bottom, other.Top, size)) {
    ShiftY(r, other.Top - r.Bottom);
    AlignHorizontally(r, other, size);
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

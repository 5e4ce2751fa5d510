/*
 * Computes the rectangles a skinned form's window takes when maximized, minimized or rolled up,
 * and limits a proposed size to its track sizes, all from the monitors, parent client area, frame
 * height and constraints in TWindowSurroundings. MonitorOf picks the monitor for a rectangle, the
 * maximized and parent rectangles build on it, and the track sizes and LimitSize build on those.
 * Nothing here keeps state between calls.
 */
#include "controls/window_areas.h"

#include <algorithm>
#include <cstdint>

#include "bitmap/rect_ops.h"

namespace {

constexpr int kMinTrackWidth = 140;

std::int64_t Area(const TRect& r) {
  // Computed in 64 bits so that multiplying two large widths cannot overflow int; an empty
  // intersection counts as no overlap at all.
  return te::IsEmpty(r) ? 0 : std::int64_t{te::Width(r)} * te::Height(r);
}

// Squared distance between two rectangles; 0 when they touch or overlap.
std::int64_t Distance(const TRect& a, const TRect& b) {
  // The gap along x, or 0 when the spans overlap: a.Right 100 and b.Left 130 give 30. Squares are
  // compared without a root, which keeps the order.
  const std::int64_t dx = std::max({0, b.Left - a.Right, a.Left - b.Right});
  const std::int64_t dy = std::max({0, b.Top - a.Bottom, a.Top - b.Bottom});
  return dx * dx + dy * dy;
}

TRect Inflate(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

TRect MonitorRect(const TRect& bounds, const TWindowSurroundings& around) {
  const TMonitorArea monitor = MonitorOf(bounds, around.Monitors);
  return around.StayOnTop ? monitor.Monitor : monitor.Work;
}

}  // namespace

TMonitorArea MonitorOf(const TRect& bounds, const std::vector<TMonitorArea>& monitors) {
  if (monitors.empty()) return {};
  // Starting from the first monitor with a strict greater-than keeps the earlier monitor when two
  // overlap by the same area.
  const TMonitorArea* best = &monitors.front();
  std::int64_t bestArea = Area(te::Intersect(bounds, best->Monitor));
  for (const TMonitorArea& m : monitors) {
    const std::int64_t area = Area(te::Intersect(bounds, m.Monitor));
    if (area > bestArea) {
      best = &m;
      bestArea = area;
    }
  }
  if (bestArea > 0) return *best;
  // Off every screen (an empty window counts as off): the nearest monitor,
  // the earlier one of two at the same distance.
  for (const TMonitorArea& m : monitors) {
    if (Distance(bounds, m.Monitor) < Distance(bounds, best->Monitor)) best = &m;
  }
  return *best;
}

TRect GetMaximizedRect(const TRect& bounds, const TWindowSurroundings& around) {
  const TRect r = MonitorRect(bounds, around);
  // Inflating on every side moves the fallback border off screen: work area 0,0,1920,1040 with
  // inset 4 becomes -4,-4,1924,1044.
  return around.ThemedFrame ? r : Inflate(r, around.ClientLeftInset);
}

TRect ParentRect(const TRect& bounds, const TWindowSurroundings& around) {
  return around.HasParent ? around.ParentClient : MonitorRect(bounds, around);
}

TRect GetMinimizedRect(const TRect& bounds, const TWindowSurroundings& around) {
  const TRect parent = ParentRect(bounds, around);
  // With parent left 0, bottom 1040, frame height 30 and width 160, this gives 0,1010,160,1040.
  return {parent.Left, parent.Bottom - around.FrameHeight, parent.Left + around.MinimizedWidth,
          parent.Bottom};
}

TRect GetRollupRect(const TRect& bounds, const TWindowSurroundings& around) {
  return {bounds.Left, bounds.Top, bounds.Right, bounds.Top + around.FrameHeight};
}

TWindowSize GetMinTrackSize(const TWindowSurroundings& around) {
  const TWindowConstraints& c = around.Constraints;
  return {c.MinWidth != 0 ? c.MinWidth : kMinTrackWidth,
          c.MinHeight != 0 ? c.MinHeight : around.FrameHeight};
}

TWindowSize GetMaxTrackSize(const TRect& bounds, const TWindowSurroundings& around) {
  const TRect maximized = GetMaximizedRect(bounds, around);
  const TWindowConstraints& c = around.Constraints;
  return {c.MaxWidth != 0 ? c.MaxWidth : te::Width(maximized),
          c.MaxHeight != 0 ? c.MaxHeight : te::Height(maximized)};
}

TRect LimitSize(const TRect& proposed, TTeWindowState state, const TWindowSurroundings& around) {
  // The maximum comes from the monitor under the proposed rectangle, not the window's current one.
  const TWindowSize most = GetMaxTrackSize(proposed, around);
  // A limit of 0 (no monitor known) limits nothing.
  int width = te::Width(proposed);
  int height = te::Height(proposed);
  if (most.Width > 0) width = std::min(width, most.Width);
  if (most.Height > 0) height = std::min(height, most.Height);
  // The minimum is applied after the maximum, so it wins when larger: a MaxWidth of 100 with the
  // default minimum ends at 140. Rolled-up and minimized windows skip it, so a MinHeight
  // constraint cannot stretch them past the frame.
  if (state != kwsRollup && state != kwsMinimized) {
    const TWindowSize least = GetMinTrackSize(around);
    width = std::max(width, least.Width);
    height = std::max(height, least.Height);
  }
  return {proposed.Left, proposed.Top, proposed.Left + width, proposed.Top + height};
}

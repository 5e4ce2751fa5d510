/*
 * Computes a window-less pop-up menu's geometry from texts already measured: item heights and
 * widths, the stacking of the items inside the frame, the window size, and a screen position kept
 * on the monitor.
 */
#include "controls/popup_menu_layout.h"

#include <algorithm>

namespace {

constexpr int kGlyphColumn = 22;
// Room beside the caption that every item keeps.
constexpr int kTextRoom = 42;

}  // namespace

int MenuGlyphWidth(const TMenuMetrics& metrics) {
  // With MenuHeight 19, 24-wide images widen the column to 30, while 16-wide images keep it at 22.
  return metrics.ImageWidth > metrics.MenuHeight ? metrics.ImageWidth + 6 : kGlyphColumn;
}

int MenuItemHeight(bool separator, const TMenuMetrics& metrics) {
  if (separator) return kMenuSeparatorHeight;
  // With MenuHeight 19 and 16-high images, the item is max(19, 20) = 20 high.
  return std::max(metrics.MenuHeight, metrics.ImageHeight + 4);
}

int MenuItemWidth(const TMenuItemMeasure& item, const TMenuMetrics& metrics) {
  return item.CaptionWidth + MenuGlyphWidth(metrics) + kTextRoom + item.ShortCutWidth;
}

TMenuLayout LayoutMenu(const std::vector<TMenuItemMeasure>& items, const TMenuMetrics& metrics,
                       const TRect& frame) {
  int widest = 0;
  // A first pass finds the widest item, so that every rectangle gets the same width.
  for (const TMenuItemMeasure& item : items) widest = std::max(widest, MenuItemWidth(item, metrics));
  TMenuLayout layout;
  int top = frame.Top;
  for (const TMenuItemMeasure& item : items) {
    const int bottom = top + MenuItemHeight(item.Separator, metrics);
    layout.Items.push_back({frame.Left, top, frame.Left + widest, bottom});
    top = bottom;
  }
  // frame holds widths, not a rectangle: Left and Right add to the width, Top starts the stack,
  // and Bottom is added below the last item.
  layout.Width = frame.Left + widest + frame.Right;
  layout.Height = top + frame.Bottom;
  return layout;
}

int MenuItemAt(const TMenuLayout& layout, TPoint p) {
  for (std::size_t i = 0; i < layout.Items.size(); ++i) {
    const TRect& r = layout.Items[i];
    // Rectangles are half open, so a point on an item's bottom edge belongs to the item below it.
    if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return static_cast<int>(i);
  }
  return -1;
}

TPoint PlaceMenu(TPoint at, int width, int height, const TRect& monitor) {
  TPoint p = at;
  // Each axis flips on its own; at.X 1800 with width 200 on a monitor whose right edge is 1920
  // gives X 1600.
  if (p.X + width > monitor.Right) p.X = at.X - width;
  if (p.Y + height > monitor.Bottom) p.Y = at.Y - height;
  // A menu too large for either side still starts on the monitor.
  p.X = std::max(p.X, monitor.Left);
  p.Y = std::max(p.Y, monitor.Top);
  return p;
}

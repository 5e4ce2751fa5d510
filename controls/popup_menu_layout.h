#pragma once
// The geometry of a pop-up menu without a window: how high and wide each
// item is, where the items lie inside the frame, how large the menu's window
// is and where on the screen it goes. The caller measures the texts in the
// menu's font and asks the theme how wide the frame is.
#include <vector>

#include "bitmap/toolkit_bridge.h"

// What the layout needs to know of one item.
struct TMenuItemMeasure {
  bool Separator = false;
  int CaptionWidth = 0;   // the caption measured without access-key processing
  int ShortCutWidth = 0;  // 0 when the item has no shortcut
};

struct TMenuMetrics {
  int MenuHeight = 19;  // the system's height of a menu item
  int ImageWidth = 0;   // the image list's picture size; 0 without images
  int ImageHeight = 0;
};

inline constexpr int kMenuSeparatorHeight = 15;
// Left of the caption: the glyph column, then this much space.
inline constexpr int kMenuCaptionIndent = 4;
// Right of the shortcut text.
inline constexpr int kMenuShortCutIndent = 22;

// The column at an item's left that shows its picture: 22 pixels, wider for
// pictures wider than an item is high.
int MenuGlyphWidth(const TMenuMetrics& metrics);
// A separator is 15 high; any other item as high as the system's menu item
// or the pictures with 2 pixels above and below, whichever is more.
int MenuItemHeight(bool separator, const TMenuMetrics& metrics);
// The caption, the glyph column, room around the text and the shortcut.
int MenuItemWidth(const TMenuItemMeasure& item, const TMenuMetrics& metrics);

struct TMenuLayout {
  std::vector<TRect> Items;  // window coordinates, top to bottom
  int Width = 0;             // the window's size
  int Height = 0;
};

// The items stacked top to bottom inside a frame of the given widths (left,
// top, right, bottom), all as wide as the widest.
TMenuLayout LayoutMenu(const std::vector<TMenuItemMeasure>& items, const TMenuMetrics& metrics,
                       const TRect& frame);

// The index of the item at p (window coordinates), -1 when p lies on none.
int MenuItemAt(const TMenuLayout& layout, TPoint p);

// The window's top-left corner for a menu of width x height popped up at
// the screen point at: there, unless it would cross the right or bottom
// edge of monitor, the monitor holding the point; then to the left of the
// point, or above it. It never starts beyond the monitor's left or top edge.
TPoint PlaceMenu(TPoint at, int width, int height, const TRect& monitor);

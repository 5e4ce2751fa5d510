#pragma once
// The toolkit value types the bitmap engine names in its interfaces: the
// toolkit's colour, and the point and rectangle the toolkit leaves to its
// users.
#include "toolkit/core/color.h"

// Rectangle in pixels; Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

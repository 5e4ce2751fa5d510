#pragma once
// Stand-ins for the few toolkit value types the bitmap engine names in its
// interfaces. They have the toolkit's layout and names so that switching to
// the toolkit's own headers is a matter of replacing this file's body.
#include <cstdint>

// Toolkit colour: 0x00BBGGRR, or 0x80000000 plus a system colour index.
using TColor = std::int32_t;

// Rectangle in pixels; Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

#pragma once
// The rectangle and the point that the toolkit, the bitmap engine and the
// theme hand each other. Plain C++, so the readers of stored bytes use them
// too; toolkit/win/win_rect.h converts at the system's calls.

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

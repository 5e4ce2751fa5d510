#pragma once
// The toolkit's rectangle and point at the system's calls, which take their
// own structures.
#include <windows.h>

#include "toolkit/core/rect.h"

inline TRect ToTRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline RECT ToRECT(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline TPoint ToTPoint(const POINT& p) { return {p.x, p.y}; }
inline POINT ToPOINT(const TPoint& p) { return {p.X, p.Y}; }

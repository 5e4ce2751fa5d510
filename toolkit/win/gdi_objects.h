#pragma once
// GDI handles of the toolkit's font, brush and pen, created on first use and
// cached in the object until it changes.
#include <windows.h>

#include "toolkit/core/graphics.h"

// RGB of a colour; system colours (0x80000000 + index) resolve here.
COLORREF ColorToRGB(TColor color);

HFONT FontHandle(const TFont& font);
HBRUSH BrushHandle(const TBrush& brush);
HPEN PenHandle(const TPen& pen);

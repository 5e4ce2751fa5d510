#pragma once
// The loop table's device-context entries: putting a surface on a DC and
// finding the DIB selected into one.
#include <windows.h>

#include "bitmap/te_color.h"

class TteBitmap;

// dc, destination position and size, source position and size, source.
using TStretchToDCFunc = void (*)(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                  int sh, const TteBitmap& src);

struct TteDibBits {
  TteColor* bits = nullptr;
  int width = 0;
  int height = 0;  // negative for a top-down DIB (for 32-bit DIBs, as GDI lays the rows out)
  int bitsPerPixel = 0;
};
using TGetBitsFromDCFunc = TteDibBits (*)(HDC dc);

extern TStretchToDCFunc StretchToDCOpaqueFunc;
extern TStretchToDCFunc StretchToDCAlphaBlendFunc;
extern TStretchToDCFunc StretchToDCTransparentFunc;
extern TGetBitsFromDCFunc GetBitsFromDCFunc;

// The variants behind the entries. StretchBlt with COLORONCOLOR (left set on
// the DC); copy the DC's pixels out, draw, copy back; msimg32's
// TransparentBlt keyed on RGB(127, 0, 127).
void StretchToDCOpaque(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                       const TteBitmap& src);
void StretchToDCThroughCopy(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                            const TteBitmap& src);
void StretchToDCTransparentBlt(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                               int sh, const TteBitmap& src);
// The transparent entry's variant: TransparentBlt where msimg32 has it and
// the screen has 24 bits or more, else through a copy; chosen on first call.
TStretchToDCFunc ChosenStretchToDCTransparent();
// The transparent entry as it starts: draws with the chosen variant.
void StretchToDCTransparentChosen(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                  int sh, const TteBitmap& src);
// The screen's BITSPIXEL x PLANES.
int ScreenColourDepth();

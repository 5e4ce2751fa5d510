#pragma once
// Plain GDI painting for the base theme's fallback look.
#include <windows.h>

#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

class TCanvas;

namespace theme_paint {

void Fill(TCanvas& canvas, const TRect& rect, TColor color);
void Frame(TCanvas& canvas, const TRect& rect, TColor color);
void FillAndFrame(TCanvas& canvas, const TRect& rect, TColor fill, TColor frame);
// Light top and left lines, dark bottom and right lines, one pixel inside rect.
void Edge(TCanvas& canvas, const TRect& rect, TColor light, TColor dark);
void RaisedEdge(TCanvas& canvas, const TRect& rect);
void SunkenEdge(TCanvas& canvas, const TRect& rect);
TRect Shrink(const TRect& rect, int dx, int dy);

}  // namespace theme_paint

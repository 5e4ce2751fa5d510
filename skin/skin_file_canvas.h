#pragma once
// Between the theme's canvases and RECTs and the skin objects' bitmaps and
// TRects.
#include <windows.h>

#include "skin/skin_object.h"

class TCanvas;

inline TRect ToTRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline RECT ToRECT(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Draws the object onto the canvas at the object's own bounds: straight
// into the TteBitmap the canvas draws on (the controls' paint buffer), or
// else through a bitmap holding the canvas's pixels under the object.
void DrawOnCanvas(TCanvas& canvas, TSeSkinObject& object, const TRect& clip);

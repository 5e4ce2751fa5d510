#pragma once
// Between the theme's canvases and the skin objects' bitmaps and
// TRects.
#include <windows.h>

#include "skin/skin_object.h"
#include "toolkit/win/win_rect.h"

class TCanvas;

// Draws the object onto the canvas at the object's own bounds: straight
// into the TteBitmap the canvas draws on (the controls' paint buffer), or
// else through a bitmap holding the canvas's pixels under the object.
void DrawOnCanvas(TCanvas& canvas, TSeSkinObject& object, const TRect& clip);

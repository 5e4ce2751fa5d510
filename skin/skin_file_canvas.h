#pragma once
// Between the theme's canvases and the skin objects' bitmaps and
// TRects.
#include <windows.h>

#include "skin/skin_object.h"
#include "toolkit/win/win_rect.h"

class TCanvas;

// Draws the object onto the canvas at the object's own bounds, in what the
// draw imposes: straight into the TteBitmap the canvas draws on (the
// controls' paint buffer), or else through a bitmap holding the canvas's
// pixels under the object.
void DrawOnCanvas(TCanvas& canvas, TSeSkinObject& object, const TRect& clip, const TSeDrawState& imposed = {});

// A draw of a subtree in one state.
inline TSeDrawState InState(TSeState state) {
  TSeDrawState imposed;
  imposed.State = state;
  return imposed;
}

#pragma once
// What a control's parent shows behind the control, painted into a DC of
// the control: the painter registered for the parent's class draws it with
// the DC's origin moved so that the parent's client coordinates land on
// the control.
#include <windows.h>

class TControl;

// Nothing without a parent, with an empty control or while a request for
// the same control is under way (a parent that paints its children for the
// request would come back here). Without a painter for the parent's class
// the parent's colour fills the control.
void DrawControlBackground(TControl& control, HDC dc);

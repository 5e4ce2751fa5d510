#pragma once
// Painters that draw what a kind of parent control shows behind its
// children, registered by the parent's class. A control that paints its
// parent's background looks up the painter of its parent here.
#include <windows.h>

#include "theme/theme_info.h"
#include "toolkit/core/class_info.h"

class TCanvas;
class TControl;

// Paints into canvas, whose DC origin already maps the parent's client
// coordinates, the background described by info.
using TteDrawControlBackgroundProc = void (*)(TCanvas& canvas, const TteBackgroundInfo& info);

// Appends (cls, painter) to the process-wide list; a later registration for
// the same class takes precedence over an earlier one.
void RegisterDrawControlBackground(const TClassInfo& cls, TteDrawControlBackgroundProc painter);
// The painter registered for the most derived class that parent belongs
// to, or null when none fits.
TteDrawControlBackgroundProc FindDrawControlBackground(const TObject& parent);

// Paints into dc, the control's own DC with its client origin at (0, 0),
// what the control's parent shows behind it: through the painter of the
// parent's class, else by the parent's own background and paint handlers.
// Nothing for a control without parent or size, nor for one whose
// background is being painted already (a painter that asks again).
void DrawControlBackground(TControl* control, HDC dc);

#pragma once
// Small scopes around a device context: its state saved and restored, a
// canvas pointed at it for a while.
#include <windows.h>

#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

// SaveDC and RestoreDC for the length of a scope.
using TSavedDC = tk::SavedDC;
// A canvas drawing on a DC it does not own, given its own DC back at the
// end of the scope.
using TBorrowedCanvas = tk::BorrowedCanvas;

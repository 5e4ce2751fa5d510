#pragma once
// The one platform question the theme tables ask: the current value of a
// system colour. Windows answers with the user's colours; the native build,
// which has no platform to ask, with the classic standard scheme.
#include "toolkit/core/color.h"

// 0x00BBGGRR: a system colour (0x80000000 + index) resolved, any other colour
// its low three bytes.
TColor ResolveSystemColor(TColor color);

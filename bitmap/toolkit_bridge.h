#pragma once
// The toolkit value types the bitmap engine names in its interfaces: the
// toolkit's colour, rectangle and point.
#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

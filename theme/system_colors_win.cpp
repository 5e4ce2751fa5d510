/*
 * Windows build: the resolution is left entirely to ColorToRGB.
 */
#include <windows.h>

#include "theme/system_colors.h"
#include "toolkit/win/gdi_objects.h"

TColor ResolveSystemColor(TColor color) { return static_cast<TColor>(ColorToRGB(color)); }

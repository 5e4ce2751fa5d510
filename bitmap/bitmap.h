#pragma once
// The bitmap engine's public face: what the theme, skin and control layers
// may use. Everything else in this folder is its inside.
//
//   te_color.h       TteColor, the named colours, conversions, HSL shifts
//   te_bitmap.h      TteBitmap, the live-bitmap registry, EnableDibOperation
//   te_bitmap_link.h TteBitmapLink and the rectangle text
//   te_bitmap_list.h TteBitmapList
//   pixel_loops.h    the replaceable per-pixel loops, the blend paths
//   te_utils.h       length-prefixed strings, HasMMX
//   te_region.h      window regions from bitmaps
//   byte_stream.h    the stream the records are read from and written to
//   bitmap_errors.h  the engine's exceptions
// Windows only:
//   pixel_loops_dc.h the device-context loops and GetBitsFromDCFunc
//   te_winapi.h      system version and msimg32's TransparentBlt
#include "bitmap/bitmap_errors.h"
#include "bitmap/byte_stream.h"
#include "bitmap/pixel_loops.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_bitmap_link.h"
#include "bitmap/te_bitmap_list.h"
#include "bitmap/te_color.h"
#include "bitmap/te_region.h"
#include "bitmap/te_utils.h"

#ifdef _WIN32
#include "bitmap/pixel_loops_dc.h"
#include "bitmap/te_winapi.h"
#endif

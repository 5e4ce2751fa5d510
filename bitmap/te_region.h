#pragma once
// Window regions from bitmaps: every pixel that is not the transparent key
// (alpha ignored) belongs to the region.
#include <vector>

#include "bitmap/te_bitmap.h"
#include "bitmap/toolkit_bridge.h"

// One rectangle per maximal run of non-key pixels, rows top to bottom and
// runs left to right, moved by (x, y).
std::vector<TRect> OpaqueRuns(const TteBitmap& bitmap, int x, int y);

#ifdef _WIN32
#include "bitmap/gdi_handles.h"

// The union of OpaqueRuns, created in one step; none for an empty bitmap.
te::UniqueRegion CreateRegionFromBitmap(const TteBitmap& bitmap, int x, int y);
#endif

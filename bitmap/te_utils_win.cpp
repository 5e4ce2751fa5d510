/*
 * Builds a GDI region from the bitmap's non-key pixels. OpaqueRuns gives one rectangle per run,
 * and the rectangles are packed behind an RGNDATAHEADER in a single byte buffer. ExtCreateRegion
 * then builds the region in one call, and te::UniqueRegion takes ownership of the handle.
 */
#include <windows.h>

#include <algorithm>
#include <vector>

#include "bitmap/te_region.h"

te::UniqueRegion CreateRegionFromBitmap(const TteBitmap& bitmap, int x, int y) {
  // An empty bitmap gives an empty handle without any GDI call.
  if (bitmap.Empty()) return {};
  const std::vector<TRect> runs = OpaqueRuns(bitmap, x, y);
  // RGNDATA: a header, then the rectangles.
  std::vector<unsigned char> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof header;
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(runs.size());
  header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
  // The bound covers the whole bitmap moved by (x, y), not just its opaque part.
  header.rcBound = {x, y, x + bitmap.Width(), y + bitmap.Height()};
  // Header and rectangles are copied byte by byte, so rectangle i starts at sizeof header + i *
  // sizeof(RECT).
  std::copy_n(reinterpret_cast<const unsigned char*>(&header), sizeof header, data.begin());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RECT r{runs[i].Left, runs[i].Top, runs[i].Right, runs[i].Bottom};
    std::copy_n(reinterpret_cast<const unsigned char*>(&r), sizeof r,
                data.begin() + static_cast<std::ptrdiff_t>(sizeof header + i * sizeof(RECT)));
  }
  return te::UniqueRegion(
      ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
}

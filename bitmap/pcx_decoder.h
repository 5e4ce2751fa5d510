#pragma once
// PCX import: single-plane 8-bit images with a 256-colour palette at the end
// of the stream (or the 16-colour system palette for version 3 files).
#include <cstddef>
#include <optional>
#include <vector>

#include "bitmap/te_color.h"
#include "toolkit/core/stream.h"

// The most pixel data a file may decode to (height times bytes per row): a
// 4096 x 4096 image. Run-length coding lets one input byte stand for 63, so
// without a cap a small file could ask for hundreds of megabytes.
inline constexpr std::size_t kMaxPcxDecodedBytes = std::size_t{4096} * 4096;

struct TtePcxImage {
  int width = 0;
  int height = 0;
  std::vector<TteColor> pixels;  // top-down, opaque
};

// Nothing (std::nullopt) when the header's first byte is not a PCX marker.
// Throws EReadError for a damaged file: a bad size, a missing palette or
// pixel data that the stream cannot hold, and for a file whose pixel data
// would decode to more than kMaxPcxDecodedBytes.
std::optional<TtePcxImage> DecodePcx(TStream& stream);

#pragma once
// PCX import: single-plane 8-bit images with a 256-colour palette at the end
// of the stream (or the 16-colour system palette for version 3 files).
#include <optional>
#include <vector>

#include "bitmap/byte_stream.h"
#include "bitmap/te_color.h"

struct TtePcxImage {
  int width = 0;
  int height = 0;
  std::vector<TteColor> pixels;  // top-down, opaque
};

// Nothing (std::nullopt) when the header's first byte is not a PCX marker.
// Throws EteStreamError for a damaged file: a bad size, a missing palette or
// pixel data that the stream cannot hold.
std::optional<TtePcxImage> DecodePcx(TteByteStream& stream);

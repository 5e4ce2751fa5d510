#pragma once
// PNG files of the artwork, for people to look at (the skin itself stores
// raw pixels). Written with zlib; no other library.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/aqua-skin/raster.h"

namespace orva::aqua {

// RGBA PNG bytes of width x height straight-alpha pixels.
std::vector<std::uint8_t> EncodePng(const Pixels& pixels, int width, int height);

// A picture for review: enlarged `scale` times (nearest pixel) over a grey
// checkerboard, so alpha shows; key-colour holes show as the key itself.
Pixels Preview(const Pixels& pixels, int width, int height, int scale, bool keyed);

}  // namespace orva::aqua

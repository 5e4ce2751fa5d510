#pragma once
// PNG files as skin authors' painting programs write them: every colour
// type (grey, RGB, palette, grey with alpha, RGBA) and bit depth, with or
// without Adam7 interlacing, a tRNS chunk for transparency; 16-bit samples
// keep their high byte. Chunk CRCs are checked, ancillary chunks skipped.
// Plain C++ over zlib, so it is fuzzed natively.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "tools/skin-tool/picture.h"

namespace orva::skintool {

// The picture, or why the bytes are not a PNG we can read. Pictures of more
// than maxPixels pixels are refused before anything is inflated.
std::variant<Picture, std::string> DecodePng(std::span<const std::uint8_t> file, std::size_t maxPixels);

}  // namespace orva::skintool

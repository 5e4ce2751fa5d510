#pragma once
// Windows bitmap files ("BM", a file header, an info header, a palette or
// colour masks, then the pixel rows) as old skins embed them. Uncompressed
// 1, 4, 8, 16, 24 and 32 bits per pixel, the bit-field forms of 16 and 32
// bits, and the run-length encoded forms of 4 and 8 bits (RLE4, RLE8);
// 32-bit pixels keep their fourth byte as alpha, all others come out
// opaque. JPEG and PNG inside bitmap headers are refused by name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "bitmap/dib_decoder.h"

// The image, or why the bytes are not one we can read.
std::variant<TteDibImage, std::string> DecodeBitmapFile(std::span<const std::uint8_t> file, std::size_t maxPixels);

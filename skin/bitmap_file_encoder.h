#pragma once
// Windows bitmap files as the max layout's bitmap-file records hold them:
// 32 bits per pixel uncompressed (the fourth byte is the pixel's alpha), or
// run-length encoded with a palette of 256 colours (RLE8) or 16 (RLE4),
// whose pixels the decoder reads back opaque.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "bitmap/te_color.h"

enum class TBitmapFileForm { Rgb32, Rle8, Rle4 };

// "32 bits", "RLE8", "RLE4".
const char* BitmapFileFormName(TBitmapFileForm form);

// pixels: width * height, top-down. The file, or why the pixels do not fit
// the form (more colours than its palette holds, no pixels at all).
std::variant<std::vector<std::uint8_t>, std::string> EncodeBitmapFile(int width, int height,
                                                                      std::span<const TteColor> pixels,
                                                                      TBitmapFileForm form);

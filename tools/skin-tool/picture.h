#pragma once
// A picture as the skin tool reads and writes PNG files: 32-bit pixels
// 0xAARRGGBB, straight alpha, rows top to bottom.
#include <cstdint>
#include <vector>

namespace orva::skintool {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height
};

}  // namespace orva::skintool

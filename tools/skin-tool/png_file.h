#pragma once
// PNG files through the platform's own codec (Windows Imaging Component):
// 32-bit pixels 0xAARRGGBB, straight alpha, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace orva::skintool {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height
};

// Writes picture to path (replacing it); throws std::runtime_error naming
// the file when the codec or the file refuses.
void WritePng(const std::string& path, const Picture& picture);
// Reads any image the codec knows as 32-bit pixels; throws as above.
Picture ReadPng(const std::string& path);

}  // namespace orva::skintool

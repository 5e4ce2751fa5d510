#pragma once
// PNG files: written through the platform's own codec (Windows Imaging
// Component), read by our own decoder (png_decoder.h), which is fuzzed.
#include <string>

#include "tools/skin-tool/picture.h"

namespace orva::skintool {

// Writes picture to path (replacing it); throws std::runtime_error naming
// the file when the codec or the file refuses.
void WritePng(const std::string& path, const Picture& picture);
// Reads a PNG file; throws std::runtime_error naming the file and what is
// wrong with it.
Picture ReadPng(const std::string& path);

}  // namespace orva::skintool

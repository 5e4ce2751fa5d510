#pragma once
// A whole file read into memory, for the skin tool's inputs.
#include <cstdint>
#include <string>
#include <vector>

namespace orva::skintool {

// Throws std::runtime_error ("cannot open the file", "cannot read the
// file", or tooLarge when the file is larger than maxSize, which keeps a
// wrong file name from being read whole).
std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uintmax_t maxSize, const std::string& tooLarge);

}  // namespace orva::skintool

/*
 * Reads a whole file into a byte vector, throwing std::runtime_error when the file cannot be
 * opened, is larger than maxSize, or cannot be read fully.
 */
#include "tools/skin-tool/file_bytes.h"

#include <fstream>
#include <stdexcept>

namespace orva::skintool {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uintmax_t maxSize, const std::string& tooLarge) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    // Seeking to the end gives the size, so the limit is checked before anything is allocated;
    // seekg(0) then rewinds for the read.
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uintmax_t>(in.tellg());
    if (size > maxSize) throw std::runtime_error(tooLarge);
    in.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read the file");
    return bytes;
}

}  // namespace orva::skintool

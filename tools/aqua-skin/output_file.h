#pragma once
// Files the skin generators write: their skins and review pictures.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace orva::aqua {

inline bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Written beside as NAME.part, then renamed: a failed run never leaves half
// a skin where the build reads it.
inline bool SwapInBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path part = std::filesystem::path(path) += ".part";
    if (!WriteBytes(part, bytes)) return false;
    std::filesystem::rename(part, path);
    return true;
}

}  // namespace orva::aqua

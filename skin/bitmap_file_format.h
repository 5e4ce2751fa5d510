#pragma once
// The fixed parts of a Windows bitmap file that skins embed: the header
// sizes and the compression codes of the info header.
#include <cstddef>
#include <cstdint>

namespace bitmap_file {

inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::uint32_t CoreHeaderSize = 12;
inline constexpr std::uint32_t InfoHeaderSize = 40;
inline constexpr std::uint32_t BiRgb = 0;
inline constexpr std::uint32_t BiRle8 = 1;
inline constexpr std::uint32_t BiRle4 = 2;
inline constexpr std::uint32_t BiBitfields = 3;
inline constexpr std::uint32_t BiJpeg = 4;
inline constexpr std::uint32_t BiPng = 5;

}  // namespace bitmap_file

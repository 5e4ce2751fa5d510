#pragma once
// Windows bitmap files built byte by byte, for the readers of old skins.
#include <cstdint>
#include <vector>

struct TBitmapFileFields {
  int width = 0;
  int height = 0;  // negative: rows stored top to bottom
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> masks;    // written after the header when given
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries
  std::vector<std::uint8_t> rows;      // stored rows, already padded to 4 bytes
};

std::vector<std::uint8_t> BuildBitmapFile(const TBitmapFileFields& fields);

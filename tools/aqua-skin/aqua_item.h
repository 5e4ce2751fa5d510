#pragma once
// The stored "Aqua" theme item: the skin saved through the max-compression
// filter ("_MCT", "KSLZ", zlib at the default level, the max layout) and
// wrapped as a theme list's named item.
#include <cstdint>
#include <vector>

class TSeSkinSource;

namespace orva::aqua {

// The skin's bytes as the filter writes them.
std::vector<std::uint8_t> SaveMaxCompressed(TSeSkinSource& source);
std::vector<std::uint8_t> MakeAquaThemeItem();

}  // namespace orva::aqua

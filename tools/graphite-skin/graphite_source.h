#pragma once
// The "Graphite" skin assembled with the skin library's classes, and (on
// Windows, where the tables live) the bytes of the file it ships as.
#include <cstdint>
#include <memory>
#include <vector>

#include "skin/skin_source.h"

namespace orva::graphite {

std::unique_ptr<TSeSkinSource> MakeGraphiteSource();

#ifdef _WIN32
// Graphite.xskn: "_TCT", "KSLZ" and a zlib stream of the basic layout.
std::vector<std::uint8_t> MakeGraphiteFile();
#endif

}  // namespace orva::graphite

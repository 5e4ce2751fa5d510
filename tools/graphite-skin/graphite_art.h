#pragma once
// The bitmaps of the "Graphite" skin, drawn from code with the same integer
// painting as Aqua's artwork: the same bytes on every run and machine.
#include <vector>

#include "tools/aqua-skin/aqua_art.h"

namespace orva::graphite {

using SkinBitmap = aqua::AquaBitmap;

// In the order the skin stores them.
std::vector<SkinBitmap> DrawGraphiteBitmaps();

}  // namespace orva::graphite

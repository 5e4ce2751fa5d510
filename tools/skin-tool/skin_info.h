#pragma once
// The "info" report: filter, header, bitmaps and the object tree with every
// stored property, as plain text for skin authors (and for comparing two
// skins line by line).
#include <ostream>

#include "tools/skin-tool/skin_input.h"

namespace orva::skintool {

void WriteSkinInfo(std::ostream& out, const LoadedSkin& skin);

}  // namespace orva::skintool

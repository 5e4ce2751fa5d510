#pragma once
// The 43 bitmaps of the "Aqua" skin, drawn from code. Same bytes on every
// run and machine: all painting is integer arithmetic.
#include <string>
#include <vector>

#include "tools/aqua-skin/raster.h"

namespace orva::aqua {

struct AquaBitmap {
    std::string name;
    int width = 0;
    int height = 0;
    // Pixels of the key colour RGB(127, 0, 127) are holes.
    bool transparent = false;
    // Pixels carry alpha and are blended.
    bool alphaBlend = false;
    // width x height straight-alpha pixels, 0xAARRGGBB, rows top to bottom.
    Pixels pixels;
};

// In the order the skin stores them.
std::vector<AquaBitmap> DrawAquaBitmaps();

}  // namespace orva::aqua

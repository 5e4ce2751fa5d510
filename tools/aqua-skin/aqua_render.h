#pragma once
// Pictures of the Aqua skin's objects drawn by the skin library itself, for
// review: the window frame, the push button in each state, the memo's frame
// and scroll bar parts.
#include <string>
#include <vector>

#include "skin/skin_source.h"
#include "tools/aqua-skin/raster.h"

namespace orva::aqua {

struct Rendering {
    std::string name;
    int width;
    int height;
    Pixels pixels;
};

// Draws the object at path ("Form", "Button\Face") into a width x height
// picture over the window's pinstripe, in the given state, active or not.
Rendering RenderObject(TSeSkinSource& source, const std::string& path, int width, int height, TSeState state,
                       bool active, const std::string& label);

// The set of pictures worth looking at.
std::vector<Rendering> RenderReviewSet(TSeSkinSource& source);

}  // namespace orva::aqua

#pragma once
// Draws one skin object with the skin library, at a given size and state,
// as a picture whose pixels the object leaves untouched are transparent.
#include <optional>
#include <string>

#include "skin/skin_source.h"
#include "tools/skin-tool/png_file.h"

namespace orva::skintool {

struct RenderRequest {
    std::string path;  // "Form", "Button\Face"
    int width = 0;
    int height = 0;
    TSeState state = ssNormal;
    bool active = true;  // the window the object draws for is active
};

// "normal", "hot", ...; none for a name that is no state.
std::optional<TSeState> StateByName(const std::string& name);
// The names StateByName knows, separated by ", ".
std::string StateNames();

// Throws std::runtime_error when the skin has no object at the path. The
// object is drawn twice: over the key colour, to learn which pixels it
// covers, and over the skin's client background (the form's client object,
// else white), which is what shows through its translucent pixels in a
// window. Uncovered pixels come out transparent.
Picture RenderObject(TSeSkinSource& source, const RenderRequest& request);

}  // namespace orva::skintool

#pragma once
// The "Graphite" skin as data: its top-level skin objects with their
// children and stored properties, and its colour, system-colour and font
// tables. It draws what Aqua leaves to the base theme: the form's inactive
// caption, caption buttons with hover and down pictures, an edge lit while
// the window is active, a shadowed title, a tool window, tabs with their
// scroll buttons, a list with check glyphs, a header, a status bar, a tool
// bar with its dock, and a bar with a caption and buttons.
#include <vector>

#include "toolkit/core/value.h"
#include "tools/aqua-skin/aqua_tree.h"

namespace orva::graphite {

std::vector<TObjectRecord> GraphiteObjects();
aqua::AquaTables GraphiteThemeTables();

inline constexpr const char* kSkinName = "Graphite";
inline constexpr const char* kSkinVersion = "1.0";
// The file it ships as, beside the programs: the ultra-compressed filter,
// in the basic layout.
inline constexpr const char* kFileName = "Graphite.xskn";

}  // namespace orva::graphite

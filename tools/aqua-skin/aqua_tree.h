#pragma once
// The "Aqua" skin as data: its 23 top-level skin objects with their
// children and stored properties, and its colour, system-colour and font
// tables. Only what differs from a new object of the class is listed; the
// generator creates the objects by class name, assigns these properties
// through the classes' published-property tables, and lets the skin
// library's own writer store them (every property, in stream order).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/core/value.h"

namespace orva::aqua {

inline constexpr std::size_t kColourCount = 22;
inline constexpr std::size_t kSysColourCount = 26;
inline constexpr std::size_t kFontCount = 66;

// ClassName, Name, Properties (dotted paths for fonts and bitmap links)
// and Children, in stored order.
std::vector<TObjectRecord> AquaObjects();

struct AquaTables {
    // TColor values (0x00BBGGRR, or a system colour 0x80000000 + index), in
    // the order the colour table stores them.
    std::array<std::uint32_t, kColourCount> colours;
    // Each system colour maps to its own identifier: the skin replaces none.
    std::array<std::uint32_t, kSysColourCount> sysColours;
    // Fonts in the table's text form ("Tahoma,8,1,0,0,0").
    std::array<std::string, kFontCount> fonts;
};

AquaTables AquaThemeTables();

inline constexpr const char* kSkinName = "Aqua";
inline constexpr const char* kSkinVersion = "4.0";

}  // namespace orva::aqua

#pragma once
// The stored theme item of a theme list, as the window's form carries it:
// kind 2 (a named block of bytes), the name's length and characters, the
// block's size in 8 bytes (the count in the first four, zero in the last
// four), then the theme's bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orva::aqua {

inline constexpr std::uint8_t kNamedThemeKind = 2;

std::vector<std::uint8_t> MakeThemeItem(const std::string& name, std::span<const std::uint8_t> theme);

struct ThemeItem {
    std::string name;
    std::vector<std::uint8_t> theme;
};

// Reads an item of kind 2; the last four count bytes are not read. None for
// another kind or an item shorter than it says.
std::optional<ThemeItem> ReadThemeItem(std::span<const std::uint8_t> item);

}  // namespace orva::aqua

/*
 * Writes and reads the theme item in the header's layout, with every number as four little-endian
 * bytes. ReadThemeItem walks the offsets MakeThemeItem writes: kind at 0, name length at 1, name
 * from 5, count at 5 + name length, and the theme 8 bytes after that.
 */
#include "tools/aqua-skin/theme_item.h"

namespace orva::aqua {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Least significant byte first: 0x12345678 is written as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

}  // namespace

std::vector<std::uint8_t> MakeThemeItem(const std::string& name, std::span<const std::uint8_t> theme) {
    std::vector<std::uint8_t> item{kNamedThemeKind};
    put32(item, static_cast<std::uint32_t>(name.size()));
    item.insert(item.end(), name.begin(), name.end());
    put32(item, static_cast<std::uint32_t>(theme.size()));
    put32(item, 0);
    item.insert(item.end(), theme.begin(), theme.end());
    return item;
}

std::optional<ThemeItem> ReadThemeItem(std::span<const std::uint8_t> item) {
    if (item.size() < 5 || item[0] != kNamedThemeKind) return std::nullopt;
    const std::size_t nameLength = get32(item, 1);
    // Both checks subtract from the size, already known to be at least 5, rather than adding to
    // the name length. The second check needs all 8 count bytes to follow the name.
    if (item.size() - 5 < nameLength || item.size() - 5 - nameLength < 8) return std::nullopt;
    const std::size_t countAt = 5 + nameLength;
    const std::size_t count = get32(item, countAt);
    const std::size_t themeAt = countAt + 8;
    // The theme may be followed by extra bytes; only count bytes of it are taken.
    if (item.size() - themeAt < count) return std::nullopt;
    return ThemeItem{std::string(item.begin() + 5, item.begin() + static_cast<std::ptrdiff_t>(countAt)),
                     std::vector<std::uint8_t>(item.begin() + static_cast<std::ptrdiff_t>(themeAt),
                                               item.begin() + static_cast<std::ptrdiff_t>(themeAt + count))};
}

}  // namespace orva::aqua

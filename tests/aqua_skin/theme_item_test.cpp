// The theme list's named item around the skin's bytes.
#include <gtest/gtest.h>

#include "tools/aqua-skin/theme_item.h"

namespace orva::aqua {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ThemeItem, KindNameCountAndBytes) {
    const Bytes theme{1, 2, 3};
    EXPECT_EQ(MakeThemeItem("Ab", theme), (Bytes{2, 2, 0, 0, 0, 'A', 'b', 3, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}));
}

// Only the first four count bytes are read: stored items have seen other
// values in the last four.
TEST(ThemeItem, ReaderTakesTheCountFromItsFirstFourBytes) {
    Bytes item = MakeThemeItem("Aqua", Bytes{9, 8, 7});
    item[13] = 0x1A, item[14] = 0x5B, item[15] = 0x00, item[16] = 0x02;
    const auto read = ReadThemeItem(item);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "Aqua");
    EXPECT_EQ(read->theme, (Bytes{9, 8, 7}));
}

TEST(ThemeItem, ReaderRefusesOtherKindsAndShortItems) {
    const Bytes item = MakeThemeItem("Aqua", Bytes{9, 8, 7});
    for (std::size_t cut = 0; cut < item.size(); ++cut) {
        EXPECT_FALSE(ReadThemeItem(std::span(item).first(cut)).has_value()) << cut;
    }
    for (const int kind : {0, 1, 3}) {
        Bytes other = item;
        other[0] = static_cast<std::uint8_t>(kind);
        EXPECT_FALSE(ReadThemeItem(other).has_value()) << kind;
    }
    Bytes huge = item;
    huge[1] = huge[2] = huge[3] = huge[4] = 0xFF;  // a name longer than the item
    EXPECT_FALSE(ReadThemeItem(huge).has_value());
    huge = item;
    huge[9] = huge[10] = huge[11] = huge[12] = 0xFF;  // a count longer than the item
    EXPECT_FALSE(ReadThemeItem(huge).has_value());
}

}  // namespace
}  // namespace orva::aqua

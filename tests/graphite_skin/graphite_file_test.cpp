// The shipped Graphite file: what the generator makes, on every run, in
// the ultra-compressed filter's framing, and loaded by name from beside
// the program through the theme engine's file loader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "skin/skin_file.h"
#include "tests/skin/skin_compare.h"
#include "theme/theme_manager.h"
#include "tools/graphite-skin/graphite_source.h"
#include "tools/graphite-skin/graphite_tree.h"

namespace orva::graphite {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stored() {
    std::ifstream file(ORVA_GRAPHITE_FILE, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

TEST(GraphiteFile, StoredFileIsWhatTheGeneratorMakesEveryTime) {
    const Bytes made = MakeGraphiteFile();
    EXPECT_EQ(made, MakeGraphiteFile());
    // Out of date: rebuild it with the target graphite-skin-file.
    EXPECT_EQ(Stored(), made);
}

TEST(GraphiteFile, IsFramedByTheUltraCompressedFilter) {
    const Bytes file = Stored();
    ASSERT_GT(file.size(), 11u);
    const Bytes head(file.begin(), file.begin() + 11);
    // "_TCT", 0, "KSLZ", then a zlib header at the default level.
    EXPECT_EQ(head, (Bytes{'_', 'T', 'C', 'T', 0, 'K', 'S', 'L', 'Z', 0x78, 0x9C}));
}

TEST(GraphiteFile, LoadsFromBesideTheProgramToTheSkinTheGeneratorMakes) {
    RegisterSkinFileTheme();
    EXPECT_EQ(GetThemeByFileName(kFileName), &TTeSkinFile::StaticThemeClass());
    // No folder: the loader looks beside the program, where the build puts it.
    std::unique_ptr<TteTheme> theme = LoadThemeFromFile(kFileName);
    ASSERT_NE(theme, nullptr);
    auto* skin = dynamic_cast<TTeSkinFile*>(theme.get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->ThemeName(), "Graphite");
    const auto made = MakeGraphiteSource();
    EXPECT_TRUE(SameSkin(*made, skin->LoadedSource()));
}

}  // namespace
}  // namespace orva::graphite

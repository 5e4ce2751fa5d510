// The skin tool's theme command: a skin file wrapped into a theme list's
// stored item, which a form names as {@file} and the form compiler puts in;
// read with the form, the item becomes the current theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "skin/skin_file.h"
#include "tests/skin_tool/skin_tool_fixture.h"
#include "tests/theme_registry/registry_fixture.h"
#include "theme/theme_list_link.h"
#include "theme/theme_manager.h"
#include "tools/aqua-skin/theme_item.h"
#include "tools/form-compiler/binary_files.h"

namespace orva::skintool::test {
namespace {

class SkinToolTheme : public SkinTool {
protected:
    void SetUp() override {
        SkinTool::SetUp();
        RegisterRegistryTestClasses();
        RegisterSkinFileTheme();
        ReleaseTheme();
    }
    void TearDown() override {
        ReleaseTheme();
        UnregisterTheme(&TTeSkinFile::StaticThemeClass());
        UnregisterRegistryTestThemes();
        SkinTool::TearDown();
    }

    // The registry tests' form with its one theme item taken from a file
    // beside it, as the form compiler reads the updater's form.
    std::string FormNaming(const std::string& file) const {
        std::string text = RegistryFormText("@");
        const auto at = text.find(HexValue("@"));
        EXPECT_NE(at, std::string::npos);
        text.replace(at, HexValue("@").size(), "{@" + file + "}");
        return ExpandBinaryFiles(text, [&](const std::string& name) {
            const auto bytes = ReadBytes(Path(name));
            return std::string(bytes.begin(), bytes.end());
        });
    }
};

TEST_F(SkinToolTheme, AFormWithTheItemLoadsTheSkin) {
    const ToolRun run = Tool({"theme", ORVA_GRAPHITE_FILE, Path("graphite.theme")});
    ASSERT_EQ(run.result, 0) << run.err;
    const auto item = orva::aqua::ReadThemeItem(ReadBytes(Path("graphite.theme")));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->name, "Graphite");  // the skin's own name
    EXPECT_EQ(item->theme, ReadBytes(ORVA_GRAPHITE_FILE));

    TRegistryForm form;
    ReadForm(form, FormNaming("graphite.theme"));
    const auto* current = dynamic_cast<const TTeSkinFile*>(CurrentTheme());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->ThemeName(), "Graphite");
    auto* link = static_cast<TTeThemeLink*>(form.FindComponent("TeThemeLink1"));
    ASSERT_NE(dynamic_cast<const TTeSkinFile*>(link->GetTheme()), nullptr);
    EXPECT_TRUE(link->GetTheme()->IsWindowDefined(kwscToolWindow, "default"));
}

TEST_F(SkinToolTheme, TheItemTakesTheNameGiven) {
    ASSERT_EQ(Tool({"theme", ORVA_GRAPHITE_FILE, Path("slate.theme"), "--name", "Slate"}).result, 0);
    EXPECT_EQ(orva::aqua::ReadThemeItem(ReadBytes(Path("slate.theme")))->name, "Slate");
}

TEST_F(SkinToolTheme, WhatCannotBecomeAnItemIsRefused) {
    const ToolRun item = Tool({"theme", Aqua(), Path("again.theme")});
    EXPECT_EQ(item.err, "skin-tool: " + Aqua() + ": is a theme item already\n");
    // An uncompressed skin without its signature is known by its extension
    // alone, which a theme list never sees.
    const auto tiny = ReadBytes(TinySkin("uskn"));
    WriteBytes(Path("bare.uskn"), std::vector<std::uint8_t>(tiny.begin() + 5, tiny.end()));
    const ToolRun bare = Tool({"theme", Path("bare.uskn"), Path("bare.theme")});
    EXPECT_EQ(bare.err, "skin-tool: " + Path("bare.uskn") +
                            ": has no filter signature, which a theme item needs; convert it first\n");
    EXPECT_FALSE(std::filesystem::exists(Path("bare.theme")));
}

}  // namespace
}  // namespace orva::skintool::test

// The main window's compiled form resource, read as the updater reads it at
// start-up: the stored Aqua skin becomes the current theme and the theme
// link's own copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "skin/skin_file.h"
#include "theme/theme_engine.h"
#include "theme/theme_list_link.h"
#include "theme/theme_manager.h"
#include "toolkit/win/application.h"
#include "controls/library_modules.h"
#include "updater/unit1.h"

namespace {

std::vector<std::uint8_t> CompiledForm() {
  std::ifstream in(ORVA_MAIN_FORM, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MainForm, LoadsTheStoredAquaSkinAsCurrentThemeAndLinkTheme) {
  const std::vector<std::uint8_t> bytes = CompiledForm();
  ASSERT_FALSE(bytes.empty());
  const TLibraryModules modules;
  TApplication application;
  Application = &application;
  application.Initialize();
  {
    TForm1 form;
    form.ReadForm(bytes);

    const auto* current = dynamic_cast<const TTeSkinFile*>(CurrentTheme());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->ThemeName(), "Aqua");
    auto* engine = dynamic_cast<TTeThemeEngine*>(form.FindComponent("TeThemeEngine1"));
    auto* link = dynamic_cast<TTeThemeLink*>(form.FindComponent("TeThemeLink1"));
    ASSERT_TRUE(engine && link);
    EXPECT_EQ(engine->ThemeIndex(), 0);
    const auto* own = dynamic_cast<const TTeSkinFile*>(link->GetTheme());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, current);
    EXPECT_EQ(own->ThemeName(), "Aqua");
  }
  // The list goes with the form, and the engine releases the theme it chose.
  EXPECT_EQ(CurrentTheme(), nullptr);
  Application = nullptr;
}

}  // namespace

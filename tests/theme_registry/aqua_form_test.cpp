// The stored Aqua item read through a form with the list, engine and link:
// the skin-file theme recognises it and both themes are Aqua.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "registry_fixture.h"
#include "skin/skin_file.h"
#include "theme/theme_engine.h"
#include "theme/theme_list_link.h"
#include "theme/theme_manager.h"

namespace {

std::string ReadAquaItem() {
  std::ifstream in(ORVA_AQUA_THEME_ITEM, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AquaFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRegistryTestClasses();
    RegisterSkinFileTheme();
    ReleaseTheme();
  }
  void TearDown() override {
    ReleaseTheme();
    UnregisterTheme(&TTeSkinFile::StaticThemeClass());
    UnregisterRegistryTestThemes();
  }
};

TEST_F(AquaFormTest, TheStoredItemBecomesTheCurrentThemeAndTheLinksOwnCopy) {
  const std::string item = ReadAquaItem();
  ASSERT_GT(item.size(), 1000u);
  TRegistryForm form;
  ReadForm(form, RegistryFormText(item));

  const auto* current = dynamic_cast<const TTeSkinFile*>(CurrentTheme());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->ThemeName(), "Aqua");
  const auto* engine = static_cast<TTeThemeEngine*>(form.FindComponent("TeThemeEngine1"));
  EXPECT_EQ(engine->ThemeIndex(), 0);  // the current theme's name matches the entry

  auto* link = static_cast<TTeThemeLink*>(form.FindComponent("TeThemeLink1"));
  const auto* own = dynamic_cast<const TTeSkinFile*>(link->GetTheme());
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, current);
  EXPECT_EQ(own->ThemeName(), "Aqua");
  // Both copies answer for the window the skin draws.
  EXPECT_TRUE(link->GetTheme()->IsWindowDefined(kwscStandard, "default"));
  EXPECT_TRUE(CurrentTheme()->IsWindowDefined(kwscStandard, "default"));
}

}  // namespace

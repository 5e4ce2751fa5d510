#include <gtest/gtest.h>

#include "controls/window_system_menu_strings.h"

// The program's string table holds the captions under their ids; the menu
// of the program's window in the normal state reads as the user sees it.
TEST(WindowSystemMenuStrings, TheCaptionsComeFromTheProgramsStringTable) {
  const TSystemMenuStrings strings = LoadSystemMenuStrings();
  EXPECT_EQ(strings.Restore, L"&Restore");
  EXPECT_EQ(strings.Minimize, L"Mi&nimize");
  EXPECT_EQ(strings.Maximize, L"Ma&ximize");
  EXPECT_EQ(strings.Rollup, L"Ro&llup");
  EXPECT_EQ(strings.MinToTray, L"Minimize to &Tray");
  EXPECT_EQ(strings.Close, L"&Close");

  std::vector<std::wstring> captions;
  for (const TSystemMenuItem& item : BuildSystemMenu(kwsNormal, kDefaultBorderIcons, strings)) {
    captions.push_back(item.Caption);
  }
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"Mi&nimize", L"Ma&ximize", L"Ro&llup",
                                                 L"Minimize to &Tray", L"-", L"&Close"}));
}

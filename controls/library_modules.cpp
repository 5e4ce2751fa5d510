/*
 * Starts the skin library's modules in a fixed order; the destructor unregisters the theme classes
 * in reverse, and the controls member stops after that body.
 */
#include "controls/library_modules.h"

#include "bitmap/pixel_loops.h"
#include "bitmap/te_utils.h"
#include "skin/skin_file.h"
#include "theme/theme_list.h"
#include "theme/theme_manager.h"

TLibraryModules::TLibraryModules() {
  SelectBlendVariant(HasMMX());
  ThemeManager();  // registers the base theme class first
  controls_.emplace();
  RegisterSkinFileTheme();
  RegisterThemeRegistryClasses();
}

TLibraryModules::~TLibraryModules() {
  UnregisterThemeRegistryClasses();
  UnregisterTheme(&TTeSkinFile::StaticThemeClass());
}

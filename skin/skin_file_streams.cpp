// The skin-file theme's class operations, and loading and saving its skin.

#include "skin/skin_file.h"
#include "skin/skin_filter.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_source_streams.h"
#include "theme/theme_manager.h"

void RegisterSkinFileTheme() { RegisterTheme(&TTeSkinFile::StaticThemeClass()); }

TteThemeConfig TTeSkinFile::GetThemeConfig() {
  TteThemeConfig config;
  config.CanSave = true;
  config.CanLoad = true;
  config.Filter = GetDialogFilter3();
  config.Extension = "mskn";
  return config;
}

bool TTeSkinFile::CheckStream(TStream& stream) { return IsSkinStream(stream); }

// A load that fails (it throws, or finds no file) leaves the theme as it
// was: the loaded skin is only replaced by a skin read to its end, and the
// cache, which points into the working copy, is freed only after that.
bool TTeSkinFile::LoadFromStream(TStream& stream) {
  SetDefaultSkinFilter(TSeSkinFilterCompressed::Class());
  auto skin = std::make_shared<TSeSkinSource>();
  LoadSkinSourceFromStream(*skin, stream);
  return TakeLoaded(std::move(skin));
}

void TTeSkinFile::StoreTablesInSkin() {
  TSeSkinSource& loaded = OwnLoaded();
  loaded.Fonts().Assign(Fonts());
  loaded.Colors().Assign(Colors());
}

bool TTeSkinFile::SaveToStream(TStream& stream) {
  SetDefaultSkinFilter(TSeSkinFilterMaxCompression::Class());
  StoreTablesInSkin();
  SaveSkinSourceToStream(*loaded_, stream);
  return true;
}

bool TTeSkinFile::LoadFromFile(const std::string& fileName) {
  auto skin = std::make_shared<TSeSkinSource>();
  if (!LoadSkinSourceFromFile(*skin, fileName)) return false;
  if (skin->GetCount() > 0) SetThemeFileName(fileName);
  return TakeLoaded(std::move(skin));
}

bool TTeSkinFile::SaveToFile(const std::string& fileName) {
  StoreTablesInSkin();
  return SaveSkinSourceToFile(*loaded_, fileName);
}

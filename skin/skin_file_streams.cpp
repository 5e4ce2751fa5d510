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
  LoadSkinSourceFromStream(*loaded_, stream);
  FreeObjects();
  if (loaded_->GetCount() == 0) return false;
  ResetTheme();
  return true;
}

void TTeSkinFile::StoreTablesInSkin() {
  loaded_->Fonts().Assign(Fonts());
  loaded_->Colors().Assign(Colors());
}

bool TTeSkinFile::SaveToStream(TStream& stream) {
  SetDefaultSkinFilter(TSeSkinFilterMaxCompression::Class());
  StoreTablesInSkin();
  SaveSkinSourceToStream(*loaded_, stream);
  return true;
}

bool TTeSkinFile::LoadFromFile(const std::string& fileName) {
  if (!LoadSkinSourceFromFile(*loaded_, fileName)) return false;
  FreeObjects();
  if (loaded_->GetCount() == 0) return false;
  SetThemeFileName(fileName);
  ResetTheme();
  return true;
}

bool TTeSkinFile::SaveToFile(const std::string& fileName) {
  StoreTablesInSkin();
  return SaveSkinSourceToFile(*loaded_, fileName);
}

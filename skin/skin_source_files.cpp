// Skin files: the filter comes from the file's extension.
#include <filesystem>

#include "skin/skin_filter_registry.h"
#include "skin/skin_platform.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/file_stream.h"
#include "toolkit/core/memory_stream.h"

namespace {

bool FileExists(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

}  // namespace

bool LoadSkinSourceFromFile(TSeSkinSource& source, const std::string& fileName) {
  if (fileName.empty()) return false;
  std::string name = fileName;
  // A relative name may be meant beside the program.
  if (!FileExists(name) && !(name.size() > 1 && name[1] == ':')) name = SkinProgramDirectory() + name;
  if (!FileExists(name)) return false;
  const TSeSkinFilterClass* filterClass = GetThemeFilterByExtension(name);
  if (filterClass == nullptr) return false;
  TFileStream file(name, TFileMode::fmOpenRead);
  LoadSkinSourceWith(*filterClass, source, file);
  return true;
}

bool SaveSkinSourceToFile(TSeSkinSource& source, const std::string& fileName) {
  if (fileName.empty()) return false;
  const TSeSkinFilterClass* filterClass = GetThemeFilterByExtension(fileName);
  // The whole skin is made first, so a skin that cannot be written leaves
  // the file as it was.
  TMemoryStream skin;
  SaveSkinSourceWith(filterClass != nullptr ? *filterClass : DefaultSkinFilter(), source, skin);
  TFileStream file(fileName, TFileMode::fmCreate);
  WriteBuffer(file, skin.Bytes().data(), skin.Bytes().size());
  file.Flush();
  return true;
}

// Skin files: the filter comes from the file's extension.
#include <filesystem>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/file_stream.h"
#include "toolkit/core/memory_stream.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool FileExists(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

std::string ProgramDirectory() {
#ifdef _WIN32
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  const std::string file(path, n);
#else
  std::error_code error;
  const std::string file = std::filesystem::read_symlink("/proc/self/exe", error).string();
#endif
  const std::size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

bool LoadSkinSourceFromFile(TSeSkinSource& source, const std::string& fileName) {
  if (fileName.empty()) return false;
  std::string name = fileName;
  // A relative name may be meant beside the program.
  if (!FileExists(name) && !(name.size() > 1 && name[1] == ':')) name = ProgramDirectory() + name;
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

// Skin files: the filter comes from the file's extension.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "skin/skin_stream_buffer.h"
#include "toolkit/core/exception.h"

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

std::vector<std::uint8_t> ReadWholeFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  if (!file) throw EReadError("Cannot open skin file \"" + name + "\"");
  std::vector<std::uint8_t> bytes;
  char chunk[65536];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
    if (bytes.size() > MaxInflatedSkinSize)
      throw EReadError("Skin file \"" + name + "\" is larger than any skin can be");
  }
  return bytes;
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
  TSkinStreamBuffer stream(ReadWholeFile(name));
  LoadSkinSourceWith(*filterClass, source, stream);
  return true;
}

bool SaveSkinSourceToFile(TSeSkinSource& source, const std::string& fileName) {
  if (fileName.empty()) return false;
  const TSeSkinFilterClass* filterClass = GetThemeFilterByExtension(fileName);
  TSkinStreamBuffer stream;
  SaveSkinSourceWith(filterClass != nullptr ? *filterClass : DefaultSkinFilter(), source, stream);
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(stream.Bytes().data()), static_cast<std::streamsize>(stream.Bytes().size()));
  if (!file) throw EWriteError("Cannot write skin file \"" + fileName + "\"");
  return true;
}

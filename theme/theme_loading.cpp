// Loading and saving themes through the registered classes.
#include <windows.h>

#include <memory>
#include <vector>

#include "theme/theme_manager.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/file_stream.h"
#include "toolkit/core/text_utils.h"

namespace {

// True only for an existing file; a directory of that name counts as missing.
bool FileExists(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ProgramDirectory() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // Zero means failure and MAX_PATH means the path was cut off. Both give an empty directory.
  if (n == 0 || n >= MAX_PATH) return {};
  std::string dir(path, n);
  const auto slash = dir.find_last_of("\\/");
  // Keeps the trailing separator so a file name can be appended directly.
  return slash == std::string::npos ? std::string{} : dir.substr(0, slash + 1);
}

std::string ExtensionOf(const std::string& name) {
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of("\\/");
  // A dot before the last separator belongs to a folder name, so "C:\a.b\theme" has no extension.
  // The result includes the dot: "x.ext" gives ".ext".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

bool ContainsText(const std::string& text, const std::string& part) {
  // Case-insensitive substring test; an empty part never matches.
  if (part.empty() || part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (tk::SameText(std::string_view(text).substr(i, part.size()), part)) return true;
  return false;
}

// The masks of a filter: every second piece of "description|mask|...".
std::vector<std::string> MasksOf(const std::string& filter) {
  std::vector<std::string> masks;
  std::size_t start = 0;
  // "A|*.a|B|*.b" splits into pieces 0 to 3, and the odd pieces give the masks *.a and *.b. Empty
  // masks are dropped.
  for (int piece = 0;; ++piece) {
    const auto bar = filter.find('|', start);
    const std::string text = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (piece % 2 == 1 && !text.empty()) masks.push_back(text);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return masks;
}

}  // namespace

TteThemeClass ThemeClassOfStream(TStream& stream) {
  const std::int64_t start = stream.Position();
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeClass cls = manager.GetTheme(i);
    const bool accepted = cls->CheckStream(stream);
    // A class's check may move the stream. Restoring it gives the next class, and the caller, the
    // same start. The first class that accepts wins, in registration order.
    stream.SetPosition(start);
    if (accepted) return cls;
  }
  return nullptr;
}

std::unique_ptr<TteTheme> LoadThemeFromStream(TStream& stream) {
  const TteThemeClass cls = ThemeClassOfStream(stream);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<TteTheme> theme = cls->Create();
  // A class that accepts the stream but fails to read it gives null, and no other class is tried.
  if (!theme->LoadFromStream(stream)) return nullptr;
  return theme;
}

std::unique_ptr<TteTheme> LoadThemeFromFile(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  std::string name = fileName;
  if (!FileExists(name)) {
    // A relative name may be meant beside the program.
    if (name.size() < 2 || name[1] == ':') return nullptr;
    name = ProgramDirectory() + name;
    if (!FileExists(name)) return nullptr;
  }
  // A class whose filter names the extension reads the file itself. Only without such a class is
  // the content checked against every class.
  if (const TteThemeClass cls = GetThemeByFileName(name)) {
    std::unique_ptr<TteTheme> theme = cls->Create();
    if (!theme->LoadFromFile(name)) return nullptr;
    return theme;
  }
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(name, TFileMode::fmOpenRead);
  } catch (const EReadError&) {
    return nullptr;  // gone or locked since it was found: nothing to load
  }
  return LoadThemeFromStream(*file);
}

void SaveThemeToFile(TteTheme* theme, const std::string& fileName) {
  // Classes whose config forbids saving make this do nothing, with no error.
  if (theme != nullptr && theme->ThemeClass()->GetThemeConfig().CanSave) theme->SaveToFile(fileName);
}

void SaveThemeToStream(TteTheme* theme, TStream& stream) {
  if (theme != nullptr && theme->ThemeClass()->GetThemeConfig().CanSave) theme->SaveToStream(stream);
}

TteThemeClass GetThemeByFileName(const std::string& fileName) {
  const std::string extension = ExtensionOf(fileName);
  if (extension.empty()) return nullptr;
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeClass cls = manager.GetTheme(i);
    const TteThemeConfig config = cls->GetThemeConfig();
    // The first loadable class whose filter contains the extension, ignoring case.
    if (config.CanLoad && ContainsText(config.Filter, extension)) return cls;
  }
  return nullptr;
}

std::string GetDialogFilter() {
  std::string filters;
  std::vector<std::string> masks;
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeConfig config = manager.GetTheme(i)->GetThemeConfig();
    if (!config.CanLoad || config.Filter.empty()) continue;
    if (!filters.empty()) filters += '|';
    filters += config.Filter;
    for (std::string& mask : MasksOf(config.Filter)) masks.push_back(std::move(mask));
  }
  // Without masks, the joined filters are returned as they are, which may be empty.
  if (masks.empty()) return filters;
  std::string all;
  for (const std::string& mask : masks) all += (all.empty() ? "" : ";") + mask;
  // With filters "A|*.a" and "B|*.b" this gives "All supported themes
  // (*.a;*.b)|*.a;*.b|A|*.a|B|*.b".
  return "All supported themes (" + all + ")|" + all + (filters.empty() ? "" : "|" + filters);
}

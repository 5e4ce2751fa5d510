// Loading and saving themes through the registered classes.
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "theme/theme_manager.h"
#include "toolkit/core/text_utils.h"

namespace {

// The whole of a theme file, for the classes that read streams.
class FileBytes final : public TteByteStream {
 public:
  explicit FileBytes(std::vector<char> bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = std::min(count, bytes_.size() - std::min(position_, bytes_.size()));
    if (n > 0) std::copy_n(bytes_.data() + position_, n, static_cast<char*>(buffer));
    position_ += n;
    return n;
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void SetPosition(std::int64_t p) override { position_ = p < 0 ? 0 : static_cast<std::size_t>(p); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

 private:
  std::vector<char> bytes_;
  std::size_t position_ = 0;
};

bool FileExists(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ProgramDirectory() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::string dir(path, n);
  const auto slash = dir.find_last_of("\\/");
  return slash == std::string::npos ? std::string{} : dir.substr(0, slash + 1);
}

std::string ExtensionOf(const std::string& name) {
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

bool ContainsText(const std::string& text, const std::string& part) {
  if (part.empty() || part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (tk::SameText(std::string_view(text).substr(i, part.size()), part)) return true;
  return false;
}

// The masks of a filter: every second piece of "description|mask|...".
std::vector<std::string> MasksOf(const std::string& filter) {
  std::vector<std::string> masks;
  std::size_t start = 0;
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

std::unique_ptr<TteTheme> LoadThemeFromStream(TteByteStream& stream) {
  const std::int64_t start = stream.Position();
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeClass cls = manager.GetTheme(i);
    const bool accepted = cls->CheckStream(stream);
    stream.SetPosition(start);
    if (!accepted) continue;
    std::unique_ptr<TteTheme> theme = cls->Create();
    if (!theme->LoadFromStream(stream)) return nullptr;
    return theme;
  }
  return nullptr;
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
  if (const TteThemeClass cls = GetThemeByFileName(name)) {
    std::unique_ptr<TteTheme> theme = cls->Create();
    if (!theme->LoadFromFile(name)) return nullptr;
    return theme;
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return nullptr;
  FileBytes bytes(std::vector<char>(std::istreambuf_iterator<char>(file), {}));
  return LoadThemeFromStream(bytes);
}

void SaveThemeToFile(TteTheme* theme, const std::string& fileName) {
  if (theme != nullptr && theme->ThemeClass()->GetThemeConfig().CanSave) theme->SaveToFile(fileName);
}

void SaveThemeToStream(TteTheme* theme, TteByteStream& stream) {
  if (theme != nullptr && theme->ThemeClass()->GetThemeConfig().CanSave) theme->SaveToStream(stream);
}

TteThemeClass GetThemeByFileName(const std::string& fileName) {
  const std::string extension = ExtensionOf(fileName);
  if (extension.empty()) return nullptr;
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeClass cls = manager.GetTheme(i);
    const TteThemeConfig config = cls->GetThemeConfig();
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
  if (masks.empty()) return filters;
  std::string all;
  for (const std::string& mask : masks) all += (all.empty() ? "" : ";") + mask;
  return "All supported themes (" + all + ")|" + all + (filters.empty() ? "" : "|" + filters);
}

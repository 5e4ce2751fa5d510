/*
 * Keeps a process-wide list of filter classes, seeded with the four built-in ones, and a default
 * filter pointer that loads and saves switch. Lookups by signature or extension walk the list in
 * order and return the first match, or null.
 */
#include "skin/skin_filter_registry.h"

#include <algorithm>

#include "toolkit/core/text_utils.h"

namespace {

std::vector<const TSeSkinFilterClass*>& Filters() {
  static std::vector<const TSeSkinFilterClass*> filters{
      &TSeSkinFilterUncompressed::Class(), &TSeSkinFilterCompressed::Class(),
      &TSeSkinFilterUltraCompressed::Class(), &TSeSkinFilterMaxCompression::Class()};
  return filters;
}

// Returns a reference to the pointer itself, so SetDefaultSkinFilter can replace it. It starts at
// the compressed filter.
const TSeSkinFilterClass*& DefaultFilter() {
  static const TSeSkinFilterClass* filter = &TSeSkinFilterCompressed::Class();
  return filter;
}

}  // namespace

void RegisterSkinFilter(const TSeSkinFilterClass& filterClass) {
  auto& filters = Filters();
  // Registering the same class twice adds it once.
  if (std::find(filters.begin(), filters.end(), &filterClass) == filters.end()) filters.push_back(&filterClass);
}

void UnregisterSkinFilter(const TSeSkinFilterClass& filterClass) { std::erase(Filters(), &filterClass); }

const std::vector<const TSeSkinFilterClass*>& RegisteredSkinFilters() { return Filters(); }

const TSeSkinFilterClass& DefaultSkinFilter() { return *DefaultFilter(); }

void SetDefaultSkinFilter(const TSeSkinFilterClass& filterClass) { DefaultFilter() = &filterClass; }

const TSeSkinFilterClass* GetThemeFilterBySign(TStream& stream) {
  const std::int64_t start = stream.Position();
  TSeSkinFilterSign sign{};
  const std::size_t got = stream.Read(sign.data(), sign.size());
  // The position is restored whether or not five bytes were there.
  stream.SetPosition(start);
  if (got != sign.size()) return nullptr;
  for (const TSeSkinFilterClass* filterClass : Filters()) {
    // A temporary instance is made for each class, since Sign is an instance field set by the
    // constructor.
    if (filterClass->Create()->Sign == sign) return filterClass;
  }
  return nullptr;
}

const TSeSkinFilterClass* GetThemeFilterByExtension(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return nullptr;
  // Only the text after the last dot counts, compared case-insensitively: "Blue.MSKN" yields
  // ".mskn" and so the max-compression filter.
  const std::string extension = tk::LowerCase(fileName.substr(dot));
  for (const TSeSkinFilterClass* filterClass : Filters()) {
    if ("." + tk::LowerCase(filterClass->GetFileExtension()) == extension) return filterClass;
  }
  return nullptr;
}

std::string GetDialogFilter3() {
  std::string result;
  for (const TSeSkinFilterClass* filterClass : Filters()) {
    const std::string mask = "*." + filterClass->GetFileExtension();
    if (!result.empty()) result += "|";
    // Name and mask pairs are joined by bars, e.g. "Uncompressed Skin (*.uskn)|*.uskn|Compressed
    // Skin (*.kskn)|*.kskn" for the first two.
    result += filterClass->GetFilterName() + " (" + mask + ")|" + mask;
  }
  return result;
}

/*
 * Loads a skin file, choosing its filter in order: by the signature in its bytes; else by
 * unwrapping a theme item envelope and checking the signature inside; else by the compressed
 * marker; else by the path's extension. The chosen filter then reads the bytes into a new skin
 * source. A file matching none of these, or one that loads with no objects, is rejected with a
 * runtime_error.
 */
#include "tools/skin-tool/skin_input.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/theme_item.h"
#include "tools/skin-tool/file_bytes.h"

namespace orva::skintool {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Skin files are well under a megabyte; this only keeps a wrong file name
// (a disc image, say) from being read into memory whole.
constexpr std::uintmax_t kMaxSkinFileSize = 256u * 1024u * 1024u;

// Input shorter than the four marker bytes never matches.
bool StartsWithMarker(const Bytes& bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "KSLZ", 4) == 0; }

const TSeSkinFilterClass* FilterBySign(const Bytes& bytes) {
    TMemoryStream stream(bytes);
    return GetThemeFilterBySign(stream);
}

std::string Lower(std::string s) {
    // Only ASCII A to Z are lowered, so the match does not depend on the locale.
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return s;
}

}  // namespace

const TSeSkinFilterClass* FindFilter(const std::string& name) {
    const std::string wanted = Lower(name);
    // The first registered filter that matches any of its three names wins.
    for (const TSeSkinFilterClass* filter : RegisteredSkinFilters()) {
        if (Lower(filter->GetFileExtension()) == wanted || Lower(filter->Info().Name) == wanted ||
            Lower(filter->GetFilterName()) == wanted) {
            return filter;
        }
    }
    return nullptr;
}

LoadedSkin LoadSkin(const std::string& path) {
    Bytes bytes = ReadFileBytes(path, kMaxSkinFileSize, "too large for a skin");
    LoadedSkin skin;
    skin.filter = FilterBySign(bytes);
    // The envelope is tried only when there is no signature and no compressed marker, so a real
    // skin file is never read as a theme item.
    if (skin.filter == nullptr && !StartsWithMarker(bytes)) {
        if (auto item = orva::aqua::ReadThemeItem(bytes)) {
            skin.themeItem = item->name;
            bytes = std::move(item->theme);
            skin.filter = FilterBySign(bytes);
        } else if (!bytes.empty() && bytes[0] == orva::aqua::kNamedThemeKind) {
            throw std::runtime_error("theme item shorter than its envelope says (truncated?)");
        }
    }
    if (skin.filter == nullptr) {
        skin.signature = false;
        // A compressed skin written without its signature, as the loaders take it.
        if (StartsWithMarker(bytes)) skin.filter = &TSeSkinFilterCompressed::Class();
        else if (!skin.themeItem) skin.filter = GetThemeFilterByExtension(path);
    }
    if (skin.filter == nullptr) throw std::runtime_error("not a skin: no filter signature and no skin file extension");
    skin.source = std::make_unique<TSeSkinSource>();
    TMemoryStream stream(std::move(bytes));
    LoadSkinSourceWith(*skin.filter, *skin.source, stream);
    if (skin.source->GetCount() == 0) throw std::runtime_error("the skin holds no objects");
    return skin;
}

}  // namespace orva::skintool

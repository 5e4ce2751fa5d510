#pragma once
// A skin as the tool reads it: a skin file in any of the four filters, or a
// theme list's stored item (kind 2, a name, a byte count, then a skin file's
// bytes), recognised by its envelope.
#include <memory>
#include <optional>
#include <string>

#include "skin/skin_filter.h"
#include "skin/skin_source.h"

namespace orva::skintool {

struct LoadedSkin {
    std::unique_ptr<TSeSkinSource> source;
    const TSeSkinFilterClass* filter = nullptr;
    bool signature = true;                 // false: read without a signature
    std::optional<std::string> themeItem;  // the item's name, when it was one
};

// Throws std::runtime_error (or the skin readers' exception) with a message
// that fits on one line after the file name.
LoadedSkin LoadSkin(const std::string& path);

// The registered filter named by its extension ("mskn"), its class name or
// its dialog name, letter case ignored; null when none is.
const TSeSkinFilterClass* FindFilter(const std::string& name);

}  // namespace orva::skintool

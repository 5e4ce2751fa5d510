/*
 * Saves a skin source through the max-compression filter into memory, then wraps those bytes as
 * the theme item named kSkinName.
 */
#include "tools/aqua-skin/aqua_item.h"

#include "skin/skin_filter.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/aqua_source.h"
#include "tools/aqua-skin/aqua_tree.h"
#include "tools/aqua-skin/theme_item.h"

namespace orva::aqua {

std::vector<std::uint8_t> SaveMaxCompressed(TSeSkinSource& source) {
    TMemoryStream out;
    SaveSkinSourceWith(TSeSkinFilterMaxCompression::Class(), source, out);
    return out.TakeBytes();
}

// A new source is built on each call and freed on return; only its saved bytes outlive it.
std::vector<std::uint8_t> MakeAquaThemeItem() {
    const auto source = MakeAquaSource();
    return MakeThemeItem(kSkinName, SaveMaxCompressed(*source));
}

}  // namespace orva::aqua

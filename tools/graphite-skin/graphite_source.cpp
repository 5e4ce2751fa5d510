/*
 * Builds the Graphite skin by handing its drawn bitmaps, object records and theme tables to Aqua's
 * assembler. On Windows, it saves that source through the ultra-compressed filter into memory and
 * returns the bytes.
 */
#include "tools/graphite-skin/graphite_source.h"

#include "tools/aqua-skin/aqua_source.h"
#include "tools/graphite-skin/graphite_art.h"
#include "tools/graphite-skin/graphite_tree.h"

#ifdef _WIN32
#include "skin/skin_filter.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/memory_stream.h"
#endif

namespace orva::graphite {

std::unique_ptr<TSeSkinSource> MakeGraphiteSource() {
    // The bitmaps are drawn again on each call.
    return aqua::AssembleSkinSource(kSkinName, kSkinVersion, DrawGraphiteBitmaps(), GraphiteObjects(),
                                    GraphiteThemeTables());
}

#ifdef _WIN32
std::vector<std::uint8_t> MakeGraphiteFile() {
    const auto source = MakeGraphiteSource();
    TMemoryStream out;
    SaveSkinSourceWith(TSeSkinFilterUltraCompressed::Class(), *source, out);
    return out.TakeBytes();
}
#endif

}  // namespace orva::graphite

#pragma once
// The "Aqua" skin assembled with the skin library's own classes: the
// artwork becomes the source's bitmaps, the tree data becomes skin objects
// (created by class name, their properties assigned through the classes'
// published-property tables), and, on Windows, the tables are filled in.
#include <memory>
#include <string>
#include <vector>

#include "skin/skin_object.h"
#include "skin/skin_source.h"
#include "toolkit/core/value.h"
#include "tools/aqua-skin/aqua_art.h"
#include "tools/aqua-skin/aqua_tree.h"

namespace orva::aqua {

std::unique_ptr<TteBitmap> MakeSkinBitmap(const AquaBitmap& art);

// A new object (and its children) from a record of the tree; owned by owner,
// or by the caller when owner is null. Throws as the toolkit's reader does
// for a property the class does not have or a value it does not take.
TSeSkinObject* MakeSkinObject(const TObjectRecord& record, TComponent* owner);

// A skin from its parts: the bitmaps in stored order, the top-level
// objects' records and (on Windows) the tables, its links resolved and
// every font's character set DEFAULT_CHARSET, as loading it would leave it.
std::unique_ptr<TSeSkinSource> AssembleSkinSource(const std::string& name, const std::string& version,
                                                  const std::vector<AquaBitmap>& bitmaps,
                                                  const std::vector<TObjectRecord>& objects, const AquaTables& tables);

// The whole skin, its links resolved and every font's character set
// DEFAULT_CHARSET, as loading the stored skin would leave it.
std::unique_ptr<TSeSkinSource> MakeAquaSource();

}  // namespace orva::aqua

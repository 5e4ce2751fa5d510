// A skin folder's manifest (skin.txt), read the way skin-tool build reads
// it, with every picture it names standing for a small fixed one. What it
// accepts describes itself again as the same manifest once read back.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"
#include "tools/skin-tool/skin_folder.h"

namespace {

using orva::skintool::Picture;

Picture Fixed(const std::string&) { return {3, 2, {0xFF102030u, 0u, 0x80FFFFFFu, 0xFF7F007Fu, 0x007F007Fu, 0xFF000000u}}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<TSeSkinSource> source;
  try {
    source = orva::skintool::ReadSkinFolder(std::string_view(reinterpret_cast<const char*>(data), size), Fixed);
  } catch (const EReadError&) {
    return 0;
  }
  const orva::skintool::SkinFolder first = orva::skintool::DescribeSkinFolder(*source);
  std::map<std::string, Picture> pictures;
  for (const auto& file : first.pictures) pictures[file.fileName] = file.picture;
  const auto again = orva::skintool::ReadSkinFolder(first.manifest, [&](const std::string& name) { return pictures.at(name); });
  FUZZ_CHECK(orva::skintool::DescribeSkinFolder(*again).manifest == first.manifest);
  return 0;
}

// Whole skin streams as a skin source loads them: the signature picks the
// filter, else the default one, which the first byte chooses among the
// registered filters. A skin that loads saves through the max-compression
// filter and loads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& filters = RegisteredSkinFilters();
  SetDefaultSkinFilter(*filters[data[0] % filters.size()]);
  TMemoryStream input(std::vector<uint8_t>(data + 1, data + size));
  TSeSkinSource source;
  try {
    LoadSkinSourceFromStream(source, input);
  } catch (const EReadError&) {
    return 0;
  } catch (const EDecompressionError&) {
    return 0;
  }
  SetDefaultSkinFilter(TSeSkinFilterMaxCompression::Class());
  TMemoryStream written;
  SaveSkinSourceToStream(source, written);
  written.SetPosition(0);
  TSeSkinSource again;
  LoadSkinSourceFromStream(again, written);
  TMemoryStream rewritten;
  SaveSkinSourceToStream(again, rewritten);
  FUZZ_CHECK(rewritten.Bytes() == written.Bytes());
  return 0;
}

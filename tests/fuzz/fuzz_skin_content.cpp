// Skin content: the first byte's low bit picks the layout (max or basic),
// the rest is the content. What reads, written back in the same layout,
// reads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/skin_content.h"
#include "skin/skin_source.h"
#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const TSkinContentLayout layout = (data[0] & 1) != 0 ? TSkinContentLayout::Basic : TSkinContentLayout::Max;
  TMemoryStream input(std::vector<uint8_t>(data + 1, data + size));
  TSeSkinSource source;
  try {
    ReadSkinContent(input, source, layout);
  } catch (const EReadError&) {
    return 0;
  }
  TMemoryStream written;
  WriteSkinContent(written, source, layout);
  written.SetPosition(0);
  TSeSkinSource again;
  ReadSkinContent(written, again, layout);
  TMemoryStream rewritten;
  WriteSkinContent(rewritten, again, layout);
  FUZZ_CHECK(rewritten.Bytes() == written.Bytes());
  return 0;
}

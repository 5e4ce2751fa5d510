// The envelope of a theme list's stored theme, as a form resource holds it.
// What it reads writes back to the same bytes (the unread upper half of the
// count as zero), and a named block that looks like a skin is loaded the way
// the skin-file theme loads it: the signature's filter, else the compressed
// one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "tests/fuzz/fuzz_check.h"
#include "theme/theme_envelope.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

namespace {

void CheckWrittenBack(const std::vector<uint8_t>& input, std::int64_t end, const TThemeEnvelope& envelope) {
  TMemoryStream written;
  WriteThemeEnvelope(written, envelope.Name, envelope.Bytes);
  if (envelope.Bytes.empty()) {
    FUZZ_CHECK(written.Bytes() == std::vector<uint8_t>{tekEmpty});
    return;
  }
  std::vector<uint8_t> expected(input.begin(), input.begin() + end);
  const std::size_t upperHalf = 1 + 4 + envelope.Name.size() + 4;
  for (std::size_t i = upperHalf; i < upperHalf + 4; ++i) expected[i] = 0;
  FUZZ_CHECK(written.Bytes() == expected);
}

void LoadAsSkin(std::vector<uint8_t> bytes) {
  TMemoryStream theme(std::move(bytes));
  if (!IsSkinStream(theme)) return;
  SetDefaultSkinFilter(TSeSkinFilterCompressed::Class());
  TSeSkinSource source;
  try {
    LoadSkinSourceFromStream(source, theme);
  } catch (const EReadError&) {
  } catch (const EDecompressionError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> input(data, data + size);
  TMemoryStream stream(input);
  TThemeEnvelope envelope;
  try {
    envelope = ReadThemeEnvelope(stream);
  } catch (const EReadError&) {
    return 0;
  }
  if (envelope.Kind != tekNamed) {
    FUZZ_CHECK(stream.Position() == 1);
    return 0;
  }
  CheckWrittenBack(input, stream.Position(), envelope);
  LoadAsSkin(std::move(envelope.Bytes));
  return 0;
}

// Windows bitmap files as basic skins embed them, every depth and the run-
// length encoded forms: whatever decodes has one pixel for every place of
// its size, and no read strays outside the bytes given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "skin/bitmap_file_decoder.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::size_t kMaxPixels = 1 << 16;
  const auto decoded = DecodeBitmapFile(std::span<const uint8_t>(data, size), kMaxPixels);
  if (const auto* image = std::get_if<TteDibImage>(&decoded)) {
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
    FUZZ_CHECK(image->pixels.size() <= kMaxPixels);
  } else {
    FUZZ_CHECK(!std::get<std::string>(decoded).empty());
  }
  return 0;
}

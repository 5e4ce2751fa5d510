// The skin tool's PNG reader, which reads the pictures of a skin folder.
// Whatever it accepts has exactly one pixel for each place of its size.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "tests/fuzz/fuzz_check.h"
#include "tools/skin-tool/png_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto decoded = orva::skintool::DecodePng(std::span<const uint8_t>(data, size), 1u << 20);
  if (const auto* picture = std::get_if<orva::skintool::Picture>(&decoded)) {
    FUZZ_CHECK(picture->width > 0 && picture->height > 0);
    FUZZ_CHECK(picture->pixels.size() == static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
  } else {
    FUZZ_CHECK(!std::get<std::string>(decoded).empty());
  }
  return 0;
}

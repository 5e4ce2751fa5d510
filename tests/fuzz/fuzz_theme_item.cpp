// The skin tool's reader of a theme list's stored item (what skin-tool
// theme writes and info, convert and render read). An item it reads is
// written back by the tool's writer as the same item.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tests/fuzz/fuzz_check.h"
#include "tools/aqua-skin/theme_item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto item = orva::aqua::ReadThemeItem(std::span<const uint8_t>(data, size));
  if (!item) return 0;
  const auto written = orva::aqua::MakeThemeItem(item->name, item->theme);
  const auto back = orva::aqua::ReadThemeItem(written);
  FUZZ_CHECK(back && back->name == item->name && back->theme == item->theme);
  return 0;
}

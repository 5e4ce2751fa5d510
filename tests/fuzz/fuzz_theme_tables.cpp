// The stored forms of the theme's tables (colours, system colours, fonts,
// options) and the font value text. The first byte picks the reader; what a
// reader accepts is written back and must read back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "theme/tables.h"
#include "theme/tables_font_text.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

namespace {

// As in the other selector targets, data[0] % kReaders picks one of the five readers, so kReaders
// is never chosen: byte 9 gives 9 % 5 = 4, which picks kFontText.
enum Reader : uint8_t { kColors, kSysColors, kFonts, kOptions, kFontText, kReaders };

// Reads the input into a table, then its written form into a second one.
template <typename Table, typename Same>
void ReadWriteRead(std::span<const uint8_t> input, Same same) {
  TMemoryStream stream(std::vector<uint8_t>(input.begin(), input.end()));
  Table table;
  try {
    // A refused stream ends the run. The later load of the written form is not guarded, so a table
    // the writer saves must always read back.
    table.LoadFromStream(stream);
  } catch (const EReadError&) {
    return;
  }
  TMemoryStream written;
  table.SaveToStream(written);
  written.SetPosition(0);
  Table again;
  again.LoadFromStream(written);
  // After reading the written form, the position must equal the size, so the reader consumes
  // exactly the bytes the writer produced.
  FUZZ_CHECK(written.Position() == written.Size());
  FUZZ_CHECK(same(table, again));
}

// Compares GetColor on both tables for positions 0 to count - 1, using index to turn each position
// into the table's key type.
template <typename Table, typename Index>
bool SameEntries(const Table& a, const Table& b, int count, Index index) {
  for (int i = 0; i < count; ++i)
    if (a.GetColor(index(i)) != b.GetColor(index(i))) return false;
  return true;
}

void ReadFontText(std::span<const uint8_t> input) {
  const std::string text(input.begin(), input.end());
  TFont font;
  try {
    // An EConvertError is a refusal. Text that parsed is printed and parsed again without a guard,
    // and the two fonts must print the same.
    StringToFont(text, font);
  } catch (const EConvertError&) {
    return;
  }
  TFont again;
  StringToFont(FontToString(font), again);
  FUZZ_CHECK(FontToString(again) == FontToString(font));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> input(data + 1, size - 1);
  switch (static_cast<Reader>(data[0] % kReaders)) {
    case kColors:
      ReadWriteRead<TteThemeColors>(input, [](const auto& a, const auto& b) {
        // Every theme colour is compared, casting each position 0 to kThemeColorCount - 1 to
        // TteThemeColor.
        return SameEntries(a, b, kThemeColorCount, [](int i) { return static_cast<TteThemeColor>(i); });
      });
      break;
    case kSysColors:
      ReadWriteRead<TteThemeSysColors>(input, [](const auto& a, const auto& b) {
        // System colours are compared row by row through Entry, not through GetColor.
        for (int row = 0; row < kSysColorCount; ++row)
          if (a.Entry(row) != b.Entry(row)) return false;
        return true;
      });
      break;
    case kFonts:
      ReadWriteRead<TteThemeFonts>(input, [](auto& a, auto& b) {
        for (int i = 0; i < kThemeFontCount; ++i) {
          const auto index = static_cast<TteThemeFont>(i);
          // Fonts are compared through their printed text, so two fonts count as the same when
          // FontToString gives the same string.
          if (FontToString(a.GetFont(index)) != FontToString(b.GetFont(index))) return false;
        }
        return true;
      });
      break;
    case kOptions:
      ReadWriteRead<TteThemeOptions>(input, [](const auto& a, const auto& b) {
        // Only the ktoptOneEdit and ktoptOneComboBox options are compared after the round trip.
        return a.GetOptions(ktoptOneEdit) == b.GetOptions(ktoptOneEdit) &&
               a.GetOptions(ktoptOneComboBox) == b.GetOptions(ktoptOneComboBox);
      });
      break;
    case kFontText: ReadFontText(input); break;
    case kReaders: break;
  }
  return 0;
}

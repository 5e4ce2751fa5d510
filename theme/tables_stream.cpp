// The stored form of the theme's tables inside skin content: entries by
// position, each as three length-prefixed strings (key, ":", value).
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "bitmap/te_utils.h"
#include "theme/tables.h"
#include "theme/tables_font_text.h"
#include "toolkit/core/exception.h"

namespace {

// A stored count beyond the table is damaged content: refused, never
// written past the table's end.
std::size_t CheckedCount(std::int64_t count, std::size_t capacity, const char* table) {
  // Taken as int64 so a negative or oversized stored count is caught before the cast. A smaller
  // count loads only that many entries and leaves the rest unchanged.
  if (count < 0 || static_cast<std::size_t>(count) > capacity)
    throw EReadError(std::string("Too many entries in the stored ") + table);
  return static_cast<std::size_t>(count);
}

// Key and ":" are read and ignored: entries go by position.
std::string ReadEntryValue(TStream& stream) {
  // All three reads must happen: skipping the key or the ":" would misalign every later entry.
  ReadString(stream);
  ReadString(stream);
  return ReadString(stream);
}

void WriteEntry(TStream& stream, std::string_view key, const std::string& value) {
  WriteString(stream, std::string(key));
  WriteString(stream, ":");
  WriteString(stream, value);
}

// An identifier ("clBtnFace") or an integer: decimal, "$" or "0x" hex.
TColor ColorFromText(const std::string& text) {
  // Identifiers are tried first; anything else must be a whole number or EReadError is thrown.
  if (const std::optional<TColor> named = IdentToColor(text)) return *named;
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  if (digits.starts_with("$")) {
    base = 16;
    digits.remove_prefix(1);
  } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // digits.empty() rejects "", "-" and "$". The end check rejects trailing text such as "12ab". A
  // value such as "0x100000000" fails as result_out_of_range.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    throw EReadError("'" + text + "' is not a colour");
  // A minus sign wraps in unsigned arithmetic, so "-2147483633" reads as 0x8000000F.
  return static_cast<TColor>(negative ? 0u - value : value);
}

std::string ColorToText(TColor color) {
  // Colours with an identifier are written by name, others as eight hex digits such as 0x00FF0000;
  // ColorFromText reads both forms back.
  if (const std::optional<std::string_view> name = ColorToIdent(color)) return std::string(*name);
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%08X", static_cast<unsigned>(color));
  return text.data();
}

}  // namespace

void TteThemeColors::LoadFromStream(TStream& stream) {
  // The byte holds count minus one, so a stored 21 means 22 entries. Any stored count above the
  // table's 22 throws.
  const std::size_t count = CheckedCount(ReadByte(stream) + 1, colors_.size(), "colour table");
  for (std::size_t i = 0; i < count; ++i) colors_[i] = ColorFromText(ReadEntryValue(stream));
}

void TteThemeColors::SaveToStream(TStream& stream) const {
  WriteByte(stream, static_cast<std::uint8_t>(colors_.size() - 1));
  for (std::size_t i = 0; i < colors_.size(); ++i) WriteEntry(stream, kThemeColorKeys[i], ColorToText(colors_[i]));
}

void TteThemeSysColors::LoadFromStream(TStream& stream) {
  // Here the stored count is the count itself, so 0 loads nothing.
  const std::size_t count = CheckedCount(ReadInt32(stream), colors_.size(), "system colour table");
  for (std::size_t i = 0; i < count; ++i) colors_[i] = ColorFromText(ReadEntryValue(stream));
}

void TteThemeSysColors::SaveToStream(TStream& stream) const {
  WriteInt32(stream, static_cast<std::int32_t>(colors_.size()));
  for (std::size_t i = 0; i < colors_.size(); ++i) WriteEntry(stream, kSysColorRows[i].key, ColorToText(colors_[i]));
}

void TteThemeFonts::LoadFromStream(TStream& stream) {
  const std::size_t count = CheckedCount(ReadByte(stream) + 1, fonts_.size(), "font table");
  for (std::size_t i = 0; i < count; ++i) {
    const std::string text = ReadEntryValue(stream);
    // StringToFont parses before changing anything. A bad entry leaves its own font untouched, but
    // fonts loaded earlier in this call keep their new values.
    try {
      StringToFont(text, *fonts_[i]);
    } catch (const EConvertError& e) {
      // Wraps the parse error as EReadError with the offending text, the same error type the other
      // tables raise on bad content.
      throw EReadError("Bad font '" + text + "': " + e.Message());
    }
  }
}

void TteThemeFonts::SaveToStream(TStream& stream) const {
  WriteByte(stream, static_cast<std::uint8_t>(fonts_.size() - 1));
  for (std::size_t i = 0; i < fonts_.size(); ++i) WriteEntry(stream, kThemeFontKeys[i], FontToString(*fonts_[i]));
}

void TteThemeOptions::LoadFromStream(TStream& stream) {
  const std::size_t count = CheckedCount(ReadByte(stream) + 1, options_.size(), "options");
  // Any non-zero byte reads as true; SaveToStream writes only 0 or 1.
  for (std::size_t i = 0; i < count; ++i) options_[i] = ReadByte(stream) != 0;
}

void TteThemeOptions::SaveToStream(TStream& stream) const {
  WriteByte(stream, static_cast<std::uint8_t>(options_.size() - 1));
  for (const bool option : options_) WriteByte(stream, option ? 1 : 0);
}

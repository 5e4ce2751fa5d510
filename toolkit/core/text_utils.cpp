/*
 * Holds the ASCII identifier rules and case-insensitive matching used by the text parser and
 * printer, and the conversions between UTF-8, UTF-16 and wide strings. The UTF conversions
 * validate as they go and return nullopt at the first bad sequence instead of repairing it. The
 * helpers in the unnamed namespace encode single code points and test surrogate ranges for them.
 */
#include "toolkit/core/text_utils.h"

#include <cstdint>

namespace tk {
namespace {

bool IsIdentStart(char c) {
  // Only ASCII letters and underscore qualify; bytes above 127 never start an identifier.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Encodes one code point in one to four bytes: 0xE9 gives C3 A9.
void AppendUtf8(std::string& out, char32_t code) {
  auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  const auto c = static_cast<uint32_t>(code);
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out.push_back(static_cast<char16_t>(code));
  } else {
    const char32_t v = code - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
  }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsValidIdent(std::string_view text) {
  if (text.empty() || !IsIdentStart(text.front())) return false;
  for (char c : text) {
    if (!IsIdentChar(c)) return false;
  }
  return true;
}

bool IsValidDottedIdent(std::string_view text) {
  // One pass: every part between dots is an identifier (no empty part).
  bool partStart = true;
  for (char c : text) {
    if (c == '.') {
      if (partStart) return false;
      partStart = true;
    } else {
      if (!(partStart ? IsIdentStart(c) : IsIdentChar(c))) return false;
      partStart = false;
    }
  }
  // An empty name or one ending in a dot leaves partStart set and fails: "a.b" passes, while "a."
  // and "" do not.
  return !partStart;
}

bool SameText(std::string_view a, std::string_view b) {
  // Only ASCII letters fold; other bytes must match exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    size_t extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      // Lead bytes C0 and C1 are refused because they can only start overlong two-byte forms.
      extra = 1, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07u, minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    // Checks that enough bytes remain before reading continuation bytes; i is below size, so the
    // subtraction cannot wrap.
    if (utf8.size() - i - 1 < extra) return std::nullopt;
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    // minimum refuses overlong forms such as E0 80 80, which decodes to 0; encoded surrogates and
    // values past 0x10FFFF are refused as well.
    if (code < minimum || code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code)) {
      return std::nullopt;
    }
    AppendUtf16(out, code);
    i += extra + 1;
  }
  return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t code = utf16[i];
    if (IsHighSurrogate(code)) {
      if (i + 1 >= utf16.size() || !IsLowSurrogate(utf16[i + 1])) return std::nullopt;
      // Combines a pair: D83D DE00 gives 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
      ++i;
    } else if (IsLowSurrogate(code)) {
      return std::nullopt;
    }
    AppendUtf8(out, code);
  }
  return out;
}

std::wstring ToWString(std::u16string_view utf16) {
  std::wstring out;
  out.reserve(utf16.size());
  // Each unit is copied as it is, surrogates included, without combining pairs into code points.
  for (char16_t unit : utf16) out.push_back(static_cast<wchar_t>(unit));
  return out;
}

std::optional<std::u16string> ToUtf16(std::wstring_view wide) {
  std::u16string out;
  out.reserve(wide.size());
  for (wchar_t ch : wide) {
    const auto code = static_cast<char32_t>(ch);
    // Values past 0x10FFFF fail; surrogate values pass through unchanged.
    if (code > 0x10FFFF) return std::nullopt;
    AppendUtf16(out, code);
  }
  return out;
}

}  // namespace tk

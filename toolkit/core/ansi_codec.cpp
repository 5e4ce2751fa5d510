/*
 * Supplies the ASCII-only codec as a single static instance built on first use. Each direction
 * copies code units one for one and returns nullopt at the first unit of 0x80 or above, so a
 * partly converted string is never returned.
 */
#include "toolkit/core/ansi_codec.h"

#include <cstdint>

namespace {

class TAsciiOnlyCodec final : public TAnsiCodec {
 public:
  std::optional<std::wstring> ToWide(std::string_view ansi) const override {
    std::wstring wide;
    wide.reserve(ansi.size());
    for (char c : ansi) {
      if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
      wide.push_back(static_cast<wchar_t>(c));
    }
    return wide;
  }

  std::optional<std::string> FromWide(std::wstring_view wide) const override {
    std::string ansi;
    ansi.reserve(wide.size());
    for (wchar_t c : wide) {
      if (static_cast<uint32_t>(c) >= 0x80) return std::nullopt;
      ansi.push_back(static_cast<char>(c));
    }
    return ansi;
  }
};

}  // namespace

const TAnsiCodec& AsciiOnlyCodec() {
  static const TAsciiOnlyCodec codec;
  return codec;
}

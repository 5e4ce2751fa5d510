#pragma once
// A code page for tests: byte n is U+00n (Latin-1), so every byte string
// converts and converts back.
#include "toolkit/core/ansi_codec.h"

class TLatin1Codec final : public TAnsiCodec {
 public:
  std::optional<std::wstring> ToWide(std::string_view ansi) const override {
    std::wstring wide;
    for (char c : ansi) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
  }
  std::optional<std::string> FromWide(std::wstring_view wide) const override {
    std::string ansi;
    for (wchar_t c : wide) {
      if (static_cast<unsigned>(c) > 0xFF) return std::nullopt;
      ansi.push_back(static_cast<char>(c));
    }
    return ansi;
  }
};

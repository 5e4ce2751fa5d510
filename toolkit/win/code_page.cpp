/*
 * Converts between the system ANSI code page and UTF-16 in two passes, first measuring the result
 * and then filling a string of that size. AnsiToWide and WideToAnsi are lenient and never fail,
 * while the codec's strict conversions return nullopt as soon as a character cannot be mapped.
 */
#include "toolkit/win/code_page.h"

#include <windows.h>

namespace {

// Strict conversions: nullopt when a character has no counterpart.
std::optional<std::wstring> ToWideStrict(std::string_view ansi) {
  // An empty input is a valid empty result; the API itself fails on a zero length.
  if (ansi.empty()) return std::wstring();
  const int size = static_cast<int>(ansi.size());
  const int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, wide.data(), n);
  return wide;
}

std::optional<std::string> ToAnsiStrict(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, &lossy);
  // lossy is set when some character had to become the default one, which counts as failure.
  if (n <= 0 || lossy) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), n, nullptr, nullptr);
  return ansi;
}

class CodePageCodec : public TAnsiCodec {
 public:
  std::optional<std::wstring> ToWide(std::string_view ansi) const override {
    return ToWideStrict(ansi);
  }
  std::optional<std::string> FromWide(std::wstring_view wide) const override {
    return ToAnsiStrict(wide);
  }
};

}  // namespace

std::wstring AnsiToWide(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  // A failed conversion yields an empty string rather than an error.
  std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), n);
  return wide;
}

std::string WideToAnsi(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), n, nullptr, nullptr);
  return ansi;
}

const TAnsiCodec& SystemCodePageCodec() {
  // One codec shared by every caller, built on first use.
  static const CodePageCodec codec;
  return codec;
}

#include "theme/face_name_codec.h"

#include <windows.h>

namespace {

std::optional<std::wstring> Decode(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), n);
  return wide;
}

// The code page the character set's fonts are written in; none for the
// default, symbol and OEM sets, which name no code page of their own.
std::optional<UINT> CodePageOf(int charset) {
  if (charset < 0 || charset > 255 || charset == DEFAULT_CHARSET || charset == SYMBOL_CHARSET ||
      charset == OEM_CHARSET)
    return std::nullopt;
  CHARSETINFO info{};
  auto* source = reinterpret_cast<DWORD*>(static_cast<std::uintptr_t>(charset));
  if (!TranslateCharsetInfo(source, &info, TCI_SRCCHARSET)) return std::nullopt;
  return info.ciACP;
}

}  // namespace

std::optional<std::wstring> FaceNameFromCodePage(std::string_view bytes, int charset) {
  if (const std::optional<UINT> codePage = CodePageOf(charset)) {
    if (auto face = Decode(bytes, *codePage)) return face;
  }
  return Decode(bytes, CP_ACP);
}

// Without a windowing platform there are no fonts, icons, system colours,
// code page or message queue: text measures 0 and is not drawn, system
// colours stay unresolved (so they are neither filled nor shifted), only
// ASCII converts, and there is nothing to pump.
#include <filesystem>

#include "skin/skin_platform.h"

int SkinTextWidth(const TFont&, const std::wstring&) { return 0; }

int SkinTextWidth(TteBitmap&, const TFont&, const std::wstring&) { return 0; }

void SkinDrawText(TteBitmap&, const TFont&, TColor, const std::wstring&, const TRect&, TSeTextPlacement) {}

bool SkinSystemIsRightToLeft() { return false; }

std::optional<TteColor> ResolveSkinColor(TColor color) {
  if ((static_cast<std::uint32_t>(color) & 0xFF000000u) != 0) return std::nullopt;
  return FromRGB(static_cast<std::uint32_t>(color));
}

void DrawSkinSystemIcon(TteBitmap&, TWinControl*, int, int) {}

void ProcessPendingSkinMessages() {}

const TAnsiCodec& SkinTextCodec() { return AsciiOnlyCodec(); }

std::string SkinProgramDirectory() {
  std::error_code error;
  const std::string file = std::filesystem::read_symlink("/proc/self/exe", error).string();
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

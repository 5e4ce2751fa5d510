// Native build: system colours take the values of the classic standard
// scheme, so that tables read off the platform behave as on a default
// Windows desktop.
#include <array>
#include <cstdint>

#include "theme/system_colors.h"

namespace {

// By system colour index, 0x00BBGGRR.
constexpr std::array<std::uint32_t, 31> kClassicScheme{
    0x00C8D0D4,  // scroll bar
    0x00A56E3A,  // background
    0x006A240A,  // active caption
    0x00808080,  // inactive caption
    0x00C8D0D4,  // menu
    0x00FFFFFF,  // window
    0x00000000,  // window frame
    0x00000000,  // menu text
    0x00000000,  // window text
    0x00FFFFFF,  // caption text
    0x00C8D0D4,  // active border
    0x00C8D0D4,  // inactive border
    0x00808080,  // application work space
    0x006A240A,  // highlight
    0x00FFFFFF,  // highlight text
    0x00C8D0D4,  // button face
    0x00808080,  // button shadow
    0x00808080,  // grey text
    0x00000000,  // button text
    0x00C8D0D4,  // inactive caption text
    0x00FFFFFF,  // button highlight
    0x00404040,  // 3D dark shadow
    0x00C8D0D4,  // 3D light
    0x00000000,  // info text
    0x00E1FFFF,  // info background
    0x00B5B5B5,  // alternate button face
    0x00800000,  // hot light
    0x00F0CAA6,  // gradient active caption
    0x00C0C0C0,  // gradient inactive caption
    0x006A240A,  // menu highlight
    0x00C8D0D4,  // menu bar
};

}  // namespace

TColor ResolveSystemColor(TColor color) {
  if (!IsSystemColor(color)) return static_cast<TColor>(static_cast<std::uint32_t>(color) & 0x00FFFFFFu);
  const auto index = static_cast<std::size_t>(SystemColorIndex(color));
  // Like the platform, an index it does not know reads as black.
  return static_cast<TColor>(index < kClassicScheme.size() ? kClassicScheme[index] : 0u);
}

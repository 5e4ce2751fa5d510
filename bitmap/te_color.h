#pragma once
// The skin library's colour: 0xAARRGGBB with straight alpha, stored in memory
// as blue, green, red, alpha -- the byte order of a 32-bit top-down DIB pixel.
// Everything here is pure and stateless.
#include <cstdint>
#include <vector>

#include "bitmap/toolkit_bridge.h"

using TteColor = std::uint32_t;

struct TteColorRec {
  std::uint8_t B;
  std::uint8_t G;
  std::uint8_t R;
  std::uint8_t A;
};
static_assert(sizeof(TteColorRec) == sizeof(TteColor));
using PteColorRec = TteColorRec*;

// A row of pixel memory is addressed through a pointer to its first pixel.
using TteColorArray = TteColor[];
using PteColorArray = TteColor*;
using TArrayOfteColor = std::vector<TteColor>;

// Half intensities are 0x7F, not 0x80.
inline constexpr TteColor teBlack = 0xFF000000;
inline constexpr TteColor teGray = 0xFF7F7F7F;
inline constexpr TteColor teWhite = 0xFFFFFFFF;
inline constexpr TteColor teMaroon = 0xFF7F0000;
inline constexpr TteColor teGreen = 0xFF007F00;
inline constexpr TteColor teOlive = 0xFF7F7F00;
inline constexpr TteColor teNavy = 0xFF00007F;
inline constexpr TteColor tePurple = 0xFF7F007F;
inline constexpr TteColor teTeal = 0xFF007F7F;
inline constexpr TteColor teRed = 0xFFFF0000;
inline constexpr TteColor teLime = 0xFF00FF00;
inline constexpr TteColor teYellow = 0xFFFFFF00;
inline constexpr TteColor teBlue = 0xFF0000FF;
inline constexpr TteColor teFuchsia = 0xFFFF00FF;
inline constexpr TteColor teAqua = 0xFF00FFFF;
inline constexpr TteColor teMenu = 0xFFEDEDEE;
inline constexpr TteColor teBorder = 0xFF003399;
inline constexpr TteColor teWindow = 0xFFEBEBEE;
inline constexpr TteColor teBtnFace = 0xFFD2D2D2;
inline constexpr TteColor teBtnShadow = 0xFFA8A8A8;
inline constexpr TteColor teHotHighlight = 0xFFF8C751;
inline constexpr TteColor teHighlight = 0xFF64A0FF;
inline constexpr TteColor teHintBack = 0xFFEBEBEE;
// "No colour": drawn as opaque background, never taken as a mask.
inline constexpr TteColor teNone = 0x33333333;
// The transparent key RGB(127, 0, 127) with alpha 0. A pixel is transparent
// when its low 24 bits are 0x7F007F, whatever its alpha.
inline constexpr TteColor teTransparentVar = 0x007F007F;
inline constexpr TteColor teTransparentKeyRgb = 0x007F007F;

constexpr std::uint8_t RedOf(TteColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(TteColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TteColor c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t AlphaOf(TteColor c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr bool IsTransparentKey(TteColor c) { return (c & 0x00FFFFFFu) == teTransparentKeyRgb; }

// 0x00BBGGRR -> 0xFFRRGGBB. System colours are not resolved.
TteColor FromRGB(std::uint32_t rgb);
// 0xAARRGGBB -> 0x00BBGGRR.
std::uint32_t ToRGB(TteColor c);
// Channels clamped to 0..255; a stored as given.
TteColor teColor(std::int16_t r, std::int16_t g, std::int16_t b, std::uint8_t a);
// The toolkit form of the record's colour (alpha dropped).
std::uint32_t teColor(const TteColorRec& rec);
TColor teColorToColor(TteColor c);
std::uint16_t teColorToColor16(TteColor c);
std::uint16_t teColorToColor15(TteColor c);

// HSL on a 0..1 single-precision scale; see te_hsl.cpp for the rounding.
void RGBtoHSL(TteColor c, float& h, float& s, float& l);
TteColor HSLtoRGB(float h, float s, float l);
TteColor SetHue(TteColor c, int hue);
TteColor ChangeHue(TteColor c, int delta);
TteColor ChangeSat(TteColor c, int delta);
TteColor ChangeBrightness(TteColor c, int delta);

TteColor ChangeColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da);
TteColor ChangeColor(TteColor c, std::int16_t d);
TteColor SunkenColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da);
TteColor SunkenColor(TteColor c, std::int16_t d);
TteColor RaisedColor(TteColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                     std::int16_t da);
TteColor RaisedColor(TteColor c, std::int16_t d);

// (a * b) div c with a 32-bit product. c must not be 0 and the quotient must
// fit 16 bits; both are checked (0 is returned when they do not hold).
std::uint16_t MulDiv16(std::uint16_t a, std::uint16_t b, std::uint16_t c);

#ifdef _WIN32
// These take toolkit colours and resolve system colours through the platform
// (GetSysColor), so they exist in the Windows build only.
TteColor teColor(TColor c, std::uint8_t a);
TColor StdChangeColor(TColor c, std::int16_t dr, std::int16_t dg, std::int16_t db,
                      std::int16_t da);
TColor StdChangeColor(TColor c, std::int16_t d);
// The platform's RGB value of c: system colours looked up, others masked
// to 24 bits.
std::uint32_t ResolveColorToRGB(TColor c);
#endif

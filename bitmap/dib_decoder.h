#pragma once
// Packed DIBs (a BITMAPINFOHEADER, optional colour masks, then the pixel
// rows) as bitmap resources store them. Only what the engine reads directly:
// the bit count, and 32-bit images whose alpha must survive.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bitmap/te_color.h"

struct TteDibImage {
  int width = 0;
  int height = 0;
  std::vector<TteColor> pixels;  // top-down
};

// The header's bit count, or 0 when the bytes are no DIB header.
int DibBitCount(std::span<const std::uint8_t> dib);

// 32-bit uncompressed (or bit fields with the usual masks) images, rows in
// either order. Nothing for any other format, or when the pixels do not fit
// the bytes given.
std::optional<TteDibImage> DecodeDib32(std::span<const std::uint8_t> dib);

/*
 * Reads packed DIB bytes. DibBitCount checks the header with HasHeader and returns its
 * little-endian bit count. DecodeDib32 builds on that: it accepts only 32-bit images, finds the
 * pixel rows after the header and any colour masks, checks that they fit the bytes, then copies
 * each pixel word unchanged, alpha included, into a top-down array.
 */
#include "bitmap/dib_decoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;        // BI_RGB
constexpr std::uint32_t kBitFields = 3;  // BI_BITFIELDS

// Little-endian and unchecked: callers make sure four bytes exist at this index first.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

bool HasHeader(std::span<const std::uint8_t> dib) {
  return dib.size() >= kInfoHeaderSize && U32(dib, 0) >= kInfoHeaderSize && U32(dib, 0) <= dib.size();
}

}  // namespace

int DibBitCount(std::span<const std::uint8_t> dib) {
  if (!HasHeader(dib)) return 0;
  return dib[14] | (dib[15] << 8);
}

std::optional<TteDibImage> DecodeDib32(std::span<const std::uint8_t> dib) {
  if (DibBitCount(dib) != 32) return std::nullopt;
  const std::size_t headerSize = U32(dib, 0);
  const std::int32_t width = I32(dib, 4);
  const std::int32_t height = I32(dib, 8);
  const std::uint32_t compression = U32(dib, 16);
  std::size_t offset = headerSize;
  if (compression == kBitFields) {
    // The masks follow a plain info header and sit inside the larger ones.
    const std::size_t masksAt = kInfoHeaderSize;
    if (dib.size() < masksAt + 12) return std::nullopt;
    if (U32(dib, masksAt) != 0xFF0000u || U32(dib, masksAt + 4) != 0xFF00u || U32(dib, masksAt + 8) != 0xFFu)
      return std::nullopt;
    // A 40-byte header is followed by the 12 mask bytes, so here the pixels start at 52; larger
    // headers already hold the masks.
    if (headerSize == kInfoHeaderSize) offset += 12;
  } else if (compression != kRgb) {
    return std::nullopt;
  }
  // INT32_MIN is refused because std::abs of it overflows.
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(std::abs(height));
  // Dividing instead of multiplying avoids overflow. For example, 10 wide and 3 tall with 100
  // bytes after the offset gives 100 / 4 / 10 = 2 rows, fewer than 3, so it is refused.
  if (offset > dib.size() || (dib.size() - offset) / 4 / w < h) return std::nullopt;

  TteDibImage image{width, static_cast<int>(h), std::vector<TteColor>(w * h)};
  for (std::size_t row = 0; row < h; ++row) {
    // Positive heights store the bottom row first.
    const std::size_t y = height > 0 ? h - 1 - row : row;
    for (std::size_t x = 0; x < w; ++x) image.pixels[y * w + x] = U32(dib, offset + (row * w + x) * 4);
  }
  return image;
}

#include "skin/bitmap_file_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>

#include "skin/bitmap_file_format.h"

namespace {

using namespace bitmap_file;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// One channel of a bit-field pixel scaled to 8 bits; 0 for an empty mask.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask >> shift);
  const std::uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return value >> (bits - 8);
  const std::uint32_t max = (1u << bits) - 1u;
  return (value * 255u + max / 2u) / max;
}

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = BiRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::size_t paletteAt = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t paletteCount = 0;
};

std::variant<Header, std::string> ReadHeader(std::span<const std::uint8_t> file) {
  if (file.size() < FileHeaderSize + CoreHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::string("not a bitmap file");
  Header h;
  const std::uint32_t infoSize = U32(file, FileHeaderSize);
  const std::size_t info = FileHeaderSize;
  if (infoSize == CoreHeaderSize) {
    h.width = U16(file, info + 4);
    h.height = U16(file, info + 6);
    h.bitCount = U16(file, info + 10);
    h.paletteEntrySize = 3;
  } else if (infoSize >= InfoHeaderSize && infoSize <= file.size() - info) {
    h.width = static_cast<std::int32_t>(U32(file, info + 4));
    h.height = static_cast<std::int32_t>(U32(file, info + 8));
    h.bitCount = U16(file, info + 14);
    h.compression = U32(file, info + 16);
    h.paletteCount = U32(file, info + 32);
  } else {
    return std::string("bitmap file with an unknown header");
  }
  h.topDown = h.height < 0;
  h.height = std::abs(h.height);
  h.paletteAt = info + infoSize;
  if (h.compression == BiJpeg || h.compression == BiPng) {
    // A JPEG or PNG file wrapped in bitmap headers, meant for printers.
    return std::string("bitmap file with ") + (h.compression == BiJpeg ? "JPEG" : "PNG") +
           " compression is not supported";
  } else if (h.compression == BiRle8 || h.compression == BiRle4) {
    const std::uint32_t depth = h.compression == BiRle8 ? 8 : 4;
    const std::string name = h.compression == BiRle8 ? "RLE8" : "RLE4";
    if (h.bitCount != depth)
      return "bitmap file with " + name + " compression and " + std::to_string(h.bitCount) + " bits per pixel";
    // Runs go from the bottom row up; a compressed image cannot be stored
    // the other way.
    if (h.topDown) return "top-down bitmap file with " + name + " compression";
  } else if (h.compression == BiBitfields) {
    if (h.bitCount != 16 && h.bitCount != 32)
      return "bitmap file with colour masks and " + std::to_string(h.bitCount) + " bits per pixel";
    // The masks follow a 40-byte header; larger headers hold them inside.
    const std::size_t at = info + InfoHeaderSize;
    if (file.size() < at + 12) return std::string("bitmap file too short for its colour masks");
    h.masks = {U32(file, at), U32(file, at + 4), U32(file, at + 8)};
    if (infoSize == InfoHeaderSize) h.paletteAt += 12;
  } else if (h.compression != BiRgb) {
    return "bitmap file with unknown compression " + std::to_string(h.compression);
  } else if (h.bitCount == 16) {
    h.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (h.bitCount == 32) {
    h.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
  }
  switch (h.bitCount) {
    case 1: case 4: case 8:
      if (h.paletteCount == 0 || h.paletteCount > (1u << h.bitCount)) h.paletteCount = std::size_t{1} << h.bitCount;
      break;
    case 16: case 24: case 32: h.paletteCount = 0; break;
    default: return std::string("bitmap file with " + std::to_string(h.bitCount) + " bits per pixel");
  }
  if (h.width <= 0 || h.height <= 0) return std::string("bitmap file without pixels");
  return h;
}

// Run-length encoded rows (RLE8, or RLE4 with two pixels a byte), bottom
// row first. A run of n pixels repeats one byte (for RLE4 its two nibbles in
// turn); a 0 byte escapes: 0 ends the row, 1 the image, 2 moves right and up
// by the next two bytes, and n >= 3 gives n pixels as they are, padded to an
// even number of bytes. Pixels the runs skip stay opaque black, and runs
// past the right edge are cut there. The stream may not end before the image
// says so.
template <typename PaletteColor>
std::optional<std::string> DecodeRuns(std::span<const std::uint8_t> data, bool fourBits, const PaletteColor& color,
                                      TteDibImage& image) {
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  const std::string early = "bitmap file too short for its pixels";
  std::size_t at = 0, x = 0, row = 0;  // row counts from the bottom
  const auto put = [&](std::uint32_t index) {
    if (x < width && row < height) image.pixels[(height - 1 - row) * width + x] = color(index);
    ++x;
  };
  const auto nibble = [](std::uint8_t byte, std::size_t i) -> std::uint32_t { return i % 2 == 0 ? byte >> 4 : byte & 0xFu; };
  while (row < height) {
    if (data.size() - at < 2) return early;
    const std::uint8_t count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (std::size_t i = 0; i < count && x < width; ++i) put(fourBits ? nibble(value, i) : value);
      continue;
    }
    switch (value) {
      case 0: x = 0, ++row; break;
      case 1: return std::nullopt;
      case 2:
        if (data.size() - at < 2) return early;
        x += data[at];
        row += data[at + 1];
        at += 2;
        break;
      default: {
        const std::size_t bytes = fourBits ? (value + 1u) / 2u : value;
        if (data.size() - at < bytes) return early;
        for (std::size_t i = 0; i < value; ++i) put(fourBits ? nibble(data[at + i / 2], i) : data[at + i]);
        at += bytes + bytes % 2;  // absolute runs keep the stream on even bytes
        at = std::min(at, data.size());
      }
    }
  }
  return std::nullopt;  // rows moved past the top: nothing more can show
}

}  // namespace

std::variant<TteDibImage, std::string> DecodeBitmapFile(std::span<const std::uint8_t> file, std::size_t maxPixels) {
  auto parsed = ReadHeader(file);
  if (auto* error = std::get_if<std::string>(&parsed)) return *error;
  const Header& h = std::get<Header>(parsed);
  if (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height) > maxPixels)
    return std::string("bitmap file too large");
  if (h.paletteAt + h.paletteCount * h.paletteEntrySize > file.size())
    return std::string("bitmap file too short for its palette");
  const std::uint64_t stride = (static_cast<std::uint64_t>(h.width) * h.bitCount + 31u) / 32u * 4u;
  const std::uint64_t offBits = U32(file, 10);
  const bool runs = h.compression == BiRle8 || h.compression == BiRle4;
  if (offBits > file.size() || (!runs && stride * static_cast<std::uint64_t>(h.height) > file.size() - offBits))
    return std::string("bitmap file too short for its pixels");

  const auto width = static_cast<std::size_t>(h.width);
  const auto height = static_cast<std::size_t>(h.height);
  TteDibImage image;
  image.width = static_cast<int>(h.width);
  image.height = static_cast<int>(h.height);
  // An index past the stored palette comes out black rather than read past
  // the palette.
  const auto paletteColor = [&](std::size_t index) -> TteColor {
    if (index >= h.paletteCount) return 0xFF000000;
    const std::size_t at = h.paletteAt + index * h.paletteEntrySize;
    return 0xFF000000u | (std::uint32_t{file[at + 2]} << 16) | (std::uint32_t{file[at + 1]} << 8) | file[at];
  };
  if (runs) {
    image.pixels.assign(width * height, 0xFF000000);
    if (auto error = DecodeRuns(file.subspan(offBits), h.compression == BiRle4, paletteColor, image)) return *error;
    return image;
  }
  image.pixels.resize(width * height);
  for (std::size_t row = 0; row < height; ++row) {
    const std::size_t y = h.topDown ? row : height - 1 - row;
    const std::uint8_t* src = file.data() + offBits + row * stride;
    TteColor* dst = image.pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      switch (h.bitCount) {
        case 1: dst[x] = paletteColor((src[x / 8] >> (7 - x % 8)) & 1u); break;
        case 4: dst[x] = paletteColor((src[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu); break;
        case 8: dst[x] = paletteColor(src[x]); break;
        case 24:
          dst[x] = 0xFF000000u | (std::uint32_t{src[3 * x + 2]} << 16) | (std::uint32_t{src[3 * x + 1]} << 8) |
                   src[3 * x];
          break;
        default: {
          const bool wide = h.bitCount == 32;
          const std::uint32_t p = wide ? U32({src, 4 * width}, 4 * x) : U16({src, 2 * width}, 2 * x);
          const std::uint32_t alpha = wide && h.compression == BiRgb ? p >> 24 : 0xFFu;
          dst[x] = (alpha << 24) | (Channel(p, h.masks[0]) << 16) | (Channel(p, h.masks[1]) << 8) |
                   Channel(p, h.masks[2]);
        }
      }
    }
  }
  return image;
}

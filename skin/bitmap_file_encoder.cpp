/*
 * Turns a top-down TteColor pixel array into the bytes of a Windows bitmap file. The file is
 * either 32 bits per pixel uncompressed or palette-indexed RLE8 or RLE4. EncodeBitmapFile checks
 * the size, then Rgb32 or Runs builds the pixel data bottom row first. Headers then writes both
 * headers and any palette, and the data is appended after them. Runs collects the palette before
 * calling EncodeRow once per row.
 */
#include "skin/bitmap_file_encoder.h"

#include <algorithm>
#include <map>

#include "skin/bitmap_file_format.h"

namespace {

using namespace bitmap_file;

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

// The pixel data starts right after the palette: with no palette offBits is 14 + 40 = 54, and with
// 16 colours it is 54 + 64 = 118. The colours-used field is the palette's length.
Bytes Headers(int width, int height, std::uint32_t bitCount, std::uint32_t compression,
              const std::vector<TteColor>& palette, std::size_t dataSize) {
  const std::size_t offBits = FileHeaderSize + InfoHeaderSize + palette.size() * 4;
  Bytes out;
  out.reserve(offBits + dataSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(offBits + dataSize));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(offBits));
  Put32(out, InfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));  // positive: bottom row first
  Put16(out, 1);
  Put16(out, bitCount);
  Put32(out, compression);
  Put32(out, static_cast<std::uint32_t>(dataSize));
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, static_cast<std::uint32_t>(palette.size()));
  Put32(out, 0);
  for (const TteColor c : palette) Put32(out, c & 0x00FFFFFFu);  // blue, green, red, 0
  return out;
}

Bytes Rgb32(int width, int height, std::span<const TteColor> pixels) {
  const auto w = static_cast<std::size_t>(width);
  Bytes rows;
  rows.reserve(pixels.size() * 4);
  // Rows go from the last row of the top-down array to the first. A 32-bit row is already a
  // multiple of four bytes, so no row padding is needed, and each pixel keeps its alpha byte.
  for (int y = height - 1; y >= 0; --y) {
    for (std::size_t x = 0; x < w; ++x) Put32(rows, pixels[static_cast<std::size_t>(y) * w + x]);
  }
  Bytes out = Headers(width, height, 32, BiRgb, {}, rows.size());
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

// One row of palette indices as runs: repeated pixels as (count, value),
// stretches without repeats of three or more as an absolute run padded to
// an even number of bytes. RLE4 packs two pixels a byte; its repeat byte
// carries the index in both nibbles.
void EncodeRow(const std::vector<std::uint8_t>& row, bool fourBits, Bytes& out) {
  const std::size_t n = row.size();
  const auto repeat = [&](std::size_t at) {
    std::size_t len = 1;
    while (at + len < n && len < 255 && row[at + len] == row[at]) ++len;
    return len;
  };
  // In RLE4 an encoded run alternates the two nibbles of its byte, so repeating the index in both
  // gives one colour: index 3 becomes 0x33.
  const auto packed = [&](std::uint8_t index) { return fourBits ? static_cast<std::uint8_t>(index << 4 | index) : index; };
  std::size_t at = 0;
  while (at < n) {
    const std::size_t run = repeat(at);
    // Three or more repeats, or a tail of one or two pixels, becomes a (count, value) pair. A tail
    // of two different pixels comes out as two runs of one over two passes.
    if (run >= 3 || n - at < 3) {
      out.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(run, n - at)));
      out.push_back(packed(row[at]));
      at += run;
      continue;
    }
    // An absolute run up to the next repeat of three, at most 255 pixels.
    std::size_t end = at;
    while (end < n && end - at < 255 && (repeat(end) < 3)) end += repeat(end);
    // The scan steps by whole repeats of one or two, so it can pass 255 by one; the clamp keeps
    // the count within a byte.
    end = std::min(end, at + 255);
    const std::size_t count = end - at;
    // An escape byte 0 followed by a count of 0, 1 or 2 means end of line, end of bitmap or a
    // move, so these pixels go out as runs of one.
    if (count < 3) {  // too short for an absolute run
      for (std::size_t i = at; i < end; ++i) {
        out.push_back(1);
        out.push_back(packed(row[i]));
      }
      at = end;
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(count));
    std::size_t bytes = 0;
    if (fourBits) {
      for (std::size_t i = 0; i < count; i += 2) {
        const std::uint8_t high = row[at + i];
        const std::uint8_t low = i + 1 < count ? row[at + i + 1] : 0;
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
        ++bytes;
      }
    } else {
      out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(at), row.begin() + static_cast<std::ptrdiff_t>(end));
      bytes = count;
    }
    // Absolute runs must end on an even byte. Five RLE4 pixels fill three bytes, the last with a
    // zero low nibble, and then one zero byte follows.
    if (bytes % 2 != 0) out.push_back(0);
    at = end;
  }
}

std::variant<Bytes, std::string> Runs(int width, int height, std::span<const TteColor> pixels, bool fourBits) {
  // Palette entries are numbered in the order their RGB first appears. Alpha is dropped, so pixels
  // that differ only in alpha share an index and read back opaque.
  const std::size_t limit = fourBits ? 16 : 256;
  std::map<TteColor, std::uint8_t> index;
  std::vector<TteColor> palette;
  for (const TteColor p : pixels) {
    const TteColor rgb = p & 0x00FFFFFFu;
    if (index.contains(rgb)) continue;
    if (palette.size() == limit)
      return "more than " + std::to_string(limit) + " colours for " + (fourBits ? "RLE4" : "RLE8");
    index.emplace(rgb, static_cast<std::uint8_t>(palette.size()));
    palette.push_back(rgb);
  }
  const auto w = static_cast<std::size_t>(width);
  Bytes data;
  std::vector<std::uint8_t> row(w);
  for (int y = height - 1; y >= 0; --y) {
    for (std::size_t x = 0; x < w; ++x) row[x] = index.at(pixels[static_cast<std::size_t>(y) * w + x] & 0x00FFFFFFu);
    EncodeRow(row, fourBits, data);
    // End of line (0, 0) goes between rows; after the last row only the end of bitmap (0, 1)
    // follows.
    if (y > 0) {
      data.push_back(0);
      data.push_back(0);
    }
  }
  data.push_back(0);
  data.push_back(1);
  Bytes out = Headers(width, height, fourBits ? 4 : 8, fourBits ? BiRle4 : BiRle8, palette, data.size());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

const char* BitmapFileFormName(TBitmapFileForm form) {
  switch (form) {
    case TBitmapFileForm::Rle8: return "RLE8";
    case TBitmapFileForm::Rle4: return "RLE4";
    case TBitmapFileForm::Rgb32: break;
  }
  return "32 bits";
}

std::variant<std::vector<std::uint8_t>, std::string> EncodeBitmapFile(int width, int height,
                                                                      std::span<const TteColor> pixels,
                                                                      TBitmapFileForm form) {
  if (width <= 0 || height <= 0) return std::string("a bitmap file cannot hold an empty bitmap");
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return std::string("the pixels do not fill the bitmap");
  if (form == TBitmapFileForm::Rgb32) return Rgb32(width, height, pixels);
  return Runs(width, height, pixels, form == TBitmapFileForm::Rle4);
}

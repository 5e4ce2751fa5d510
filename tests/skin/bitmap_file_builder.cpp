/*
 * Writes a Windows bitmap file into bytes exactly as the fields say, with no checks, so tests can
 * shape both readable and broken files: the file header, a 40-byte info header, any masks, the
 * palette, then the rows untouched.
 */
#include "tests/skin/bitmap_file_builder.h"

namespace {

// Little-endian: the low byte goes first.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> BuildBitmapFile(const TBitmapFileFields& fields) {
  // 14-byte file header plus 40-byte info header plus 4 bytes per mask and per palette entry; two
  // palette entries and no masks give 62.
  const auto offBits = static_cast<std::uint32_t>(14 + 40 + 4 * fields.masks.size() + 4 * fields.palette.size());
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, offBits + static_cast<std::uint32_t>(fields.rows.size()));
  Put32(out, 0);
  Put32(out, offBits);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(fields.width));
  Put32(out, static_cast<std::uint32_t>(fields.height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(fields.bitCount));
  Put32(out, fields.compression);
  Put32(out, static_cast<std::uint32_t>(fields.rows.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, static_cast<std::uint32_t>(fields.palette.size()));
  Put32(out, 0);
  for (std::uint32_t m : fields.masks) Put32(out, m);
  for (std::uint32_t c : fields.palette) Put32(out, c);
  out.insert(out.end(), fields.rows.begin(), fields.rows.end());
  return out;
}

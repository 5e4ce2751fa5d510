// TteBitmap's stream record and PCX import.
//
// Record: name (length-prefixed), width, height (int32 LE), then width *
// |height| pixels of 4 bytes. A negative height means the rows are stored
// bottom to top.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

#include "bitmap/bitmap_errors.h"
#include "bitmap/pcx_decoder.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_utils.h"

namespace {

void WritePixels(TStream& stream, const TteColor* pixels, std::size_t count) {
  // The record is little-endian, as the pixel memory is on every target.
  static_assert(std::endian::native == std::endian::little);
  WriteBuffer(stream, pixels, count * sizeof(TteColor));
}

}  // namespace

void TteBitmap::SaveToStream(TStream& stream) const {
  WriteString(stream, Name);
  // A surface left empty by a refused resize still remembers its old size;
  // the record must say 0 x 0, since it carries no pixels.
  WriteInt32(stream, Empty() ? 0 : width_);
  WriteInt32(stream, Empty() ? 0 : height_);
  if (!Empty()) WritePixels(stream, bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void TteBitmap::LoadFromStream(TStream& stream) {
  Name = ReadString(stream);
  const std::int32_t width = ReadInt32(stream);
  std::int32_t height = ReadInt32(stream);
  const bool bottomUp = height <= 0;
  if (width == std::numeric_limits<std::int32_t>::min() || height == std::numeric_limits<std::int32_t>::min())
    throw EReadError("Invalid bitmap size in stream");
  height = std::abs(height);
  const std::int64_t pixels = std::int64_t{std::abs(width)} * height;
  // A damaged size must not make us allocate a surface the stream cannot fill.
  if (!CountFits(stream, pixels, std::int64_t{sizeof(TteColor)})) throw EReadError("Stream read error");
  const auto bytes = static_cast<std::size_t>(pixels) * sizeof(TteColor);
  SetSize(width, height);
  if (Empty() || width_ != width || height_ != height) return;
  ReadBuffer(stream, bits_, static_cast<std::size_t>(bytes));
  if (bottomUp) FlipHorz();
}

void TteBitmap::LoadFromPcxStream(TStream& stream) {
  const std::optional<TtePcxImage> image = DecodePcx(stream);
  if (!image) return;
  SetSize(image->width, image->height);
  if (Empty()) return;
  std::copy(image->pixels.begin(), image->pixels.end(), bits_);
}

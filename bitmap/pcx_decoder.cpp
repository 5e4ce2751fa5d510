#include "bitmap/pcx_decoder.h"

#include <array>
#include <cstdint>

#include "bitmap/bitmap_errors.h"

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::int64_t kPaletteTail = 769;  // marker byte + 256 RGB triples

// The 16 colours of the system's VGA palette, in index order.
constexpr std::array<TteColor, 16> kSystemPalette16{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
    0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
    0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

unsigned Word(const std::array<std::uint8_t, kHeaderSize>& h, std::size_t at) {
  return h[at] | (unsigned{h[at + 1]} << 8);
}

std::vector<TteColor> ReadTailPalette(TStream& stream) {
  const std::int64_t resume = stream.Position();
  if (stream.Size() - resume < kPaletteTail) throw EReadError("PCX palette missing");
  stream.SetPosition(stream.Size() - kPaletteTail + 1);
  std::array<std::uint8_t, 768> rgb{};
  ReadBuffer(stream, rgb.data(), rgb.size());
  stream.SetPosition(resume);
  std::vector<TteColor> palette(256);
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = 0xFF000000u | (TteColor{rgb[3 * i]} << 16) | (TteColor{rgb[3 * i + 1]} << 8) |
                 rgb[3 * i + 2];
  return palette;
}

// Run-length coded: a byte with both top bits set counts (low six bits, cut to
// what remains) repeats of the next byte; any other byte stands for itself.
std::vector<std::uint8_t> DecodeRuns(TStream& stream, std::size_t size) {
  std::vector<std::uint8_t> out;
  out.reserve(size);
  std::uint8_t b = 0;
  while (out.size() < size) {
    ReadBuffer(stream, &b, 1);
    std::size_t count = 1;
    if ((b & 0xC0) == 0xC0) {
      count = std::min<std::size_t>(b & 0x3Fu, size - out.size());
      ReadBuffer(stream, &b, 1);
    }
    out.insert(out.end(), count, b);
  }
  return out;
}

}  // namespace

std::optional<TtePcxImage> DecodePcx(TStream& stream) {
  std::array<std::uint8_t, kHeaderSize> h{};
  ReadBuffer(stream, h.data(), h.size());
  if (h[0] != 10 && h[0] != 205) return std::nullopt;
  const int width = static_cast<int>(Word(h, 8)) - static_cast<int>(Word(h, 4)) + 1;
  const int height = static_cast<int>(Word(h, 10)) - static_cast<int>(Word(h, 6)) + 1;
  const std::size_t bytesPerRow = std::size_t{h[65]} * Word(h, 66);
  if (width <= 0 || height <= 0) throw EReadError("PCX image has no pixels");
  // Every row holds at least one byte per pixel; a header that says otherwise
  // is damaged (and would have rows read past the pixel data).
  if (static_cast<std::size_t>(width) > bytesPerRow) throw EReadError("PCX rows shorter than the image");
  const std::size_t dataSize = bytesPerRow * static_cast<std::size_t>(height);
  if (dataSize > kMaxPcxDecodedBytes) throw EReadError("PCX image too large");

  const std::vector<TteColor> palette =
      h[1] == 3 ? std::vector<TteColor>(kSystemPalette16.begin(), kSystemPalette16.end())
                : ReadTailPalette(stream);

  // Checked before allocating: a run byte pair yields at most 63 bytes, so a
  // short stream cannot stand for a huge image.
  const auto remaining = static_cast<std::size_t>(stream.Remaining());
  const bool runLength = h[2] == 1;
  if ((runLength ? remaining / 2 * 63 + 1 : remaining) < dataSize)
    throw EReadError("PCX pixel data truncated");
  std::vector<std::uint8_t> data;
  if (runLength) {
    data = DecodeRuns(stream, dataSize);
  } else {
    data.resize(dataSize);
    ReadBuffer(stream, data.data(), data.size());
  }

  TtePcxImage image{width, height, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
      // Each row's first width bytes are palette indices.
      const std::uint8_t index = data[y * bytesPerRow + x];
      if (index < palette.size()) image.pixels[y * static_cast<std::size_t>(width) + x] = palette[index];
    }
  }
  return image;
}

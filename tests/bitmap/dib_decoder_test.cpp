// Packed 32-bit DIBs read directly so that their alpha survives.
#include <gtest/gtest.h>

#include <vector>

#include "bitmap/dib_decoder.h"

namespace {

// Appends v low byte first, the byte order of the header fields.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// BITMAPINFOHEADER of w x h at bpp with compression, then extra words.
std::vector<std::uint8_t> Dib(int w, int h, int bpp, std::uint32_t compression, std::vector<std::uint32_t> words) {
  std::vector<std::uint8_t> b;
  // Fields in order: header size 40, width, height, planes 1 and bit count as 16-bit words,
  // compression, then five zero fields before the extra words.
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(w));
  Put32(b, static_cast<std::uint32_t>(h));
  b.push_back(1);
  b.push_back(0);
  b.push_back(static_cast<std::uint8_t>(bpp));
  b.push_back(0);
  Put32(b, compression);
  for (int i = 0; i < 5; ++i) Put32(b, 0);
  for (std::uint32_t v : words) Put32(b, v);
  return b;
}

TEST(Dib32, BottomUpAndTopDownRowsComeOutTopDown) {
  // The four words are the 2x2 pixels; bottom-up storage puts the top row {3, 4} last in the data,
  // and the decoder returns it first.
  const auto bottomUp = DecodeDib32(Dib(2, 2, 32, 0, {1, 2, 3, 4}));
  ASSERT_TRUE(bottomUp);
  EXPECT_EQ(bottomUp->pixels, (std::vector<TteColor>{3, 4, 1, 2}));
  // A negative height marks top-down rows: the height comes back positive and the order unchanged.
  const auto topDown = DecodeDib32(Dib(2, -2, 32, 0, {1, 2, 3, 4}));
  ASSERT_TRUE(topDown);
  EXPECT_EQ(topDown->height, 2);
  EXPECT_EQ(topDown->pixels, (std::vector<TteColor>{1, 2, 3, 4}));
}

TEST(Dib32, BitFieldsWithTheUsualMasks) {
  // Compression 3 takes the three masks from the words after the header, then the single pixel;
  // the masks 0xFF0000, 0xFF00, 0xFF pass and the swapped set is refused.
  const auto image = DecodeDib32(Dib(1, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0x80112233}));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<TteColor>{0x80112233}));
  EXPECT_FALSE(DecodeDib32(Dib(1, 1, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0})));  // other masks
}

TEST(Dib32, RefusesWhatItCannotReadSafely) {
  EXPECT_EQ(DibBitCount(Dib(1, 1, 24, 0, {0})), 24);
  EXPECT_FALSE(DecodeDib32(Dib(1, 1, 24, 0, {0})));
  EXPECT_FALSE(DecodeDib32(Dib(2, 2, 32, 0, {1, 2, 3})));          // pixels cut short
  EXPECT_FALSE(DecodeDib32(Dib(0x40000000, 4, 32, 0, {1})));       // huge size, few bytes
  EXPECT_FALSE(DecodeDib32(Dib(0, 1, 32, 0, {})));
  EXPECT_FALSE(DecodeDib32(Dib(1, 1, 32, 1, {1})));                // RLE
  // Ten bytes cannot hold the 40-byte header, so the bit count reads 0.
  EXPECT_EQ(DibBitCount(std::vector<std::uint8_t>(10, 0)), 0);
  std::vector<std::uint8_t> badHeader = Dib(1, 1, 32, 0, {1});
  badHeader[0] = 200;  // header larger than the data
  EXPECT_EQ(DibBitCount(badHeader), 0);
}

}  // namespace

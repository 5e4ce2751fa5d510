// The PNG previews: a valid file holding exactly the pixels given.
#include <gtest/gtest.h>

#include <zlib.h>

#include "tools/aqua-skin/png_writer.h"

namespace orva::aqua {
namespace {

// Reads four bytes in big-endian order, as PNG stores numbers. The first byte is widened before
// the shift so that << 24 cannot overflow an int.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

TEST(Png, HeaderChunksAndPixelsRoundTrip) {
    const Pixels pixels{0xFF102030, 0x80405060, 0x00000000, 0xFFFFFFFF, 0x7F7F007F, 0x01020304};
    // A 3 by 2 image of six 0xAARRGGBB pixels.
    const std::vector<std::uint8_t> png = EncodePng(pixels, 3, 2);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    // The IHDR chunk: its length 13 sits at offset 8, type at 12, width at 16 and height at 20,
    // then bit depth 8 and colour type 6 at 24 and 25. The CRC at 29 covers type plus data, 4 + 13
    // = 17 bytes.
    EXPECT_EQ(Be32(png, 8), 13u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(png, 16), 3u);
    EXPECT_EQ(Be32(png, 20), 2u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    EXPECT_EQ(Be32(png, 29), static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));

    // IDAT follows IHDR directly: 8 + 4 + 4 + 13 + 4 = 33.
    const std::size_t idat = 33;
    ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    const std::uint32_t length = Be32(png, idat);
    // Each row is one filter byte plus three 4-byte pixels, so 2 * (1 + 12) = 26 bytes.
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 4));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &rawSize, png.data() + idat + 8, length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    // Every row has filter byte 0, and 0xFF102030 comes out as 10 20 30 FF, so bytes are in RGBA
    // order.
    const std::vector<std::uint8_t> want{0, 0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80, 0, 0, 0, 0,
                                         0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x7F, 0x7F, 0x02, 0x03, 0x04, 0x01};
    EXPECT_EQ(raw, want);
    // IEND is the final chunk; only its 4-byte CRC follows the type.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(Png, PreviewEnlargesAndShowsKeyedHoles) {
    const Pixels pixels{kKeyColour, 0xFF123456};
    // Scale 3 turns 2 by 1 into 6 by 3, 18 pixels. Index 5 ends the top row and index 17 is the
    // bottom-right; both copy the second source pixel.
    const Pixels keyed = Preview(pixels, 2, 1, 3, true);
    ASSERT_EQ(keyed.size(), 18u);
    EXPECT_EQ(keyed[0], 0xFF7F017Fu);  // the key's colour, nudged so it is no hole itself
    EXPECT_EQ(keyed[5], 0xFF123456u);
    EXPECT_EQ(keyed[17], 0xFF123456u);
}

}  // namespace
}  // namespace orva::aqua

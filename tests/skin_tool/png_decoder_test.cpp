// The PNG reader of skin folders: every colour type and the depths painting
// programs write, the row filters, Adam7, tRNS transparency, and the faults
// it names.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <variant>
#include <vector>

#include "tools/skin-tool/png_decoder.h"

namespace orva::skintool::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
    // Big-endian, most significant byte first, the order PNG uses for lengths and CRCs.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Length, then type and data, then a CRC taken over type and data together but not over the
// length.
void Chunk(Bytes& out, const std::string& type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

struct PngLayout {
    std::uint32_t width, height;
    std::uint8_t depth, type, interlace;
    Bytes rows;       // filter bytes and samples, as inflated
    Bytes plte = {};  // chunks written only when not empty
    Bytes trns = {};
};

Bytes MakePng(const PngLayout& s) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32(ihdr, s.width);
    Put32(ihdr, s.height);
    // Compression method and filter method are written as 0, the only values PNG defines.
    ihdr.insert(ihdr.end(), {s.depth, s.type, 0, 0, s.interlace});
    Chunk(out, "IHDR", ihdr);
    if (!s.plte.empty()) Chunk(out, "PLTE", s.plte);
    if (!s.trns.empty()) Chunk(out, "tRNS", s.trns);
    Chunk(out, "tEXt", {'C', 0, 'x'});  // ancillary: skipped
    uLongf size = compressBound(static_cast<uLong>(s.rows.size()));
    Bytes idat(size);
    // All rows go into a single IDAT chunk.
    compress(idat.data(), &size, s.rows.data(), static_cast<uLong>(s.rows.size()));
    idat.resize(size);
    Chunk(out, "IDAT", idat);
    Chunk(out, "IEND", {});
    return out;
}

struct PictureCase {
    std::string name;
    PngLayout layout;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// Worked cases. Sub adds the byte 4 places to the left, so 5,6,7,8 after 1,2,3,4 gives 6,8,10,12,
// the pixel 0x0C06080A. Average adds the floor of (left + up) / 2, so the first red of the third
// RGB row is 1 + (0 + 11) / 2 = 6. The 2-bit grey 0x1B splits into 0,1,2,3, and each is multiplied
// by 0x55. In Adam7, a 3x3 picture has no pixels in passes 2 and 3, so those passes carry no rows
// and no filter byte.
const PictureCase kPictures[] = {
    {"Rgba8NoneAndSub",
     {2, 2, 8, 6, 0, {0, 255, 0, 0, 255, 0, 255, 0, 128, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
     {0xFFFF0000, 0x8000FF00, 0x04010203, 0x0C06080A}},
    {"Rgb8UpAndAverage",
     {2, 3, 8, 2, 0, {0, 10, 20, 30, 40, 50, 60, 2, 1, 1, 1, 2, 2, 2, 3, 1, 1, 1, 1, 1, 1}},
     {0xFF0A141E, 0xFF28323C, 0xFF0B151F, 0xFF2A343E, 0xFF060B10, 0xFF192028}},
    // Paeth picks the left byte in red, the upper left in green, the upper in blue.
    {"Rgb8Paeth", {2, 2, 8, 2, 0, {0, 10, 20, 30, 40, 50, 60, 4, 50, 236, 2, 1, 1, 1}},
     {0xFF0A141E, 0xFF28323C, 0xFF3C0020, 0xFF3D153D}},
    {"Grey1WithKey", {9, 1, 1, 0, 0, {0, 0xAA, 0x80}, {}, {0, 1}},
     {0x00FFFFFF, 0xFF000000, 0x00FFFFFF, 0xFF000000, 0x00FFFFFF, 0xFF000000, 0x00FFFFFF, 0xFF000000, 0x00FFFFFF}},
    {"Grey2Scaled", {4, 1, 2, 0, 0, {0, 0x1B}}, {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
    {"Palette4WithAlpha", {3, 1, 4, 3, 0, {0, 0x01, 0x20}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {0x80}},
     {0x800A141E, 0xFF28323C, 0xFF46505A}},
    {"PaletteIndexPastTheEndIsBlack", {1, 1, 8, 3, 0, {0, 5}, {1, 2, 3}}, {0xFF000000}},
    {"Rgb16KeepsTheHighByteAndItsKey", {2, 1, 16, 2, 0, {0, 1, 2, 3, 4, 5, 6, 0xAB, 0, 0xCD, 0, 0xEF, 0}, {}, {1, 2, 3, 4, 5, 6}},
     {0x00010305, 0xFFABCDEF}},
    {"GreyAlpha16", {1, 1, 16, 4, 0, {0, 0x80, 0x01, 0x40, 0x02}}, {0x40808080}},
    {"Adam7",
     {3, 3, 8, 4, 1,
      {0, 10, 255,           // pass 1: (0,0)
       0, 20, 255,           // pass 4: (2,0)
       0, 30, 255, 40, 255,  // pass 5: (0,2) (2,2)
       0, 50, 128, 0, 60, 128,  // pass 6: (1,0), (1,2)
       0, 70, 0, 80, 0, 90, 0}},  // pass 7: row 1
     {0xFF0A0A0A, 0x80323232, 0xFF141414, 0x00464646, 0x00505050, 0x005A5A5A, 0xFF1E1E1E, 0x803C3C3C, 0xFF282828}},
};

class PngPictures : public ::testing::TestWithParam<PictureCase> {};

// The case name becomes the test name, so each must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(Decode, PngPictures, ::testing::ValuesIn(kPictures), [](const auto& p) { return p.param.name; });

TEST_P(PngPictures, GiveTheirPixels) {
    // 1u << 20 is the limit handed to DecodePng. TooLarge below shows that the picture size is
    // checked before the pixel data.
    const auto decoded = DecodePng(MakePng(GetParam().layout), 1u << 20);
    // On failure the variant holds the decoder's message, which is printed.
    ASSERT_TRUE(std::holds_alternative<Picture>(decoded)) << std::get<std::string>(decoded);
    const Picture& picture = std::get<Picture>(decoded);
    EXPECT_EQ(picture.width, static_cast<int>(GetParam().layout.width));
    EXPECT_EQ(picture.height, static_cast<int>(GetParam().layout.height));
    EXPECT_EQ(picture.pixels, GetParam().pixels);
}

struct FaultCase {
    std::string name;
    Bytes (*bytes)();
    std::string expected;
};

// A valid 1x1 RGB picture, which the fault cases damage.
Bytes Good() { return MakePng({1, 1, 8, 2, 0, {0, 1, 2, 3}}); }

// BadCrc flips byte 29, the first CRC byte of IHDR, which follows the 8-byte signature, the 4-byte
// length, the 4-byte type and 13 data bytes. Truncated drops 20 bytes, more than the 12 of IEND,
// so the cut lands inside IDAT. ShortPixels gives 7 of the 14 bytes that two rows of 1 + 6 need.
// TooLarge gets its message even though its pixel data is a single byte.
const FaultCase kFaults[] = {
    {"NotAPng", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}; }, "not a PNG file"},
    {"Truncated", [] { auto b = Good(); b.resize(b.size() - 20); return b; }, "it ends inside a chunk (truncated?)"},
    {"BadCrc", [] { auto b = Good(); b[29] ^= 1; return b; }, "the CRC of its IHDR chunk is wrong"},
    {"DepthForType", [] { return MakePng({1, 1, 4, 2, 0, {0, 1}}); }, "bit depth 4 with colour type 2"},
    {"TooLarge", [] { return MakePng({2000, 1000, 8, 2, 0, {0}}); }, "it is too large (2000x1000)"},
    {"ShortPixels", [] { return MakePng({2, 2, 8, 2, 0, {0, 1, 2, 3, 4, 5, 6}}); }, "its pixel data ends early"},
    {"LongPixels", [] { return MakePng({1, 1, 8, 2, 0, {0, 1, 2, 3, 4}}); }, "its pixel data is longer than the picture"},
    {"UnknownFilter", [] { return MakePng({1, 1, 8, 2, 0, {5, 1, 2, 3}}); }, "unknown row filter 5"},
    {"PaletteWithoutPlte", [] { return MakePng({1, 1, 8, 3, 0, {0, 0}}); }, "a palette picture without a PLTE chunk"},
    {"KeyOfTheWrongSize", [] { return MakePng({1, 1, 8, 2, 0, {0, 1, 2, 3}, {}, {0, 1}}); }, "its tRNS chunk has the wrong size"},
};

class PngFaults : public ::testing::TestWithParam<FaultCase> {};

INSTANTIATE_TEST_SUITE_P(Decode, PngFaults, ::testing::ValuesIn(kFaults), [](const auto& p) { return p.param.name; });

TEST_P(PngFaults, AreNamed) {
    const auto decoded = DecodePng(GetParam().bytes(), 1u << 20);
    // A decoded picture fails here, before any message is compared.
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
    EXPECT_EQ(std::get<std::string>(decoded), GetParam().expected);
}

}  // namespace
}  // namespace orva::skintool::test

// Windows bitmap files of every depth an old skin may embed.
#include <gtest/gtest.h>

#include <string>

#include "skin/bitmap_file_decoder.h"
#include "tests/skin/bitmap_file_builder.h"

namespace {

// One decodable file and the pixels it must give; each case lists its fields in TBitmapFileFields
// order: width, height, bitCount, compression, masks, palette, rows.
struct DepthCase {
  const char* what;
  TBitmapFileFields fields;
  std::vector<TteColor> pixels;  // top-down
};

// The file the fields make decodes to these top-down pixels.
void ExpectPixels(const TBitmapFileFields& fields, const std::vector<TteColor>& pixels) {
  // The second argument is a bound passed to the decoder; with 1000, the refusal test's 100000 x
  // 100000 file is reported as too large.
  auto decoded = DecodeBitmapFile(BuildBitmapFile(fields), 1000);
  // Decoding yields either the image or a reason string; when it is the reason, the assertion
  // prints it.
  ASSERT_TRUE(std::holds_alternative<TteDibImage>(decoded)) << std::get<std::string>(decoded);
  const TteDibImage& image = std::get<TteDibImage>(decoded);
  EXPECT_EQ(image.width, fields.width);
  // Heights are compared as absolute values because a negative height only marks top-down storage.
  EXPECT_EQ(image.height, std::abs(fields.height));
  EXPECT_EQ(image.pixels, pixels);
}

TEST(BitmapFileDecoder, EveryDepthGivesTopDownPixels) {
  // Positive heights store the bottom row first. In the 1-bit case the bottom row 0x40 gives
  // indices 0,1 and the top row 0x80 gives 1,0, so top-down it reads white, black, black, white;
  // in 16-bit 5-5-5 the word 0x7C1F sets red and blue fully and green to zero.
  const std::vector<DepthCase> cases = {
      {"1 bit", {2, 2, 1, 0, {}, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
       {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}},
      {"4 bits", {2, 1, 4, 0, {}, {0x112233, 0x445566, 0x778899}, {0x21, 0, 0, 0}}, {0xFF778899, 0xFF445566}},
      // An index past the stored palette comes out black rather than read
      // past the palette: the last entry is read, the one after it is not
      // (the bytes there are the rows, 1, 2, 0).
      {"8 bits", {2, 1, 8, 0, {}, {0x7F007F}, {0, 9, 0, 0}}, {0xFF7F007F, 0xFF000000}},
      {"8 bits, the palette's last entry and one past it", {2, 1, 8, 0, {}, {0x7F007F, 0x123456}, {1, 2, 0, 0}},
       {0xFF123456, 0xFF000000}},
      {"4 bits, one past a short palette", {2, 1, 4, 0, {}, {0x7F007F}, {0x01, 0, 0, 0}}, {0xFF7F007F, 0xFF000000}},
      {"24 bits", {1, 2, 24, 0, {}, {}, {1, 2, 3, 0, 4, 5, 6, 0}}, {0xFF060504, 0xFF030201}},
      {"24 bits top-down", {1, -2, 24, 0, {}, {}, {1, 2, 3, 0, 4, 5, 6, 0}}, {0xFF030201, 0xFF060504}},
      {"32 bits keep alpha", {1, 1, 32, 0, {}, {}, {1, 2, 3, 0x80}}, {0x80030201}},
      {"16 bits 5-5-5", {1, 1, 16, 0, {}, {}, {0x1F, 0x7C, 0, 0}}, {0xFFFF00FF}},
      {"16 bits 5-6-5 fields", {1, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, {0xE0, 0x07, 0, 0}}, {0xFF00FF00}},
      {"32 bits fields", {1, 1, 32, 3, {0xFF, 0xFF00, 0xFF0000}, {}, {1, 2, 3, 4}}, {0xFF010203}},
  };
  for (const DepthCase& c : cases) {
    // SCOPED_TRACE tags any failure with the case's name.
    SCOPED_TRACE(c.what);
    ExpectPixels(c.fields, c.pixels);
  }
}

// Each run stream uses the escapes 0,0 end of row, 0,1 end of image, 0,2 delta and 0,n absolute
// run; in the first case red fills the bottom row, so it comes last top-down.
TEST(BitmapFileDecoder, RunLengthEncodedRowsGoFromTheBottomUp) {
  // Palette: 0 red, 1 green, 2 blue, 3 white. Images 4 x 3; K is what a
  // skipped pixel shows.
  constexpr TteColor R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;
  // Entries are 0x00RRGGBB, so index 0 decodes to R = 0xFFFF0000 with alpha set.
  const std::vector<std::uint32_t> palette{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  struct Case {
    const char* what;
    int bitCount;
    std::vector<std::uint8_t> runs;
    std::vector<TteColor> pixels;  // top-down
  };
  const std::vector<Case> cases = {
      {"RLE8 runs, one row each",
       8, {4, 0, 0, 0, 4, 1, 0, 0, 4, 2, 0, 1},
       {B, B, B, B, G, G, G, G, R, R, R, R}},
      {"RLE8 absolute run padded to even bytes, then a run",
       8, {0, 3, 1, 2, 3, 0, 1, 0, 0, 1},
       {K, K, K, K, K, K, K, K, G, B, W, R}},
      {"RLE8 delta skips pixels and rows",
       8, {1, 3, 0, 2, 2, 1, 1, 2, 0, 1},
       {K, K, K, K, K, K, K, B, W, K, K, K}},
      {"RLE8 run past the right edge is cut there",
       8, {9, 1, 0, 0, 1, 2, 0, 1},
       {K, K, K, K, B, K, K, K, G, G, G, G}},
      {"RLE8 end of the image leaves the rest",
       8, {2, 3, 0, 1},
       {K, K, K, K, K, K, K, K, W, W, K, K}},
      {"RLE4 runs alternate the two nibbles",
       4, {4, 0x12, 0, 0, 3, 0x30, 0, 1},
       {K, K, K, K, W, R, W, K, G, B, G, B}},
      {"RLE4 absolute run of three nibbles, padded",
       4, {0, 3, 0x23, 0x10, 1, 0x00, 0, 1},
       {K, K, K, K, K, K, K, K, B, W, G, R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compression 1 is RLE8 and 2 is RLE4, matching the reasons in the refusal test; every image
    // is 4 x 3 and bottom-up.
    ExpectPixels({4, 3, c.bitCount, c.bitCount == 8 ? 1u : 2u, {}, palette, c.runs}, c.pixels);
  }
}

TEST(BitmapFileDecoder, RefusesWhatItCannotReadWithAReason) {
  // 2 x 2 at 24 bits needs 6 bytes a row padded to 8, so 16 bytes of rows make it decodable; every
  // refused case starts from it.
  const TBitmapFileFields good{2, 2, 24, 0, {}, {}, std::vector<std::uint8_t>(16)};
  auto bytesOf = [](TBitmapFileFields s) { return BuildBitmapFile(s); };
  std::vector<std::uint8_t> notBm = bytesOf(good);
  notBm[0] = 'X';
  std::vector<std::uint8_t> shortRows = bytesOf(good);
  // The rows come last, so dropping the final byte leaves them one byte short.
  shortRows.resize(shortRows.size() - 1);
  // good with one or two fields changed.
  auto variant = [&](auto change) {
    TBitmapFileFields fields = good;
    change(fields);
    return BuildBitmapFile(fields);
  };
  auto compressed = [&](int bitCount, std::uint32_t compression) {
    // The comma operator sets both fields in one expression statement.
    return variant([=](TBitmapFileFields& f) { f.bitCount = bitCount, f.compression = compression; });
  };
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  // A file of only 'B','M' gets the same reason as a wrong signature, not the too-short one.
  for (const Case& c : {Case{notBm, "not a bitmap file"}, Case{{'B', 'M'}, "not a bitmap file"},
                        Case{shortRows, "bitmap file too short for its pixels"},
                        Case{compressed(24, 1), "bitmap file with RLE8 compression and 24 bits per pixel"},
                        Case{compressed(8, 2), "bitmap file with RLE4 compression and 8 bits per pixel"},
                        Case{variant([](TBitmapFileFields& f) { f.bitCount = 8, f.height = -2, f.compression = 1; }),
                             "top-down bitmap file with RLE8 compression"},
                        Case{compressed(0, 4), "bitmap file with JPEG compression is not supported"},
                        Case{compressed(0, 5), "bitmap file with PNG compression is not supported"},
                        Case{compressed(24, 9), "bitmap file with unknown compression 9"},
                        Case{compressed(8, 3), "bitmap file with colour masks and 8 bits per pixel"},
                        Case{variant([](TBitmapFileFields& f) {
                               // Traced: 2,0 is a run of two pixels of index 0, 0,0 ends the row,
                               // and the last 2 is a count whose index byte never comes.
                               f.bitCount = 8, f.compression = 1, f.palette = {0x123456};
                               f.rows = {2, 0, 0, 0, 2};  // a row, then half a run
                             }),
                             "bitmap file too short for its pixels"},
                        Case{variant([](TBitmapFileFields& f) { f.bitCount = 7; }), "bitmap file with 7 bits per pixel"},
                        Case{variant([](TBitmapFileFields& f) { f.width = 0; }), "bitmap file without pixels"},
                        Case{variant([](TBitmapFileFields& f) { f.width = f.height = 100000; }),
                             "bitmap file too large"}}) {
    auto decoded = DecodeBitmapFile(c.bytes, 1000);
    // The assertion stops at the first case that decodes, naming the reason it expected.
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.reason;
    EXPECT_EQ(std::get<std::string>(decoded), c.reason);
  }
}

}  // namespace

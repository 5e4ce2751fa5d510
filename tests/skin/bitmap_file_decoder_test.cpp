// Windows bitmap files of every depth an old skin may embed.
#include <gtest/gtest.h>

#include <string>

#include "skin/bitmap_file_decoder.h"
#include "tests/skin/bitmap_file_builder.h"

namespace {

struct DepthCase {
  const char* what;
  TBitmapFileFields fields;
  std::vector<TteColor> pixels;  // top-down
};

TEST(BitmapFileDecoder, EveryDepthGivesTopDownPixels) {
  const std::vector<DepthCase> cases = {
      {"1 bit", {2, 2, 1, 0, {}, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
       {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}},
      {"4 bits", {2, 1, 4, 0, {}, {0x112233, 0x445566, 0x778899}, {0x21, 0, 0, 0}}, {0xFF778899, 0xFF445566}},
      // An index past the stored palette comes out black rather than read
      // past the palette.
      {"8 bits", {2, 1, 8, 0, {}, {0x7F007F}, {0, 9, 0, 0}}, {0xFF7F007F, 0xFF000000}},
      {"24 bits", {1, 2, 24, 0, {}, {}, {1, 2, 3, 0, 4, 5, 6, 0}}, {0xFF060504, 0xFF030201}},
      {"24 bits top-down", {1, -2, 24, 0, {}, {}, {1, 2, 3, 0, 4, 5, 6, 0}}, {0xFF030201, 0xFF060504}},
      {"32 bits keep alpha", {1, 1, 32, 0, {}, {}, {1, 2, 3, 0x80}}, {0x80030201}},
      {"16 bits 5-5-5", {1, 1, 16, 0, {}, {}, {0x1F, 0x7C, 0, 0}}, {0xFFFF00FF}},
      {"16 bits 5-6-5 fields", {1, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, {0xE0, 0x07, 0, 0}}, {0xFF00FF00}},
      {"32 bits fields", {1, 1, 32, 3, {0xFF, 0xFF00, 0xFF0000}, {}, {1, 2, 3, 4}}, {0xFF010203}},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto decoded = DecodeBitmapFile(BuildBitmapFile(c.fields), 1000);
    ASSERT_TRUE(std::holds_alternative<TteDibImage>(decoded)) << std::get<std::string>(decoded);
    const TteDibImage& image = std::get<TteDibImage>(decoded);
    EXPECT_EQ(image.width, c.fields.width);
    EXPECT_EQ(image.height, std::abs(c.fields.height));
    EXPECT_EQ(image.pixels, c.pixels);
  }
}

TEST(BitmapFileDecoder, RefusesWhatItCannotReadWithAReason) {
  const TBitmapFileFields good{2, 2, 24, 0, {}, {}, std::vector<std::uint8_t>(16)};
  auto bytesOf = [](TBitmapFileFields s) { return BuildBitmapFile(s); };
  std::vector<std::uint8_t> notBm = bytesOf(good);
  notBm[0] = 'X';
  std::vector<std::uint8_t> shortRows = bytesOf(good);
  shortRows.resize(shortRows.size() - 1);
  TBitmapFileFields rle = good;
  rle.bitCount = 8;
  rle.compression = 1;
  TBitmapFileFields depth = good;
  depth.bitCount = 7;
  TBitmapFileFields empty = good;
  empty.width = 0;
  TBitmapFileFields huge = good;
  huge.width = 100000;
  huge.height = 100000;
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  for (const Case& c : {Case{notBm, "not a bitmap file"}, Case{{'B', 'M'}, "not a bitmap file"},
                        Case{shortRows, "bitmap file too short for its pixels"},
                        Case{bytesOf(rle), "compressed bitmap files are not supported"},
                        Case{bytesOf(depth), "bitmap file with 7 bits per pixel"},
                        Case{bytesOf(empty), "bitmap file without pixels"},
                        Case{bytesOf(huge), "bitmap file too large"}}) {
    auto decoded = DecodeBitmapFile(c.bytes, 1000);
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.reason;
    EXPECT_EQ(std::get<std::string>(decoded), c.reason);
  }
}

}  // namespace

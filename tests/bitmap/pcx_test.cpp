// PCX import into a surface.
#include <gtest/gtest.h>

#include "bitmap/bitmap_errors.h"
#include "bitmap/pcx_decoder.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Only the header fields the tests vary; the defaults give a valid run-length file. Max
// coordinates are inclusive, so xmax 2 with xmin 0 means 3 pixels wide.
struct PcxHeader {
  std::uint8_t marker = 10, version = 5, encoding = 1;
  std::uint16_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  std::uint8_t planes = 1;
  std::uint16_t bytesPerLine = 0;
};

// Lays out the 128-byte PCX header. Words are little-endian at offsets 4 to 10, byte 3 is bits per
// pixel (8), byte 65 is the plane count and bytes 66 to 67 are bytes per line. Every other byte is
// zero.
std::vector<std::uint8_t> HeaderBytes(const PcxHeader& h) {
  std::vector<std::uint8_t> b(128, 0);
  b[0] = h.marker;
  b[1] = h.version;
  b[2] = h.encoding;
  b[3] = 8;
  auto word = [&](std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  word(4, h.xmin);
  word(6, h.ymin);
  word(8, h.xmax);
  word(10, h.ymax);
  b[65] = h.planes;
  word(66, h.bytesPerLine);
  return b;
}

// Header, data, then the 0x0C marker and a palette where index i is
// RGB(i, 255 - i, 2i).
std::vector<std::uint8_t> PcxFile(const PcxHeader& h, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> file = HeaderBytes(h);
  file.insert(file.end(), data.begin(), data.end());
  file.push_back(12);
  for (int i = 0; i < 256; ++i) {
    file.push_back(static_cast<std::uint8_t>(i));
    file.push_back(static_cast<std::uint8_t>(255 - i));
    file.push_back(static_cast<std::uint8_t>(2 * i));
  }
  return file;
}

// Gives the opaque colour of entry i in PcxFile's palette. Blue is masked to a byte just as the
// uint8_t store wraps it: i = 0xC7 gives 398, stored as 0x8E.
TteColor PaletteColour(int i) {
  return 0xFF000000u | TteColor(i) << 16 | TteColor(255 - i) << 8 | TteColor((2 * i) & 0xFF);
}

// A byte of 0xC0 or more starts a run whose length is its low 6 bits, repeating the next byte:
// 0xC3,5 gives three 5s. 9 and 0 are the padding fourth byte of each row and are dropped.
// 0xC1,0xC7 writes the value 0xC7 as a run of one.
TEST(PcxImport, RunLengthImageWithTailPalette) {
  // 3 x 2 with rows padded to 4 bytes: a run of three 5s, then literals.
  PcxHeader h{.xmax = 2, .ymax = 1, .bytesPerLine = 4};
  MemoryStream s(PcxFile(h, {0xC3, 5, 9, 1, 0xC1, 0xC7, 3, 0}));
  TteBitmap b;
  b.LoadFromPcxStream(s);
  ASSERT_EQ(b.Width(), 3);
  ASSERT_EQ(b.Height(), 2);
  EXPECT_EQ(Row(b, 0), (std::vector<TteColor>{PaletteColour(5), PaletteColour(5), PaletteColour(5)}));
  EXPECT_EQ(Row(b, 1), (std::vector<TteColor>{PaletteColour(1), PaletteColour(0xC7), PaletteColour(3)}));
}

// 0xFF gives a run of 63, but the row and the image need only 2 bytes.
TEST(PcxImport, RunsAreCutToWhatRemains) {
  PcxHeader h{.xmax = 1, .ymax = 0, .bytesPerLine = 2};
  MemoryStream s(PcxFile(h, {0xFF, 7}));  // 63 repeats, only 2 wanted
  TteBitmap b;
  b.LoadFromPcxStream(s);
  EXPECT_EQ(Row(b, 0), (std::vector<TteColor>{PaletteColour(7), PaletteColour(7)}));
}

// With encoding 0, 0xC5 is a plain pixel. The origin only sets the size (11 - 10 + 1 = 2 pixels)
// and does not offset where the pixels land.
TEST(PcxImport, RawDataAndOffsetOrigin) {
  PcxHeader h{.encoding = 0, .xmin = 10, .ymin = 20, .xmax = 11, .ymax = 20, .bytesPerLine = 2};
  MemoryStream s(PcxFile(h, {0xC5, 2}));  // raw: 0xC5 is a pixel, not a run
  TteBitmap b;
  b.LoadFromPcxStream(s);
  EXPECT_EQ(Row(b, 0), (std::vector<TteColor>{PaletteColour(0xC5), PaletteColour(2)}));
}

// No palette is appended here: the expected colours come from a built-in palette, in which 0 and
// 200 are black, 9 is red and 15 is white.
TEST(PcxImport, VersionThreeUsesTheSystemPalette) {
  PcxHeader h{.version = 3, .encoding = 0, .xmax = 3, .ymax = 0, .bytesPerLine = 4};
  std::vector<std::uint8_t> file = HeaderBytes(h);
  file.insert(file.end(), {0, 9, 15, 200});
  MemoryStream s(file);
  TteBitmap b;
  b.LoadFromPcxStream(s);
  EXPECT_EQ(Row(b, 0), (std::vector<TteColor>{0xFF000000, 0xFFFF0000, 0xFFFFFFFF, 0xFF000000}));
}

// A wrong marker byte is not an error: the load returns quietly and the existing 1 by 1 image with
// its pixel 42 survives.
TEST(PcxImport, NotAPcxChangesNothing) {
  auto b = MakeSurface(1, 1, {42});
  PcxHeader h{.marker = 11, .xmax = 1, .ymax = 1, .bytesPerLine = 2};
  MemoryStream s(PcxFile(h, {1, 2, 3, 4}));
  b->LoadFromPcxStream(s);
  EXPECT_EQ(b->Width(), 1);
  EXPECT_EQ(b->GetPixel(0, 0), 42u);
}

// Unlike a wrong marker, each of these throws EReadError and leaves the bitmap empty, whatever was
// loaded before.
TEST(PcxImport, DamagedFilesAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  std::vector<std::uint8_t> noPalette = HeaderBytes(PcxHeader{.encoding = 0, .xmax = 1, .bytesPerLine = 2});
  noPalette.insert(noPalette.end(), {1, 2});
  // 40 bytes wanted, 20 literal bytes given (and no palette after them).
  std::vector<std::uint8_t> runsCutShort = HeaderBytes(PcxHeader{.version = 3, .xmax = 1, .ymax = 19, .bytesPerLine = 2});
  runsCutShort.insert(runsCutShort.end(), 20, 1);
  const Case cases[] = {
      {"short header", {10, 5, 1}},
      {"max below min", PcxFile(PcxHeader{.xmin = 5, .xmax = 1, .bytesPerLine = 8}, {})},
      {"rows shorter than width", PcxFile(PcxHeader{.encoding = 0, .xmax = 9, .bytesPerLine = 4}, {1, 2, 3, 4})},
      {"run data ends early", runsCutShort},
      {"raw data too big for the stream", PcxFile(PcxHeader{.encoding = 0, .xmax = 65000, .ymax = 65000, .bytesPerLine = 65001}, {})},
      {"palette missing", noPalette},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStream s(c.file);
    TteBitmap b;
    EXPECT_THROW(b.LoadFromPcxStream(s), EReadError);
    EXPECT_TRUE(b.Empty());
  }
}

// A one-pixel-wide image of the greatest height, with rows of bytesPerLine
// bytes, all of it in runs of 63 (the most one byte pair can give).
std::vector<std::uint8_t> TallRunFile(std::uint16_t bytesPerLine) {
  const PcxHeader h{.xmax = 0, .ymax = 65535, .bytesPerLine = bytesPerLine};
  // ymax 65535 makes 65536 rows, so the decoded size is bytesPerLine times 65536.
  const std::size_t size = std::size_t{bytesPerLine} * 65536;
  std::vector<std::uint8_t> runs;
  // Each 0xFF,4 pair yields 63 bytes of value 4. The last run usually overshoots and is cut to
  // what remains.
  for (std::size_t made = 0; made < size; made += 63) runs.insert(runs.end(), {0xFF, 4});
  return PcxFile(h, runs);
}

// The cap is 256 * 65536 = 16,777,216 bytes, which 256-byte rows exactly reach. 257-byte rows go
// 65536 bytes over, so the load is refused and the bitmap is left empty.
TEST(PcxImport, DecodedSizeIsCapped) {
  ASSERT_EQ(std::size_t{256} * 65536, kMaxPcxDecodedBytes);
  {
    SCOPED_TRACE("at the limit");
    MemoryStream s(TallRunFile(256));
    TteBitmap b;
    b.LoadFromPcxStream(s);
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.Height(), 65536);
    EXPECT_EQ(b.GetPixel(0, 65535), PaletteColour(4));
  }
  {
    SCOPED_TRACE("one byte per row more");
    MemoryStream s(TallRunFile(257));
    TteBitmap b;
    EXPECT_THROW(b.LoadFromPcxStream(s), EReadError);
    EXPECT_TRUE(b.Empty());
  }
}

}  // namespace

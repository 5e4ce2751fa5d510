// The surface's stream record and the length-prefixed strings.
#include <gtest/gtest.h>

#include "bitmap/bitmap_errors.h"
#include "bitmap/te_utils.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

TEST(SurfaceRecord, SaveWritesNameSizeAndTopDownPixels) {
  auto b = MakeSurface(2, 1, {0x11223344, 0xAABBCCDD});
  b->Name = "Btn";
  MemoryStream out;
  b->SaveToStream(out);
  // The record is a 32-bit little-endian name length, the name bytes, the width, the height, and
  // then each pixel as four little-endian bytes, so 0x11223344 is stored as 44 33 22 11.
  const std::vector<std::uint8_t> expected{3, 0, 0, 0, 'B', 't', 'n', 2, 0, 0, 0, 1, 0, 0, 0,
                                           0x44, 0x33, 0x22, 0x11, 0xDD, 0xCC, 0xBB, 0xAA};
  EXPECT_EQ(out.Bytes(), expected);
}

TEST(SurfaceRecord, RoundTripKeepsPixelsAndNameButNotFlags) {
  auto b = MakeCoordinateSurface(5, 3);
  b->Name = "form";
  b->AlphaBlend = b->Transparent = true;
  MemoryStream s;
  b->SaveToStream(s);
  s.SetPosition(0);
  TteBitmap loaded;
  loaded.LoadFromStream(s);
  EXPECT_EQ(loaded.Name, "form");
  EXPECT_EQ(loaded.Width(), 5);
  EXPECT_EQ(loaded.Height(), 3);
  EXPECT_EQ(AllPixels(loaded), AllPixels(*b));
  // Flags are not part of the record, so they load false. Reading stops exactly at the record's
  // end.
  EXPECT_FALSE(loaded.AlphaBlend);
  EXPECT_FALSE(loaded.Transparent);
  EXPECT_EQ(s.Position(), s.Size());
}

TEST(SurfaceRecord, AnEmptySurfaceIsWrittenAsZeroByZero) {
  TteBitmap empty;
  MemoryStream s;
  empty.SaveToStream(s);
  // A zero-size surface writes a zero name length, zero width and zero height, and no pixel bytes.
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(SurfaceRecord, NegativeHeightMeansBottomUpRows) {
  MemoryStream s;
  // Height -3 stores rows bottom first. The stored rows {1, 2}, {3, 4}, {5, 6} load with {5, 6} on
  // top and {1, 2} at the bottom.
  s.Text("x").Int32(2).Int32(-3).Pixels({1, 2, 3, 4, 5, 6});
  TteBitmap b;
  b.LoadFromStream(s);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(AllPixels(b), (std::vector<TteColor>{5, 6, 3, 4, 1, 2}));
}

TEST(SurfaceRecord, ZeroSizeReadsNoPixelsAndKeepsTheSurface) {
  auto b = MakeSurface(2, 1, {7, 8});
  MemoryStream s;
  // The trailing 0x5A5A5A5A is never read. Position 4 + 5 + 8 covers the length prefix, the five
  // name bytes and the two sizes.
  s.Text("empty").Int32(0).Int32(0).Int32(0x5A5A5A5A);
  b->LoadFromStream(s);
  EXPECT_EQ(b->Name, "empty");
  // A zero size keeps the old 2 x 1 pixels, but the name is still replaced.
  EXPECT_EQ(AllPixels(*b), (std::vector<TteColor>{7, 8}));
  EXPECT_EQ(s.Position(), 4 + 5 + 8);
}

TEST(SurfaceRecord, DamagedRecordsAreRefusedWithoutHugeAllocations) {
  struct Case {
    const char* what;
    MemoryStream stream;
  };
  // Each record must throw EteStreamError. A width of at most 2 shows that no surface near the
  // stated 100000 x 100000 was allocated.
  Case cases[] = {
      {"negative name length", MemoryStream().Int32(-1)},
      {"name longer than the stream", MemoryStream().Int32(1000).Raw({'a'})},
      {"pixels missing", MemoryStream().Text("a").Int32(2).Int32(2).Pixels({1, 2, 3})},
      {"size far beyond the stream", MemoryStream().Text("a").Int32(100000).Int32(100000)},
      {"header cut short", MemoryStream().Text("a").Raw({1, 0})},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = MakeSurface(1, 1, {9});
    EXPECT_THROW(b->LoadFromStream(c.stream), EteStreamError);
    EXPECT_LE(b->Width(), 2);
  }
}

TEST(StreamStrings, LengthPrefixedRoundTrip) {
  MemoryStream s;
  WriteString(s, "");
  // Passing the length keeps the embedded NUL, which must survive the round trip.
  WriteString(s, std::string("a\0b", 3));
  s.SetPosition(0);
  EXPECT_EQ(ReadString(s), "");
  EXPECT_EQ(ReadString(s), std::string("a\0b", 3));
  EXPECT_THROW(ReadString(s), EteStreamError);  // nothing left
}

}  // namespace

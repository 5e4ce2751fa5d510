// The bitmaps section of skin content: the count word's marks choose the
// record form, and flags are stored or computed accordingly.
#include <gtest/gtest.h>

#include "skin/skin_bitmap_records.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/bitmap_file_builder.h"
#include "toolkit/core/exception.h"

namespace {

// Each channel is within 6 of magenta, so a reader that computes flags turns this pixel into Key;
// the Max test with stored flags shows it kept as it is.
constexpr TteColor NearMagenta = 0xFFFB02FC;  // within 6 of magenta in every channel
constexpr TteColor Key = 0x007F007F;
constexpr TteColor HalfAlpha = 0x80102030;
constexpr TteColor Opaque = 0xFF102030;

// Two surfaces: one holding a near-magenta and a key pixel, one with a
// half-transparent pixel.
MemoryStream& TwoSurfaces(MemoryStream& s, bool withFlags) {
  // A surface record is a length-prefixed name, width and height words, then width × height
  // four-byte pixels; the flag bytes, when present, follow the pixels.
  s.Text("keyed.bmp").Int32(2).Int32(1).Pixels({NearMagenta, Key});
  // First byte Transparent, second AlphaBlend, as ExpectBitmap reads them back: {0, 1} gives
  // transparent false and blending true.
  if (withFlags) s.Raw({0, 1});
  s.Text("Alpha.PNG").Int32(1).Int32(1).Pixels({HalfAlpha});
  if (withFlags) s.Raw({1, 0});
  return s;
}

struct Flags {
  bool transparent;
  bool alphaBlend;
};

// Compares name, pixel count, every pixel and both flags of image i; the trailing << name tells
// which bitmap failed.
void ExpectBitmap(const TteBitmapList& list, int i, const std::string& name, std::vector<TteColor> pixels,
                  Flags flags) {
  const TteBitmap* b = list.GetImage(i);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name, name);
  // A size mismatch stops here, before the pixel compare reads past a short image.
  ASSERT_EQ(static_cast<std::size_t>(b->Width() * b->Height()), pixels.size());
  EXPECT_EQ(std::vector<TteColor>(b->Bits(), b->Bits() + pixels.size()), pixels) << name;
  EXPECT_EQ(b->Transparent, flags.transparent) << name;
  EXPECT_EQ(b->AlphaBlend, flags.alphaBlend) << name;
}

TEST(SkinBitmapRecords, MaxLayoutWithFlagMarkKeepsStoredFlagsAndPixels) {
  MemoryStream s;
  // A count of 2 with the flag mark: each surface record carries its two flag bytes.
  s.Int32(0x00FFF002);
  TwoSurfaces(s, true);
  TteBitmapList list;
  ReadSkinBitmaps(s, list, TSkinContentLayout::Max);
  ASSERT_EQ(list.Count(), 2);
  // The stored flags win even where the pixels would call for others: near-magenta stays unchanged
  // and the keyed surface is not marked transparent.
  ExpectBitmap(list, 0, "keyed.bmp", {NearMagenta, Key}, {false, true});
  ExpectBitmap(list, 1, "Alpha.PNG", {HalfAlpha}, {true, false});
  // Position equal to size proves every flag byte was consumed and nothing was left over.
  EXPECT_EQ(s.Position(), s.Size());
}

TEST(SkinBitmapRecords, SurfacesWithoutFlagBytesGetComputedFlags) {
  struct Case {
    TSkinContentLayout layout;
    std::int32_t word;
  };
  // Max with the 0x000F0000 mark and Basic with a plain count must both read surfaces with no flag
  // bytes.
  for (const Case& c : {Case{TSkinContentLayout::Max, 0x000F0002}, Case{TSkinContentLayout::Basic, 2}}) {
    MemoryStream s;
    s.Int32(c.word);
    TwoSurfaces(s, false);
    TteBitmapList list;
    ReadSkinBitmaps(s, list, c.layout);
    ASSERT_EQ(list.Count(), 2);
    // Near-magenta becomes the key colour; the half-transparent pixel asks
    // for blending.
    ExpectBitmap(list, 0, "keyed.bmp", {Key, Key}, {true, false});
    ExpectBitmap(list, 1, "Alpha.PNG", {HalfAlpha}, {false, true});
    EXPECT_EQ(s.Position(), s.Size());
  }
}

TEST(SkinBitmapRecords, BareCountInMaxLayoutReadsBitmapFiles) {
  // 2 x 1, 24 bits: a magenta pixel (kept: files only know the key colour)
  // and a near-key pixel (turned into the key).
  const auto file = BuildBitmapFile({2, 1, 24, 0, {}, {}, {0xFF, 0, 0xFF, 0x7D, 0x01, 0x80, 0, 0}});
  MemoryStream s;
  // A bare count in Max selects file records: name, byte size, then the whole file.
  s.Int32(1).Text("old.bmp").Int32(static_cast<std::int32_t>(file.size()));
  for (std::uint8_t b : file) s.Raw({b});
  TteBitmapList list;
  ReadSkinBitmaps(s, list, TSkinContentLayout::Max);
  ASSERT_EQ(list.Count(), 1);
  ExpectBitmap(list, 0, "old.bmp", {0xFFFF00FF, Key}, {true, false});
}

TEST(SkinBitmapRecords, RunLengthEncodedFilesRead) {
  // 2 x 1 in RLE8: a run of two of the palette's key colour, then the end.
  const auto file = BuildBitmapFile({2, 1, 8, 1, {}, {0x7F007F}, {2, 0, 0, 1}});
  MemoryStream s;
  s.Int32(1).Text("runs.bmp").Int32(static_cast<std::int32_t>(file.size()));
  for (std::uint8_t b : file) s.Raw({b});
  TteBitmapList list;
  ReadSkinBitmaps(s, list, TSkinContentLayout::Max);
  ASSERT_EQ(list.Count(), 1);
  ExpectBitmap(list, 0, "runs.bmp", {Key, Key}, {true, false});
}

TEST(SkinBitmapRecords, NegativeHeightIsReadMirrored) {
  MemoryStream s;
  // Height -2 with rows stored as Opaque, HalfAlpha: the reader flips them, so HalfAlpha comes
  // first. The zero flag bytes are kept even though a half-transparent pixel is present.
  s.Int32(0x00FFF001).Text("flip").Int32(1).Int32(-2).Pixels({Opaque, HalfAlpha}).Raw({0, 0});
  TteBitmapList list;
  ReadSkinBitmaps(s, list, TSkinContentLayout::Max);
  ExpectBitmap(list, 0, "flip", {HalfAlpha, Opaque}, {false, false});
}

TEST(SkinBitmapRecords, WritersMarkTheCountAndReadBackTheSame) {
  MemoryStream source;
  source.Int32(0x00FFF002);
  TwoSurfaces(source, true);
  TteBitmapList list;
  ReadSkinBitmaps(source, list, TSkinContentLayout::Max);

  MemoryStream max;
  WriteSkinBitmaps(max, list, TSkinContentLayout::Max);
  // The Max writer puts down the same marked word and flag bytes, so its output matches the source
  // byte for byte.
  EXPECT_EQ(max.Bytes(), source.Bytes());

  MemoryStream basic;
  // The Basic writer puts down a plain count and drops the flag bytes.
  WriteSkinBitmaps(basic, list, TSkinContentLayout::Basic);
  MemoryStream expected;
  expected.Int32(2);
  TwoSurfaces(expected, false);
  EXPECT_EQ(basic.Bytes(), expected.Bytes());
}

TEST(SkinBitmapRecords, DamagedSectionsFailWithReadErrors) {
  // A JPEG wrapped in bitmap headers.
  const auto badFile = BuildBitmapFile({1, 1, 0, 4, {}, {}, {0xFF, 0xD8, 0xFF, 0xE0}});
  struct Case {
    const char* what;
    MemoryStream bytes;
    TSkinContentLayout layout;
    std::string message;  // empty: any EReadError
  };
  std::vector<Case> cases;
  // Basic knows no marks, so the whole word 0x00FFF002 is the count, 16773122, and it is refused.
  cases.push_back({"a marked word read as a plain count", MemoryStream().Int32(0x00FFF002),
                   TSkinContentLayout::Basic, "Bitmap count 16773122 is more than the skin can hold"});
  // The mark bits are cleared, leaving a count of 5; the bytes that follow cannot hold five
  // records, so the count is refused.
  cases.push_back({"count beyond the content", MemoryStream().Int32(0x00FFF005).Text("a").Int32(0).Int32(0),
                   TSkinContentLayout::Max, "Bitmap count 5 is more than the skin can hold"});
  // A single flag byte where two are needed.
  cases.push_back({"flag bytes missing",
                   MemoryStream().Int32(0x00FFF001).Text("a").Int32(1).Int32(1).Pixels({0}).Raw({1}),
                   TSkinContentLayout::Max, ""});
  // A 2 × 2 surface needs four pixels but only one follows.
  cases.push_back({"pixels missing", MemoryStream().Int32(0x000F0001).Text("a").Int32(2).Int32(2).Pixels({0}),
                   TSkinContentLayout::Max, ""});
  cases.push_back({"file larger than the content",
                   MemoryStream().Int32(1).Text("f.bmp").Int32(1000).Raw({'B', 'M'}), TSkinContentLayout::Max,
                   "Bitmap file \"f.bmp\" is larger than what remains of the skin"});
  // Counts near the largest a word holds: refused by what remains, before
  // a list, a name, a surface or a file buffer is made for them.
  cases.push_back({"huge count", MemoryStream().Int32(0x7FFFFFFF).Text("a"), TSkinContentLayout::Max,
                   "Bitmap count 2130710527 is more than the skin can hold"});
  // A name length of 0x7FFFFFFF with only eight bytes behind it fails as a string read.
  cases.push_back({"huge name length", MemoryStream().Int32(0x00FFF001).Int32(0x7FFFFFFF).Raw({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}),
                   TSkinContentLayout::Max, "Invalid string length in stream"});
  // Width and height of 0x7FFFFFFF each: the surface read fails with a plain stream error instead
  // of making a surface of that size.
  cases.push_back({"huge surface", MemoryStream().Int32(0x00FFF001).Text("a").Int32(0x7FFFFFFF).Int32(0x7FFFFFFF),
                   TSkinContentLayout::Max, "Stream read error"});
  cases.push_back({"huge bitmap file", MemoryStream().Int32(1).Text("f.bmp").Int32(0x7FFFFFFF).Raw({'B', 'M'}),
                   TSkinContentLayout::Max, "Bitmap file \"f.bmp\" is larger than what remains of the skin"});
  // File record wrapping badFile, to reach the decoder's refusal of its compression.
  MemoryStream rle;
  rle.Int32(1).Text("r.bmp").Int32(static_cast<std::int32_t>(badFile.size()));
  for (std::uint8_t b : badFile) rle.Raw({b});
  cases.push_back({"unreadable file", std::move(rle), TSkinContentLayout::Max,
                   "Bitmap \"r.bmp\": bitmap file with JPEG compression is not supported"});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    TteBitmapList list;
    try {
      ReadSkinBitmaps(c.bytes, list, c.layout);
      // Reached only when the read returned normally.
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      if (!c.message.empty()) {
        EXPECT_EQ(e.Message(), c.message);
      }
    }
  }
}

}  // namespace

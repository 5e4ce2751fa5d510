// Bitmap files as the max layout's bitmap-file records are written: each
// form decodes back to its pixels, and the section writer refuses a bitmap
// that would not read back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "skin/bitmap_file_decoder.h"
#include "skin/bitmap_file_encoder.h"
#include "skin/skin_bitmap_records.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

namespace {

// All four colours are opaque, so every form, the palette ones included, must return them
// unchanged.
constexpr TteColor A = 0xFF102030, B = 0xFF405060, C = 0xFF708090, D = 0xFFA0B0C0;

// A row set named for its test instance, with its pixels top-down.
struct EncodeCase {
  std::string name;
  int width, height;
  std::vector<TteColor> pixels;
};

// Rows that reach each kind of run: repeats, absolute runs of odd and even
// length (padded to whole words), stretches too short for an absolute run,
// runs longer than one count byte holds, and a 32-bit row with its alpha.
std::vector<EncodeCase> Cases() {
  std::vector<EncodeCase> cases{
      {"Repeats", 5, 2, {A, A, A, A, A, B, B, B, C, C}},
      {"AbsoluteOdd", 5, 1, {A, B, C, D, A}},
      {"AbsoluteEven", 4, 1, {A, B, C, D}},
      {"ShortStretchBetweenRepeats", 8, 1, {A, A, A, B, C, D, D, D}},
      {"TwoPixelTail", 6, 1, {A, A, A, A, B, C}},
      {"OnePixel", 1, 1, {D}},
  };
  // Both halves are 300 pixels, more than the 255 a count byte can hold: one is a repeat of A, the
  // other a stretch where no neighbours match.
  EncodeCase longRuns{"LongerThanACount", 600, 1, {}};
  for (int x = 0; x < 600; ++x) longRuns.pixels.push_back(x < 300 ? A : (x % 2 == 0 ? B : C));
  cases.push_back(longRuns);
  return cases;
}

class BitmapFileEncoding : public ::testing::TestWithParam<EncodeCase> {};

// Each case becomes its own test named by its name field, so names must be unique and usable as
// test names.
INSTANTIATE_TEST_SUITE_P(Rows, BitmapFileEncoding, ::testing::ValuesIn(Cases()), [](const auto& p) { return p.param.name; });

TEST_P(BitmapFileEncoding, EachFormDecodesToThePixels) {
  const EncodeCase& c = GetParam();
  // Every case is encoded and decoded separately in all three forms.
  for (const TBitmapFileForm form : {TBitmapFileForm::Rgb32, TBitmapFileForm::Rle8, TBitmapFileForm::Rle4}) {
    const auto file = EncodeBitmapFile(c.width, c.height, c.pixels, form);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(file)) << std::get<std::string>(file);
    const auto decoded = DecodeBitmapFile(std::get<std::vector<std::uint8_t>>(file), 1u << 20);
    ASSERT_TRUE(std::holds_alternative<TteDibImage>(decoded)) << std::get<std::string>(decoded);
    const TteDibImage& image = std::get<TteDibImage>(decoded);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // The form's name tells which of the three failed.
    EXPECT_EQ(image.pixels, c.pixels) << BitmapFileFormName(form);
  }
}

TEST(BitmapFileEncoding, ThirtyTwoBitsKeepAlphaAndPalettesHaveTheirLimits) {
  // Rgb32 keeps alpha, even a fully clear black, unlike RLE8, which the refusal test shows reads
  // 0x80102030 back as 0xFF102030.
  const std::vector<TteColor> translucent{0x80102030, 0x00000000};
  const auto file = EncodeBitmapFile(2, 1, translucent, TBitmapFileForm::Rgb32);
  EXPECT_EQ(std::get<TteDibImage>(DecodeBitmapFile(std::get<std::vector<std::uint8_t>>(file), 16)).pixels, translucent);

  std::vector<TteColor> seventeen;
  // Seventeen distinct opaque colours: one more than RLE4's 16-entry palette holds, but within
  // RLE8's.
  for (TteColor i = 0; i < 17; ++i) seventeen.push_back(0xFF000000u | i);
  EXPECT_EQ(std::get<std::string>(EncodeBitmapFile(17, 1, seventeen, TBitmapFileForm::Rle4)),
            "more than 16 colours for RLE4");
  EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(EncodeBitmapFile(17, 1, seventeen, TBitmapFileForm::Rle8)));
  // A zero width is refused with its reason instead of yielding a file.
  EXPECT_EQ(std::get<std::string>(EncodeBitmapFile(0, 1, {}, TBitmapFileForm::Rle8)),
            "a bitmap file cannot hold an empty bitmap");
}

// Builds a named bitmap whose height is the pixel count divided by the width, so four pixels at
// width 2 give 2 x 2.
std::unique_ptr<TteBitmap> Bitmap(const std::string& name, int width, std::vector<TteColor> pixels, bool transparent,
                                  bool alphaBlend) {
  auto b = std::make_unique<TteBitmap>();
  b->Name = name;
  b->SetSize(width, static_cast<int>(pixels.size()) / width);
  std::copy(pixels.begin(), pixels.end(), b->Bits());
  b->Transparent = transparent;
  b->AlphaBlend = alphaBlend;
  return b;
}

// keyed.bmp is transparent with the key-coloured pixel 0x007F007F, glass.png is alpha-blended,
// plain.bmp is neither; with the forms taken in list order, glass.png gets Rgb32, the form that
// keeps its alpha.
TEST(SkinBitmapFiles, WrittenAsBitmapFilesReadBackTheSame) {
  TteBitmapList list;
  list.Add(Bitmap("keyed.bmp", 2, {0x007F007F, A, B, B}, true, false));
  list.Add(Bitmap("glass.png", 1, {0x80102030}, false, true));
  list.Add(Bitmap("plain.bmp", 3, {A, B, C}, false, false));
  const std::vector<TBitmapFileForm> forms{TBitmapFileForm::Rle8, TBitmapFileForm::Rgb32, TBitmapFileForm::Rle4};
  TMemoryStream stream;
  WriteSkinBitmapFiles(stream, list, forms);
  stream.SetPosition(0);
  TteBitmapList back;
  // The stream is read back through the max-layout reader, the layout these records are written
  // for.
  ReadSkinBitmaps(stream, back, TSkinContentLayout::Max);
  ASSERT_EQ(back.Count(), 3);
  // Position equal to Size shows the reader consumed exactly what the writer produced.
  EXPECT_EQ(stream.Position(), stream.Size());
  for (int i = 0; i < 3; ++i) {
    const TteBitmap& a = *list.GetImage(i);
    const TteBitmap& b = *back.GetImage(i);
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(std::vector<TteColor>(b.Bits(), b.Bits() + b.Width() * b.Height()),
              std::vector<TteColor>(a.Bits(), a.Bits() + a.Width() * a.Height())) << a.Name;
    EXPECT_EQ(b.Transparent, a.Transparent) << a.Name;
    EXPECT_EQ(b.AlphaBlend, a.AlphaBlend) << a.Name;
  }
}

// Each case is a bitmap whose pixels or flags would not survive its form; the writer must throw
// EWriteError with the exact message and leave the stream empty.
TEST(SkinBitmapFiles, ABitmapThatWouldChangeIsRefusedBeforeAnythingIsWritten) {
  const struct {
    // A factory, because a const array cannot give up the unique_ptr that each list takes
    // ownership of.
    std::unique_ptr<TteBitmap> (*bitmap)();
    TBitmapFileForm form;
    std::string message;
  } cases[] = {
      {[] { return Bitmap("glass.png", 1, {0x80102030}, false, true); }, TBitmapFileForm::Rle8,
       "Bitmap \"glass.png\" cannot be stored in a bitmap file as RLE8: the pixel at 0,0 0x80102030 would read back as "
       "0xFF102030"},
      {[] { return Bitmap("flagged.bmp", 1, {A}, true, false); }, TBitmapFileForm::Rgb32,
       "Bitmap \"flagged.bmp\" cannot be stored in a bitmap file as 32 bits: it is transparent without a key-coloured "
       "pixel"},
      {[] { return Bitmap("unflagged.bmp", 2, {A, 0x007F007F}, false, false); }, TBitmapFileForm::Rle4,
       "Bitmap \"unflagged.bmp\" cannot be stored in a bitmap file as RLE4: it has key-coloured pixels but is not "
       "transparent"},
      {[] { return Bitmap("near.bmp", 1, {0xFF7D007D}, false, false); }, TBitmapFileForm::Rgb32,
       "Bitmap \"near.bmp\" cannot be stored in a bitmap file as 32 bits: the pixel at 0,0 0xFF7D007D would read back "
       "as 0x007F007F"},
  };
  for (const auto& c : cases) {
    TteBitmapList list;
    list.Add(c.bitmap());
    TMemoryStream stream;
    try {
      WriteSkinBitmapFiles(stream, list, std::vector<TBitmapFileForm>{c.form});
      // Reached only when the writer returned without throwing.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EWriteError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // Zero size shows that nothing reached the stream before the refusal.
    EXPECT_EQ(stream.Size(), 0);
  }
}

}  // namespace

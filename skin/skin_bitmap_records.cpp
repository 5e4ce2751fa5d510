/*
 * Reads and writes a skin's bitmap list in the record form its count word selects. ReadSkinBitmaps
 * picks the form from the word and checks the count against the remaining bytes. It then reads
 * surfaces directly, or decodes embedded bitmap files through DecodeBitmapFile into a TteBitmap.
 * Transparent and AlphaBlend are either read from two bytes or derived from the pixels by
 * ComputeFlags. WriteSkinBitmapFiles encodes and re-decodes every bitmap before writing anything,
 * so a refused bitmap leaves the stream untouched.
 */
#include "skin/skin_bitmap_records.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap/te_utils.h"
#include "skin/bitmap_file_decoder.h"
#include "toolkit/core/exception.h"

namespace {

enum class TRecordForm { SurfaceWithFlags, Surface, BitmapFile };

// The smallest record of each form: an empty name and two size words, or an
// empty name and a byte count.
constexpr std::int64_t SmallestSurfaceRecord = 12;
constexpr std::int64_t SmallestFileRecord = 8;
// A bitmap file may hold 1-bit pixels, each of which becomes four bytes:
// its size alone does not bound the surface it makes.
constexpr std::size_t MaxBitmapFilePixels = 16u * 1024u * 1024u;

// The magenta and the key colour that old skins used for transparency.
constexpr TteColor Magenta = 0xFFFF00FF;

// Derives Transparent and AlphaBlend from the pixels. Magenta counts as a key colour only for
// surface records read without flag bytes; bitmap-file records and the round-trip check leave it
// out.
void ComputeFlags(TteBitmap& bitmap, bool magentaToo) {
  if (magentaToo) bitmap.CheckingTransparent(Magenta);
  bitmap.CheckingTransparent(teTransparentVar);
  bitmap.CheckingAlphaBlend();
}

// image.pixels is expected to hold width * height colours. The copy is skipped when the size
// leaves the bitmap empty.
void CopyDecoded(const TteDibImage& image, TteBitmap& bitmap) {
  bitmap.SetSize(image.width, image.height);
  if (!bitmap.Empty()) std::copy(image.pixels.begin(), image.pixels.end(), bitmap.Bits());
}

std::unique_ptr<TteBitmap> ReadBitmapFile(TStream& stream) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->Name = ReadString(stream);
  const std::int32_t size = ReadInt32(stream);
  // The size is checked against the remaining bytes before the buffer is allocated, so a damaged
  // size throws here instead of reserving a huge vector.
  if (!CountFits(stream, size))
    throw EReadError("Bitmap file \"" + bitmap->Name + "\" is larger than what remains of the skin");
  std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
  ReadBuffer(stream, file.data(), file.size());
  auto decoded = DecodeBitmapFile(file, MaxBitmapFilePixels);
  if (auto* error = std::get_if<std::string>(&decoded))
    throw EReadError("Bitmap \"" + bitmap->Name + "\": " + *error);
  CopyDecoded(std::get<TteDibImage>(decoded), *bitmap);
  return bitmap;
}

std::size_t PixelCount(const TteBitmap& bitmap) {
  return static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
}

// The bitmap as a file in the form, checked by reading it back the way
// ReadSkinBitmaps does.
std::vector<std::uint8_t> EncodeKeepingEverything(const TteBitmap& bitmap, TBitmapFileForm form) {
  // refuse builds the exception for the caller to throw; every message names the bitmap and the
  // form.
  const auto refuse = [&](const std::string& why) {
    return EWriteError("Bitmap \"" + bitmap.Name + "\" cannot be stored in a bitmap file as " +
                       BitmapFileFormName(form) + ": " + why);
  };
  if (bitmap.Empty()) throw refuse("it has no pixels");
  const std::span<const TteColor> pixels(bitmap.Bits(), PixelCount(bitmap));
  auto encoded = EncodeBitmapFile(bitmap.Width(), bitmap.Height(), pixels, form);
  if (auto* error = std::get_if<std::string>(&encoded)) throw refuse(*error);
  auto file = std::get<std::vector<std::uint8_t>>(std::move(encoded));
  auto decoded = DecodeBitmapFile(file, MaxBitmapFilePixels);
  if (auto* error = std::get_if<std::string>(&decoded)) throw refuse(*error);
  TteBitmap back;
  CopyDecoded(std::get<TteDibImage>(decoded), back);
  ComputeFlags(back, false);
  // All 32 bits are compared, alpha included. With RLE, whose pixels read back opaque, any pixel
  // with another alpha is refused.
  const auto differs = std::mismatch(pixels.begin(), pixels.end(), back.Bits());
  if (differs.first != pixels.end()) {
    // at is an index into the top-down array: width 10 and at 23 name the pixel 3,2.
    const auto at = static_cast<std::size_t>(differs.first - pixels.begin());
    const auto w = static_cast<std::size_t>(bitmap.Width());
    char colours[48];
    std::snprintf(colours, sizeof colours, "0x%08X would read back as 0x%08X", static_cast<unsigned>(*differs.first),
                  static_cast<unsigned>(*differs.second));
    throw refuse("the pixel at " + std::to_string(at % w) + "," + std::to_string(at / w) + " " + colours);
  }
  // back's flags are computed the way a reader computes them for bitmap-file records. These checks
  // refuse a bitmap whose stored flags would change on reading.
  if (back.Transparent != bitmap.Transparent)
    throw refuse(bitmap.Transparent ? "it is transparent without a key-coloured pixel"
                                    : "it has key-coloured pixels but is not transparent");
  if (back.AlphaBlend != bitmap.AlphaBlend)
    throw refuse(bitmap.AlphaBlend ? "it is alpha-blended without a translucent pixel"
                                   : "it has translucent pixels but is not alpha-blended");
  return file;
}

}  // namespace

void ReadSkinBitmaps(TStream& stream, TteBitmapList& list, TSkinContentLayout layout) {
  const auto word = static_cast<std::uint32_t>(ReadInt32(stream));
  TRecordForm form = TRecordForm::Surface;
  std::uint32_t count = word;
  if (layout == TSkinContentLayout::Max) {
    // The flags mark contains every bit of the surfaces mark, so it must be tested first.
    // 0x00FFF005 is five records with flags, and 0x000F0003 is three without.
    if ((word & BitmapsWithFlagsMark) == BitmapsWithFlagsMark) {
      form = TRecordForm::SurfaceWithFlags;
      count = word & 0xFF000FFFu;
    } else if ((word & BitmapsAsSurfacesMark) == BitmapsAsSurfacesMark) {
      count = word & 0xFFF0FFFFu;
    } else {
      form = TRecordForm::BitmapFile;
    }
  }
  // A count the rest of the content cannot hold is damage, found before
  // the list reserves room for it.
  const std::int64_t smallest = form == TRecordForm::BitmapFile ? SmallestFileRecord : SmallestSurfaceRecord;
  if (!CountFits(stream, count, smallest))
    throw EReadError("Bitmap count " + std::to_string(count) + " is more than the skin can hold");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<TteBitmap> bitmap;
    if (form == TRecordForm::BitmapFile) {
      bitmap = ReadBitmapFile(stream);
      ComputeFlags(*bitmap, false);
    } else {
      bitmap = std::make_unique<TteBitmap>();
      bitmap->LoadFromStream(stream);
      if (form == TRecordForm::SurfaceWithFlags) {
        bitmap->Transparent = ReadByte(stream) != 0;
        bitmap->AlphaBlend = ReadByte(stream) != 0;
      } else {
        ComputeFlags(*bitmap, true);
      }
    }
    list.Add(std::move(bitmap));
  }
}

void WriteSkinBitmaps(TStream& stream, const TteBitmapList& list, TSkinContentLayout layout) {
  const bool withFlags = layout == TSkinContentLayout::Max;
  const auto count = static_cast<std::uint32_t>(list.Count());
  // The max layout always writes the form with flag bytes, each byte 0 or 1.
  WriteInt32(stream, static_cast<std::int32_t>(withFlags ? count | BitmapsWithFlagsMark : count));
  for (int i = 0; i < list.Count(); ++i) {
    const TteBitmap& bitmap = *list.GetImage(i);
    bitmap.SaveToStream(stream);
    if (withFlags) {
      const std::uint8_t flags[2] = {bitmap.Transparent ? std::uint8_t{1} : std::uint8_t{0},
                                     bitmap.AlphaBlend ? std::uint8_t{1} : std::uint8_t{0}};
      WriteBuffer(stream, flags, sizeof flags);
    }
  }
}

void WriteSkinBitmapFiles(TStream& stream, const TteBitmapList& list, std::span<const TBitmapFileForm> forms) {
  if (forms.size() != static_cast<std::size_t>(list.Count()))
    throw EWriteError("One bitmap file form is needed for each of the " + std::to_string(list.Count()) + " bitmaps");
  std::vector<std::vector<std::uint8_t>> files;
  for (int i = 0; i < list.Count(); ++i)
    files.push_back(EncodeKeepingEverything(*list.GetImage(i), forms[static_cast<std::size_t>(i)]));
  // The count without a mark makes a max-layout reader take these as bitmap-file records. Each
  // record is a name, a byte count and the file, as ReadBitmapFile reads it.
  WriteInt32(stream, list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    const auto& file = files[static_cast<std::size_t>(i)];
    WriteString(stream, list.GetImage(i)->Name);
    WriteInt32(stream, static_cast<std::int32_t>(file.size()));
    WriteBuffer(stream, file.data(), file.size());
  }
}

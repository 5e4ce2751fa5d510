// The bitmap engine's readers: the surface's stream record, PCX import,
// packed 32-bit DIBs, the link record and the link rectangle text. The first
// byte picks the reader; the rest is its input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bitmap/dib_decoder.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_bitmap_link.h"
#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

namespace {

// The selector byte is taken modulo kReaders, so it always lands on one of the five readers and
// never on kReaders itself; for example, byte 7 gives 7 % 5 = 2, which picks kDib.
enum Reader : uint8_t { kSurfaceRecord, kPcx, kDib, kLinkRecord, kRectText, kReaders };

void ReadSurfaceRecord(std::span<const uint8_t> input) {
  TMemoryStream stream(std::vector<uint8_t>(input.begin(), input.end()));
  TteBitmap bitmap;
  try {
    // An EReadError means the record was refused and ends the run quietly; any other exception
    // escapes to the fuzzer and counts as a crash.
    bitmap.LoadFromStream(stream);
  } catch (const EReadError&) {
    return;
  }
  // What was read is written back as a record that reads the same.
  TMemoryStream copy;
  // Only a record that loaded is saved. The second load has no try, so a written record that fails
  // to read back stops the run.
  bitmap.SaveToStream(copy);
  // Rewinds so the second load starts at the first byte written, not wherever writing left the
  // position.
  copy.SetPosition(0);
  TteBitmap again;
  again.LoadFromStream(copy);
  FUZZ_CHECK(again.Name == bitmap.Name && again.Width() == bitmap.Width() &&
             again.Height() == bitmap.Height());
  // The two loads must match pixel by pixel over the first bitmap's whole width and height, not
  // just in name and size.
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) FUZZ_CHECK(again.GetPixel(x, y) == bitmap.GetPixel(x, y));
}

void ReadPcx(std::span<const uint8_t> input) {
  TMemoryStream stream(std::vector<uint8_t>(input.begin(), input.end()));
  TteBitmap bitmap;
  try {
    bitmap.LoadFromPcxStream(stream);
  } catch (const EReadError&) {
  }
}

void ReadDib(std::span<const uint8_t> input) {
  // The bit count is thrown away; the call is made only so its reads of the input are exercised.
  DibBitCount(input);
  // An empty result is a refusal. A decoded image must hold exactly width times height pixels.
  if (const auto image = DecodeDib32(input)) {
    FUZZ_CHECK(image->pixels.size() ==
               static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
  }
}

void ReadLinkRecord(std::span<const uint8_t> input) {
  TMemoryStream stream(std::vector<uint8_t>(input.begin(), input.end()));
  TteBitmapLink link;
  try {
    link.LoadFromStream(stream);
  } catch (const EReadError&) {
  }
}

void ReadRectText(std::span<const uint8_t> input) {
  ParseRectText(std::string(input.begin(), input.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no selector byte, and data + 1 with size - 1 would form an invalid span.
  if (size == 0) return 0;
  const std::span<const uint8_t> input(data + 1, size - 1);
  switch (static_cast<Reader>(data[0] % kReaders)) {
    case kSurfaceRecord: ReadSurfaceRecord(input); break;
    case kPcx: ReadPcx(input); break;
    case kDib: ReadDib(input); break;
    case kLinkRecord: ReadLinkRecord(input); break;
    case kRectText: ReadRectText(input); break;
    case kReaders: break;
  }
  return 0;
}

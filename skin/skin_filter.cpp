/*
 * Filter classes read and write a skin's content framed by a five-byte signature. The base writes
 * the signature and the basic content layout. The compressed filters add a four-byte marker and a
 * zlib stream at their Level(). The max-compression filter keeps that framing but switches both
 * directions to the max content layout through the virtual ReadSkinSource and WriteSkinSource.
 * Each class's type info is built once, on its first StaticClass call.
 */
#include "skin/skin_filter.h"


#include "skin/skin_content.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/memory_stream.h"

namespace {

// Written after the signature by the compressed filters. Reading skips these four bytes without
// comparing them.
constexpr std::array<std::uint8_t, 4> CompressedMarker{'K', 'S', 'L', 'Z'};

// The fifth signature byte is always zero.
constexpr TSeSkinFilterSign MakeSign(char a, char b, char c, char d) {
  return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
          static_cast<std::uint8_t>(d), 0};
}

}  // namespace

const TClassInfo& TSeSkinFilter::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilter, TPersistent>("TSeSkinFilter");
  return info;
}

TSeSkinFilter::TSeSkinFilter() : Sign(MakeSign('0', '0', '0', '0')) {}

void TSeSkinFilter::ReadSkinSource(TStream& stream) {
  if (skinSource_ != nullptr) ReadSkinContent(stream, *skinSource_, TSkinContentLayout::Basic);
}

void TSeSkinFilter::WriteSkinSource(TStream& stream) {
  if (skinSource_ != nullptr) WriteSkinContent(stream, *skinSource_, TSkinContentLayout::Basic);
}

// Five bytes are read. On a short read, or any byte differing from Sign, the position goes back,
// so a stream that starts straight with content is read from its start.
void TSeSkinFilter::SkipSign(TStream& stream) const {
  const std::int64_t start = stream.Position();
  TSeSkinFilterSign stored{};
  if (stream.Read(stored.data(), stored.size()) != stored.size() || stored != Sign) stream.SetPosition(start);
}

void TSeSkinFilter::ReadSkin(TStream& stream) {
  SkipSign(stream);
  ReadSkinSource(stream);
}

// Writing always emits the signature, though reading tolerates its absence.
void TSeSkinFilter::WriteSkin(TStream& stream) {
  WriteBuffer(stream, Sign.data(), Sign.size());
  WriteSkinSource(stream);
}

const TClassInfo& TSeSkinFilterUncompressed::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilterUncompressed, TSeSkinFilter>("TSeSkinFilterUncompressed");
  return info;
}

TSeSkinFilterUncompressed::TSeSkinFilterUncompressed() { Sign = MakeSign('_', 'U', 'C', 'T'); }

const TClassInfo& TSeSkinFilterCompressed::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilterCompressed, TSeSkinFilter>("TSeSkinFilterCompressed");
  return info;
}

TSeSkinFilterCompressed::TSeSkinFilterCompressed() { Sign = MakeSign('_', 'D', 'C', 'T'); }

void TSeSkinFilterCompressed::ReadSkin(TStream& stream) {
  SkipSign(stream);
  // The marker's value is not checked: a skin written without its
  // signature starts right here with it.
  std::array<std::uint8_t, CompressedMarker.size()> marker{};
  ReadBuffer(stream, marker.data(), marker.size());
  // The rest of the stream is inflated into memory, capped at MaxInflatedSkinSize. The content is
  // then parsed from that copy by the virtual ReadSkinSource, so the max filter's layout applies
  // here too.
  TMemoryStream content(InflateAll(stream, MaxInflatedSkinSize));
  ReadSkinSource(content);
}

void TSeSkinFilterCompressed::WriteSkin(TStream& stream) {
  WriteBuffer(stream, Sign.data(), Sign.size());
  WriteBuffer(stream, CompressedMarker.data(), CompressedMarker.size());
  TCompressionStream compressed(Level(), stream);
  WriteSkinSource(compressed);
  compressed.Finish();
}

const TClassInfo& TSeSkinFilterUltraCompressed::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TSeSkinFilterUltraCompressed, TSeSkinFilterCompressed>("TSeSkinFilterUltraCompressed");
  return info;
}

// Differs from the compressed filter only in signature and Level().
TSeSkinFilterUltraCompressed::TSeSkinFilterUltraCompressed() { Sign = MakeSign('_', 'T', 'C', 'T'); }

const TClassInfo& TSeSkinFilterMaxCompression::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TSeSkinFilterMaxCompression, TSeSkinFilterUltraCompressed>("TSeSkinFilterMaxCompression");
  return info;
}

TSeSkinFilterMaxCompression::TSeSkinFilterMaxCompression() { Sign = MakeSign('_', 'M', 'C', 'T'); }

void TSeSkinFilterMaxCompression::ReadSkinSource(TStream& stream) {
  if (SkinSource() != nullptr) ReadSkinContent(stream, *SkinSource(), TSkinContentLayout::Max);
}

void TSeSkinFilterMaxCompression::WriteSkinSource(TStream& stream) {
  if (SkinSource() != nullptr) WriteSkinContent(stream, *SkinSource(), TSkinContentLayout::Max);
}

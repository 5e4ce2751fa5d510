#include "skin/skin_filter.h"

#include <algorithm>
#include <cstring>

#include "skin/skin_content.h"
#include "toolkit/core/class_builder.h"

namespace {

constexpr std::array<std::uint8_t, 4> CompressedMarker{'K', 'S', 'L', 'Z'};

constexpr TSeSkinFilterSign MakeSign(char a, char b, char c, char d) {
  return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
          static_cast<std::uint8_t>(d), 0};
}

template <typename Filter>
TSeSkinFilterClass MakeFilterClass() {
  return {&Filter::StaticClass, [] { return std::unique_ptr<TSeSkinFilter>(std::make_unique<Filter>()); },
          &Filter::GetFileExtension, &Filter::GetFilterName};
}

// The inflated content, read back as a stream.
class TContentStream final : public TteByteStream {
 public:
  explicit TContentStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = std::min(count, bytes_.size() - position_);
    if (n != 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void SetPosition(std::int64_t p) override {
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(p, 0, Size()));
  }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

const TClassInfo& TSeSkinFilter::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilter, TPersistent>("TSeSkinFilter");
  return info;
}

TSeSkinFilter::TSeSkinFilter() : Sign(MakeSign('0', '0', '0', '0')) {}

void TSeSkinFilter::ReadSkinSource(TteByteStream& stream) {
  if (skinSource_ != nullptr) ReadSkinContent(stream, *skinSource_, TSkinContentLayout::Basic);
}

void TSeSkinFilter::WriteSkinSource(TteByteStream& stream) {
  if (skinSource_ != nullptr) WriteSkinContent(stream, *skinSource_, TSkinContentLayout::Basic);
}

void TSeSkinFilter::SkipSign(TteByteStream& stream) const {
  const std::int64_t start = stream.Position();
  TSeSkinFilterSign stored{};
  if (stream.Read(stored.data(), stored.size()) != stored.size() || stored != Sign) stream.SetPosition(start);
}

void TSeSkinFilter::ReadSkin(TteByteStream& stream) {
  SkipSign(stream);
  ReadSkinSource(stream);
}

void TSeSkinFilter::WriteSkin(TteByteStream& stream) {
  WriteBuffer(stream, Sign.data(), Sign.size());
  WriteSkinSource(stream);
}

const TClassInfo& TSeSkinFilterUncompressed::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilterUncompressed, TSeSkinFilter>("TSeSkinFilterUncompressed");
  return info;
}

const TSeSkinFilterClass& TSeSkinFilterUncompressed::Class() {
  static const TSeSkinFilterClass cls = MakeFilterClass<TSeSkinFilterUncompressed>();
  return cls;
}

TSeSkinFilterUncompressed::TSeSkinFilterUncompressed() { Sign = MakeSign('_', 'U', 'C', 'T'); }

const TClassInfo& TSeSkinFilterCompressed::StaticClass() {
  static const TClassInfo info = DeclareClass<TSeSkinFilterCompressed, TSeSkinFilter>("TSeSkinFilterCompressed");
  return info;
}

const TSeSkinFilterClass& TSeSkinFilterCompressed::Class() {
  static const TSeSkinFilterClass cls = MakeFilterClass<TSeSkinFilterCompressed>();
  return cls;
}

TSeSkinFilterCompressed::TSeSkinFilterCompressed() { Sign = MakeSign('_', 'D', 'C', 'T'); }

void TSeSkinFilterCompressed::ReadSkin(TteByteStream& stream) {
  SkipSign(stream);
  // The marker's value is not checked: a skin written without its
  // signature starts right here with it.
  std::array<std::uint8_t, CompressedMarker.size()> marker{};
  ReadBuffer(stream, marker.data(), marker.size());
  TContentStream content(InflateAll(stream, MaxInflatedSkinSize));
  ReadSkinSource(content);
}

void TSeSkinFilterCompressed::WriteSkin(TteByteStream& stream) {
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

const TSeSkinFilterClass& TSeSkinFilterUltraCompressed::Class() {
  static const TSeSkinFilterClass cls = MakeFilterClass<TSeSkinFilterUltraCompressed>();
  return cls;
}

TSeSkinFilterUltraCompressed::TSeSkinFilterUltraCompressed() { Sign = MakeSign('_', 'T', 'C', 'T'); }

const TClassInfo& TSeSkinFilterMaxCompression::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TSeSkinFilterMaxCompression, TSeSkinFilterUltraCompressed>("TSeSkinFilterMaxCompression");
  return info;
}

const TSeSkinFilterClass& TSeSkinFilterMaxCompression::Class() {
  static const TSeSkinFilterClass cls = MakeFilterClass<TSeSkinFilterMaxCompression>();
  return cls;
}

TSeSkinFilterMaxCompression::TSeSkinFilterMaxCompression() { Sign = MakeSign('_', 'M', 'C', 'T'); }

void TSeSkinFilterMaxCompression::ReadSkinSource(TteByteStream& stream) {
  if (SkinSource() != nullptr) ReadSkinContent(stream, *SkinSource(), TSkinContentLayout::Max);
}

void TSeSkinFilterMaxCompression::WriteSkinSource(TteByteStream& stream) {
  if (SkinSource() != nullptr) WriteSkinContent(stream, *SkinSource(), TSkinContentLayout::Max);
}

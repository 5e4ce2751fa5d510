#pragma once
// Skin filters frame and unframe a skin's content: a five-byte signature,
// then either the content itself or the marker "KSLZ" and a zlib stream of
// it. One filter is made for each load or save and lives for that call; the
// registry finds the right one by signature or by file extension.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/zlib_stream.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/stream.h"

class TSeSkinSource;
class TSeSkinFilter;

using TSeSkinFilterSign = std::array<std::uint8_t, 5>;

// What a class reference of a filter class answers: the class itself
// (name), a new instance, and its two class functions.
struct TSeSkinFilterClass {
  const TClassInfo& (*Info)();
  std::unique_ptr<TSeSkinFilter> (*Create)();
  std::string (*GetFileExtension)();
  std::string (*GetFilterName)();
};

// The class reference of a filter class.
template <typename Filter>
const TSeSkinFilterClass& SkinFilterClass() {
  static const TSeSkinFilterClass cls{&Filter::StaticClass,
                                      [] { return std::unique_ptr<TSeSkinFilter>(std::make_unique<Filter>()); },
                                      &Filter::GetFileExtension, &Filter::GetFilterName};
  return cls;
}

class TSeSkinFilter : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Sign "0000" and a zero byte; no source.
  TSeSkinFilter();

  TSeSkinFilterSign Sign;
  TSeSkinSource* SkinSource() const { return skinSource_; }
  void SetSkinSource(TSeSkinSource* source) { skinSource_ = source; }

  // The skin's content in the basic layout; nothing without a source.
  virtual void ReadSkinSource(TStream& stream);
  virtual void WriteSkinSource(TStream& stream);
  // A whole skin: signature, then the content (the base has no framing
  // beyond the signature).
  virtual void ReadSkin(TStream& stream);
  virtual void WriteSkin(TStream& stream);

  static std::string GetFileExtension() { return ""; }
  static std::string GetFilterName() { return ""; }

 protected:
  // Steps over the signature when it is there; a stream without one is read
  // as if it had it.
  void SkipSign(TStream& stream) const;

 private:
  TSeSkinSource* skinSource_ = nullptr;
};

class TSeSkinFilterUncompressed : public TSeSkinFilter {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  static const TSeSkinFilterClass& Class() { return SkinFilterClass<TSeSkinFilterUncompressed>(); }
  TSeSkinFilterUncompressed();
  static std::string GetFileExtension() { return "uskn"; }
  static std::string GetFilterName() { return "Uncompressed Skin"; }
};

class TSeSkinFilterCompressed : public TSeSkinFilter {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  static const TSeSkinFilterClass& Class() { return SkinFilterClass<TSeSkinFilterCompressed>(); }
  TSeSkinFilterCompressed();
  static std::string GetFileExtension() { return "kskn"; }
  static std::string GetFilterName() { return "Compressed Skin"; }

  // "KSLZ" and a zlib stream of the content at Level().
  void ReadSkin(TStream& stream) override;
  void WriteSkin(TStream& stream) override;

 protected:
  virtual TCompressionLevel Level() const { return TCompressionLevel::clFastest; }
};

class TSeSkinFilterUltraCompressed : public TSeSkinFilterCompressed {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  static const TSeSkinFilterClass& Class() { return SkinFilterClass<TSeSkinFilterUltraCompressed>(); }
  TSeSkinFilterUltraCompressed();
  static std::string GetFileExtension() { return "xskn"; }
  static std::string GetFilterName() { return "Ultra Compressed Skin"; }

 protected:
  TCompressionLevel Level() const override { return TCompressionLevel::clDefault; }
};

// The ultra-compressed framing around the max layout of the content.
class TSeSkinFilterMaxCompression : public TSeSkinFilterUltraCompressed {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  static const TSeSkinFilterClass& Class() { return SkinFilterClass<TSeSkinFilterMaxCompression>(); }
  TSeSkinFilterMaxCompression();
  static std::string GetFileExtension() { return "mskn"; }
  static std::string GetFilterName() { return "Maximum Compressed"; }

  void ReadSkinSource(TStream& stream) override;
  void WriteSkinSource(TStream& stream) override;
};

// A compressed skin may not inflate to more than this: content that does is
// refused (EDecompressionError) before it can exhaust memory. Real skins
// are well under a megabyte.
inline constexpr std::size_t MaxInflatedSkinSize = 64u * 1024u * 1024u;

#pragma once
// TPersistent: an object with published properties that can be streamed and
// copied with Assign. TFiler: what DefineProperties talks to, so a class can
// store data that is not a published property (a memo's lines, a theme's
// bytes).
#include <cstdint>
#include <functional>
#include <string_view>

#include "toolkit/core/class_info.h"
#include "toolkit/core/value.h"

class TReader;
class TWriter;

class TFiler {
 public:
  using ValueReader = std::function<void(TReader& reader, const TValue& value)>;
  using ValueWriter = std::function<TValue(TWriter& writer)>;
  using BinaryReader = std::function<void(const TBytes& bytes)>;
  using BinaryWriter = std::function<TBytes()>;

  // A property stored as any value. When reading, `read` is called if the
  // stream holds the property; when writing, `write` is called if hasData.
  virtual void DefineProperty(std::string_view name, const ValueReader& read,
                              const ValueWriter& write, bool hasData) = 0;
  // A property stored as a block of bytes (the Binary tag).
  virtual void DefineBinaryProperty(std::string_view name, const BinaryReader& read,
                                    const BinaryWriter& write, bool hasData) = 0;

 protected:
  TFiler() = default;
  ~TFiler() = default;
};

class TPersistent : public TObject {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Copies the state of source. The base asks source to AssignTo this, and
  // fails with EConvertError when neither side knows the other.
  virtual void Assign(const TPersistent& source);
  // Defines properties beyond the published ones; called by readers and
  // writers after the published properties.
  virtual void DefineProperties(TFiler& filer);
  // The object this one belongs to, if any (a collection's owner, ...).
  virtual TPersistent* GetOwner() const { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent& dest) const;
};

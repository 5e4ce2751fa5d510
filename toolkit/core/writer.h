#pragma once
// Writing a component tree into an object record (ObjectToBinary in
// binary_format.h turns it into bytes):
//
//   TBytes bytes = WriteObjectBinary(WriteComponent(form, codec));
//
// Published properties go in table order, those of the parent classes first,
// then the defined ones. Ordinals equal to their declared default, empty
// strings, unset references, unbound events and properties whose stored
// rule (StoredWhen) says no are left out; integers take
// the smallest tag, colours and character sets their identifier when they
// have one, sub-objects are written under dotted paths. Children are the
// components GetChildren lists, each with its own children inside.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/ansi_codec.h"
#include "toolkit/core/component.h"
#include "toolkit/core/value.h"

class TWriter {
 public:
  explicit TWriter(const TAnsiCodec& codec = AsciiOnlyCodec()) : codec_(codec) {}
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  TObjectRecord WriteRootComponent(const TComponent& root);
  // The published and defined properties of instance.
  std::vector<TPropertyRecord> WriteProperties(const TPersistent& instance);

  // String when up to 255 bytes, LString when longer; text holding a byte of
  // 0x80 or above becomes UTF8String when the codec converts it there and
  // back unchanged, and keeps its bytes in String or LString otherwise.
  TValue AnsiStringValue(std::string_view text) const;
  TValue WideStringValue(std::wstring_view text) const;
  // Wide text in the ANSI string forms: String or LString when it is plain
  // ASCII, else UTF8String; no code page is involved either way.
  TValue NarrowTextValue(std::wstring_view text) const;

  const TAnsiCodec& Codec() const { return codec_; }

 private:
  TObjectRecord WriteComponent(const TComponent& component);
  void WriteProperties(const TPersistent& instance, const std::string& prefix,
                       std::vector<TPropertyRecord>& out);
  void WriteProperty(const TPersistent& instance, const TPropInfo& prop, const std::string& path,
                     std::vector<TPropertyRecord>& out);
  TValue CollectionValue(const TPersistent* collection);
  std::string ReferenceName(const TComponent& component) const;

  const TAnsiCodec& codec_;
  const TComponent* root_ = nullptr;
};

TObjectRecord WriteComponent(const TComponent& root, const TAnsiCodec& codec = AsciiOnlyCodec());

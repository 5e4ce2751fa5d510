#pragma once
// Reading a component tree from an object record (the binary component
// format is read into records by ReadObjectBinary, binary_format.h).
//
//   TObjectRecord record = ReadObjectBinary(resourceBytes);
//   ReadComponent(form, record, codec);
//
// The root's properties are set from the record (dotted paths reach
// sub-objects), each child record creates a registered class with the root
// as owner and the enclosing component as parent, component references and
// events are resolved once everything is read (events bind to the root's
// published methods), and then Loaded runs on the root and on every new
// component in creation order. Any fault throws EReadError (EClassNotFound
// for an unregistered class); components made before the fault are freed.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/ansi_codec.h"
#include "toolkit/core/component.h"
#include "toolkit/core/value.h"

class TReader {
 public:
  explicit TReader(const TAnsiCodec& codec = AsciiOnlyCodec()) : codec_(codec) {}
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  void ReadRootComponent(TComponent& root, const TObjectRecord& record);

  // Sets published (and defined) properties of instance from records. Used
  // for the root, its components, sub-objects and collection items.
  void ReadProperties(TPersistent& instance, const std::vector<TPropertyRecord>& properties);
  // One of them, named by its (dotted) path.
  void ReadProperty(TPersistent& instance, std::string_view name, const TValue& value);

  // Conversions by the reading rules, for DefineProperties readers.
  // String and LString are ANSI bytes; WString and UTF8String are converted
  // through the codec.
  std::string ReadAnsiString(const TValue& value) const;
  std::wstring ReadWideString(const TValue& value) const;
  // Int8, Int16 or Int32.
  int32_t ReadInteger(const TValue& value) const;

  const TAnsiCodec& Codec() const { return codec_; }

  // Throws the EReadError for a value of a tag the property does not take.
  [[noreturn]] static void InvalidValue(const TValue& value);

 private:
  struct Fixup {
    TObject* Instance;
    const TPropInfo* Property;
    std::string Name;     // the component or method named in the stream
    std::string Context;  // where it was read, for messages
  };

  TComponent* CreateChild(const TObjectRecord& record);
  void ReadChildren(const std::vector<TObjectRecord>& records, TComponent& parent);
  void SetProperty(TPersistent& instance, std::string_view path, const TValue& value);
  void ReadValue(TObject& instance, const TPropInfo& prop, const TValue& value);
  void ReadCollection(TPersistent* collection, const TValue& value);
  bool ReadDefinedProperty(TPersistent& instance, std::string_view name, const TValue& value);
  void ResolveFixups();
  void ResolveComponent(const Fixup& fixup);
  void ResolveEvent(const Fixup& fixup);

  const TAnsiCodec& codec_;
  TComponent* root_ = nullptr;
  std::vector<TComponent*> created_;
  std::vector<Fixup> fixups_;
  std::string context_;  // "Label1.Font.Height" while reading that property
};

void ReadComponent(TComponent& root, const TObjectRecord& record,
                   const TAnsiCodec& codec = AsciiOnlyCodec());

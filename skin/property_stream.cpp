#include "skin/property_stream.h"

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/writer.h"

namespace {

TObjectRecord RecordOf(const TComponent& object, const TAnsiCodec& codec) {
  TObjectRecord record;
  record.ClassName = object.ClassName();
  record.Name = object.Name();
  TWriter writer(codec);
  record.Properties = writer.WriteProperties(object);
  return record;
}

void Assign(const TObjectRecord& record, TComponent& object, const TAnsiCodec& codec) {
  if (!record.Children.empty())
    throw EReadError("Skin object \"" + record.Name + "\" holds child records; its children belong in Objects");
  // SetName refuses names that are not identifiers or that another child of
  // the owner already has; for a stream that is unreadable content.
  try {
    object.SetName(record.Name);
  } catch (const EComponentError& e) {
    throw EReadError(e.what());
  }
  TReader reader(codec);
  reader.ReadProperties(object, record.Properties);
}

}  // namespace

TBytes WriteSkinObject(const TComponent& object, const TAnsiCodec& codec) {
  return WriteObjectBinary(RecordOf(object, codec));
}

void ReadSkinObject(std::span<const uint8_t> bytes, TComponent& object, const TAnsiCodec& codec) {
  Assign(ReadObjectBinary(bytes), object, codec);
}

std::string SaveSkinObjectText(const TComponent& object, const TAnsiCodec& codec) {
  return ObjectToText(RecordOf(object, codec));
}

void LoadSkinObjectText(std::string_view text, TComponent& object, const TAnsiCodec& codec) {
  Assign(TextToObject(text), object, codec);
}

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

void RefuseChildren(const TObjectRecord& record) {
  if (!record.Children.empty())
    throw EReadError("Skin object \"" + record.Name + "\" holds child records; its children belong in Objects");
}

// SetName refuses names that are not identifiers or that another child of
// the owner already has; for a stream that is unreadable content.
void SetObjectName(TComponent& object, const std::string& name) {
  try {
    object.SetName(name);
  } catch (const EComponentError& e) {
    throw EReadError(e.what());
  }
}

void Assign(const TObjectRecord& record, TComponent& object, const TAnsiCodec& codec) {
  RefuseChildren(record);
  SetObjectName(object, record.Name);
  TReader reader(codec);
  reader.ReadProperties(object, record.Properties);
}

// Names the object and sets each property as the stream gives it: a skin
// has thousands, and a list of them first cost an allocation for every
// long name.
class TSettingTaker final : public TPropertyTaker {
 public:
  TSettingTaker(TComponent& object, const TAnsiCodec& codec) : object_(object), reader_(codec) {}
  void Header(const TObjectRecord& header) override { SetObjectName(object_, header.Name); }
  void Property(std::string_view name, const TValue& value) override {
    reader_.ReadProperty(object_, name, value);
  }

 private:
  TComponent& object_;
  TReader reader_;
};

}  // namespace

TBytes WriteSkinObject(const TComponent& object, const TAnsiCodec& codec) {
  return WriteObjectBinary(RecordOf(object, codec));
}

void ReadSkinObject(std::span<const uint8_t> bytes, TComponent& object, const TAnsiCodec& codec) {
  TSettingTaker taker(object, codec);
  RefuseChildren(ReadObjectBinary(bytes, taker));
}

std::string SaveSkinObjectText(const TComponent& object, const TAnsiCodec& codec) {
  return ObjectToText(RecordOf(object, codec));
}

void LoadSkinObjectText(std::string_view text, TComponent& object, const TAnsiCodec& codec) {
  Assign(TextToObject(text), object, codec);
}

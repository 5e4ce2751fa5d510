#include "toolkit/core/reader.h"

#include <limits>

#include "toolkit/core/collection.h"
#include "toolkit/core/color.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/text_utils.h"

namespace {

[[noreturn]] void InvalidValue(const TValue& value) {
  throw EReadError(std::string("Invalid property value (") + ValueTypeName(value.Type()) + ")");
}

int NameIndex(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (tk::SameText(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

bool IsSmallInteger(const TValue& value) {
  return value.Type() == TValueType::Int8 || value.Type() == TValueType::Int16 ||
         value.Type() == TValueType::Int32;
}

int64_t ReadEnumeration(const TPropInfo& prop, const TValue& value) {
  if (prop.Kind == TPropKind::Boolean && value.Type() == TValueType::False) return 0;
  if (prop.Kind == TPropKind::Boolean && value.Type() == TValueType::True) return 1;
  if (value.Type() != TValueType::Ident) InvalidValue(value);
  const int index = NameIndex(prop.Names, value.AsBytes());
  if (index < 0) throw EReadError("Invalid property value " + value.AsBytes());
  return index;
}

int64_t ReadSet(const TPropInfo& prop, const TValue& value) {
  if (value.Type() != TValueType::Set) InvalidValue(value);
  uint64_t bits = 0;
  for (const std::string& element : value.AsSet()) {
    const int index = NameIndex(prop.Names, element);
    if (index < 0) throw EReadError("Invalid set element " + element);
    bits |= uint64_t{1} << index;
  }
  return static_cast<int64_t>(bits);
}

int64_t ReadColor(const TValue& value) {
  if (value.Type() == TValueType::Ident) {
    const auto color = IdentToColor(value.AsBytes());
    if (!color) throw EReadError("Invalid colour " + value.AsBytes());
    return *color;
  }
  if (!IsSmallInteger(value)) InvalidValue(value);
  return value.AsInteger();
}

int64_t ReadCharset(const TValue& value) {
  if (value.Type() == TValueType::Ident) {
    const auto charset = IdentToCharset(value.AsBytes());
    if (!charset) throw EReadError("Invalid character set " + value.AsBytes());
    return *charset;
  }
  if (!IsSmallInteger(value)) InvalidValue(value);
  if (value.AsInteger() < 0 || value.AsInteger() > 255) {
    throw EReadError("Character set out of range: " + std::to_string(value.AsInteger()));
  }
  return value.AsInteger();
}

double ReadFloat(const TValue& value) {
  switch (value.Type()) {
    case TValueType::Extended: return static_cast<double>(ExtendedToLongDouble(value.AsExtended()));
    case TValueType::Single: return static_cast<double>(SingleFromBytes(value.AsSingle()));
    case TValueType::Date: return DoubleFromBytes(value.AsDate());
    case TValueType::Currency: return static_cast<double>(value.AsInteger()) / 10000.0;
    case TValueType::Int8:
    case TValueType::Int16:
    case TValueType::Int32:
    case TValueType::Int64: return static_cast<double>(value.AsInteger());
    default: InvalidValue(value);
  }
}

// Restores the reading flags of a component when its record is done.
class ReadingScope {
 public:
  explicit ReadingScope(TComponent& component) : component_(component) {
    component_.SetReading(true);
  }
  ~ReadingScope() { component_.SetReading(false); }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;

 private:
  TComponent& component_;
};

// Answers DefineProperties for one property name.
class DefinedPropertyReader final : public TFiler {
 public:
  DefinedPropertyReader(TReader& reader, const std::string& name, const TValue& value)
      : reader_(reader), name_(name), value_(value) {}

  void DefineProperty(std::string_view name, const ValueReader& read, const ValueWriter&,
                      bool) override {
    if (handled_ || !tk::SameText(name, name_) || !read) return;
    handled_ = true;
    read(reader_, value_);
  }

  void DefineBinaryProperty(std::string_view name, const BinaryReader& read, const BinaryWriter&,
                            bool) override {
    if (handled_ || !tk::SameText(name, name_) || !read) return;
    handled_ = true;
    if (value_.Type() != TValueType::Binary) InvalidValue(value_);
    read(value_.AsBinary());
  }

  bool Handled() const { return handled_; }

 private:
  TReader& reader_;
  const std::string& name_;
  const TValue& value_;
  bool handled_ = false;
};

}  // namespace

void ReadComponent(TComponent& root, const TObjectRecord& record, const TAnsiCodec& codec) {
  TReader reader(codec);
  reader.ReadRootComponent(root, record);
}

void TReader::ReadRootComponent(TComponent& root, const TObjectRecord& record) {
  root_ = &root;
  created_.clear();
  fixups_.clear();
  root.SetLoading(true);
  try {
    ReadingScope reading(root);
    if (!record.Name.empty() && !tk::IsValidIdent(record.Name)) {
      throw EReadError("\"" + record.Name + "\" is not a valid component name");
    }
    try {
      root.SetName(record.Name);
    } catch (const EComponentError& e) {
      throw EReadError(e.Message());
    }
    context_ = root.Name().empty() ? root.ClassName() : root.Name();
    ReadProperties(root, record.Properties);
    ReadChildren(record.Children, root);
    ResolveFixups();
  } catch (...) {
    // Leave nothing half made: free what this read created.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    created_.clear();
    root.SetLoading(false);
    throw;
  }
  std::vector<TComponent*> loaded{&root};
  loaded.insert(loaded.end(), created_.begin(), created_.end());
  try {
    for (TComponent* component : loaded) component->Loaded();
  } catch (...) {
    for (TComponent* component : loaded) component->SetLoading(false);
    throw;
  }
  for (TComponent* component : loaded) component->SetLoading(false);
}

void TReader::ReadChildren(const std::vector<TObjectRecord>& records, TComponent& parent) {
  for (const TObjectRecord& record : records) {
    TComponent* child = CreateChild(record, parent);
    ReadingScope reading(*child);
    const std::string saved = context_;
    context_ = child->Name().empty() ? child->ClassName() : child->Name();
    child->SetParentComponent(&parent);
    ReadProperties(*child, record.Properties);
    ReadChildren(record.Children, *child);
    context_ = saved;
  }
}

TComponent* TReader::CreateChild(const TObjectRecord& record, TComponent&) {
  const TClassInfo& cls = FindClass(record.ClassName);
  if (!cls.CreateComponent) throw EReadError("Class " + cls.Name + " is not a component");
  if (!record.Name.empty() && !tk::IsValidIdent(record.Name)) {
    throw EReadError("\"" + record.Name + "\" is not a valid component name");
  }
  if (root_->FindComponent(record.Name) != nullptr) {
    throw EReadError("A component named " + record.Name + " already exists");
  }
  TComponent* child = cls.CreateComponent(root_);
  created_.push_back(child);
  child->SetLoading(true);
  if (&child->ClassInfo() != &cls) {
    throw EReadError("Class " + cls.Name + " does not report its own class information");
  }
  try {
    child->SetName(record.Name);
  } catch (const EComponentError& e) {
    throw EReadError(e.Message());
  }
  return child;
}

void TReader::ReadProperties(TPersistent& instance, const std::vector<TPropertyRecord>& properties) {
  for (const TPropertyRecord& property : properties) {
    const std::string saved = context_;
    context_ += "." + property.Name;
    try {
      ReadProperty(instance, property.Name, property.Value);
    } catch (const EClassNotFound&) {
      throw;
    } catch (const EReadError& e) {
      // The innermost property names the place; outer ones pass it on.
      if (e.Message().rfind("Error reading ", 0) == 0) throw;
      throw EReadError("Error reading " + context_ + ": " + e.Message());
    }
    context_ = saved;
  }
}

void TReader::ReadProperty(TPersistent& instance, const std::string& path, const TValue& value) {
  TPersistent* target = &instance;
  size_t start = 0;
  size_t dot = path.find('.');
  while (dot != std::string::npos) {
    const std::string segment = path.substr(start, dot - start);
    const TPropInfo* prop = target->ClassInfo().FindProperty(segment);
    if (prop == nullptr || (prop->Kind != TPropKind::Object && prop->Kind != TPropKind::Collection)) {
      throw EReadError("Property " + segment + " does not exist or holds no object");
    }
    target = std::get<TObjectAccess>(prop->Access).Get(*target);
    if (target == nullptr) throw EReadError("Property " + segment + " holds no object");
    start = dot + 1;
    dot = path.find('.', start);
  }
  const std::string name = path.substr(start);
  if (const TPropInfo* prop = target->ClassInfo().FindProperty(name)) {
    ReadValue(*target, *prop, value);
  } else if (!ReadDefinedProperty(*target, name, value)) {
    throw EReadError("Property " + name + " does not exist");
  }
}

bool TReader::ReadDefinedProperty(TPersistent& instance, const std::string& name,
                                  const TValue& value) {
  DefinedPropertyReader filer(*this, name, value);
  instance.DefineProperties(filer);
  return filer.Handled();
}

void TReader::ReadValue(TObject& instance, const TPropInfo& prop, const TValue& value) {
  switch (prop.Kind) {
    case TPropKind::Integer:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadInteger(value));
      return;
    case TPropKind::Int64:
      if (!value.IsInteger()) InvalidValue(value);
      std::get<TOrdinalAccess>(prop.Access).Set(instance, value.AsInteger());
      return;
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadEnumeration(prop, value));
      return;
    case TPropKind::Set:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadSet(prop, value));
      return;
    case TPropKind::Color:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadColor(value));
      return;
    case TPropKind::Charset:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadCharset(value));
      return;
    case TPropKind::AnsiString:
      std::get<TAnsiStringAccess>(prop.Access).Set(instance, ReadAnsiString(value));
      return;
    case TPropKind::WideString:
      std::get<TWideStringAccess>(prop.Access).Set(instance, ReadWideString(value));
      return;
    case TPropKind::Float:
      std::get<TFloatAccess>(prop.Access).Set(instance, ReadFloat(value));
      return;
    case TPropKind::Object:
      InvalidValue(value);
    case TPropKind::Collection:
      ReadCollection(std::get<TObjectAccess>(prop.Access).Get(instance), value);
      return;
    case TPropKind::Component:
      if (value.Type() == TValueType::Nil) {
        std::get<TComponentAccess>(prop.Access).Set(instance, nullptr);
      } else if (value.Type() == TValueType::Ident) {
        fixups_.push_back({&instance, &prop, value.AsBytes(), context_});
      } else {
        InvalidValue(value);
      }
      return;
    case TPropKind::Event:
      if (value.Type() == TValueType::Nil) {
        std::get<TEventAccess>(prop.Access).Clear(instance);
      } else if (value.Type() == TValueType::Ident) {
        fixups_.push_back({&instance, &prop, value.AsBytes(), context_});
      } else {
        InvalidValue(value);
      }
      return;
  }
}

void TReader::ReadCollection(TPersistent* target, const TValue& value) {
  auto* collection = dynamic_cast<TCollection*>(target);
  if (collection == nullptr) throw EReadError("The property holds no collection");
  if (value.Type() != TValueType::Collection) InvalidValue(value);
  collection->Clear();
  const std::string saved = context_;
  int index = 0;
  for (const TCollectionItemRecord& record : value.AsCollection()) {
    if (record.Index && !record.Index->IsInteger()) InvalidValue(*record.Index);
    context_ = saved + "[" + std::to_string(index++) + "]";
    ReadProperties(*collection->Add(), record.Properties);
  }
  context_ = saved;
}

void TReader::ResolveFixups() {
  for (const Fixup& fixup : fixups_) {
    try {
      if (fixup.Property->Kind == TPropKind::Component) {
        ResolveComponent(fixup);
      } else {
        ResolveEvent(fixup);
      }
    } catch (const EReadError& e) {
      throw EReadError("Error reading " + fixup.Context + ": " + e.Message());
    }
  }
  fixups_.clear();
}

void TReader::ResolveComponent(const Fixup& fixup) {
  const auto& access = std::get<TComponentAccess>(fixup.Property->Access);
  TComponent* target = root_->FindComponent(fixup.Name);
  if (target == nullptr && !root_->Name().empty() && tk::SameText(root_->Name(), fixup.Name)) {
    target = root_;
  }
  if (target == nullptr) throw EReadError("Component " + fixup.Name + " not found");
  if (!access.Accepts(*target)) {
    throw EReadError("Component " + fixup.Name + " is not a " + access.TypeName());
  }
  access.Set(*fixup.Instance, target);
}

void TReader::ResolveEvent(const Fixup& fixup) {
  const auto& access = std::get<TEventAccess>(fixup.Property->Access);
  const TMethodInfo* method = root_->ClassInfo().FindMethod(fixup.Name);
  if (method == nullptr) {
    throw EReadError("Method " + fixup.Name + " not found in " + root_->ClassName());
  }
  if (*method->Signature != *access.Signature) {
    throw EReadError("Method " + fixup.Name + " does not match the event's parameters");
  }
  access.Bind(*fixup.Instance, method->Name, method->Bind(*root_));
}

int32_t TReader::ReadInteger(const TValue& value) const {
  if (!IsSmallInteger(value)) InvalidValue(value);
  return static_cast<int32_t>(value.AsInteger());
}

std::string TReader::ReadAnsiString(const TValue& value) const {
  switch (value.Type()) {
    case TValueType::String:
    case TValueType::LString: return value.AsBytes();
    case TValueType::WString: {
      auto ansi = codec_.FromWide(tk::ToWString(value.AsWide()));
      if (!ansi) throw EReadError("Text has no form in the ANSI code page");
      return *ansi;
    }
    case TValueType::Utf8String: {
      const auto wide = tk::Utf8ToUtf16(value.AsBytes());
      if (!wide) throw EReadError("Invalid UTF-8 text");
      auto ansi = codec_.FromWide(tk::ToWString(*wide));
      if (!ansi) throw EReadError("Text has no form in the ANSI code page");
      return *ansi;
    }
    default: InvalidValue(value);
  }
}

std::wstring TReader::ReadWideString(const TValue& value) const {
  switch (value.Type()) {
    case TValueType::String:
    case TValueType::LString: {
      auto wide = codec_.ToWide(value.AsBytes());
      if (!wide) throw EReadError("Text has no form in UTF-16 under the ANSI code page");
      return *wide;
    }
    case TValueType::WString: return tk::ToWString(value.AsWide());
    case TValueType::Utf8String: {
      const auto wide = tk::Utf8ToUtf16(value.AsBytes());
      if (!wide) throw EReadError("Invalid UTF-8 text");
      return tk::ToWString(*wide);
    }
    default: InvalidValue(value);
  }
}

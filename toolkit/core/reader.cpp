/*
 * Drives reading of a component tree from an object record. ReadRootComponent names the root and
 * sets its properties. It creates each child record through its registered class, and component
 * and event references are queued as fixups and resolved only after the whole tree exists.
 * context_ holds the dotted path of the property being read, for error messages. On any failure
 * each created component is deleted in reverse order; on success Loaded runs on the root and on
 * the created components, and then every loading flag is cleared.
 */
#include "toolkit/core/reader.h"

#include "toolkit/core/collection.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace {

// Restores the reading flags of a component when its record is done.
class ReadingScope {
 public:
  explicit ReadingScope(TComponent& component) : component_(component) {
    component_.SetReading(true);
  }
  // Also runs during unwinding, so a throw from ReadProperties still clears the flag.
  ~ReadingScope() { component_.SetReading(false); }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;

 private:
  TComponent& component_;
};

// Answers DefineProperties for one property name.
class DefinedPropertyReader final : public TFiler {
 public:
  // Holds references to the name and the value, so it must not outlive the ReadDefinedProperty
  // call that makes it.
  DefinedPropertyReader(TReader& reader, std::string_view name, const TValue& value)
      : reader_(reader), name_(name), value_(value) {}

  void DefineProperty(std::string_view name, const ValueReader& read, const ValueWriter&,
                      bool) override {
    // Only the first definition whose name matches case-insensitively and that has a reader is
    // used; if none qualifies, the property stays unhandled and SetProperty reports it as missing.
    if (handled_ || !tk::SameText(name, name_) || !read) return;
    handled_ = true;
    read(reader_, value_);
  }

  void DefineBinaryProperty(std::string_view name, const BinaryReader& read, const BinaryWriter&,
                            bool) override {
    if (handled_ || !tk::SameText(name, name_) || !read) return;
    handled_ = true;
    // A binary property takes only the Binary tag; any other tag throws before read is called.
    if (value_.Type() != TValueType::Binary) TReader::InvalidValue(value_);
    read(value_.AsBinary());
  }

  bool Handled() const { return handled_; }

 private:
  TReader& reader_;
  std::string_view name_;
  const TValue& value_;
  bool handled_ = false;
};

}  // namespace

void ReadComponent(TComponent& root, const TObjectRecord& record, const TAnsiCodec& codec) {
  TReader reader(codec);
  reader.ReadRootComponent(root, record);
}

void TReader::ReadRootComponent(TComponent& root, const TObjectRecord& record) {
  // Reset at the start of each read, so stale components or fixups from an earlier read are
  // neither freed nor resolved here.
  root_ = &root;
  created_.clear();
  fixups_.clear();
  root.SetLoading(true);
  try {
    ReadingScope reading(root);
    // An empty root name is allowed; a non-empty one must be an identifier.
    if (!record.Name.empty() && !tk::IsValidIdent(record.Name)) {
      throw EReadError("\"" + record.Name + "\" is not a valid component name");
    }
    // Turned into EReadError so that a read fails with one exception type.
    try {
      root.SetName(record.Name);
    } catch (const EComponentError& e) {
      throw EReadError(e.Message());
    }
    // The context starts at the root's name, or at its class name when the root has none.
    context_ = root.Name().empty() ? root.ClassName() : root.Name();
    ReadProperties(root, record.Properties);
    ReadChildren(record.Children, root);
    // Runs after all children exist, so a reference may name a component that appears later in the
    // stream.
    ResolveFixups();
  } catch (...) {
    // Leave nothing half made: free what this read created.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    created_.clear();
    // The root itself is not freed; it keeps whatever properties were set before the fault, and
    // only its loading flag is cleared.
    root.SetLoading(false);
    throw;
  }
  // The root comes first, then the children in creation order, which is depth-first record order.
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
    TComponent* child = CreateChild(record);
    ReadingScope reading(*child);
    // The context restarts at the child's own name instead of nesting under the parent, so a
    // message reads "Button1.Caption"; it is restored for the next sibling.
    const std::string saved = context_;
    context_ = child->Name().empty() ? child->ClassName() : child->Name();
    // The parent is set before any property is read.
    child->SetParentComponent(&parent);
    ReadProperties(*child, record.Properties);
    ReadChildren(record.Children, *child);
    context_ = saved;
  }
}

TComponent* TReader::CreateChild(const TObjectRecord& record) {
  // Form inheritance (finding the inherited component instead of making
  // one) is not supported; reading such a record as new would be wrong.
  if ((record.Flags & (ffInherited | ffInline)) != 0) {
    throw EReadError("Inherited and inline components are not supported (" + record.Name + ")");
  }
  const TClassInfo& cls = FindClass(record.ClassName);
  if (!cls.CreateComponent) throw EReadError("Class " + cls.Name + " is not a component");
  if (!record.Name.empty() && !tk::IsValidIdent(record.Name)) {
    throw EReadError("\"" + record.Name + "\" is not a valid component name");
  }
  // Duplicates are refused before the component is made, so this fault leaves nothing to undo.
  if (root_->FindComponent(record.Name) != nullptr) {
    throw EReadError("A component named " + record.Name + " already exists");
  }
  TComponent* child = cls.CreateComponent(root_);
  // Recorded before any later check can throw, so the catch in ReadRootComponent frees it too.
  created_.push_back(child);
  child->SetLoading(true);
  // The properties are looked up through ClassInfo, so a factory whose object reports other class
  // information would be read against the wrong table.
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
  for (const TPropertyRecord& property : properties) ReadProperty(instance, property.Name, property.Value);
}

void TReader::ReadProperty(TPersistent& instance, std::string_view name, const TValue& value) {
  // Grown and cut back in place: a skin reads thousands of properties,
  // and the place is only spelt out in an error.
  const std::size_t mark = context_.size();
  context_ += '.';
  context_ += name;
  try {
    SetProperty(instance, name, value);
  } catch (const EReadError& e) {
    // The innermost property names the place; outer ones pass it on.
    if (e.Message().rfind("Error reading ", 0) == 0) throw;
    throw EReadError("Error reading " + context_ + ": " + e.Message());
  }
  // Reached only on success; for "Font.Height" on Label1, the context goes from "Label1" to
  // "Label1.Font.Height" and back.
  context_.resize(mark);
}

// Each segment before the last must name an Object or Collection property whose getter returns an
// object, and the walk continues on that object; for "Font.Height", Font is fetched and Height is
// set on it.
void TReader::SetProperty(TPersistent& instance, std::string_view path, const TValue& value) {
  TPersistent* target = &instance;
  size_t start = 0;
  size_t dot = path.find('.');
  while (dot != std::string_view::npos) {
    const std::string_view segment = path.substr(start, dot - start);
    const TPropInfo* prop = target->ClassInfo().FindProperty(segment);
    if (prop == nullptr || (prop->Kind != TPropKind::Object && prop->Kind != TPropKind::Collection)) {
      throw EReadError("Property " + std::string(segment) + " does not exist or holds no object");
    }
    target = std::get<TObjectAccess>(prop->Access).Get(*target);
    if (target == nullptr) throw EReadError("Property " + std::string(segment) + " holds no object");
    start = dot + 1;
    dot = path.find('.', start);
  }
  const std::string_view name = path.substr(start);
  // A published property wins over a defined one; DefineProperties is asked only when no published
  // property has that name.
  if (const TPropInfo* prop = target->ClassInfo().FindProperty(name)) {
    ReadValue(*target, *prop, value);
  } else if (!ReadDefinedProperty(*target, name, value)) {
    throw EReadError("Property " + std::string(name) + " does not exist");
  }
}

bool TReader::ReadDefinedProperty(TPersistent& instance, std::string_view name, const TValue& value) {
  DefinedPropertyReader filer(*this, name, value);
  instance.DefineProperties(filer);
  return filer.Handled();
}

void TReader::ReadCollection(TPersistent* target, const TValue& value) {
  // The cast checks that the getter's object really is a collection.
  auto* collection = dynamic_cast<TCollection*>(target);
  if (collection == nullptr) throw EReadError("The property holds no collection");
  if (value.Type() != TValueType::Collection) InvalidValue(value);
  // Existing items are cleared first, so the items in the stream replace the old ones instead of
  // adding to them.
  collection->Clear();
  const std::string saved = context_;
  int index = 0;
  for (const TCollectionItemRecord& record : value.AsCollection()) {
    // An item's stored Index must be an integer when present but is otherwise unused; items are
    // added in stream order.
    if (record.Index && !record.Index->IsInteger()) InvalidValue(*record.Index);
    // Gives contexts such as "ListView1.Columns[0]"; the number counts the items read, not the
    // stored Index.
    context_ = saved + "[" + std::to_string(index++) + "]";
    ReadProperties(*collection->Add(), record.Properties);
  }
  context_ = saved;
}

// Each fixup uses the context captured when it was queued, because context_ has moved on by now.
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
  // The root's owned components are searched first; the root itself matches only when it has a
  // name equal, ignoring case, to the one in the stream.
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
  // Events bind only to methods published by the root's class.
  const TMethodInfo* method = root_->ClassInfo().FindMethod(fixup.Name);
  if (method == nullptr) {
    throw EReadError("Method " + fixup.Name + " not found in " + root_->ClassName());
  }
  // The signatures are compared as values through their pointers.
  if (*method->Signature != *access.Signature) {
    throw EReadError("Method " + fixup.Name + " does not match the event's parameters");
  }
  access.Bind(*fixup.Instance, method->Name, method->Bind(*root_));
}

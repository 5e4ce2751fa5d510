/*
 * Turns a live component tree into TObjectRecord values. WriteComponent records class name, name
 * and properties, then recurses into the children GetChildren reports relative to the root.
 * WriteProperties walks the class's published properties, then lets DefineProperties append more
 * records through a temporary DefinedPropertyWriter. WriteProperty chooses a tag by property kind
 * and leaves out defaults and empty values; sub-objects recurse under a dotted prefix and
 * collections become Collection values. The root remembered by WriteRootComponent is what
 * component references are checked against, so it must be set before any property is written.
 */
#include "toolkit/core/writer.h"

#include <algorithm>

#include "toolkit/core/collection.h"
#include "toolkit/core/color.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/text_utils.h"

namespace {

// Collects what DefineProperties offers.
class DefinedPropertyWriter final : public TFiler {
 public:
  // Holds references only, so it must not outlive the writer, prefix and output list;
  // WriteProperties keeps it on its own stack.
  DefinedPropertyWriter(TWriter& writer, const std::string& prefix, std::vector<TPropertyRecord>& out)
      : writer_(writer), prefix_(prefix), out_(out) {}

  void DefineProperty(std::string_view name, const ValueReader&, const ValueWriter& write,
                      bool hasData) override {
    // Written only when the owner reports data and supplies a writer callback; the name gets the
    // same dotted prefix as the published properties.
    if (hasData && write) out_.push_back({prefix_ + std::string(name), write(writer_)});
  }

  void DefineBinaryProperty(std::string_view name, const BinaryReader&, const BinaryWriter& write,
                            bool hasData) override {
    if (hasData && write) out_.push_back({prefix_ + std::string(name), TValue::Binary(write())});
  }

 private:
  TWriter& writer_;
  const std::string& prefix_;
  std::vector<TPropertyRecord>& out_;
};

// The ordinal indexes prop.Names; a negative value or one past the end throws, e.g. 3 with three
// names.
std::string NameAt(const TPropInfo& prop, int64_t ordinal) {
  if (ordinal < 0 || static_cast<uint64_t>(ordinal) >= prop.Names.size()) {
    throw EWriteError("Property " + prop.Name + " holds " + std::to_string(ordinal) +
                      ", which has no name");
  }
  return prop.Names[static_cast<size_t>(ordinal)];
}

// The ordinal is read as a 64-bit mask, bit i adding Names[i] in bit order: 0b101 with names {a,
// b, c} gives {a, c}. A set bit with no name throws.
TValue SetValue(const TPropInfo& prop, int64_t ordinal) {
  const auto bits = static_cast<uint64_t>(ordinal);
  std::vector<std::string> names;
  for (size_t i = 0; i < 64; ++i) {
    if ((bits & (uint64_t{1} << i)) == 0) continue;
    if (i >= prop.Names.size()) {
      throw EWriteError("Property " + prop.Name + " holds element " + std::to_string(i) +
                        ", which has no name");
    }
    names.push_back(prop.Names[i]);
  }
  return TValue::Set(std::move(names));
}

}  // namespace

TObjectRecord WriteComponent(const TComponent& root, const TAnsiCodec& codec) {
  TWriter writer(codec);
  return writer.WriteRootComponent(root);
}

TObjectRecord TWriter::WriteRootComponent(const TComponent& root) {
  // Set first: ReferenceName compares every referenced component with this root.
  root_ = &root;
  return WriteComponent(root);
}

TObjectRecord TWriter::WriteComponent(const TComponent& component) {
  TObjectRecord record;
  record.ClassName = component.ClassName();
  record.Name = component.Name();
  WriteProperties(component, "", record.Properties);
  // Depth-first: each child's record, with its own children inside, is complete before the next
  // child is written.
  component.GetChildren([&](TComponent* child) { record.Children.push_back(WriteComponent(*child)); },
                        root_);
  return record;
}

std::vector<TPropertyRecord> TWriter::WriteProperties(const TPersistent& instance) {
  std::vector<TPropertyRecord> out;
  WriteProperties(instance, "", out);
  return out;
}

void TWriter::WriteProperties(const TPersistent& instance, const std::string& prefix,
                              std::vector<TPropertyRecord>& out) {
  for (const TPropInfo* prop : instance.ClassInfo().AllProperties()) {
    // Skipped when the property is not stored at all or its stored rule returns false for this
    // instance.
    if (!prop->Stored || (prop->IsStored && !prop->IsStored(instance))) continue;
    WriteProperty(instance, *prop, prefix + prop->Name, out);
  }
  DefinedPropertyWriter filer(*this, prefix, out);
  // Defining properties does not change the object; the filer only reads.
  const_cast<TPersistent&>(instance).DefineProperties(filer);
}

void TWriter::WriteProperty(const TPersistent& instance, const TPropInfo& prop,
                            const std::string& path, std::vector<TPropertyRecord>& out) {
  auto emit = [&](TValue value) { out.push_back({path, std::move(value)}); };
  // Returns nullopt when the value equals the declared default, which is how defaults are left
  // out; e.g. an ImageIndex of -1 with default -1 writes nothing.
  auto ordinal = [&]() -> std::optional<int64_t> {
    const int64_t value = std::get<TOrdinalAccess>(prop.Access).Get(instance);
    if (prop.Default && *prop.Default == value) return std::nullopt;
    return value;
  };
  switch (prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
      if (auto v = ordinal()) emit(TValue::Integer(*v));
      return;
    case TPropKind::Boolean:
      if (auto v = ordinal()) emit(TValue::Boolean(*v != 0));
      return;
    case TPropKind::Enumeration:
      if (auto v = ordinal()) emit(TValue::Ident(NameAt(prop, *v)));
      return;
    case TPropKind::Set:
      if (auto v = ordinal()) emit(SetValue(prop, *v));
      return;
    case TPropKind::Color:
      if (auto v = ordinal()) {
        const auto ident = ColorToIdent(static_cast<TColor>(*v));
        emit(ident ? TValue::Ident(std::string(*ident)) : TValue::Integer(*v));
      }
      return;
    case TPropKind::Charset:
      if (auto v = ordinal()) {
        const auto ident = CharsetToIdent(static_cast<int>(*v));
        emit(ident ? TValue::Ident(std::string(*ident)) : TValue::Integer(*v));
      }
      return;
    case TPropKind::AnsiString: {
      const std::string text = std::get<TAnsiStringAccess>(prop.Access).Get(instance);
      // A stored rule has the last word: it may want an empty text kept.
      if (!text.empty() || prop.IsStored) emit(AnsiStringValue(text));
      return;
    }
    case TPropKind::WideString: {
      const std::wstring text = std::get<TWideStringAccess>(prop.Access).Get(instance);
      if (!text.empty() || prop.IsStored) {
        emit(prop.StoredNarrow ? NarrowTextValue(text) : WideStringValue(text));
      }
      return;
    }
    // Written on every call: floats have no default check.
    case TPropKind::Float:
      emit(TValue::Extended(
          LongDoubleToExtended(std::get<TFloatAccess>(prop.Access).Get(instance))));
      return;
    case TPropKind::Object: {
      const TPersistent* sub =
          std::get<TObjectAccess>(prop.Access).Get(const_cast<TPersistent&>(instance));
      // The sub-object's records go into the same list under "path.", giving names like
      // "Font.Height"; a null sub-object writes nothing.
      if (sub != nullptr) WriteProperties(*sub, path + ".", out);
      return;
    }
    case TPropKind::Collection:
      // Emitted even when the collection is empty; CollectionValue throws when the property does
      // not hold a TCollection.
      emit(CollectionValue(
          std::get<TObjectAccess>(prop.Access).Get(const_cast<TPersistent&>(instance))));
      return;
    case TPropKind::Component: {
      const TComponent* target = std::get<TComponentAccess>(prop.Access).Get(instance);
      if (target != nullptr) emit(TValue::Ident(ReferenceName(*target)));
      return;
    }
    case TPropKind::Event: {
      const std::string method = std::get<TEventAccess>(prop.Access).MethodName(instance);
      if (!method.empty()) emit(TValue::Ident(method));
      return;
    }
  }
}

TValue TWriter::CollectionValue(const TPersistent* target) {
  const auto* collection = dynamic_cast<const TCollection*>(target);
  if (collection == nullptr) throw EWriteError("A collection property holds no collection");
  std::vector<TCollectionItemRecord> items;
  for (int i = 0; i < collection->Count(); ++i) {
    TCollectionItemRecord item;
    // Items carry properties only; the optional Index is never set here.
    WriteProperties(*collection->Items(i), "", item.Properties);
    items.push_back(std::move(item));
  }
  return TValue::Collection(std::move(items));
}

std::string TWriter::ReferenceName(const TComponent& component) const {
  // The reader resolves names among the root's components only.
  if (&component != root_ && component.Owner() != root_) {
    throw EWriteError("A reference to " + component.ClassName() + " " + component.Name() +
                      ", which the written root does not own, cannot be stored");
  }
  if (component.Name().empty()) {
    throw EWriteError("A reference to an unnamed " + component.ClassName() + " cannot be stored");
  }
  return component.Name();
}

TValue TWriter::AnsiStringValue(std::string_view text) const {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return TValue::AnsiString(std::string(text));
  // UTF-8 only when the code page takes the text there and back unchanged.
  // Otherwise (no code page to ask, or bytes it has no characters for) the
  // bytes are stored as they are: every reader takes String bytes as ANSI
  // text, so they come back exactly.
  const auto wide = codec_.ToWide(text);
  // Each stage yields nullopt on failure and the chain passes it on, so any failed step, including
  // a round trip that changes the bytes, falls through to the raw bytes below.
  const auto back = wide ? codec_.FromWide(*wide) : std::nullopt;
  const auto utf16 = back && *back == text ? tk::ToUtf16(*wide) : std::nullopt;
  if (const auto utf8 = utf16 ? tk::Utf16ToUtf8(*utf16) : std::nullopt) return TValue::Utf8String(*utf8);
  return TValue::AnsiString(std::string(text));
}

TValue TWriter::NarrowTextValue(std::wstring_view text) const {
  // ASCII text is copied one wchar_t to one char; no codec is consulted, and non-ASCII always goes
  // to UTF-8 or throws.
  const bool ascii = std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
  if (ascii) return TValue::AnsiString(std::string(text.begin(), text.end()));
  const auto utf16 = tk::ToUtf16(text);
  const auto utf8 = utf16 ? tk::Utf16ToUtf8(*utf16) : std::nullopt;
  if (!utf8) throw EWriteError("Text holds a character outside UTF-16");
  return TValue::Utf8String(*utf8);
}

TValue TWriter::WideStringValue(std::wstring_view text) const {
  const auto utf16 = tk::ToUtf16(text);
  if (!utf16) throw EWriteError("Text holds a character outside UTF-16");
  return TValue::WideString(*utf16);
}

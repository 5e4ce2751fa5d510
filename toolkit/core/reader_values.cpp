// Reading one value into one property: which tags each kind of property
// accepts and how they convert.
#include <string>
#include <utility>

#include "toolkit/core/color.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/float_bytes.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_utils.h"

namespace {

// A case-insensitive linear search; the position found is the ordinal that gets stored, and -1
// means no match.
int NameIndex(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (tk::SameText(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Int64 is left out, so properties read through this reject the 64-bit tag even when the value
// would fit.
bool IsSmallInteger(const TValue& value) {
  return value.Type() == TValueType::Int8 || value.Type() == TValueType::Int16 ||
         value.Type() == TValueType::Int32;
}

// A Boolean also takes the False and True tags as 0 and 1; otherwise an identifier is needed, and
// one equal to Names[2] in any case gives 2.
int64_t ReadEnumeration(const TPropInfo& prop, const TValue& value) {
  if (prop.Kind == TPropKind::Boolean && value.Type() == TValueType::False) return 0;
  if (prop.Kind == TPropKind::Boolean && value.Type() == TValueType::True) return 1;
  if (value.Type() != TValueType::Ident) TReader::InvalidValue(value);
  const int index = NameIndex(prop.Names, value.AsBytes());
  if (index < 0) throw EReadError("Invalid property value " + value.AsBytes());
  return index;
}

// Each element's index in Names becomes one bit; elements Names[0] and Names[2] give 0b101 = 5. A
// repeated element sets the same bit again, and an empty set gives 0.
int64_t ReadSet(const TPropInfo& prop, const TValue& value) {
  if (value.Type() != TValueType::Set) TReader::InvalidValue(value);
  uint64_t bits = 0;
  for (const std::string& element : value.AsSet()) {
    const int index = NameIndex(prop.Names, element);
    if (index < 0) throw EReadError("Invalid set element " + element);
    bits |= uint64_t{1} << index;
  }
  return static_cast<int64_t>(bits);
}

// An identifier goes through IdentToColor; any small integer, negative ones included, is taken as
// it is.
int64_t ReadColor(const TValue& value) {
  if (value.Type() == TValueType::Ident) {
    const auto color = IdentToColor(value.AsBytes());
    if (!color) throw EReadError("Invalid colour " + value.AsBytes());
    return *color;
  }
  if (!IsSmallInteger(value)) TReader::InvalidValue(value);
  return value.AsInteger();
}

// A number must lie in 0..255, so 1 passes and 256 throws.
int64_t ReadCharset(const TValue& value) {
  if (value.Type() == TValueType::Ident) {
    const auto charset = IdentToCharset(value.AsBytes());
    if (!charset) throw EReadError("Invalid character set " + value.AsBytes());
    return *charset;
  }
  if (!IsSmallInteger(value)) TReader::InvalidValue(value);
  if (value.AsInteger() < 0 || value.AsInteger() > 255) {
    throw EReadError("Character set out of range: " + std::to_string(value.AsInteger()));
  }
  return value.AsInteger();
}

// Currency is an integer scaled by 10000, so 12345 reads as 1.2345; every integer tag, Int64
// included, converts directly.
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
    // InvalidValue never returns, so no value is needed after the switch.
    default: TReader::InvalidValue(value);
  }
}

// Invalid UTF-8 throws instead of being replaced.
std::wstring Utf8ToWide(const std::string& utf8) {
  const auto wide = tk::Utf8ToUtf16(utf8);
  if (!wide) throw EReadError("Invalid UTF-8 text");
  return tk::ToWString(*wide);
}

}  // namespace

// The message names the tag that was refused.
void TReader::InvalidValue(const TValue& value) {
  throw EReadError(std::string("Invalid property value (") + ValueTypeName(value.Type()) + ")");
}

// Each case takes the accessor alternative that matches its kind from prop.Access; std::get throws
// bad_variant_access if Access does not match Kind.
void TReader::ReadValue(TObject& instance, const TPropInfo& prop, const TValue& value) {
  switch (prop.Kind) {
    case TPropKind::Integer:
      std::get<TOrdinalAccess>(prop.Access).Set(instance, ReadInteger(value));
      return;
    // Any tag that IsInteger accepts is taken, Int64 included.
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
    // An Object property takes no value of its own; its sub-properties are reached by dotted paths
    // in SetProperty. InvalidValue never returns, so control does not fall into the Collection
    // case.
    case TPropKind::Object:
      InvalidValue(value);
    case TPropKind::Collection:
      ReadCollection(std::get<TObjectAccess>(prop.Access).Get(instance), value);
      return;
    case TPropKind::Component:
      // Nil clears the reference at once; an identifier is queued with the current context and
      // resolved by name after the whole tree is read.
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

// Only Int8, Int16 and Int32 pass the check, so the narrowing to 32 bits keeps the value.
int32_t TReader::ReadInteger(const TValue& value) const {
  if (!IsSmallInteger(value)) InvalidValue(value);
  return static_cast<int32_t>(value.AsInteger());
}

// String and LString bytes pass through unchanged; wide and UTF-8 text go through the codec to the
// ANSI code page, and it is an error when the codec yields nothing.
std::string TReader::ReadAnsiString(const TValue& value) const {
  switch (value.Type()) {
    case TValueType::String:
    case TValueType::LString: return value.AsBytes();
    case TValueType::WString: {
      auto ansi = codec_.FromWide(tk::ToWString(value.AsWide()));
      if (!ansi) throw EReadError("Text has no form in the ANSI code page");
      return std::move(*ansi);
    }
    case TValueType::Utf8String: {
      auto ansi = codec_.FromWide(Utf8ToWide(value.AsBytes()));
      if (!ansi) throw EReadError("Text has no form in the ANSI code page");
      return std::move(*ansi);
    }
    default: InvalidValue(value);
  }
}

// ANSI bytes are widened through the codec, UTF-8 is decoded, and WString is taken as it is.
std::wstring TReader::ReadWideString(const TValue& value) const {
  switch (value.Type()) {
    case TValueType::String:
    case TValueType::LString: {
      auto wide = codec_.ToWide(value.AsBytes());
      if (!wide) throw EReadError("Text has no form in UTF-16 under the ANSI code page");
      return std::move(*wide);
    }
    case TValueType::WString: return tk::ToWString(value.AsWide());
    case TValueType::Utf8String: return Utf8ToWide(value.AsBytes());
    default: InvalidValue(value);
  }
}

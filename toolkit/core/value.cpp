/*
 * Builds and reads TValue, a tag plus a variant payload. Factory functions choose the tag and
 * store the payload in the alternative that tag uses: integer tags and Currency keep an int64_t,
 * the byte-string tags and Ident a std::string, WString a std::u16string, and the float tags their
 * raw byte arrays. Each accessor checks the tag before std::get and throws EReadError through
 * WrongTag on a mismatch, so the tag alone decides which payload may be read. Equality compares
 * tag and payload together, so Int8 5 and Int16 5 are different values.
 */
#include "toolkit/core/value.h"

#include <limits>

#include "toolkit/core/exception.h"

namespace {

// Both limits are promoted to int64_t before comparing, e.g. 200 fails for int8_t (max 127) but
// fits int16_t.
template <typename T>
bool Fits(int64_t value) {
  return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// The message names the wanted kind and the tag actually held, e.g. "Expected a Set value, found
// Int8".
[[noreturn]] void WrongTag(TValueType type, const char* wanted) {
  throw EReadError(std::string("Expected ") + wanted + " value, found " + ValueTypeName(type));
}

}  // namespace

const char* ValueTypeName(TValueType type) {
  // Indexed by the enum's numeric value, so the order of these 21 names must match TValueType
  // exactly.
  static constexpr const char* kNames[] = {
      "Null",    "List",       "Int8",   "Int16",    "Int32",  "Extended", "String",
      "Ident",   "False",      "True",   "Binary",   "Set",    "LString",  "Nil",
      "Collection", "Single",  "Currency", "Date",   "WString", "Int64",   "UTF8String"};
  const auto index = static_cast<uint8_t>(type);
  // Any byte past kLastValueType (20) gives "unknown" instead of reading past the table.
  return index <= kLastValueType ? kNames[index] : "unknown";
}

TValue::TValue(TValueType type, Payload payload) : type_(type), payload_(std::move(payload)) {}

// Tries the tags from the narrowest up: -100 gives Int8, 300 Int16, 70000 Int32, 2^40 Int64.
TValue TValue::Integer(int64_t value) {
  if (Fits<int8_t>(value)) return TValue(TValueType::Int8, value);
  if (Fits<int16_t>(value)) return TValue(TValueType::Int16, value);
  if (Fits<int32_t>(value)) return TValue(TValueType::Int32, value);
  return TValue(TValueType::Int64, value);
}

// Unlike Integer, keeps the tag the caller names; a non-integer tag or a value out of range
// throws, e.g. IntegerAs(Int8, 200).
TValue TValue::IntegerAs(TValueType type, int64_t value) {
  bool fits = false;
  switch (type) {
    case TValueType::Int8: fits = Fits<int8_t>(value); break;
    case TValueType::Int16: fits = Fits<int16_t>(value); break;
    case TValueType::Int32: fits = Fits<int32_t>(value); break;
    case TValueType::Int64: fits = true; break;
    default: throw EWriteError(std::string(ValueTypeName(type)) + " is not an integer type");
  }
  if (!fits) {
    throw EWriteError(std::to_string(value) + " does not fit in " + ValueTypeName(type));
  }
  return TValue(type, value);
}

TValue TValue::Boolean(bool value) { return TValue(value ? TValueType::True : TValueType::False, {}); }
TValue TValue::Ident(std::string name) { return TValue(TValueType::Ident, std::move(name)); }
TValue TValue::Nil() { return TValue(TValueType::Nil, {}); }

TValue TValue::AnsiString(std::string bytes) {
  // 255 bytes is the boundary: a 255-byte text stays String, a 256-byte one becomes LString.
  const TValueType type = bytes.size() <= 255 ? TValueType::String : TValueType::LString;
  return TValue(type, std::move(bytes));
}

// Always LString, whatever the length, so even a short text keeps the long tag.
TValue TValue::LongString(std::string bytes) { return TValue(TValueType::LString, std::move(bytes)); }
TValue TValue::Utf8String(std::string utf8) { return TValue(TValueType::Utf8String, std::move(utf8)); }
TValue TValue::WideString(std::u16string units) { return TValue(TValueType::WString, std::move(units)); }
TValue TValue::Binary(TBytes bytes) { return TValue(TValueType::Binary, std::move(bytes)); }
TValue TValue::Set(std::vector<std::string> names) { return TValue(TValueType::Set, std::move(names)); }
TValue TValue::List(std::vector<TValue> items) { return TValue(TValueType::List, std::move(items)); }

TValue TValue::Collection(std::vector<TCollectionItemRecord> items) {
  return TValue(TValueType::Collection, std::move(items));
}

TValue TValue::Extended(TExtendedBytes bytes) { return TValue(TValueType::Extended, bytes); }
TValue TValue::Single(TSingleBytes bytes) { return TValue(TValueType::Single, bytes); }
TValue TValue::Date(TDoubleBytes bytes) { return TValue(TValueType::Date, bytes); }
// The amount is kept multiplied by 10000, so 1.5 is stored as 15000.
TValue TValue::Currency(int64_t scaledBy10000) { return TValue(TValueType::Currency, scaledBy10000); }

bool TValue::IsInteger() const {
  return type_ == TValueType::Int8 || type_ == TValueType::Int16 || type_ == TValueType::Int32 ||
         type_ == TValueType::Int64;
}

bool TValue::IsString() const {
  return type_ == TValueType::String || type_ == TValueType::LString ||
         type_ == TValueType::WString || type_ == TValueType::Utf8String;
}

int64_t TValue::AsInteger() const {
  // Currency passes as well and returns its scaled amount, not whole units.
  if (!IsInteger() && type_ != TValueType::Currency) WrongTag(type_, "an integer");
  return std::get<int64_t>(payload_);
}

// Ident shares the std::string payload and so is readable here; WString is excluded because it
// holds UTF-16 units.
const std::string& TValue::AsBytes() const {
  if (type_ != TValueType::String && type_ != TValueType::LString && type_ != TValueType::Ident &&
      type_ != TValueType::Utf8String) {
    WrongTag(type_, "a string");
  }
  return std::get<std::string>(payload_);
}

const std::u16string& TValue::AsWide() const {
  if (type_ != TValueType::WString) WrongTag(type_, "a WString");
  return std::get<std::u16string>(payload_);
}

const TBytes& TValue::AsBinary() const {
  if (type_ != TValueType::Binary) WrongTag(type_, "a Binary");
  return std::get<TBytes>(payload_);
}

const std::vector<std::string>& TValue::AsSet() const {
  if (type_ != TValueType::Set) WrongTag(type_, "a Set");
  return std::get<std::vector<std::string>>(payload_);
}

const std::vector<TValue>& TValue::AsList() const {
  if (type_ != TValueType::List) WrongTag(type_, "a List");
  return std::get<std::vector<TValue>>(payload_);
}

const std::vector<TCollectionItemRecord>& TValue::AsCollection() const {
  if (type_ != TValueType::Collection) WrongTag(type_, "a Collection");
  return std::get<std::vector<TCollectionItemRecord>>(payload_);
}

const TExtendedBytes& TValue::AsExtended() const {
  if (type_ != TValueType::Extended) WrongTag(type_, "an Extended");
  return std::get<TExtendedBytes>(payload_);
}

const TSingleBytes& TValue::AsSingle() const {
  if (type_ != TValueType::Single) WrongTag(type_, "a Single");
  return std::get<TSingleBytes>(payload_);
}

const TDoubleBytes& TValue::AsDate() const {
  if (type_ != TValueType::Date) WrongTag(type_, "a Date");
  return std::get<TDoubleBytes>(payload_);
}

bool TValue::operator==(const TValue& other) const {
  return type_ == other.type_ && payload_ == other.payload_;
}

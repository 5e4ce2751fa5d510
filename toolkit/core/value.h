#pragma once
// The component format in memory: tagged values and object records, exactly
// as they stand in the binary form (every tag keeps its own payload, so a
// record written back gives the same bytes), independent of any class.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The value tags of the binary component format.
enum class TValueType : uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
  Single = 15,
  Currency = 16,
  Date = 17,
  WString = 18,
  Int64 = 19,
  Utf8String = 20,
};
inline constexpr uint8_t kLastValueType = 20;

// The tag's name ("Int8", "WString", ...).
const char* ValueTypeName(TValueType type);

using TBytes = std::vector<uint8_t>;
using TExtendedBytes = std::array<uint8_t, 10>;  // 80-bit float, as stored
using TSingleBytes = std::array<uint8_t, 4>;
using TDoubleBytes = std::array<uint8_t, 8>;

struct TCollectionItemRecord;

class TValue {
 public:
  TValue() = default;  // Null

  // Integers in the smallest tag that holds them (Int8, Int16, Int32, Int64).
  static TValue Integer(int64_t value);
  // Integers in a given integer tag; throws EWriteError if it does not fit.
  static TValue IntegerAs(TValueType type, int64_t value);
  static TValue Boolean(bool value);
  static TValue Ident(std::string name);
  static TValue Nil();
  // Byte strings: String or LString (by length, unless given), Utf8String.
  static TValue AnsiString(std::string bytes);
  static TValue LongString(std::string bytes);
  static TValue Utf8String(std::string utf8);
  static TValue WideString(std::u16string units);
  static TValue Binary(TBytes bytes);
  static TValue Set(std::vector<std::string> names);
  static TValue List(std::vector<TValue> items);
  static TValue Collection(std::vector<TCollectionItemRecord> items);
  static TValue Extended(TExtendedBytes bytes);
  static TValue Single(TSingleBytes bytes);
  static TValue Date(TDoubleBytes bytes);
  static TValue Currency(int64_t scaledBy10000);

  TValueType Type() const { return type_; }
  bool IsInteger() const;  // Int8, Int16, Int32 or Int64
  bool IsString() const;   // String, LString, WString or Utf8String

  // Accessors for the payload; each expects the matching tag.
  int64_t AsInteger() const;                 // Int8..Int64, Currency (scaled)
  const std::string& AsBytes() const;        // String, LString, Ident, Utf8String
  const std::u16string& AsWide() const;      // WString
  const TBytes& AsBinary() const;            // Binary
  const std::vector<std::string>& AsSet() const;
  const std::vector<TValue>& AsList() const;
  const std::vector<TCollectionItemRecord>& AsCollection() const;
  const TExtendedBytes& AsExtended() const;
  const TSingleBytes& AsSingle() const;
  const TDoubleBytes& AsDate() const;

  bool operator==(const TValue&) const;

 private:
  using Payload = std::variant<std::monostate, int64_t, std::string, std::u16string, TBytes,
                               std::vector<std::string>, std::vector<TValue>,
                               std::vector<TCollectionItemRecord>, TExtendedBytes,
                               TSingleBytes, TDoubleBytes>;
  // Out of line: moving a payload that may hold the collection items needs
  // TCollectionItemRecord complete, and it is not yet at this point.
  TValue(TValueType type, Payload payload);

  TValueType type_ = TValueType::Null;
  Payload payload_;
};

struct TPropertyRecord {
  std::string Name;  // a dotted path for properties of sub-objects
  TValue Value;
  bool operator==(const TPropertyRecord&) const = default;
};

// One item of a Collection value: an optional index, then its properties.
struct TCollectionItemRecord {
  std::optional<TValue> Index;  // an integer value when present
  std::vector<TPropertyRecord> Properties;
  bool operator==(const TCollectionItemRecord&) const = default;
};

// Flags of the optional prefix byte (0xF0 | flags).
enum TFilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

struct TObjectRecord {
  uint8_t Flags = 0;              // TFilerFlag bits
  std::optional<TValue> ChildPos; // present exactly when ffChildPos is set
  std::string ClassName;
  std::string Name;               // empty for an unnamed object
  std::vector<TPropertyRecord> Properties;
  std::vector<TObjectRecord> Children;
  bool operator==(const TObjectRecord&) const = default;
};

/*
 * Parses the binary component format with one cursor over a borrowed byte span. ReadObject reads a
 * header, then properties up to an empty name, then children up to a zero byte, recursing with a
 * depth that ReadHeader and ReadValue check against kMaxNesting. Every read goes through Need,
 * which throws EReadError with the current offset before any byte past the end is touched. The
 * streaming entry point runs the same steps but hands each property to the taker instead of
 * collecting it.
 */
#include <cstring>
#include <string>
#include <string_view>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace {

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  // The offset is pos_ at the moment of the throw; where a tag has already been consumed, the
  // caller steps back first so the offset names that tag.
  [[noreturn]] void Fail(const std::string& what) const {
    throw EReadError("Invalid stream format at offset " + std::to_string(pos_) + ": " + what);
  }

  void ReadSignature() {
    if (bytes_.size() < 4 || std::memcmp(bytes_.data(), "TPF0", 4) != 0) {
      Fail("the signature \"TPF0\" is missing");
    }
    pos_ = 4;
  }

  TObjectRecord ReadObject(int depth) {
    TObjectRecord record = ReadHeader(depth);
    record.Properties = ReadProperties(depth);
    ReadChildren(record, depth);
    return record;
  }

  // Flags, child position, class name and name.
  TObjectRecord ReadHeader(int depth) {
    if (depth > kMaxNesting) Fail("objects nested too deeply");
    TObjectRecord record;
    // A first byte from 0xF0 to 0xFF is a flag prefix whose low nibble holds the flags; any other
    // byte is already the length of the class name.
    if ((Peek() & 0xF0) == 0xF0) {
      record.Flags = static_cast<uint8_t>(Byte() & 0x0F);
      if ((record.Flags & ~(ffInherited | ffChildPos | ffInline)) != 0) Fail("unknown object flags");
      if ((record.Flags & ffChildPos) != 0) {
        // The position is read as a full value and then limited to 8-, 16- or 32-bit integers.
        TValue position = ReadValue(depth);
        if (!IsSmallInteger(position)) Fail("the child position is not an integer");
        record.ChildPos = std::move(position);
      }
    }
    record.ClassName = ShortString();
    if (!tk::IsValidIdent(record.ClassName)) Fail("invalid class name");
    record.Name = ShortString();
    // An empty object name is allowed; the class name must always be a valid identifier.
    if (!record.Name.empty() && !tk::IsValidIdent(record.Name)) Fail("invalid object name");
    return record;
  }

  void ReadChildren(TObjectRecord& record, int depth) {
    while (Peek() != 0) record.Children.push_back(ReadObject(depth + 1));
    Byte();
  }

  // Each property's name and value to take as soon as both are read; the
  // name lies in the input.
  template <typename Take>
  void ForEachProperty(int depth, Take&& take) {
    // A length byte of 0 ends the list. The view points into bytes_ and is valid only during the
    // call to take.
    for (std::string_view name = ShortView(); !name.empty(); name = ShortView()) {
      if (!tk::IsValidDottedIdent(name)) Fail("invalid property name");
      // Values start one level deeper than their object, so a list held by a property counts from
      // depth+1.
      take(name, ReadValue(depth + 1));
    }
  }

  TValue ReadValue(int depth) {
    if (depth > kMaxNesting) Fail("values nested too deeply");
    const uint8_t tag = Byte();
    switch (static_cast<TValueType>(tag)) {
      // Tag 0 only ends lists and is malformed as a value. Fail never returns, so no case falls
      // through.
      case TValueType::Null: Fail("a value is missing");
      case TValueType::List: {
        std::vector<TValue> items;
        while (Peek() != 0) items.push_back(ReadValue(depth + 1));
        Byte();
        return TValue::List(std::move(items));
      }
      // Integers are little-endian and sign-extended from their own width: the Int16 bytes FE FF
      // give -2.
      case TValueType::Int8: return TValue::IntegerAs(TValueType::Int8, static_cast<int8_t>(Byte()));
      case TValueType::Int16:
        return TValue::IntegerAs(TValueType::Int16, static_cast<int16_t>(Unsigned(2)));
      case TValueType::Int32:
        return TValue::IntegerAs(TValueType::Int32, static_cast<int32_t>(Unsigned(4)));
      case TValueType::Int64:
        return TValue::IntegerAs(TValueType::Int64, static_cast<int64_t>(Unsigned(8)));
      // Floating-point and date values are kept as raw bytes, not converted.
      case TValueType::Extended: return TValue::Extended(Fixed<10>());
      case TValueType::Single: return TValue::Single(Fixed<4>());
      case TValueType::Date: return TValue::Date(Fixed<8>());
      case TValueType::Currency: return TValue::Currency(static_cast<int64_t>(Unsigned(8)));
      case TValueType::String: return TValue::AnsiString(ShortString());
      case TValueType::LString: return TValue::LongString(LongBytes());
      case TValueType::Ident: {
        std::string name = ShortString();
        if (!tk::IsValidDottedIdent(name)) Fail("invalid identifier");
        return TValue::Ident(std::move(name));
      }
      case TValueType::False: return TValue::Boolean(false);
      case TValueType::True: return TValue::Boolean(true);
      case TValueType::Nil: return TValue::Nil();
      case TValueType::Binary: {
        // Straight from the input: a skin object's children travel here,
        // nested, and each level would otherwise copy them twice.
        const auto count = static_cast<uint32_t>(Unsigned(4));
        // Checked against the bytes left before anything is copied, so an oversized count fails
        // instead of allocating.
        if (count > Remaining()) Fail("a length runs past the end");
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
        TBytes bytes(begin, begin + static_cast<std::ptrdiff_t>(count));
        pos_ += count;
        return TValue::Binary(std::move(bytes));
      }
      case TValueType::Set: {
        std::vector<std::string> names;
        // Element names continue up to an empty one, and each must be a plain identifier, not a
        // dotted one.
        for (std::string name = ShortString(); !name.empty(); name = ShortString()) {
          if (!tk::IsValidIdent(name)) Fail("invalid set element");
          names.push_back(std::move(name));
        }
        return TValue::Set(std::move(names));
      }
      case TValueType::Collection: return TValue::Collection(ReadCollection(depth));
      case TValueType::WString: {
        const uint32_t count = static_cast<uint32_t>(Unsigned(4));
        // Each unit takes two bytes, so a count above half the remaining bytes cannot fit.
        // Checking before the allocation keeps a large count from reserving memory before it
        // fails.
        if (count > Remaining() / 2) Fail("the text runs past the end");
        std::u16string units(count, u'\0');
        for (char16_t& unit : units) unit = static_cast<char16_t>(Unsigned(2));
        return TValue::WideString(std::move(units));
      }
      case TValueType::Utf8String: {
        std::string text = LongBytes();
        // Text that tk::Utf8ToUtf16 rejects is refused.
        if (!tk::Utf8ToUtf16(text)) Fail("invalid UTF-8 text");
        return TValue::Utf8String(std::move(text));
      }
    }
    // Steps back over the unknown tag so that the reported offset points at it.
    --pos_;
    Fail("invalid value tag " + std::to_string(tag));
  }

 private:
  // The only widths accepted for a child position.
  static bool IsSmallInteger(const TValue& value) {
    return value.Type() == TValueType::Int8 || value.Type() == TValueType::Int16 ||
           value.Type() == TValueType::Int32;
  }

  size_t Remaining() const { return bytes_.size() - pos_; }

  void Need(size_t count) const {
    if (count > Remaining()) Fail("unexpected end of data");
  }

  uint8_t Peek() const {
    Need(1);
    return bytes_[pos_];
  }

  uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }

  uint64_t Unsigned(size_t size) {
    Need(size);
    uint64_t value = 0;
    // Little-endian: byte i supplies bits 8i to 8i+7, so the bytes 01 02 give 0x0201.
    for (size_t i = 0; i < size; ++i) value |= uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += size;
    return value;
  }

  template <size_t N>
  std::array<uint8_t, N> Fixed() {
    Need(N);
    std::array<uint8_t, N> out{};
    std::memcpy(out.data(), bytes_.data() + pos_, N);
    pos_ += N;
    return out;
  }

  // The next count bytes, in the input.
  std::string_view View(size_t count) {
    Need(count);
    const std::string_view out(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return out;
  }

  std::string Take(size_t count) { return std::string(View(count)); }

  // A length byte from 0 to 255, followed by that many bytes.
  std::string ShortString() { return Take(Byte()); }

  std::string_view ShortView() { return View(Byte()); }

  std::string LongBytes() {
    const auto count = static_cast<uint32_t>(Unsigned(4));
    // Checked here so that the fault reads as a length running past the end rather than as a plain
    // end of data.
    if (count > Remaining()) Fail("a length runs past the end");
    return Take(count);
  }

  std::vector<TPropertyRecord> ReadProperties(int depth) {
    std::vector<TPropertyRecord> properties;
    properties.reserve(16);  // most objects have a dozen or two
    ForEachProperty(depth, [&](std::string_view name, TValue value) {
      properties.push_back({std::string(name), std::move(value)});
    });
    return properties;
  }

  // Each item is an optional 8-, 16- or 32-bit index, then the List tag, then properties up to an
  // empty name. A zero byte ends the collection.
  std::vector<TCollectionItemRecord> ReadCollection(int depth) {
    std::vector<TCollectionItemRecord> items;
    while (Peek() != 0) {
      TCollectionItemRecord item;
      const auto next = static_cast<TValueType>(Peek());
      // The tag is only peeked at; ReadValue reads it again together with the index.
      if (next == TValueType::Int8 || next == TValueType::Int16 || next == TValueType::Int32) {
        item.Index = ReadValue(depth + 1);
      }
      if (Byte() != static_cast<uint8_t>(TValueType::List)) {
        // Steps back over the wrong byte so that the offset points at it.
        --pos_;
        Fail("a collection item does not start with a list");
      }
      // Item properties count one level deeper than the collection.
      item.Properties = ReadProperties(depth + 1);
      items.push_back(std::move(item));
    }
    Byte();
    return items;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace

TObjectRecord ReadObjectBinary(std::span<const uint8_t> bytes, size_t* consumed) {
  BinaryReader reader(bytes);
  reader.ReadSignature();
  TObjectRecord record = reader.ReadObject(0);
  // With consumed set, trailing bytes are left to the caller instead of being treated as a fault.
  if (consumed != nullptr) {
    *consumed = reader.Position();
  } else if (!reader.AtEnd()) {
    reader.Fail("unexpected data after the object");
  }
  return record;
}

TObjectRecord ReadObjectBinary(std::span<const uint8_t> bytes, TPropertyTaker& take) {
  BinaryReader reader(bytes);
  reader.ReadSignature();
  TObjectRecord record = reader.ReadHeader(0);
  // Handed over before any property is read, so the taker can prepare for them.
  take.Header(record);
  // The properties are not kept, so the Properties of the returned record stay empty.
  reader.ForEachProperty(0, [&](std::string_view name, const TValue& value) { take.Property(name, value); });
  reader.ReadChildren(record, 0);
  if (!reader.AtEnd()) reader.Fail("unexpected data after the object");
  return record;
}

// There is no signature here: the value's tag is the first byte.
TValue ReadValueBinary(std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes);
  TValue value = reader.ReadValue(0);
  if (!reader.AtEnd()) reader.Fail("unexpected data after the value");
  return value;
}

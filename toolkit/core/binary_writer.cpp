/*
 * Serializes records into the binary component format by appending to one string buffer. The
 * layout is the signature, then the flag prefix and child position, class name and name,
 * properties up to an empty name, and children up to a zero byte. Each value is its tag followed
 * by its body, and lists, sets and collections end with a zero byte. Shapes the format cannot hold
 * throw EWriteError, and the partly filled buffer goes away with the writer.
 */
#include <string>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"

namespace {

class BinaryWriter {
 public:
  TBytes Take() { return TBytes(out_.begin(), out_.end()); }

  void Signature() { Raw("TPF0", 4); }

  void Object(const TObjectRecord& record) {
    if (record.Flags > (ffInherited | ffChildPos | ffInline)) {
      throw EWriteError("Unknown object flags");
    }
    // The flag and the position must agree, because a reader reads a position only when the flag
    // is set.
    if (((record.Flags & ffChildPos) != 0) != record.ChildPos.has_value()) {
      throw EWriteError("A child position goes with its flag, and only with it");
    }
    // No prefix byte is written without flags, so the reader sees the class name's length first.
    if (record.Flags != 0) Byte(0xF0 | record.Flags);
    if (record.ChildPos) {
      // Int64 is refused because the reader accepts only 8-, 16- or 32-bit positions.
      if (!record.ChildPos->IsInteger() || record.ChildPos->Type() == TValueType::Int64) {
        throw EWriteError("The child position must be a 32-bit integer");
      }
      Value(*record.ChildPos);
    }
    ShortString(record.ClassName);
    ShortString(record.Name);
    Properties(record.Properties);
    for (const TObjectRecord& child : record.Children) Object(child);
    Byte(0);
  }

  void Value(const TValue& value) {
    // The tag comes first for every type; for Null it is written just before the throw.
    Byte(static_cast<uint8_t>(value.Type()));
    switch (value.Type()) {
      case TValueType::Null:
        throw EWriteError("Null ends lists; it is not a value");
      case TValueType::List:
        for (const TValue& item : value.AsList()) Value(item);
        Byte(0);
        return;
      // Each integer is written at the width of its own tag, low byte first. A value too wide for
      // its tag keeps only its low bytes.
      case TValueType::Int8: Unsigned(value.AsInteger(), 1); return;
      case TValueType::Int16: Unsigned(value.AsInteger(), 2); return;
      case TValueType::Int32: Unsigned(value.AsInteger(), 4); return;
      case TValueType::Int64:
      // Currency shares the eight-byte body of Int64.
      case TValueType::Currency: Unsigned(value.AsInteger(), 8); return;
      case TValueType::Extended: Raw(value.AsExtended().data(), 10); return;
      case TValueType::Single: Raw(value.AsSingle().data(), 4); return;
      case TValueType::Date: Raw(value.AsDate().data(), 8); return;
      case TValueType::String:
      // Both are short strings, so more than 255 bytes throws.
      case TValueType::Ident: ShortString(value.AsBytes()); return;
      case TValueType::LString:
      case TValueType::Utf8String: LongBytes(value.AsBytes().data(), value.AsBytes().size()); return;
      case TValueType::Binary: LongBytes(value.AsBinary().data(), value.AsBinary().size()); return;
      case TValueType::False:
      case TValueType::True:
      // These tags carry no body.
      case TValueType::Nil: return;
      case TValueType::Set:
        for (const std::string& name : value.AsSet()) {
          if (name.empty()) throw EWriteError("A set element has no name");
          ShortString(name);
        }
        Byte(0);
        return;
      case TValueType::Collection:
        for (const TCollectionItemRecord& item : value.AsCollection()) {
          if (item.Index) {
            const TValueType type = item.Index->Type();
            if (type != TValueType::Int8 && type != TValueType::Int16 && type != TValueType::Int32) {
              throw EWriteError("A collection item's index must be a 32-bit integer");
            }
            Value(*item.Index);
          }
          // The List tag opens every item, as the reader requires.
          Byte(static_cast<uint8_t>(TValueType::List));
          Properties(item.Properties);
        }
        Byte(0);
        return;
      case TValueType::WString: {
        const std::u16string& units = value.AsWide();
        // The length of a WString counts UTF-16 units, not bytes.
        Length(units.size());
        for (char16_t unit : units) Unsigned(unit, 2);
        return;
      }
    }
  }

 private:
  // Keeps only the low 8 bits.
  void Byte(uint32_t byte) { out_.push_back(static_cast<char>(byte)); }

  void Raw(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }

  // Little-endian: -2 at width 2 gives FE FF.
  void Unsigned(int64_t value, size_t size) {
    const auto bits = static_cast<uint64_t>(value);
    for (size_t i = 0; i < size; ++i) Byte(static_cast<uint32_t>((bits >> (8 * i)) & 0xFF));
  }

  void Length(size_t size) {
    if (size > 0xFFFFFFFFu) throw EWriteError("A value is too long for the format");
    Unsigned(static_cast<int64_t>(size), 4);
  }

  void ShortString(const std::string& text) {
    // The message quotes at most the first 32 bytes of the text.
    if (text.size() > 255) throw EWriteError("\"" + text.substr(0, 32) + "...\" is longer than 255 bytes");
    Byte(static_cast<uint32_t>(text.size()));
    Raw(text.data(), text.size());
  }

  void LongBytes(const void* data, size_t size) {
    Length(size);
    Raw(data, size);
  }

  // An empty name would read as the end of the list, so it is refused. The zero byte after the
  // last property is that end.
  void Properties(const std::vector<TPropertyRecord>& properties) {
    for (const TPropertyRecord& property : properties) {
      if (property.Name.empty()) throw EWriteError("A property has no name");
      ShortString(property.Name);
      Value(property.Value);
    }
    Byte(0);
  }

  // Collected in a string: GCC 12 warns falsely about growing a byte vector.
  std::string out_;
};

}  // namespace

TBytes WriteObjectBinary(const TObjectRecord& record) {
  BinaryWriter writer;
  writer.Signature();
  writer.Object(record);
  return writer.Take();
}

TBytes WriteValueBinary(const TValue& value) {
  BinaryWriter writer;
  // Written without a signature, as ReadValueBinary expects.
  writer.Value(value);
  return writer.Take();
}

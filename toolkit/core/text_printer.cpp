// Binary records to the text form (the parser is text_parser.cpp).
#include <string>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/text_numbers.h"
#include "toolkit/core/text_utils.h"

namespace {

constexpr size_t kLineLength = 64;    // where long strings are broken with +
constexpr size_t kBytesPerLine = 32;  // of binary data

// Only ASCII 32..126 go inside quotes; everything else is written as #n.
bool IsPrintable(uint32_t code) { return code >= 32 && code <= 126; }

// The tag to name around a value, unless the text alone gives it.
std::optional<TValueType> Unless(bool implied, TValueType tag) {
  // Returns no tag when the plain text already reads back as this type.
  if (implied) return std::nullopt;
  return tag;
}

std::u32string ByteCodes(const std::string& bytes) {
  std::u32string codes;
  for (char c : bytes) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

// Identifiers that would read back as something else when written bare.
bool IsKeywordValue(std::string_view ident) {
  // Matched case-insensitively like the parser's keywords; such identifiers are written inside an
  // Ident cast.
  return tk::SameText(ident, "False") || tk::SameText(ident, "True") || tk::SameText(ident, "nil") ||
         tk::SameText(ident, "end");
}

class Printer {
 public:
  // Moves the built text out of the printer.
  std::string Take() { return std::move(out_); }

  // Writes the header, then all properties, then all children, then "end", each one level deeper
  // with two spaces per level; the parser requires properties before children.
  void Object(const TObjectRecord& record, int level) {
    CheckIdent(record.ClassName, "class name");
    if (!record.Name.empty()) CheckIdent(record.Name, "object name");
    Indent(level);
    if ((record.Flags & ffInherited) != 0) {
      // The four flag combinations give the four keyword forms the parser's Object reads.
      out_ += (record.Flags & ffInline) != 0 ? "inherited inline " : "inherited ";
    } else {
      out_ += (record.Flags & ffInline) != 0 ? "inline " : "object ";
    }
    if (!record.Name.empty()) out_ += record.Name + ": ";
    out_ += record.ClassName;
    // The flag and the stored position must agree; either one alone throws EWriteError.
    if (((record.Flags & ffChildPos) != 0) != record.ChildPos.has_value()) {
      throw EWriteError("A child position goes with its flag, and only with it");
    }
    if (record.ChildPos) {
      out_ += " [";
      Value(*record.ChildPos, level);
      out_ += "]";
    }
    out_ += "\n";
    Properties(record.Properties, level + 1);
    for (const TObjectRecord& child : record.Children) Object(child, level + 1);
    Indent(level);
    out_ += "end\n";
  }

 private:
  static void CheckIdent(const std::string& name, const char* what) {
    if (!tk::IsValidIdent(name)) throw EWriteError(std::string("Invalid ") + what + " \"" + name + "\"");
  }

  void Indent(int level) { out_.append(static_cast<size_t>(level) * 2, ' '); }

  void Properties(const std::vector<TPropertyRecord>& properties, int level) {
    for (const TPropertyRecord& property : properties) {
      if (!tk::IsValidDottedIdent(property.Name)) {
        throw EWriteError("Invalid property name \"" + property.Name + "\"");
      }
      Indent(level);
      out_ += property.Name + " = ";
      Value(property.Value, level);
      out_ += "\n";
    }
  }

  void Value(const TValue& value, int level) {
    switch (value.Type()) {
      case TValueType::Null: throw EWriteError("Null ends lists; it is not a value");
      case TValueType::Int8:
      case TValueType::Int16:
      case TValueType::Int32:
      case TValueType::Int64: {
        // When reading the bare number back would give a different tag from the stored one, the
        // tag is written around the number.
        const bool canonical = TValue::Integer(value.AsInteger()).Type() == value.Type();
        Cast(Unless(canonical, value.Type()), [&] { out_ += std::to_string(value.AsInteger()); });
        return;
      }
      case TValueType::Extended:
        // Extended has no suffix, Single "s" and Date "d"; when no decimal reads back exactly, the
        // raw bytes are written in a cast instead.
        Float(text_numbers::FormatExtended(value.AsExtended()), "", value.Type(),
              value.AsExtended().data(), value.AsExtended().size());
        return;
      case TValueType::Single:
        Float(text_numbers::FormatSingle(value.AsSingle()), "s", value.Type(),
              value.AsSingle().data(), value.AsSingle().size());
        return;
      case TValueType::Date:
        Float(text_numbers::FormatDouble(value.AsDate()), "d", value.Type(), value.AsDate().data(),
              value.AsDate().size());
        return;
      // Currency is always written as its exact decimal followed by "c".
      case TValueType::Currency: out_ += text_numbers::FormatCurrency(value.AsInteger()) + "c"; return;
      case TValueType::String:
      case TValueType::LString: {
        const std::string& bytes = value.AsBytes();
        // Bare quotes read back as whatever AnsiString picks; any other byte-string tag gets a
        // cast.
        const bool canonical = TValue::AnsiString(bytes).Type() == value.Type();
        Cast(Unless(canonical, value.Type()), [&] {
          String(ByteCodes(bytes), level);
        });
        return;
      }
      case TValueType::WString: {
        const std::u16string& units = value.AsWide();
        bool wide = false;
        // A WString whose units all fit in a byte is written with the WString cast; one with a
        // larger unit is written bare.
        for (char16_t unit : units) wide = wide || unit > 255;
        Cast(Unless(wide, value.Type()),
             [&] { String(std::u32string(units.begin(), units.end()), level); });
        return;
      }
      case TValueType::Utf8String: {
        const auto units = tk::Utf8ToUtf16(value.AsBytes());
        // Invalid UTF-8 throws EWriteError.
        if (!units) throw EWriteError("A UTF8String value is not valid UTF-8");
        // UTF8String is always written with its cast.
        Cast(value.Type(), [&] { String(std::u32string(units->begin(), units->end()), level); });
        return;
      }
      case TValueType::Ident: {
        const std::string& ident = value.AsBytes();
        if (!tk::IsValidDottedIdent(ident)) throw EWriteError("Invalid identifier \"" + ident + "\"");
        // Written bare unless it is one of the keyword words.
        Cast(Unless(!IsKeywordValue(ident), value.Type()), [&] { out_ += ident; });
        return;
      }
      case TValueType::False: out_ += "False"; return;
      case TValueType::True: out_ += "True"; return;
      case TValueType::Nil: out_ += "nil"; return;
      case TValueType::Binary: Binary(value.AsBinary().data(), value.AsBinary().size(), level); return;
      case TValueType::Set: {
        out_ += "[";
        const char* separator = "";
        for (const std::string& name : value.AsSet()) {
          CheckIdent(name, "set element");
          // Set elements must be plain identifiers, written as "[A, B]".
          out_ += separator + name;
          separator = ", ";
        }
        out_ += "]";
        return;
      }
      case TValueType::List: {
        // Each item starts on its own line one level deeper; the closing ")" follows the last item
        // directly.
        out_ += "(";
        for (const TValue& item : value.AsList()) {
          out_ += "\n";
          Indent(level + 1);
          Value(item, level + 1);
        }
        out_ += ")";
        return;
      }
      case TValueType::Collection: {
        out_ += "<";
        for (const TCollectionItemRecord& item : value.AsCollection()) {
          out_ += "\n";
          Indent(level + 1);
          out_ += "item";
          // The index is written only when present and must be an integer.
          if (item.Index) {
            if (!item.Index->IsInteger()) throw EWriteError("A collection item's index is not an integer");
            out_ += " [";
            Value(*item.Index, level + 1);
            out_ += "]";
          }
          out_ += "\n";
          Properties(item.Properties, level + 2);
          Indent(level + 1);
          out_ += "end";
        }
        out_ += ">";
        return;
      }
    }
  }

  // Writes what body writes, inside TagName( ) when the tag is not the one
  // the text alone would give.
  template <typename Body>
  void Cast(std::optional<TValueType> tag, Body body) {
    // Writes ValueTypeName of the tag and "(" before the body and ")" after it; with no tag, the
    // body is written alone.
    if (tag) out_ += std::string(ValueTypeName(*tag)) + "(";
    body();
    if (tag) out_ += ")";
  }

  void Float(const std::optional<std::string>& text, const char* suffix, TValueType tag,
             const uint8_t* bits, size_t size) {
    if (text) {
      out_ += *text + suffix;
      return;
    }
    // The fallback writes the hex on one line with no indent, for example for a NaN or an
    // infinity.
    Cast(tag, [&] { Binary(bits, size, 0, false); });
  }

  // Quoted runs of printable ASCII and #n for everything else; long strings
  // continue on the next line after " +".
  void String(const std::u32string& codes, int level) {
    if (codes.empty()) {
      out_ += "''";
      return;
    }
    bool quoted = false;
    size_t lineChars = 0;
    for (char32_t code : codes) {
      const bool printable = IsPrintable(code);
      const std::string piece =
          printable ? (code == '\'' ? std::string("''") : std::string(1, static_cast<char>(code)))
                    : "#" + std::to_string(static_cast<uint32_t>(code));
      // Before a piece that would pass 64 characters on the current line, any open quote is closed
      // and the string continues after " +" on the next line, one level deeper; the first piece on
      // a line is never split off.
      if (lineChars > 0 && lineChars + piece.size() > kLineLength) {
        if (quoted) out_ += "'";
        out_ += " +\n";
        Indent(level + 1);
        quoted = false;
        lineChars = 0;
      }
      // Switching between printable and non-printable opens or closes the quote, so "it's"
      // followed by a line feed gives 'it''s'#10.
      if (printable != quoted) {  // open or close a quoted run
        out_ += "'";
        quoted = printable;
      }
      out_ += piece;
      lineChars += piece.size();
    }
    if (quoted) out_ += "'";
  }

  // Hex digits in braces; property values put them on lines of their own.
  void Binary(const uint8_t* bytes, size_t size, int level, bool onLines = true) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += "{";
    for (size_t i = 0; i < size; ++i) {
      // With onLines, every 32 bytes start a new line one level deeper; the "}" follows the last
      // byte.
      if (onLines && i % kBytesPerLine == 0) {
        out_ += "\n";
        Indent(level + 1);
      }
      // High nibble first, in uppercase hex digits.
      out_ += kHex[bytes[i] >> 4];
      out_ += kHex[bytes[i] & 0x0F];
    }
    out_ += "}";
  }

  std::string out_;
};

}  // namespace

std::string ObjectToText(const TObjectRecord& record) {
  Printer printer;
  printer.Object(record, 0);
  return printer.Take();
}

// Reads the binary records, then prints them.
std::string ObjectBinaryToText(std::span<const uint8_t> bytes) {
  return ObjectToText(ReadObjectBinary(bytes));
}

// Parses the text into records and writes them as binary.
TBytes ObjectTextToBinary(std::string_view text) { return WriteObjectBinary(TextToObject(text)); }

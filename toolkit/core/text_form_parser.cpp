/*
 * Turns the text form into a TObjectRecord with a recursive-descent Parser that walks one string
 * view using a single position. Object reads the header, then properties and nested objects until
 * "end". Value dispatches on the first character to the string, number, set, list and binary
 * readers, and each reader leaves the position just past what it consumed. Errors go through Fail,
 * which reports the line reached so far. ParseObjectText also requires that only white space
 * follows the outermost object.
 */
#include <cctype>
#include <cstdlib>
#include <string>

#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/text_utils.h"

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  TObjectRecord Object() {
    SkipSpace();
    const std::string word = Word();
    TObjectRecord record;
    if (word == "inherited") {
      record.Flags = ffInherited;
    } else if (word == "inline") {
      record.Flags = ffInline;
    } else if (word != "object") {
      Fail("'object' expected");
    }
    SkipSpace();
    // "object Form1: TForm1" gives a name and a class; a lone word, as in "object TForm1", is the
    // class with no name.
    std::string first = Word();
    SkipSpace();
    if (Peek() == ':') {
      ++pos_;
      SkipSpace();
      record.Name = first;
      record.ClassName = Word();
    } else {
      record.ClassName = first;
    }
    if (record.ClassName.empty()) Fail("class name expected");
    for (;;) {
      SkipSpace();
      // The position is saved so that the recursive Object call can read a nested object's keyword
      // again.
      const std::size_t mark = pos_;
      const std::string name = DottedName();
      // A name of "end" always closes the object and is never taken as a property.
      if (name == "end") break;
      if (name == "object" || name == "inherited" || name == "inline") {
        pos_ = mark;
        record.Children.push_back(Object());
        continue;
      }
      if (name.empty()) Fail("property name expected");
      SkipSpace();
      Expect('=');
      record.Properties.push_back({name, Value()});
    }
    return record;
  }

  void End() {
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the last 'end'");
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  [[noreturn]] void Fail(const std::string& what) const {
    int line = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n';
    throw EReadError("Form text, line " + std::to_string(line) + ": " + what);
  }

  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  void Expect(char c) {
    SkipSpace();
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  static bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  }

  std::string Word() {
    const std::size_t start = pos_;
    while (IsWordChar(Peek())) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string DottedName() {
    std::string name = Word();
    while (Peek() == '.' && !name.empty()) {
      ++pos_;
      const std::string part = Word();
      if (part.empty()) Fail("name expected after '.'");
      name += "." + part;
    }
    return name;
  }

  TValue Value() {
    SkipSpace();
    const char c = Peek();
    if (c == '\'' || c == '#') return String();
    // Number reads only an optional sign and decimal digits.
    if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) return Number();
    if (c == '[') return Set();
    if (c == '(') return List();
    if (c == '{') return Binary();
    if (IsWordChar(c)) {
      // Read as a dotted name so that a reference such as Form1.Button1 stays one identifier.
      // True, False and nil are matched with exact case.
      const std::string word = DottedName();
      if (word == "True") return TValue::Boolean(true);
      if (word == "False") return TValue::Boolean(false);
      if (word == "nil") return TValue::Nil();
      return TValue::Ident(word);
    }
    Fail("value expected");
  }

  TValue Number() {
    const std::size_t start = pos_;
    if (Peek() == '-' || Peek() == '+') ++pos_;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    const std::string digits(text_.substr(start, pos_ - start));
    // A bare sign with no digits is refused.
    if (digits.empty() || digits == "-" || digits == "+") Fail("number expected");
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(digits.c_str(), &end, 10);
    // strtoll sets errno on overflow, which is reported as out of range.
    if (errno != 0 || *end != '\0') Fail("number out of range");
    return TValue::Integer(v);
  }

  // 'quoted' and #code pieces written together ('ab'#13'cd') make one
  // string; a '+' continues it on the next line. Strings separated only by
  // blanks are separate values (items of a list).
  TValue String() {
    std::u16string units;
    for (;;) {
      if (Peek() == '\'') {
        units += QuotedPiece();
      } else if (Peek() == '#') {
        units += CodePiece();
      } else {
        // Between pieces only a "+" may follow. Otherwise the position goes back to before the
        // blanks, so the next value, such as a list item, starts there.
        const std::size_t mark = pos_;
        SkipSpace();
        if (Peek() != '+') {
          pos_ = mark;
          break;
        }
        ++pos_;
        SkipSpace();
        if (Peek() != '\'' && Peek() != '#') Fail("string expected after '+'");
      }
    }
    bool ascii = true;
    // Any unit at or above 0x80 makes a wide string; otherwise each unit becomes one byte. For
    // 'ab'#13'cd' the five units are all ASCII, giving a 5-byte AnsiString. More than 255 bytes
    // gives a LongString instead.
    for (const char16_t u : units) ascii = ascii && u < 0x80;
    if (!ascii) return TValue::WideString(units);
    std::string bytes(units.begin(), units.end());
    return bytes.size() > 255 ? TValue::LongString(bytes) : TValue::AnsiString(bytes);
  }

  std::u16string QuotedPiece() {
    ++pos_;
    std::string piece;
    for (;;) {
      // A quote still open at the end of the line or of the text fails.
      if (pos_ >= text_.size() || Peek() == '\n') Fail("unterminated string");
      if (Peek() == '\'') {
        // Two quotes in a row stand for one quote character and do not end the piece.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          piece += '\'';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      piece += text_[pos_++];
    }
    // The bytes between the quotes are taken as UTF-8 and converted to UTF-16 units, so a
    // non-ASCII character makes the whole string wide.
    const auto utf16 = tk::Utf8ToUtf16(piece);
    if (!utf16) Fail("string is not UTF-8");
    return *utf16;
  }

  std::u16string CodePiece() {
    ++pos_;
    const std::size_t start = pos_;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    const std::string digits(text_.substr(start, pos_ - start));
    // At most five digits are allowed, so strtol cannot overflow, and the value must also fit one
    // UTF-16 unit (65535 at most).
    if (digits.empty() || digits.size() > 5) Fail("character code expected");
    const long code = std::strtol(digits.c_str(), nullptr, 10);
    if (code > 0xFFFF) Fail("character code out of range");
    return std::u16string(1, static_cast<char16_t>(code));
  }

  TValue Set() {
    Expect('[');
    std::vector<std::string> names;
    SkipSpace();
    // At the end of the text, Peek gives '\0', Word returns nothing and the element check fails,
    // so an unclosed set cannot loop forever.
    while (Peek() != ']') {
      const std::string name = Word();
      if (name.empty()) Fail("set element expected");
      names.push_back(name);
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        SkipSpace();
      } else if (Peek() != ']') {
        Fail("',' or ']' expected");
      }
    }
    ++pos_;
    return TValue::Set(std::move(names));
  }

  TValue List() {
    Expect('(');
    std::vector<TValue> items;
    for (;;) {
      SkipSpace();
      if (Peek() == ')') break;
      // Checked after the ")" test, so the end of the text fails here instead of asking Value for
      // another item.
      if (pos_ >= text_.size()) Fail("')' expected");
      items.push_back(Value());
    }
    ++pos_;
    return TValue::List(std::move(items));
  }

  TValue Binary() {
    Expect('{');
    TBytes bytes;
    int high = -1;
    for (;;) {
      if (pos_ >= text_.size()) Fail("'}' expected");
      const char c = text_[pos_++];
      if (c == '}') break;
      // White space is skipped even between the two digits of one byte.
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      if (!std::isxdigit(static_cast<unsigned char>(c))) Fail("hexadecimal digit expected");
      // Digits map to 0-15, and "A" and "a" both give 10, so the pair 0A becomes 0*16 + 10 = 10.
      const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(c) - 'A' + 10);
      if (high < 0) {
        high = v;
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
        high = -1;
      }
    }
    // A leftover digit means the number of digits was odd.
    if (high >= 0) Fail("odd number of hexadecimal digits");
    return TValue::Binary(std::move(bytes));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

TObjectRecord ParseObjectText(std::string_view text) {
  Parser parser(text);
  TObjectRecord record = parser.Object();
  // The whole text must be exactly one object.
  parser.End();
  return record;
}

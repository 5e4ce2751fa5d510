// The text form to binary records (the printer is text_printer.cpp).
#include <algorithm>
#include <optional>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/text_lexer.h"
#include "toolkit/core/text_numbers.h"
#include "toolkit/core/text_utils.h"

namespace {

using text_form::Lexer;
using text_form::Token;
using text_form::TokenKind;

// Keywords match without regard to ASCII case, so "OBJECT" and "End" count too.
bool IsWord(const Token& token, std::string_view word) {
  return token.Kind == TokenKind::Ident && tk::SameText(token.Text, word);
}

// Symbol tokens are compared by their first character only.
bool IsSymbol(const Token& token, char symbol) {
  return token.Kind == TokenKind::Symbol && token.Text[0] == symbol;
}

bool StartsObject(const Token& token) {
  return IsWord(token, "object") || IsWord(token, "inherited") || IsWord(token, "inline");
}

// Codes holds the characters of a literal before it is stored; Wide records whether any joined
// piece came from the lexer as wide, which picks a wide or an ANSI value.
struct StringLiteral {
  std::u32string Codes;
  bool Wide = false;
};

// Code points above 0xFFFF become surrogate pairs: 0x1F600 gives 0xD83D 0xDE00.
std::u16string ToUnits(const std::u32string& codes) {
  std::u16string units;
  for (char32_t code : codes) {
    if (code > 0xFFFF) {
      const char32_t v = code - 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

// Keeps only the low eight bits of each code.
std::string ToBytes(const std::u32string& codes) {
  std::string bytes;
  for (char32_t code : codes) bytes.push_back(static_cast<char>(static_cast<uint8_t>(code)));
  return bytes;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) {}

  // Reads exactly one object at depth zero; any token left before the end of the text is an error.
  TObjectRecord Document() {
    TObjectRecord record = Object(0);
    const Token& rest = lexer_.Peek();
    if (rest.Kind != TokenKind::End) lexer_.Fail("text after the end of the object", rest.Line);
    return record;
  }

 private:
  // Builds the message from what was found and stops through the lexer's Fail; the function is
  // declared not to return, which Value relies on to end without a return.
  [[noreturn]] void Expected(const std::string& what, const Token& found) const {
    const std::string seen = found.Kind == TokenKind::End ? "the end of the text"
                             : found.Kind == TokenKind::String ? "a string"
                                                               : "\"" + found.Text + "\"";
    lexer_.Fail(what + " expected, found " + seen, found.Line);
  }

  Token ExpectSymbol(char symbol) {
    Token token = lexer_.Next();
    if (!IsSymbol(token, symbol)) Expected(std::string("\"") + symbol + "\"", token);
    return token;
  }

  // With dotted set, names such as "Font.Size" are accepted; otherwise only a plain identifier
  // passes.
  std::string ExpectIdent(const char* what, bool dotted = false) {
    Token token = lexer_.Next();
    if (token.Kind != TokenKind::Ident) Expected(what, token);
    if (!(dotted ? tk::IsValidDottedIdent(token.Text) : tk::IsValidIdent(token.Text))) {
      lexer_.Fail(std::string("invalid ") + what + " \"" + token.Text + "\"", token.Line);
    }
    return token.Text;
  }

  // depth grows with nested objects and with nested values, so deep lists and deep objects both
  // hit kMaxNesting.
  void CheckDepth(int depth, int line) const {
    if (depth > kMaxNesting) lexer_.Fail("nested too deeply", line);
  }

  // A name followed by "=" starts a property, whatever the name: "end",
  // "object", "inherited" and "inline" are property names there too.
  bool AtProperty() {
    return lexer_.Peek().Kind == TokenKind::Ident && IsSymbol(lexer_.PeekSecond(), '=');
  }

  TObjectRecord Object(int depth) {
    Token keyword = lexer_.Next();
    // The depth is checked at the keyword, so an object nested too deeply is reported on the
    // keyword's line.
    if (!StartsObject(keyword)) Expected("\"object\"", keyword);
    CheckDepth(depth, keyword.Line);
    TObjectRecord record;
    std::optional<Token> first;  // the name or class, when already read
    if (IsWord(keyword, "inherited")) {
      record.Flags |= ffInherited;
      if (IsWord(lexer_.Peek(), "inline")) {
        // "inherited inline TClass" and "inherited inline Name: TClass" carry
        // the inline flag; otherwise "inline" is the name ("inherited inline:
        // TClass") or the class ("inherited inline", alone on its line).
        Token word = lexer_.Next();
        const Token& after = lexer_.Peek();
        if (after.Kind == TokenKind::Ident && after.Line == word.Line) {
          record.Flags |= ffInline;
        } else {
          first = std::move(word);
        }
      }
    } else if (IsWord(keyword, "inline")) {
      record.Flags |= ffInline;
    }
    // A single identifier is the class; with ":" after it, it was the name and the class follows,
    // as in "Button1: TButton".
    std::string name = first ? first->Text : ExpectIdent("class name");
    if (IsSymbol(lexer_.Peek(), ':')) {
      lexer_.Next();
      record.Name = std::move(name);
      record.ClassName = ExpectIdent("class name");
    } else {
      record.ClassName = std::move(name);
    }
    if (IsSymbol(lexer_.Peek(), '[')) {
      lexer_.Next();
      const int line = lexer_.Peek().Line;
      // At the object's own depth, as the binary reader takes it.
      TValue position = Value(depth);
      // Only integer values are allowed, and not the Int64 tag; a valid "[2]" sets ffChildPos and
      // keeps the value.
      if (!position.IsInteger() || position.Type() == TValueType::Int64) {
        lexer_.Fail("the child position must be an integer", line);
      }
      record.Flags |= ffChildPos;
      record.ChildPos = std::move(position);
      ExpectSymbol(']');
    }
    // All properties must come before the first child object; once a child has been read, only
    // "end" or another object may follow.
    while (true) {
      if (AtProperty()) {
        if (!record.Children.empty()) Expected("\"end\" or an object", lexer_.Peek());
        record.Properties.push_back(Property(depth));
        continue;
      }
      const Token& next = lexer_.Peek();
      if (IsWord(next, "end")) {
        lexer_.Next();
        return record;
      }
      if (StartsObject(next)) {
        record.Children.push_back(Object(depth + 1));
      } else if (!record.Children.empty()) {
        Expected("\"end\" or an object", next);
      } else {
        // Anything else is read as a property so that Property reports the error, for example an
        // identifier with no "=" after it.
        record.Properties.push_back(Property(depth));
      }
    }
  }

  TPropertyRecord Property(int depth) {
    TPropertyRecord property;
    property.Name = ExpectIdent("property name", true);
    ExpectSymbol('=');
    // The value sits one level below the property, so its own nesting adds to the depth.
    property.Value = Value(depth + 1);
    return property;
  }

  TValue Value(int depth) {
    Token token = lexer_.Next();
    // The depth check runs on every value, including each list item.
    CheckDepth(depth, token.Line);
    switch (token.Kind) {
      case TokenKind::Integer: return TValue::Integer(token.Integer);
      case TokenKind::Float: return Float(token);
      case TokenKind::String: return StringValue(String(std::move(token)));
      case TokenKind::Ident: return IdentValue(token);
      case TokenKind::Symbol:
        if (IsSymbol(token, '[')) return SetValue();
        if (IsSymbol(token, '(')) return ListValue(depth);
        if (IsSymbol(token, '<')) return CollectionValue(depth);
        if (IsSymbol(token, '{')) return TValue::Binary(lexer_.ReadHex());
        break;
      case TokenKind::End: break;
    }
    // Reached for a symbol that starts no value and for the end of the text.
    Expected("a value", token);
  }

  TValue Float(const Token& token) {
    // The suffix picks the stored type: "s" Single, "d" Date held as double bytes, "c" Currency,
    // and none Extended; text its parser refuses, such as a value out of range, ends as an invalid
    // number.
    switch (token.FloatSuffix) {
      case 's':
        if (auto bytes = text_numbers::ParseSingle(token.Text)) return TValue::Single(*bytes);
        break;
      case 'd':
        if (auto bytes = text_numbers::ParseDouble(token.Text)) return TValue::Date(*bytes);
        break;
      case 'c':
        if (auto scaled = text_numbers::ParseCurrency(token.Text)) return TValue::Currency(*scaled);
        break;
      default:
        if (auto bytes = text_numbers::ParseExtended(token.Text)) return TValue::Extended(*bytes);
        break;
    }
    lexer_.Fail("invalid number " + token.Text, token.Line);
  }

  // A string token, and more joined to it with "+".
  StringLiteral String(Token first) {
    StringLiteral literal{std::move(first.Codes), first.Wide};
    // Each further string after "+" is appended; the result is wide if any piece is.
    while (IsSymbol(lexer_.Peek(), '+')) {
      lexer_.Next();
      Token more = lexer_.Next();
      if (more.Kind != TokenKind::String) Expected("a string after \"+\"", more);
      literal.Codes += more.Codes;
      literal.Wide = literal.Wide || more.Wide;
    }
    return literal;
  }

  StringLiteral ExpectString() {
    Token token = lexer_.Next();
    if (token.Kind != TokenKind::String) Expected("a string", token);
    return String(std::move(token));
  }

  static TValue StringValue(const StringLiteral& literal) {
    if (literal.Wide) return TValue::WideString(ToUnits(literal.Codes));
    return TValue::AnsiString(ToBytes(literal.Codes));
  }

  TValue IdentValue(const Token& token) {
    const Token& next = lexer_.Peek();
    // A cast is read only when "(" touches the identifier, as in "Int8(5)"; with a space before
    // it, the identifier is taken as a plain value.
    if (IsSymbol(next, '(') && !next.SpaceBefore) return Cast(token);
    // These words match case-insensitively, so "TRUE" is a Boolean.
    if (IsWord(token, "False")) return TValue::Boolean(false);
    if (IsWord(token, "True")) return TValue::Boolean(true);
    if (IsWord(token, "nil")) return TValue::Nil();
    // "end" closes objects; a value by that name is written Ident(end).
    if (IsWord(token, "end")) Expected("a value", token);
    if (!tk::IsValidDottedIdent(token.Text)) lexer_.Fail("invalid identifier " + token.Text, token.Line);
    return TValue::Ident(token.Text);
  }

  // TagName(value): a value stored with a tag the text alone would not give.
  TValue Cast(const Token& name) {
    ExpectSymbol('(');
    const int line = name.Line;
    // narrow refuses wide literals, since String and LString hold bytes.
    auto narrow = [&](const StringLiteral& literal) {
      if (literal.Wide) lexer_.Fail(name.Text + " holds only characters up to #255", line);
      return ToBytes(literal.Codes);
    };
    // fixed reads a "{hex}" block and requires exactly the byte size of the target type.
    auto fixed = [&](size_t size) {
      ExpectSymbol('{');
      TBytes bytes = lexer_.ReadHex();
      if (bytes.size() != size) {
        lexer_.Fail(name.Text + " takes " + std::to_string(size) + " bytes", line);
      }
      return bytes;
    };
    TValue value;
    const std::string& tag = name.Text;
    // Tag names compare case-sensitively, unlike the keywords.
    if (tag == "Int8" || tag == "Int16" || tag == "Int32" || tag == "Int64") {
      Token number = lexer_.Next();
      if (number.Kind != TokenKind::Integer) Expected("an integer", number);
      const TValueType type = tag == "Int8"    ? TValueType::Int8
                              : tag == "Int16" ? TValueType::Int16
                              : tag == "Int32" ? TValueType::Int32
                                               : TValueType::Int64;
      // IntegerAs throws EWriteError when the number does not suit the tag; its message is
      // reported at the cast's line as a parse failure.
      try {
        value = TValue::IntegerAs(type, number.Integer);
      } catch (const EWriteError& e) {
        lexer_.Fail(e.Message(), line);
      }
    } else if (tag == "String") {
      std::string bytes = narrow(ExpectString());
      // String is limited to 255 bytes; LString has no such limit here.
      if (bytes.size() > 255) lexer_.Fail("String holds up to 255 bytes", line);
      value = TValue::AnsiString(std::move(bytes));
    } else if (tag == "LString") {
      value = TValue::LongString(narrow(ExpectString()));
    } else if (tag == "WString") {
      value = TValue::WideString(ToUnits(ExpectString().Codes));
    } else if (tag == "UTF8String") {
      // Fails for an unpaired surrogate, such as a lone #55296.
      const auto utf8 = tk::Utf16ToUtf8(ToUnits(ExpectString().Codes));
      if (!utf8) lexer_.Fail("UTF8String holds an unpaired surrogate", line);
      value = TValue::Utf8String(*utf8);
    } else if (tag == "Ident") {
      value = TValue::Ident(ExpectIdent("identifier", true));
    } else if (tag == "Extended") {
      TExtendedBytes bytes{};
      const TBytes raw = fixed(bytes.size());
      std::copy(raw.begin(), raw.end(), bytes.begin());
      value = TValue::Extended(bytes);
    } else if (tag == "Single") {
      TSingleBytes bytes{};
      const TBytes raw = fixed(bytes.size());
      std::copy(raw.begin(), raw.end(), bytes.begin());
      value = TValue::Single(bytes);
    } else if (tag == "Date") {
      TDoubleBytes bytes{};
      const TBytes raw = fixed(bytes.size());
      std::copy(raw.begin(), raw.end(), bytes.begin());
      value = TValue::Date(bytes);
    } else {
      lexer_.Fail("unknown value type " + tag, line);
    }
    // Every cast must be closed by ")", including after a hex block.
    ExpectSymbol(')');
    return value;
  }

  TValue SetValue() {
    std::vector<std::string> names;
    // An empty set "[]" is allowed; otherwise the elements are comma-separated identifiers, and a
    // trailing comma fails in ExpectIdent on the "]".
    if (IsSymbol(lexer_.Peek(), ']')) {
      lexer_.Next();
      return TValue::Set(std::move(names));
    }
    while (true) {
      names.push_back(ExpectIdent("set element"));
      Token token = lexer_.Next();
      if (IsSymbol(token, ']')) return TValue::Set(std::move(names));
      if (!IsSymbol(token, ',')) Expected("\",\" or \"]\"", token);
    }
  }

  // Items are read until ")"; at the end of the text, Value reports that a value was expected.
  TValue ListValue(int depth) {
    std::vector<TValue> items;
    while (!IsSymbol(lexer_.Peek(), ')')) items.push_back(Value(depth + 1));
    lexer_.Next();
    return TValue::List(std::move(items));
  }

  TValue CollectionValue(int depth) {
    std::vector<TCollectionItemRecord> items;
    while (!IsSymbol(lexer_.Peek(), '>')) {
      Token item = lexer_.Next();
      if (!IsWord(item, "item")) Expected("\"item\" or \">\"", item);
      TCollectionItemRecord record;
      if (IsSymbol(lexer_.Peek(), '[')) {
        lexer_.Next();
        const int line = lexer_.Peek().Line;
        record.Index = Value(depth + 1);
        // Same rule as the child position: an integer other than the Int64 tag.
        if (!record.Index->IsInteger() || record.Index->Type() == TValueType::Int64) {
          lexer_.Fail("an item index must be an integer", line);
        }
        ExpectSymbol(']');
      }
      while (AtProperty() || !IsWord(lexer_.Peek(), "end")) record.Properties.push_back(Property(depth + 1));
      // Consumes the "end"; the loop above stops only at an "end" not followed by "=", so a
      // property named end still belongs to the item.
      lexer_.Next();
      items.push_back(std::move(record));
    }
    lexer_.Next();
    return TValue::Collection(std::move(items));
  }

  Lexer lexer_;
};

}  // namespace

// Text errors surface through the lexer's Fail while parsing.
TObjectRecord TextToObject(std::string_view text) {
  Parser parser(text);
  return parser.Document();
}

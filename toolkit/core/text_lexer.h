#pragma once
// Tokens of the text form (see text_form.h). Binary data in braces is read
// by the parser with ReadHex right after the "{" token, as its digits would
// otherwise look like identifiers and numbers.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "toolkit/core/value.h"

namespace text_form {

enum class TokenKind { End, Ident, Integer, Float, String, Symbol };

struct Token {
  TokenKind Kind = TokenKind::End;
  int Line = 1;
  bool SpaceBefore = false;  // white space between this token and the one before
  std::string Text;          // identifier, symbol, or the number without its suffix
  char FloatSuffix = 0;      // 0 (Extended), 's', 'd' or 'c'
  int64_t Integer = 0;
  std::u32string Codes;      // string: its characters
  bool Wide = false;         // string: holds a character above #255
};

class Lexer {
 public:
  explicit Lexer(std::string_view text);

  const Token& Peek();
  // The token after the one Peek gives: "end = 1" is a property named end,
  // not the end of an object.
  const Token& PeekSecond();
  Token Next();
  // After "{": hex digit pairs, white space allowed between, up to "}".
  TBytes ReadHex();

  [[noreturn]] void Fail(const std::string& what, int line) const;
  [[noreturn]] void Fail(const std::string& what) const { Fail(what, line_); }

 private:
  Token Scan();
  void SkipSpace();
  void ScanNumber(Token& token);
  void ScanString(Token& token);
  char32_t Utf8Char();

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  std::deque<Token> peeked_;  // scanned ahead, at most two
};

}  // namespace text_form

/*
 * Splits the text form into tokens on demand. Scan skips blanks and line breaks while counting
 * lines, then dispatches on the first character to identifiers, numbers, strings or one-character
 * symbols; an End token marks the end of the text. Peek and PeekSecond keep up to two scanned
 * tokens in a queue, which Next drains before it scans afresh. ReadHex reads the raw text of a
 * binary block directly from the current position, so it refuses to run once anything has been
 * scanned ahead.
 */
#include "toolkit/core/text_lexer.h"

#include <array>
#include <cstdint>
#include <limits>

#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace text_form {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// HexDigit of every byte, for the runs of digits that make up most of a
// stored skin's text.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
  std::array<std::int8_t, 256> table{};
  // Each byte value maps to its digit value, or to -1 for a character that is not hex.
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(HexDigit(static_cast<char>(c)));
  return table;
}();

int HexDigitOf(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

constexpr std::string_view kSymbols = "=:[]()<>{},+";

}  // namespace

Lexer::Lexer(std::string_view text) : text_(text) {
  // Skipping the mark keeps its bytes from being rejected as unexpected characters by Scan.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a UTF-8 byte order mark
}

void Lexer::Fail(const std::string& what, int line) const {
  throw EReadError("Line " + std::to_string(line) + ": " + what);
}

const Token& Lexer::Peek() {
  // The queue is filled only when it is empty, so repeated Peek calls return the same token.
  if (peeked_.empty()) peeked_.push_back(Scan());
  return peeked_.front();
}

const Token& Lexer::PeekSecond() {
  Peek();
  // Peek first makes sure the front slot is filled, so the second scan lands at index 1.
  if (peeked_.size() < 2) peeked_.push_back(Scan());
  return peeked_[1];
}

Token Lexer::Next() {
  if (peeked_.empty()) return Scan();
  Token token = std::move(peeked_.front());
  peeked_.pop_front();
  return token;
}

void Lexer::SkipSpace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    // Only LF advances the line number, and CR is plain white space, so CR LF counts as one line.
    if (c == '\n') {
      ++line_;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return;
    }
    ++pos_;
  }
}

Token Lexer::Scan() {
  const size_t before = pos_;
  SkipSpace();
  Token token;
  token.Line = line_;
  // Tells the caller whether anything separated this token from the previous one.
  token.SpaceBefore = pos_ != before;
  // At the end of the text, the token keeps its default kind End.
  if (pos_ >= text_.size()) return token;
  const char c = text_[pos_];
  if (IsIdentStart(c)) {
    const size_t start = pos_;
    while (pos_ < text_.size() && (IsIdentChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
    token.Kind = TokenKind::Ident;
    token.Text = std::string(text_.substr(start, pos_ - start));
  } else if (IsDigit(c) || c == '$' || (c == '-' && pos_ + 1 < text_.size() &&
                                        (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '$'))) {
    // A minus starts a number only when a digit or "$" follows it directly; otherwise it is an
    // unexpected character.
    ScanNumber(token);
  } else if (c == '\'' || c == '#') {
    ScanString(token);
  } else if (kSymbols.find(c) != std::string_view::npos) {
    token.Kind = TokenKind::Symbol;
    token.Text = std::string(1, c);
    ++pos_;
  } else {
    Fail("unexpected character '" + std::string(1, c) + "'");
  }
  return token;
}

void Lexer::ScanNumber(Token& token) {
  const size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '$') {
    ++pos_;
    uint64_t value = 0;
    size_t digits = 0;
    for (; pos_ < text_.size() && HexDigit(text_[pos_]) >= 0; ++pos_, ++digits) {
      // Checked before the shift: a value above max >> 4 would lose bits when shifted left by 4.
      if (value > (std::numeric_limits<uint64_t>::max() >> 4)) Fail("number out of range");
      value = value << 4 | static_cast<uint64_t>(HexDigit(text_[pos_]));
    }
    if (digits == 0) Fail("hex digits expected after $");
    // The magnitude must fit int64 before the sign is applied, so -$10 gives -16.
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Fail("number out of range");
    token.Kind = TokenKind::Integer;
    token.Integer = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
  } else {
    bool isFloat = false;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      isFloat = true;
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      isFloat = true;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (pos_ >= text_.size() || !IsDigit(text_[pos_])) Fail("digits expected in the exponent");
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    token.Text = std::string(text_.substr(start, pos_ - start));
    if (pos_ < text_.size()) {
      // OR-ing 0x20 lowercases the letter, so 1.5S and 1.5s both give a Float with suffix 's'. A
      // suffix makes even 3c a Float, and Text keeps the number without the suffix.
      const char suffix = static_cast<char>(text_[pos_] | 0x20);
      if (suffix == 's' || suffix == 'd' || suffix == 'c') {
        token.FloatSuffix = suffix;
        isFloat = true;
        ++pos_;
      }
    }
    if (isFloat) {
      token.Kind = TokenKind::Float;
    } else {
      token.Kind = TokenKind::Integer;
      uint64_t magnitude = 0;
      for (char d : std::string_view(token.Text).substr(negative ? 1 : 0)) {
        // Stops before magnitude * 10 + 9 could wrap around in 64 bits.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10) Fail("number out of range");
        magnitude = magnitude * 10 + static_cast<uint64_t>(d - '0');
      }
      // A negative number may be one larger. -9223372036854775808 has magnitude 2^63, and
      // subtracting that from 0 in unsigned arithmetic gives exactly the int64 minimum.
      const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
      if (magnitude > limit) Fail("number out of range");
      token.Integer = negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
    }
  }
  // A letter or digit right after the number, as in 12abc or 1.5sx, is refused instead of being
  // split into two tokens.
  if (pos_ < text_.size() && IsIdentChar(text_[pos_])) Fail("invalid number");
}

char32_t Lexer::Utf8Char() {
  const auto lead = static_cast<unsigned char>(text_[pos_]);
  // The length comes from the lead byte alone; the conversion below decides whether the bytes form
  // valid UTF-8.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (pos_ + length > text_.size()) Fail("invalid UTF-8 text");
  const auto units = tk::Utf8ToUtf16(text_.substr(pos_, length));
  if (!units || units->empty()) Fail("invalid UTF-8 text");
  pos_ += length;
  // A four-byte sequence comes back as a surrogate pair, which is recombined here into one code
  // above 0xFFFF.
  if (units->size() == 1) return (*units)[0];
  return 0x10000 + ((static_cast<char32_t>((*units)[0]) - 0xD800) << 10) +
         (static_cast<char32_t>((*units)[1]) - 0xDC00);
}

void Lexer::ScanString(Token& token) {
  token.Kind = TokenKind::String;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    // Quoted and # pieces written next to each other make one token, as in 'ab'#13'cd'. Any other
    // character, such as a blank or "+", ends the token, and "+" is then returned as a Symbol.
    if (c == '#') {
      ++pos_;
      uint32_t code = 0;
      size_t digits = 0;
      const bool hex = pos_ < text_.size() && text_[pos_] == '$';
      if (hex) ++pos_;
      while (pos_ < text_.size() && (hex ? HexDigit(text_[pos_]) >= 0 : IsDigit(text_[pos_]))) {
        code = code * (hex ? 16u : 10u) +
               static_cast<uint32_t>(hex ? HexDigit(text_[pos_]) : text_[pos_] - '0');
        // Checked after every digit, so a long run of digits fails before the 32-bit code can
        // overflow. For example, #$263A gives 9786, which marks the string Wide.
        if (code > 0xFFFF) Fail("character code above 65535");
        ++pos_;
        ++digits;
      }
      if (digits == 0) Fail("digits expected after #");
      token.Codes.push_back(code);
      token.Wide = token.Wide || code > 255;
    } else if (c == '\'') {
      ++pos_;
      while (true) {
        if (pos_ >= text_.size()) Fail("unterminated string");
        const char q = text_[pos_];
        if (q == '\'') {
          ++pos_;
          if (pos_ < text_.size() && text_[pos_] == '\'') {
            token.Codes.push_back(U'\'');
            ++pos_;
            continue;
          }
          break;
        }
        // Raw control characters, including a line break, are refused inside quotes and must be
        // written as # codes.
        if (static_cast<unsigned char>(q) < 32 || q == 127) Fail("unterminated string or control character in quotes");
        if (static_cast<unsigned char>(q) >= 0x80) {
          token.Codes.push_back(Utf8Char());
          // Any non-ASCII character in quotes marks the string Wide, even one whose code is below
          // 256.
          token.Wide = true;
        } else {
          token.Codes.push_back(static_cast<unsigned char>(q));
          ++pos_;
        }
      }
    } else {
      break;
    }
  }
}

TBytes Lexer::ReadHex() {
  // The digits are read from the text itself, so nothing may be scanned ahead.
  if (!peeked_.empty()) Fail("binary data where it cannot stand");
  TBytes bytes;
  // Two digits a byte, up to the block's end at most.
  if (const size_t close = text_.find('}', pos_); close != std::string_view::npos) bytes.reserve((close - pos_) / 2);
  // high holds the first digit of a pair that white space has split, or -1 when no digit is
  // pending.
  int high = -1;
  while (true) {
    // Whole pairs of digits in a row, taken at once; anything else (space,
    // the end, a fault) one character at a time below.
    if (high < 0) {
      while (pos_ + 1 < text_.size()) {
        const int first = HexDigitOf(text_[pos_]), second = HexDigitOf(text_[pos_ + 1]);
        // HexDigitOf gives -1 for a non-digit, so the OR is negative when either character is not
        // a hex digit.
        if ((first | second) < 0) break;
        bytes.push_back(static_cast<uint8_t>(first << 4 | second));
        pos_ += 2;
      }
    }
    // SkipSpace also counts line breaks, so a fault inside a long block reports the right line.
    SkipSpace();
    if (pos_ >= text_.size()) Fail("binary data without its closing }");
    const char c = text_[pos_++];
    if (c == '}') break;
    const int digit = HexDigit(c);
    if (digit < 0) Fail("hex digit expected in binary data");
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  // A digit still pending at "}" means the number of digits was odd.
  if (high >= 0) Fail("binary data with an odd number of hex digits");
  return bytes;
}

}  // namespace text_form

/*
 * Converts the floating-point and currency values of the text form between their stored bytes and
 * decimal text. Each Format turns the bytes into a value and writes a short decimal. It then
 * parses that decimal back with the matching Parse and returns the text only when the bytes come
 * back identical, which ties each Format to its Parse. Parse accepts only digits, sign, point and
 * exponent, with no leading plus, and refuses results that are not finite. Currency skips floating
 * point and works on a scaled 64-bit integer, digit by digit.
 */
#include "toolkit/core/text_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "toolkit/core/float_bytes.h"

namespace text_numbers {
namespace {

// A float needs a point or an exponent, or it would read back as an integer.
std::string MarkAsFloat(std::string text) {
  // For example "1" becomes "1.0", while "0.5" and "1e+20" are left as they are.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

bool IsNumberText(std::string_view text) {
  // Only what the text form's lexer hands over: sign, digits, point, exponent.
  if (text.empty()) return false;
  // Because only these characters pass, forms such as "inf", "nan", hex or surrounding spaces
  // never reach from_chars or strtold.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) {
      return false;
    }
  }
  return true;
}

template <typename T, typename Bytes, typename FromBytes>
std::optional<std::string> FormatShortest(const Bytes& bytes, FromBytes fromBytes,
                                          std::optional<Bytes> (*parse)(std::string_view)) {
  const T value = fromBytes(bytes);
  if (!std::isfinite(value)) return std::nullopt;
  char buffer[64];
  // With no precision given, to_chars writes the shortest text that reads back to the same value,
  // so 0.1f comes out as "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return std::nullopt;
  std::string text = MarkAsFloat(std::string(buffer, result.ptr));
  // The text is handed out only when it parses back to exactly the stored bytes; any other result
  // gives nullopt.
  if (parse(text) != bytes) return std::nullopt;
  return text;
}

template <typename T>
std::optional<T> ParseFloat(std::string_view text) {
  if (!IsNumberText(text)) return std::nullopt;
  if (text.front() == '+') return std::nullopt;
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the number, such as the ".2" of "1.5.2", makes the whole parse fail.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TExtendedBytes> ParseExtended(std::string_view text) {
  if (!IsNumberText(text) || text.front() == '+') return std::nullopt;
  // from_chars for long double is not exact everywhere; strtold is.
  const std::string copy(text);
  // strtold needs a terminated string, which a string_view does not promise, hence the copy above.
  char* end = nullptr;
  const long double value = std::strtold(copy.c_str(), &end);
  // end must reach the copy's last character, so a number followed by anything is refused.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return LongDoubleToExtended(value);
}

std::optional<std::string> FormatExtended(const TExtendedBytes& bytes) {
  const long double value = ExtendedToLongDouble(bytes);
  if (!std::isfinite(value)) return std::nullopt;
  // The shortest precision that reads back to the same bits; 21 digits
  // always do for normal values.
  for (int precision = 1; precision <= 21; ++precision) {
    char buffer[64];
    // For 0.5L, precision 1 already gives "0.5", which parses back to the same bytes and is
    // returned; 3.0L gives "3", which MarkAsFloat turns into "3.0".
    std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, value);
    std::string text = MarkAsFloat(buffer);
    if (ParseExtended(text) == bytes) return text;
  }
  return std::nullopt;
}

std::optional<TSingleBytes> ParseSingle(std::string_view text) {
  const auto value = ParseFloat<float>(text);
  if (!value) return std::nullopt;
  return SingleToBytes(*value);
}

std::optional<std::string> FormatSingle(const TSingleBytes& bytes) {
  return FormatShortest<float>(bytes, SingleFromBytes, &ParseSingle);
}

std::optional<TDoubleBytes> ParseDouble(std::string_view text) {
  const auto value = ParseFloat<double>(text);
  if (!value) return std::nullopt;
  return DoubleToBytes(*value);
}

std::optional<std::string> FormatDouble(const TDoubleBytes& bytes) {
  return FormatShortest<double>(bytes, DoubleFromBytes, &ParseDouble);
}

std::string FormatCurrency(int64_t scaledBy10000) {
  const bool negative = scaledBy10000 < 0;
  // Negating in unsigned arithmetic keeps INT64_MIN usable: its magnitude is 2^63, which no
  // positive int64 can hold.
  const uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(scaledBy10000) : static_cast<uint64_t>(scaledBy10000);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(magnitude % 10000);
  // Pads to four digits, then drops trailing zeros: 12345 gives "1.2345", 10000 gives "1.0" and -5
  // gives "-0.0005".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return text + "." + (fraction.empty() ? "0" : fraction);
}

std::optional<int64_t> ParseCurrency(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A missing whole part (".5" or a lone "-") and more than four fraction digits are refused; "1."
  // reads as 10000.
  if (whole.empty() || fraction.size() > 4) return std::nullopt;
  uint64_t magnitude = 0;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      // Before each digit, checks that magnitude * 10 + 9 still fits in 64 bits.
      if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::nullopt;
      magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
  }
  // Scales the digits up to ten-thousandths: "1.5" gives 15 and then 15000 after three more
  // factors of ten.
  for (size_t i = fraction.size(); i < 4; ++i) {
    if (magnitude > std::numeric_limits<uint64_t>::max() / 10) return std::nullopt;
    magnitude *= 10;
  }
  const uint64_t limit = uint64_t{1} << 63;  // |INT64_MIN|
  // A negative value may reach 2^63 (INT64_MIN); a positive one stops at 2^63 - 1.
  if (magnitude > (negative ? limit : limit - 1)) return std::nullopt;
  return negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace text_numbers

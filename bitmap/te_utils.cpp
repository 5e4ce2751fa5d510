#include "bitmap/te_utils.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "bitmap/bitmap_errors.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

std::string ReadString(TStream& stream) {
  const std::int32_t length = ReadInt32(stream);
  // Check before allocating: a damaged length must not ask for gigabytes.
  if (!CountFits(stream, length)) throw EReadError("Invalid string length in stream");
  std::string s(static_cast<std::size_t>(length), '\0');
  ReadBuffer(stream, s.data(), s.size());
  return s;
}

void WriteString(TStream& stream, const std::string& s) {
  if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw EWriteError("String too long for stream");
  WriteInt32(stream, static_cast<std::int32_t>(s.size()));
  WriteBuffer(stream, s.data(), s.size());
}

std::string_view TrimText(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::optional<int> TextToInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  // Read as an unsigned magnitude: from_chars then takes no further sign, so
  // "--5", "$-1" and "-$-1" are no numbers, and no negation can overflow.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Hexadecimal may spell a negative number by its bits ("$FFFFFFFF" is -1).
  const std::uint64_t highest = negative    ? std::uint64_t{1} << 31
                                : base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                             : std::numeric_limits<std::int32_t>::max();
  if (magnitude > highest) return std::nullopt;
  const std::uint32_t bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return static_cast<int>(static_cast<std::int32_t>(bits));
}

bool HasMMX() {
#if defined(__i386__) || defined(__x86_64__)
  // __get_cpuid checks that CPUID exists (the ID flag can be toggled).
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
  const unsigned family = (eax >> 8) & 0xFu;
  return family >= 5 && (edx & (1u << 23)) != 0;
#else
  return false;
#endif
}

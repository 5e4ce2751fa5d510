/*
 * Reads and writes a theme list's per-theme envelope. A named envelope is the kind byte, a 32-bit
 * name length and the name's bytes, then a 32-bit byte count, four more bytes and the theme bytes.
 * Every length is checked against what remains in the stream before it is read or allocated.
 */
#include "theme/theme_envelope.h"

#include <limits>

#include "toolkit/core/exception.h"

namespace {

// Refuses a field the rest of the stream cannot hold, naming it.
void Need(const TStream& stream, std::uint32_t count, const char* field) {
  if (!CountFits(stream, count)) throw EReadError(std::string("theme envelope ends inside its ") + field);
}

std::uint32_t UInt32(TStream& stream, const char* field) {
  Need(stream, 4, field);
  return static_cast<std::uint32_t>(ReadInt32(stream));
}

}  // namespace

TThemeEnvelope ReadThemeEnvelope(TStream& stream) {
  TThemeEnvelope envelope;
  Need(stream, 1, "kind");
  envelope.Kind = ReadByte(stream);
  // Empty, kind 1 and any unknown kind all stop here, leaving the stream just past the kind byte.
  if (envelope.Kind != tekNamed) return envelope;
  const std::uint32_t nameLength = UInt32(stream, "name length");
  // Checking before the resize means a corrupt length cannot trigger a huge allocation.
  Need(stream, nameLength, "name");
  envelope.Name.resize(nameLength);
  ReadBuffer(stream, envelope.Name.data(), envelope.Name.size());
  const std::uint32_t count = UInt32(stream, "byte count");
  UInt32(stream, "byte count");  // the upper half, never used
  Need(stream, count, "theme bytes");
  envelope.Bytes.resize(count);
  ReadBuffer(stream, envelope.Bytes.data(), envelope.Bytes.size());
  return envelope;
}

// An empty bytes span writes only tekEmpty and drops the name. Name "ab" with 3 bytes writes 1 + 4
// + 2 + 4 + 4 + 3 = 18 bytes.
void WriteThemeEnvelope(TStream& stream, const std::string& name, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    WriteByte(stream, tekEmpty);
    return;
  }
  constexpr std::size_t kLargest = std::numeric_limits<std::uint32_t>::max();
  if (name.size() > kLargest || bytes.size() > kLargest) throw EWriteError("theme too large for its envelope");
  WriteByte(stream, tekNamed);
  // The lengths are unsigned 32-bit fields, stored by their bits.
  WriteInt32(stream, static_cast<std::int32_t>(static_cast<std::uint32_t>(name.size())));
  WriteBuffer(stream, name.data(), name.size());
  WriteInt32(stream, static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes.size())));
  WriteInt32(stream, 0);
  WriteBuffer(stream, bytes.data(), bytes.size());
}

/*
 * Builds test records in a memory stream. Int32 writes a value low byte first, Text writes a
 * 32-bit length then the characters, and Raw and Pixels add bytes or 32-bit values. Every helper
 * writes through Append at the stream's end and returns the stream so calls chain.
 */
#include "tests/bitmap/memory_stream.h"

#include <vector>

void MemoryStream::Append(const void* bytes, std::size_t count) {
  const std::int64_t position = Position();
  SetPosition(Size());
  WriteBuffer(*this, bytes, count);
  SetPosition(position);
}

MemoryStream& MemoryStream::Int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  Append(b, sizeof b);
  return *this;
}

MemoryStream& MemoryStream::Text(const std::string& s) {
  // Text("ab") adds 02 00 00 00 'a' 'b', with no terminator.
  Int32(static_cast<std::int32_t>(s.size()));
  Append(s.data(), s.size());
  return *this;
}

MemoryStream& MemoryStream::Raw(std::initializer_list<std::uint8_t> bytes) {
  Append(bytes.begin(), bytes.size());
  return *this;
}

MemoryStream& MemoryStream::Pixels(std::initializer_list<std::uint32_t> pixels) {
  for (std::uint32_t p : pixels) Int32(static_cast<std::int32_t>(p));
  return *this;
}

/*
 * Byte-level helpers on TStream. ReadBuffer and WriteBuffer turn a short transfer into an
 * exception, and the integer readers and writers build on them in little-endian order. CountFits
 * checks a count taken from the data against the bytes that are left.
 */
#include "toolkit/core/stream.h"

#include <array>

#include "toolkit/core/exception.h"

std::int64_t TStream::Remaining() const {
  // A position past the end gives a negative difference, which is clamped to 0.
  const std::int64_t left = Size() - Position();
  return left > 0 ? left : 0;
}

void ReadBuffer(TStream& stream, void* buffer, std::size_t count) {
  // A zero count never calls Read, so an empty read succeeds even at the end of the stream.
  if (count != 0 && stream.Read(buffer, count) != count) throw EReadError("Stream read error");
}

void WriteBuffer(TStream& stream, const void* buffer, std::size_t count) {
  if (count != 0 && stream.Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::uint8_t ReadByte(TStream& stream) {
  std::uint8_t b = 0;
  ReadBuffer(stream, &b, 1);
  return b;
}

void WriteByte(TStream& stream, std::uint8_t value) { WriteBuffer(stream, &value, 1); }

std::int32_t ReadInt32(TStream& stream) {
  std::array<std::uint8_t, 4> b{};
  ReadBuffer(stream, b.data(), b.size());
  // The bytes 01 00 00 80 give 0x80000001, which becomes -2147483647.
  const std::uint32_t u = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
                          (std::uint32_t{b[3]} << 24);
  return static_cast<std::int32_t>(u);
}

void WriteInt32(TStream& stream, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  const std::array<std::uint8_t, 4> b{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                      static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  WriteBuffer(stream, b.data(), b.size());
}

bool CountFits(const TStream& stream, std::int64_t count, std::int64_t itemSize) {
  // Dividing instead of multiplying count by itemSize cannot overflow. With 10 bytes left and
  // itemSize 4, at most 2 items fit.
  return count >= 0 && count <= stream.Remaining() / (itemSize > 0 ? itemSize : 1);
}

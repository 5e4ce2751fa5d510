#pragma once
// The byte stream the engine's records are read from and written to. Kept
// minimal so that a toolkit stream plugs in through a thin adapter and the
// record parsers stay plain C++.
#include <cstddef>
#include <cstdint>

class TteByteStream {
 public:
  virtual ~TteByteStream() = default;
  // Reads up to count bytes; returns how many were read (0 at the end).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes count bytes; returns how many were written.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;

  std::int64_t Remaining() const {
    const std::int64_t left = Size() - Position();
    return left > 0 ? left : 0;
  }
};

// Read or write exactly count bytes, or throw EteStreamError.
void ReadBuffer(TteByteStream& stream, void* buffer, std::size_t count);
void WriteBuffer(TteByteStream& stream, const void* buffer, std::size_t count);
std::int32_t ReadInt32(TteByteStream& stream);
void WriteInt32(TteByteStream& stream, std::int32_t value);

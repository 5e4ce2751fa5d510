#pragma once
// TStream: bytes read and written in order from a position, with a size.
// Every reader and writer of stored bytes works on one -- bitmap records,
// theme tables, stored themes, skin content and skin files -- so the same
// code reads from memory (memory_stream.h), from a file (file_stream.h) or
// through zlib (skin/zlib_stream.h).
//
// Counts and sizes that come from the bytes themselves are checked with
// CountFits before anything is allocated for them: a damaged or hostile
// count must not ask for more memory than the stream could ever fill.
#include <cstddef>
#include <cstdint>

class TStream {
 public:
  virtual ~TStream() = default;

  // Reads up to count bytes; returns how many were read (0 at the end).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes count bytes; returns how many were written.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;

  // Bytes between the position and the end; never negative.
  std::int64_t Remaining() const;

 protected:
  // Whether a stream can be copied is each kind's own affair (bytes in
  // memory can; an open file cannot).
  TStream() = default;
  TStream(const TStream&) = default;
  TStream& operator=(const TStream&) = default;
};

// Exactly count bytes, or EReadError / EWriteError ("Stream read error",
// "Stream write error").
void ReadBuffer(TStream& stream, void* buffer, std::size_t count);
void WriteBuffer(TStream& stream, const void* buffer, std::size_t count);

// Little-endian integers.
std::uint8_t ReadByte(TStream& stream);
void WriteByte(TStream& stream, std::uint8_t value);
std::int32_t ReadInt32(TStream& stream);
void WriteInt32(TStream& stream, std::int32_t value);

// Whether the rest of the stream can hold count items of at least itemSize
// bytes each (false for a negative count). Readers ask before they
// allocate room for a count read from the stream, and refuse the content
// when it cannot.
bool CountFits(const TStream& stream, std::int64_t count, std::int64_t itemSize = 1);

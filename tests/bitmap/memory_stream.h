#pragma once
// A memory stream with helpers that append little-endian records by hand,
// for feeding the engine's readers in tests. Appending leaves the position
// where it is, so a record built up front reads from its first byte.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/core/memory_stream.h"

class MemoryStream final : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;

  MemoryStream& Int32(std::int32_t v);
  MemoryStream& Text(const std::string& s);
  MemoryStream& Raw(std::initializer_list<std::uint8_t> bytes);
  MemoryStream& Pixels(std::initializer_list<std::uint32_t> pixels);

 private:
  void Append(const void* bytes, std::size_t count);
};

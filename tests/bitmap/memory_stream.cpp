#include "tests/bitmap/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <string>

std::size_t MemoryStream::Read(void* buffer, std::size_t count) {
  const std::size_t n = position_ >= bytes_.size() ? 0 : std::min(count, bytes_.size() - position_);
  if (n != 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t MemoryStream::Write(const void* buffer, std::size_t count) {
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  if (count != 0) std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

MemoryStream& MemoryStream::Int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
  return *this;
}

MemoryStream& MemoryStream::Text(const std::string& s) {
  Int32(static_cast<std::int32_t>(s.size()));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  return *this;
}

MemoryStream& MemoryStream::Raw(std::initializer_list<std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

MemoryStream& MemoryStream::Pixels(std::initializer_list<std::uint32_t> pixels) {
  for (std::uint32_t p : pixels) Int32(static_cast<std::int32_t>(p));
  return *this;
}

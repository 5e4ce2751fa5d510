/*
 * Implements the in-memory stream: Read copies bytes out from the current position and advances
 * it, Write copies bytes in and grows the vector when needed, and TakeBytes moves the whole buffer
 * out and resets the position to 0.
 */
#include "toolkit/core/memory_stream.h"

#include <algorithm>
#include <cstring>

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // When the position lies past the end, min clamps it, so left becomes 0 instead of wrapping
  // around.
  const std::size_t left = bytes_.size() - std::min(position_, bytes_.size());
  const std::size_t n = std::min(count, left);
  if (n != 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  // A write whose end would pass the vector's size limit is refused, and 0 is returned.
  if (count > bytes_.max_size() - position_) return 0;
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

void TMemoryStream::SetPosition(std::int64_t position) {
  position_ = static_cast<std::size_t>(std::max<std::int64_t>(position, 0));
}

std::vector<std::uint8_t> TMemoryStream::TakeBytes() {
  std::vector<std::uint8_t> bytes = std::move(bytes_);
  bytes_.clear();
  position_ = 0;
  return bytes;
}

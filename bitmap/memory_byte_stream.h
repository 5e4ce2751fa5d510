#pragma once
// A growable stream over bytes in memory: inflated skin content is read
// from one, skin files pass through one, a theme list keeps its stored
// themes in them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bitmap/byte_stream.h"

class TteMemoryStream final : public TteByteStream {
 public:
  TteMemoryStream() = default;
  explicit TteMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = std::min(count, bytes_.size() - std::min(position_, bytes_.size()));
    if (n != 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
  }
  std::size_t Write(const void* buffer, std::size_t count) override {
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    if (count != 0) std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
    return count;
  }
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void SetPosition(std::int64_t p) override { position_ = static_cast<std::size_t>(std::max<std::int64_t>(p, 0)); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

#pragma once
// A byte stream over a vector, for feeding records to the engine in tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "bitmap/byte_stream.h"

class MemoryStream final : public TteByteStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void SetPosition(std::int64_t p) override { position_ = static_cast<std::size_t>(p); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Little-endian helpers for building records by hand.
  MemoryStream& Int32(std::int32_t v);
  MemoryStream& Text(const std::string& s);
  MemoryStream& Raw(std::initializer_list<std::uint8_t> bytes);
  MemoryStream& Pixels(std::initializer_list<std::uint32_t> pixels);

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

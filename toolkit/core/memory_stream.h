#pragma once
// A growable stream over bytes in memory. Writing past the end grows it;
// reading stops at the end. Inflated skin content is read from one, skins
// are written into one before they reach a file, and a theme list keeps its
// stored themes in them.
#include <cstdint>
#include <vector>

#include "toolkit/core/stream.h"

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  // A negative position is taken as 0; one beyond the end reads nothing
  // and a write there fills the gap with zeros.
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // Hands the bytes over without copying; the stream is left empty.
  std::vector<std::uint8_t> TakeBytes();

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

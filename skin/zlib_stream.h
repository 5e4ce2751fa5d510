#pragma once
// Streams that deflate what is written to them into another stream, and
// inflate what is read from them out of another stream, in the zlib format
// (15-bit window, default memory level and strategy), through a buffer of
// ZlibBufferSize bytes. They move forward only: the few seeks they allow are
// listed with each class; anything else raises the class's exception with
// the message "Invalid stream operation".
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/core/exception.h"
#include "toolkit/core/stream.h"

inline constexpr std::size_t ZlibBufferSize = 8192;

// zlib levels 0, 1, -1 (which zlib takes as 6) and 9, in that order.
// Scoped: clNone and clDefault are colour names too, and the scope keeps
// them apart, so the shadowing warning says nothing here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class TCompressionLevel { clNone, clFastest, clDefault, clMax };
#pragma GCC diagnostic pop

class ECompressionError : public Exception {
 public:
  using Exception::Exception;
};
class EDecompressionError : public Exception {
 public:
  using Exception::Exception;
};

struct TZlibState;

class TCompressionStream final : public TStream {
 public:
  TCompressionStream(TCompressionLevel level, TStream& dest);
  TCompressionStream(const TCompressionStream&) = delete;
  TCompressionStream& operator=(const TCompressionStream&) = delete;
  // Releases zlib's state. It does not finish the zlib stream, since a
  // destructor cannot report a failing write: call Finish.
  ~TCompressionStream() override;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  // The number of bytes taken in so far.
  std::int64_t Position() const override;
  // Only to where it already is.
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;

  // Deflates with the finish flag until the stream ends and writes the last
  // partial buffer. Later writes are refused.
  void Finish();

 private:
  void WriteOut(std::size_t count);

  TStream& dest_;
  std::unique_ptr<TZlibState> z_;
  std::array<std::uint8_t, ZlibBufferSize> buffer_{};
  bool finished_ = false;
};

class TDecompressionStream final : public TStream {
 public:
  // Reads the source from its current position, a buffer at a time, so it
  // may consume bytes beyond the end of the zlib data.
  explicit TDecompressionStream(TStream& source);
  TDecompressionStream(const TDecompressionStream&) = delete;
  TDecompressionStream& operator=(const TDecompressionStream&) = delete;
  ~TDecompressionStream() override;

  // Up to count inflated bytes; fewer at the end of the zlib data or of the
  // source (a truncated zlib stream simply ends early).
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  // The number of bytes inflated so far.
  std::int64_t Position() const override;
  // 0 starts again from the source's first byte; a position ahead of the
  // current one reads forward to it.
  void SetPosition(std::int64_t position) override;
  // Unknown until everything is inflated.
  std::int64_t Size() const override;

 private:
  TStream& source_;
  std::int64_t sourceStart_;
  std::unique_ptr<TZlibState> z_;
  std::array<std::uint8_t, ZlibBufferSize> buffer_{};
  bool ended_ = false;
};

// Everything the zlib stream at the source's position inflates to. More
// than limit bytes raise EDecompressionError: a few hostile bytes can
// inflate to gigabytes.
std::vector<std::uint8_t> InflateAll(TStream& source, std::size_t limit);

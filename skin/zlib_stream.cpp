/*
 * Wraps zlib deflate and inflate as forward-only TStream classes. TCompressionStream passes the
 * written bytes to deflate and writes its fixed output buffer to the destination each time it
 * fills; Finish emits the end of the zlib stream. TDecompressionStream refills its input buffer
 * from the source whenever zlib has used it up, and inflates straight into the caller's buffer.
 * InflateAll reads a decompression stream into a vector that grows up to a limit. Each zlib state
 * lives in a TZlibState, which the header only declares.
 */
#include "skin/zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

struct TZlibState {
  z_stream z{};
};

namespace {

constexpr const char* InvalidStreamOperation = "Invalid stream operation";

// zlib's own texts stay out of it: every failure says the same.
template <typename E>
int Check(int code) {
  // Only negative zlib codes throw; positive ones such as Z_STREAM_END and Z_NEED_DICT are
  // returned for the caller to handle.
  if (code < 0) throw E("error");
  return code;
}

int ZlibLevel(TCompressionLevel level) {
  switch (level) {
    case TCompressionLevel::clNone: return Z_NO_COMPRESSION;
    case TCompressionLevel::clFastest: return Z_BEST_SPEED;
    case TCompressionLevel::clDefault: return Z_DEFAULT_COMPRESSION;
    case TCompressionLevel::clMax: return Z_BEST_COMPRESSION;
  }
  // Reached only for a value outside the four enumerators.
  return Z_DEFAULT_COMPRESSION;
}

// zlib counts in uInt; a caller's count may be larger.
uInt Chunk(std::size_t count) {
  // Where uInt is 32 bits, a 5 GiB count is fed in chunks of at most 4 GiB - 1 bytes.
  return static_cast<uInt>(std::min<std::size_t>(count, std::numeric_limits<uInt>::max()));
}

}  // namespace

TCompressionStream::TCompressionStream(TCompressionLevel level, TStream& dest)
    : dest_(dest), z_(std::make_unique<TZlibState>()) {
  // The output window is set before deflateInit; afterwards only WriteOut resets it, after each
  // flush.
  z_->z.next_out = buffer_.data();
  z_->z.avail_out = static_cast<uInt>(buffer_.size());
  Check<ECompressionError>(deflateInit(&z_->z, ZlibLevel(level)));
}

TCompressionStream::~TCompressionStream() { deflateEnd(&z_->z); }

void TCompressionStream::WriteOut(std::size_t count) {
  WriteBuffer(dest_, buffer_.data(), count);
  z_->z.next_out = buffer_.data();
  z_->z.avail_out = static_cast<uInt>(buffer_.size());
}

std::size_t TCompressionStream::Write(const void* buffer, std::size_t count) {
  // Each chunk is deflated until zlib has taken all of it, and the buffer is written out whenever
  // it fills; output short of a full buffer waits in buffer_ for a later write or Finish. Failures
  // throw, so the return is always count.
  if (finished_) throw ECompressionError(InvalidStreamOperation);
  // zlib does not write through next_in; the cast only fits its old API.
  auto* in = static_cast<Bytef*>(const_cast<void*>(buffer));
  std::size_t left = count;
  while (left > 0) {
    const uInt chunk = Chunk(left);
    z_->z.next_in = in;
    z_->z.avail_in = chunk;
    while (z_->z.avail_in > 0) {
      Check<ECompressionError>(deflate(&z_->z, Z_NO_FLUSH));
      if (z_->z.avail_out == 0) WriteOut(buffer_.size());
    }
    in += chunk;
    left -= chunk;
  }
  return count;
}

void TCompressionStream::Finish() {
  if (finished_) return;
  z_->z.next_in = nullptr;
  z_->z.avail_in = 0;
  int code = Z_OK;
  // Z_FINISH may need several calls when the output buffer fills; each full buffer is written out
  // before the next call.
  while (code != Z_STREAM_END) {
    code = Check<ECompressionError>(deflate(&z_->z, Z_FINISH));
    if (z_->z.avail_out == 0) WriteOut(buffer_.size());
  }
  // Writes the partial last buffer; if the end fell exactly on a full buffer, the loop has already
  // flushed it and the count here is 0.
  WriteOut(buffer_.size() - z_->z.avail_out);
  finished_ = true;
}

std::size_t TCompressionStream::Read(void*, std::size_t) { throw ECompressionError(InvalidStreamOperation); }

// Counts input bytes taken in, not bytes written to the destination.
std::int64_t TCompressionStream::Position() const { return static_cast<std::int64_t>(z_->z.total_in); }

void TCompressionStream::SetPosition(std::int64_t position) {
  if (position != Position()) throw ECompressionError(InvalidStreamOperation);
}

std::int64_t TCompressionStream::Size() const { throw ECompressionError(InvalidStreamOperation); }

TDecompressionStream::TDecompressionStream(TStream& source)
    : source_(source), sourceStart_(source.Position()), z_(std::make_unique<TZlibState>()) {
  // Any code other than Z_OK throws, positive ones included.
  if (inflateInit(&z_->z) != Z_OK) throw EDecompressionError("error");
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&z_->z); }

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  auto* out = static_cast<Bytef*>(buffer);
  std::size_t done = 0;
  // Stops once count bytes are out, at the end of the zlib stream, or when the source yields
  // nothing more.
  while (done < count && !ended_) {
    if (z_->z.avail_in == 0) {
      const std::size_t got = source_.Read(buffer_.data(), buffer_.size());
      if (got == 0) break;
      z_->z.next_in = buffer_.data();
      z_->z.avail_in = static_cast<uInt>(got);
    }
    // Inflates into the caller's buffer at the next free byte; the bytes produced are the chunk
    // minus what zlib left unused.
    const uInt chunk = Chunk(count - done);
    z_->z.next_out = out + done;
    z_->z.avail_out = chunk;
    const int code = Check<EDecompressionError>(inflate(&z_->z, Z_NO_FLUSH));
    done += chunk - z_->z.avail_out;
    if (code == Z_STREAM_END) ended_ = true;
    // A preset dictionary is never part of a skin; waiting for one would
    // loop for ever without output.
    if (code == Z_NEED_DICT) throw EDecompressionError("error");
  }
  return done;
}

std::size_t TDecompressionStream::Write(const void*, std::size_t) {
  throw EDecompressionError(InvalidStreamOperation);
}

std::int64_t TDecompressionStream::Position() const { return static_cast<std::int64_t>(z_->z.total_out); }

void TDecompressionStream::SetPosition(std::int64_t position) {
  // Restarts by resetting zlib, dropping the buffered input and seeking the source back to where
  // it stood at construction, so the source must allow that seek.
  if (position == 0) {
    Check<EDecompressionError>(inflateReset(&z_->z));
    z_->z.next_in = nullptr;
    z_->z.avail_in = 0;
    ended_ = false;
    source_.SetPosition(sourceStart_);
    return;
  }
  // Backward seeks other than to 0 are refused; forward ones inflate into scratch space and throw
  // if the data ends first.
  if (position < Position()) throw EDecompressionError(InvalidStreamOperation);
  std::array<std::uint8_t, ZlibBufferSize> skipped{};
  while (Position() < position) {
    const auto step = static_cast<std::size_t>(std::min<std::int64_t>(position - Position(), ZlibBufferSize));
    if (Read(skipped.data(), step) == 0) throw EDecompressionError(InvalidStreamOperation);
  }
}

std::int64_t TDecompressionStream::Size() const { throw EDecompressionError(InvalidStreamOperation); }

std::vector<std::uint8_t> InflateAll(TStream& source, std::size_t limit) {
  TDecompressionStream inflater(source);
  // Skin content inflates to about seven times its compressed size: a buffer
  // of eight times what is left usually holds it in one piece; when it does
  // not, it doubles. One byte beyond the limit tells content that is too
  // large from content exactly as large as allowed.
  const auto left = static_cast<std::size_t>(std::min<std::int64_t>(source.Remaining(), static_cast<std::int64_t>(limit)));
  // Example: with 1,000 bytes left and a 1 MiB limit, the first buffer is max(65,536, 8,000) =
  // 65,536 bytes; limit + 1 caps every size.
  std::size_t size = std::min(limit + 1, std::max(ZlibBufferSize * 8, left * 8));
  std::vector<std::uint8_t> content;
  std::size_t filled = 0;
  for (;;) {
    content.resize(size);
    filled += inflater.Read(content.data() + filled, size - filled);
    if (filled > limit)
      throw EDecompressionError("Inflated content exceeds the limit of " + std::to_string(limit) + " bytes");
    // A short read means the data ended; a full buffer may mean there is more, so the buffer
    // doubles, but never past limit + 1.
    if (filled < size) break;
    size = std::min(limit + 1, size * 2);
  }
  content.resize(filled);
  return content;
}

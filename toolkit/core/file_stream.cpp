/*
 * Wraps a std::filebuf in the TStream interface. Position and size are tracked in members instead
 * of asking the buffer. Reads work only in fmOpenRead and writes only in fmCreate; a call in the
 * other mode returns 0.
 */
#include "toolkit/core/file_stream.h"

#include <algorithm>
#include <limits>

#include "toolkit/core/exception.h"

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : name_(fileName), mode_(mode) {
  if (mode == TFileMode::fmOpenRead) {
    if (file_.open(fileName, std::ios::in | std::ios::binary) == nullptr)
      throw EReadError("Cannot open file \"" + fileName + "\"");
    // Seeking to the end measures the size, then the stream seeks back to 0. If either seek fails,
    // the constructor throws.
    const std::streamoff end = file_.pubseekoff(0, std::ios::end, std::ios::in);
    if (end < 0 || file_.pubseekpos(0, std::ios::in) != 0)
      throw EReadError("Cannot open file \"" + fileName + "\"");
    size_ = static_cast<std::int64_t>(end);
  } else {
    if (file_.open(fileName, std::ios::out | std::ios::binary | std::ios::trunc) == nullptr)
      throw EWriteError("Cannot create file \"" + fileName + "\"");
  }
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  if (mode_ != TFileMode::fmOpenRead || count == 0) return 0;
  // The count is clamped to the largest std::streamsize, so very large requests are served in
  // part.
  const auto want = static_cast<std::streamsize>(std::min<std::size_t>(
      count, static_cast<std::size_t>(std::numeric_limits<std::streamsize>::max())));
  const std::streamsize got = file_.sgetn(static_cast<char*>(buffer), want);
  // At the end of the file, or on a failure, the call returns 0 and the position stays where it
  // was.
  if (got <= 0) return 0;
  position_ += got;
  return static_cast<std::size_t>(got);
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  if (mode_ != TFileMode::fmCreate || count == 0) return 0;
  const auto want = static_cast<std::streamsize>(std::min<std::size_t>(
      count, static_cast<std::size_t>(std::numeric_limits<std::streamsize>::max())));
  const std::streamsize put = file_.sputn(static_cast<const char*>(buffer), want);
  if (put <= 0) return 0;
  position_ += put;
  // Size grows only when a write goes past the old end. A rewrite after SetPosition does not
  // shrink it.
  size_ = std::max(size_, position_);
  return static_cast<std::size_t>(put);
}

void TFileStream::SetPosition(std::int64_t position) {
  const std::ios::openmode which = mode_ == TFileMode::fmOpenRead ? std::ios::in : std::ios::out;
  // A negative position becomes 0. If the seek fails, position_ is left unchanged.
  const std::int64_t target = std::max<std::int64_t>(position, 0);
  if (file_.pubseekpos(static_cast<std::streamoff>(target), which) >= 0) position_ = target;
}

void TFileStream::Flush() {
  if (mode_ == TFileMode::fmCreate && file_.pubsync() != 0)
    throw EWriteError("Cannot write file \"" + name_ + "\"");
}

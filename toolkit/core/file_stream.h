#pragma once
// A stream over a file on disk: an existing file opened for reading, or a
// file created (emptied if it exists) for writing.
#include <fstream>
#include <string>

#include "toolkit/core/stream.h"

enum class TFileMode { fmOpenRead, fmCreate };

class TFileStream final : public TStream {
 public:
  // Throws EReadError ("Cannot open file ...") or EWriteError ("Cannot
  // create file ...") naming the file.
  TFileStream(const std::string& fileName, TFileMode mode);

  std::size_t Read(void* buffer, std::size_t count) override;
  // Nothing is written to a file opened for reading.
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return position_; }
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return size_; }

  // Writes what is buffered; throws EWriteError when the system refuses it.
  // Closing the stream flushes too, but cannot report a failure.
  void Flush();

 private:
  std::string name_;
  TFileMode mode_;
  std::filebuf file_;
  std::int64_t position_ = 0;
  std::int64_t size_ = 0;
};

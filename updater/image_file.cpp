#include "updater/image_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& name) { return File(std::fopen(name.c_str(), "rb")); }

// Both sums of the check, formed together. A byte of 0x80 or above adds 256
// less to the signed sum than to the unsigned one, so the signed sum is the
// unsigned one less 256 for each such byte (both wrapping at 32 bits).
class CheckSums {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    for (; bytes.size() >= kRun; bytes = bytes.subspan(kRun)) AddRun(bytes.first<kRun>());
    for (const std::uint8_t byte : bytes) Count(byte, unsigned_sum_, high_bytes_);
  }
  std::uint32_t Value() const { return unsigned_sum_ ^ (unsigned_sum_ - 256u * high_bytes_); }

 private:
  // Runs of a fixed length compile to vector code: the start-up check of a
  // 6 MiB image sums in half the time.
  static constexpr std::size_t kRun = 4096;

  static void Count(std::uint8_t byte, std::uint32_t& sum, std::uint32_t& high) {
    sum += byte;
    high += static_cast<std::uint32_t>(byte >> 7);
  }
  void AddRun(std::span<const std::uint8_t, kRun> run) {
    std::uint32_t sum = 0;
    std::uint32_t high = 0;
    for (const std::uint8_t byte : run) Count(byte, sum, high);
    unsigned_sum_ += sum;
    high_bytes_ += high;
  }

  std::uint32_t unsigned_sum_ = 0;
  std::uint32_t high_bytes_ = 0;
};

}  // namespace

std::uint32_t Image_Check_Value(std::span<const std::uint8_t> bytes) {
  CheckSums sums;
  sums.Add(bytes);
  return sums.Value();
}

std::optional<std::uint32_t> Image_Check_Value(const std::string& name) {
  File f = OpenForReading(name);
  if (!f) return std::nullopt;
  // A read error ends the sums where the bytes end, as end of file does.
  std::vector<std::uint8_t> buffer(kImageReadBuffer);
  CheckSums sums;
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), f.get())) > 0;)
    sums.Add(std::span(buffer).first(got));
  return sums.Value();
}

std::string File_Extension(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\:");
  if (dot == std::string::npos) return {};
  if (separator != std::string::npos && dot < separator) return {};
  return name.substr(dot);
}

std::uint64_t File_Size(const std::string& name) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  return error ? 0 : static_cast<std::uint64_t>(size);
}

ReadResult Read_Whole_File(const std::string& name, std::uint8_t* destination, std::uint32_t count) {
  File f = OpenForReading(name);
  if (!f) return ReadResult::OpenFailed;
  const std::size_t got = std::fread(destination, 1, count, f.get());
  return got < count ? ReadResult::Short : ReadResult::Ok;
}

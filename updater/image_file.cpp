#include "updater/image_file.h"

#include <cstdio>
#include <memory>
#include <filesystem>
#include <system_error>

download_format Bin_File;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& name) { return File(std::fopen(name.c_str(), "rb")); }

}  // namespace

std::optional<std::uint32_t> Image_Check_Value(const std::string& name) {
  // Two passes, as the file is read byte by byte through the buffered
  // runtime; the signed sum differs from the unsigned one by 256 for every
  // byte of 0x80 or above.
  std::uint32_t unsigned_sum = 0;
  {
    File f = OpenForReading(name);
    if (!f) return std::nullopt;
    for (int c; (c = std::fgetc(f.get())) != EOF;) unsigned_sum += static_cast<std::uint32_t>(c);
  }
  std::uint32_t signed_sum = 0;
  {
    File f = OpenForReading(name);
    if (!f) return std::nullopt;
    for (int c; (c = std::fgetc(f.get())) != EOF;)
      signed_sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(c)));
  }
  return unsigned_sum ^ signed_sum;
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

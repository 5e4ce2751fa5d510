#pragma once
// The firmware image: its record in memory and the pure pieces of checking
// and reading it. The form's methods add the message boxes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

constexpr std::uint32_t kImageCapacity = 16 * 1024 * 1024;

struct download_format {
  std::string File_Name;
  std::uint8_t Data[kImageCapacity];
  std::uint32_t Size = 0;
};

// The one image record of the process (16 MiB, zero at start).
extern download_format Bin_File;

// The image check's value: (sum of bytes as unsigned) XOR (sum of bytes as
// signed), both wrapping at 32 bits. The file is read in one pass through a
// buffer of kImageReadBuffer bytes; none when it cannot be opened. The same
// value of bytes already in memory serves the check of an image just read.
std::optional<std::uint32_t> Image_Check_Value(const std::string& name);
std::uint32_t Image_Check_Value(std::span<const std::uint8_t> bytes);
constexpr std::uint32_t kExpectedCheckValue = 0x4DF54900;
constexpr std::size_t kImageReadBuffer = 64 * 1024;

// Text from the last "." after the last "\" or ":", dot included.
std::string File_Extension(const std::string& name);

// The file's size from the file system; 0 when it cannot be found.
std::uint64_t File_Size(const std::string& name);

enum class ReadResult { Ok, OpenFailed, Short };
// Reads up to count bytes of the file into destination in one request.
ReadResult Read_Whole_File(const std::string& name, std::uint8_t* destination, std::uint32_t count);

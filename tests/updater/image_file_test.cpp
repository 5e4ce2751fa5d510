/*
 * Tests the updater's image file helpers. Image_Check_Value is checked on files and on in-memory
 * spans against worked values and against a plain reference sum; File_Extension, Read_Whole_File
 * and File_Size are checked too. TempFile writes each case to its own file in the temp folder and
 * removes it when the case ends. PassingImage reads the sample image named by ORVA_SAMPLE_IMAGE.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "updater/image_file.h"

namespace {

namespace fs = std::filesystem;

class TempFile {
 public:
  // The static counter gives each file a fresh name within one test process.
  explicit TempFile(const std::vector<std::uint8_t>& bytes)
      : path_((fs::temp_directory_path() / ("orva-image-" + std::to_string(++counter_) + ".bin"))
                  .string()) {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() { fs::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::string path_;
};

// A passing image made by the sample image tool before the tests run.
std::vector<std::uint8_t> PassingImage() {
  const char* path = std::getenv("ORVA_SAMPLE_IMAGE");
  // An unset variable yields no bytes, and the test that needs the image then fails with a
  // message.
  if (!path) return {};
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CheckCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::uint32_t value;
};

TEST(ImageCheckValue, WorkedValues) {
  // Traced through the reference below: for "FF 01" the unsigned sum is 255+1 = 256 and the signed
  // sum is -1+1 = 0, so 256 ^ 0 = 256. For "abc" both sums are 294, and they XOR to 0.
  const CheckCase cases[] = {
      {"abc", {'a', 'b', 'c'}, 0},
      {"FF 01", {0xFF, 0x01}, 256},
      {"empty", {}, 0},
      {"no byte of 0x80 or above", {0x00, 0x7F, 0x41, 0x10, 0x7F}, 0},
      {"one 0x80", {0x80}, 0x80u ^ static_cast<std::uint32_t>(-128)},
  };
  for (const CheckCase& c : cases) {
    TempFile file(c.bytes);
    EXPECT_EQ(Image_Check_Value(file.path()), c.value) << c.name;
  }
}

// The check as it reads: every byte summed as unsigned, then every byte
// summed as signed, both wrapping at 32 bits.
std::uint32_t PlainCheckValue(const std::vector<std::uint8_t>& bytes) {
  // Bytes below 0x80 add the same amount to both sums, so a file made only of such bytes checks to
  // 0.
  std::uint32_t unsigned_sum = 0;
  for (const std::uint8_t byte : bytes) unsigned_sum += byte;
  std::int32_t signed_sum = 0;
  for (const std::uint8_t byte : bytes)
    signed_sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(signed_sum) +
                                           static_cast<std::uint32_t>(static_cast<std::int8_t>(byte)));
  return unsigned_sum ^ static_cast<std::uint32_t>(signed_sum);
}

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint32_t seed, std::uint8_t mask = 0xFF) {
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& byte : bytes) {
    // A linear congruential step that is the same for each seed, so a failing case repeats. The
    // top byte is taken, and mask 0x7F keeps every byte below 0x80.
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24) & mask;
  }
  return bytes;
}

// The file is read through a buffer: lengths around its size and past it,
// where a pass that dropped or repeated a buffer's worth would show.
TEST(ImageCheckValue, MatchesThePlainSumsOfEveryByte) {
  // kImageReadBuffer is the read buffer size that the cases are built around.
  constexpr std::size_t buffer = kImageReadBuffer;
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"all below 0x80", Bytes(10000, 1, 0x7F)},
      {"mixed", Bytes(10000, 2)},
      {"all 0xFF", std::vector<std::uint8_t>(3 * buffer + 5, 0xFF)},
      {"one byte short of the buffer", Bytes(buffer - 1, 3)},
      {"exactly the buffer", Bytes(buffer, 4)},
      {"one byte past the buffer", Bytes(buffer + 1, 5)},
      {"two buffers exactly", Bytes(2 * buffer, 6)},
      {"larger than the buffer, not a multiple", Bytes(5 * buffer + 4321, 7)},
      {"high bytes only at the end", [] {
         // With buffer + 3 bytes, the only high byte lies in the second read, so a dropped tail
         // would give 0.
         std::vector<std::uint8_t> bytes(buffer + 3, 0x41);
         bytes.back() = 0x80;
         return bytes;
       }()},
  };
  for (const auto& [name, bytes] : cases) {
    const std::uint32_t expected = PlainCheckValue(bytes);
    TempFile file(bytes);
    EXPECT_EQ(Image_Check_Value(file.path()), expected) << name;
    // The span overload must agree with the file reader on every case.
    EXPECT_EQ(Image_Check_Value(std::span(bytes)), expected) << name << ", from memory";
  }
}

TEST(ImageCheckValue, PassingImageAndOneByteChanged) {
  std::vector<std::uint8_t> bytes = PassingImage();
  ASSERT_FALSE(bytes.empty()) << "ORVA_SAMPLE_IMAGE names no readable image";
  {
    TempFile file(bytes);
    EXPECT_EQ(Image_Check_Value(file.path()), kExpectedCheckValue);
    EXPECT_EQ(Image_Check_Value(std::span(bytes)), kExpectedCheckValue);
  }
  // Flips the low bit of the middle byte; the test expects this to move the value off
  // kExpectedCheckValue.
  bytes[bytes.size() / 2] ^= 0x01;
  TempFile changed(bytes);
  EXPECT_NE(Image_Check_Value(changed.path()), kExpectedCheckValue);
}

TEST(ImageCheckValue, MissingFileHasNoValue) {
  // A missing file gives no value rather than 0, so it cannot pass as an empty file.
  EXPECT_FALSE(Image_Check_Value("no-such-image-file.bin").has_value());
}

TEST(FileExtension, TakesTheLastDotAfterTheLastSeparator) {
  // Both '\\' and ':' end a directory part, so the dot in "dir.d\\file" is not an extension. The
  // case of the extension is kept, and "c:.bin" gives ".bin".
  const std::pair<const char*, const char*> cases[] = {
      {"V562-ORVA-TW-Z103-0-V4_9_0.bin", ".bin"},
      {"a.tar.gz", ".gz"},
      {"noext", ""},
      {"dir.d\\file", ""},
      {"C:file.BIN", ".BIN"},
      {"c:.bin", ".bin"},
      {"dir.d\\file.bin", ".bin"},
  };
  for (const auto& [name, ext] : cases) EXPECT_EQ(File_Extension(name), ext) << name;
}

TEST(ReadWholeFile, ReportsOpenFailureShortReadAndSuccess) {
  // Filling with 0xEE shows exactly which bytes a read wrote.
  std::vector<std::uint8_t> dest(8, 0xEE);
  EXPECT_EQ(Read_Whole_File("no-such-image-file.bin", dest.data(), 4), ReadResult::OpenFailed);
  EXPECT_EQ(dest[0], 0xEE);
  TempFile file({1, 2, 3});
  EXPECT_EQ(Read_Whole_File(file.path(), dest.data(), 3), ReadResult::Ok);
  // Reading 3 bytes writes those 3 only, and the fourth is still 0xEE.
  EXPECT_EQ(std::vector<std::uint8_t>(dest.begin(), dest.begin() + 4),
            (std::vector<std::uint8_t>{1, 2, 3, 0xEE}));
  // Asking for 5 bytes from a 3-byte file reports Short.
  EXPECT_EQ(Read_Whole_File(file.path(), dest.data(), 5), ReadResult::Short);
  EXPECT_EQ(File_Size(file.path()), 3u);
  // A missing file has size 0, the same as an empty one.
  EXPECT_EQ(File_Size("no-such-image-file.bin"), 0u);
}

}  // namespace

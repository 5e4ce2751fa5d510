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

TEST(ImageCheckValue, PassingImageAndOneByteChanged) {
  std::vector<std::uint8_t> bytes = PassingImage();
  ASSERT_FALSE(bytes.empty()) << "ORVA_SAMPLE_IMAGE names no readable image";
  {
    TempFile file(bytes);
    EXPECT_EQ(Image_Check_Value(file.path()), kExpectedCheckValue);
  }
  bytes[bytes.size() / 2] ^= 0x01;
  TempFile changed(bytes);
  EXPECT_NE(Image_Check_Value(changed.path()), kExpectedCheckValue);
}

TEST(ImageCheckValue, MissingFileHasNoValue) {
  EXPECT_FALSE(Image_Check_Value("no-such-image-file.bin").has_value());
}

TEST(FileExtension, TakesTheLastDotAfterTheLastSeparator) {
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
  std::vector<std::uint8_t> dest(8, 0xEE);
  EXPECT_EQ(Read_Whole_File("no-such-image-file.bin", dest.data(), 4), ReadResult::OpenFailed);
  EXPECT_EQ(dest[0], 0xEE);
  TempFile file({1, 2, 3});
  EXPECT_EQ(Read_Whole_File(file.path(), dest.data(), 3), ReadResult::Ok);
  EXPECT_EQ(std::vector<std::uint8_t>(dest.begin(), dest.begin() + 4),
            (std::vector<std::uint8_t>{1, 2, 3, 0xEE}));
  EXPECT_EQ(Read_Whole_File(file.path(), dest.data(), 5), ReadResult::Short);
  EXPECT_EQ(File_Size(file.path()), 3u);
  EXPECT_EQ(File_Size("no-such-image-file.bin"), 0u);
}

}  // namespace

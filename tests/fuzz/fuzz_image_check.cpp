// The image check: the value of any bytes, summed in memory and read back
// from a file, equals the plain sums of every byte taken one at a time.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "updater/image_file.h"

namespace {

std::uint32_t PlainCheckValue(std::span<const std::uint8_t> bytes) {
  std::uint32_t unsigned_sum = 0;
  std::uint32_t signed_sum = 0;
  for (const std::uint8_t byte : bytes) {
    unsigned_sum += byte;
    signed_sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(byte)));
  }
  return unsigned_sum ^ signed_sum;
}

// One file per fuzzing process, rewritten for every input.
struct ScratchFile {
  const std::string path = "/tmp/fuzz_image_check." + std::to_string(getpid()) + ".bin";
  ~ScratchFile() { unlink(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::uint32_t expected = PlainCheckValue(bytes);
  FUZZ_CHECK(Image_Check_Value(bytes) == expected);

  static const ScratchFile file;
  std::ofstream(file.path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  FUZZ_CHECK(Image_Check_Value(file.path) == expected);
  return 0;
}

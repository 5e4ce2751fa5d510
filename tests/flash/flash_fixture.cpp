/*
 * Shared helpers for the orva-flash tests: a sample image generated once into a scratch folder
 * that lasts as long as the test process and cached in memory, line splitting and ordered prefix
 * matching of program output, and the exact byte stream a full update should put on the wire. The
 * FlashTest fixture points discovery and lock files at its own TempDir, creates every phone there,
 * and runs the flasher with that folder as its working directory.
 */
#include "tests/flash/flash_fixture.h"

#include <sstream>

namespace orva::test {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSmallestPassingSize = "5149294";
}  // namespace

const fs::path& sample_image_path() {
  static const TempDir folder;
  // Built on the first call only; if the generator fails, the throw leaves the static
  // uninitialised, so a later call tries again.
  static const fs::path path = [] {
    const fs::path image = folder / "sample.bin";
    const ProgramResult made =
        run_program({MAKE_SAMPLE_IMAGE_PATH, "--size", kSmallestPassingSize, "--out", image.string()});
    if (made.exit_code != 0) throw std::runtime_error("make-sample-image failed: " + made.output);
    return image;
  }();
  return path;
}

const Bytes& sample_image() {
  static const Bytes image = read_file(sample_image_path());
  return image;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

::testing::AssertionResult has_lines_in_order(const std::string& text,
                                             const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = lines_of(text);
  auto line = lines.begin();
  for (const std::string& want : expected) {
    // The search resumes after the previous match, and each match consumes its line: expected
    // {"a","a"} against the lines a1, b, a2 matches a1, then a2.
    line = std::find_if(line, lines.end(), [&](const std::string& l) { return l.starts_with(want); });
    if (line == lines.end())
      return ::testing::AssertionFailure() << "no line beginning '" << want << "' (in order) in:\n" << text;
    ++line;
  }
  return ::testing::AssertionSuccess();
}

Bytes whole_run_bytes(const Bytes& image) {
  const auto size = static_cast<std::uint32_t>(image.size());
  // Little-endian: a size of 0x01020304 becomes 04 03 02 01.
  const Bytes size_bytes{static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                         static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
  Bytes bytes;
  for (int i = 0; i < 100; ++i) bytes.insert(bytes.end(), {0x58, 0x55});
  bytes.push_back(0x52);
  bytes.push_back(0x56);
  bytes.insert(bytes.end(), size_bytes.begin(), size_bytes.end());
  bytes.insert(bytes.end(), size_bytes.begin(), size_bytes.end());
  bytes.insert(bytes.end(), image.begin(), image.end());
  std::uint8_t sum[2] = {0, 0};
  // Two XOR lanes, even offsets into sum[0] and odd ones into sum[1]; the image {1,2,3} gives
  // {1^3, 2} = {2, 2}.
  for (std::size_t i = 0; i < image.size(); ++i) sum[i & 1] ^= image[i];
  bytes.insert(bytes.end(), {sum[0], sum[1], 0x60});
  return bytes;
}

SimProcess& FlashTest::phone(const std::string& scenario, const std::string& name, bool silent) {
  // Held by unique_ptr so the returned reference stays valid when later calls grow the vector.
  phones_.push_back(std::make_unique<SimProcess>(dir_, sample_image(), scenario, silent, name));
  return *phones_.back();
}

std::map<std::string, std::string> FlashTest::environment() const {
  return {{"ORVA_FLASH_LOCK_DIR", dir_.path().string()},
          {"ORVA_FLASH_PORTS", (dir_ / "ttyP?").string()}};
}

FlashRunResult FlashTest::flash(const std::vector<std::string>& arguments) {
  return run_flash(arguments, environment(), dir_.path());
}

}  // namespace orva::test

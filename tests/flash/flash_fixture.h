#pragma once
// What the tests of orva-flash share: a passing sample image, simulated
// phones on ptys in a scratch folder that discovery is pointed at (never
// at the machine's own devices), lock files kept in that folder too, and
// the run's output split into lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/flash/flash_process.h"
#include "tests/tools/sim_process.h"

namespace orva::test {

using Bytes = std::vector<std::uint8_t>;

// The smallest image that passes the updater's check, made once.
const Bytes& sample_image();
const std::filesystem::path& sample_image_path();

std::vector<std::string> lines_of(const std::string& text);
// Whether each expected text begins one of the lines, in this order.
::testing::AssertionResult has_lines_in_order(const std::string& text,
                                             const std::vector<std::string>& expected);
// Every byte of an update of `image` on the wire from the updater: the
// handshake, 'R', the erase, the size, the image, the checksum, the end.
Bytes whole_run_bytes(const Bytes& image);

class FlashTest : public ::testing::Test {
 protected:
  // A phone (or a silent port) reached as `name` in the scratch folder.
  SimProcess& phone(const std::string& scenario = "", const std::string& name = "ttyP0",
                    bool silent = false);
  std::map<std::string, std::string> environment() const;
  FlashRunResult flash(const std::vector<std::string>& arguments);
  std::string link(const std::string& name = "ttyP0") const { return (dir_ / name).string(); }

  TempDir dir_;
  std::vector<std::unique_ptr<SimProcess>> phones_;
};

}  // namespace orva::test

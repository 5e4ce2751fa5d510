// The shared phone protocol on the POSIX port, against the simulated phone
// on a pty: the worked exchange, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "serial/phone_protocol.h"
#include "serial/posix_port.h"
#include "tests/tools/sim_process.h"

namespace orva::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Records the progress operations: a range as its negative maximum.
struct ProgressRecord final : ProgressListener {
  std::vector<std::int32_t> calls;
  void Progress_Range(std::int32_t maximum) override { calls.push_back(-maximum); }
  void Progress_Step(std::int32_t n) override { calls.push_back(n); }
};

TEST(PosixProtocol, WorkedExchangeByteForByte) {
  Bytes image(4005, 0x00);
  for (std::uint8_t k = 1; k <= 5; ++k) image[3999 + k] = k;
  TempDir dir;
  SimProcess sim(dir, image, "");
  PosixSerialPort port(nullptr, dir.path().string());
  ProgressRecord progress;
  port.Set_Progress_Listener(&progress);

  ASSERT_TRUE(phone::Probe_Port(port, sim.link().string()));
  std::uint8_t code = 0x77;
  ASSERT_TRUE(phone::Get_National_Code(port, code));
  EXPECT_EQ(code, 0x00);
  ASSERT_TRUE(phone::Erase_Flash(port, 4005));
  ASSERT_TRUE(phone::Send_File(port, 4005, image.data(), phone::kBlockSize, true));
  ASSERT_TRUE(phone::Send_End(port));
  port.Close_Port();

  Bytes expected;
  for (int i = 0; i < 100; ++i) expected.insert(expected.end(), {0x58, 0x55});
  expected.insert(expected.end(), {0x52, 0x56, 0xA5, 0x0F, 0x00, 0x00, 0xA5, 0x0F, 0x00, 0x00});
  expected.insert(expected.end(), image.begin(), image.end());
  expected.insert(expected.end(), {0x07, 0x06, 0x60});
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.received(), expected);
  EXPECT_EQ(sim.report()["verdict"], "pass");
  // Erase 0, 25, 50, 75, 100; then the transfer: a block and the rest.
  EXPECT_EQ(progress.calls, (std::vector<std::int32_t>{-100, 25, 25, 25, 25, -4005, 4000, 5}));
}

}  // namespace
}  // namespace orva::test

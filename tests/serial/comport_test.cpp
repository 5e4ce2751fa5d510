/*
 * Tests CComport on a linked pair of serial ports. The fixture needs the far end to be present and
 * opens the near port before each test. The tests cover what a failed open leaves behind, the line
 * settings, how reads time out, writes arriving at the other end, the input queue count and purge,
 * and calls on a port that was never opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "serial/comport.h"
#include "tests/serial/port_pair.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class ComportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the far port, every fixture test stops here instead of failing later on a read or
    // write.
    ASSERT_TRUE(far_.ok()) << "COM22 is missing: run through the pair script";
    ASSERT_TRUE(port_.Open_Port(kNearPort));
  }
  void TearDown() override { port_.Close_Port(); }

  FarEnd far_;
  CComport port_;
};

TEST(ComportOpen, MissingPortFailsAndLeavesNothingOpen) {
  CComport port;
  EXPECT_FALSE(port.Open_Port(kMissingPort));
  EXPECT_FALSE(port.Is_Open());
}

// Here the port opens but refuses the line settings. Open_Port returns false, yet the handle stays
// open until Close_Port.
TEST(ComportOpen, PortThatRejectsTheSettingsFailsButStaysOpen) {
  CComport port;
  EXPECT_FALSE(port.Open_Port(kNotSerialPort));
  EXPECT_TRUE(port.Is_Open());
  port.Close_Port();
  EXPECT_FALSE(port.Is_Open());
}

TEST_F(ComportTest, ConfiguresTheLine) {
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(GetCommState(port_.Com_Handle.get(), &dcb));
  // Expected line settings are 115200 baud, 8 data bits, no parity, one stop bit, no CTS or
  // XON/XOFF flow control, and binary mode.
  EXPECT_EQ(dcb.BaudRate, 115200u);
  EXPECT_EQ(dcb.ByteSize, 8);
  EXPECT_EQ(dcb.Parity, NOPARITY);
  EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
  EXPECT_EQ(dcb.fOutxCtsFlow, 0u);
  EXPECT_EQ(dcb.fOutX, 0u);
  EXPECT_EQ(dcb.fInX, 0u);
  EXPECT_EQ(dcb.fBinary, 1u);
}

TEST_F(ComportTest, ReopeningClosesThePreviousHandle) {
  const HANDLE old = port_.Com_Handle.get();
  ASSERT_TRUE(port_.Open_Port(kNearPort));
  DWORD flags = 0;
  // The old handle is gone, unless the new one happens to reuse its value.
  EXPECT_TRUE(port_.Com_Handle.get() == old || !GetHandleInformation(old, &flags));
  // A byte that reaches the far end shows the new handle works after the reopen.
  const std::uint8_t byte = 0x5A;
  EXPECT_TRUE(port_.Write_Port(&byte, 1));
  EXPECT_EQ(far_.Receive(1, 1000), std::vector<std::uint8_t>{0x5A});
}

TEST_F(ComportTest, SilentReadTimesOutAfterItsTotalTime) {
  std::uint8_t b = 0;
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Read_Port(&b, 1, 3000));
  const long long elapsed = MillisecondsSince(start);
  // The bounds allow 300 ms early and 1500 ms late around the 3000 ms total time-out given to
  // Read_Port.
  EXPECT_GE(elapsed, 2700);
  EXPECT_LE(elapsed, 4500);
}

TEST_F(ComportTest, ByteThatArrivesIsReadAtOnce) {
  far_.Send({0xAA});
  std::uint8_t b = 0;
  const auto start = Clock::now();
  EXPECT_TRUE(port_.Read_Port(&b, 1, 3000));
  // Far below the 3000 ms time-out, this shows the read returns as soon as its byte is there.
  EXPECT_LT(MillisecondsSince(start), 1500);
  EXPECT_EQ(b, 0xAA);
}

TEST_F(ComportTest, PartialReadFailsAfterTheTimeOutKeepingWhatArrived) {
  far_.Send({0x42});
  std::uint8_t bytes[2] = {0, 0};
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Read_Port(bytes, 2, 500));
  EXPECT_GE(MillisecondsSince(start), 400);
  // The first byte is kept in the buffer even though the read fails for want of the second.
  EXPECT_EQ(bytes[0], 0x42);
}

TEST_F(ComportTest, WritesArriveAtTheFarEnd) {
  const std::uint8_t bytes[] = {0x58, 0x55, 0x00, 0xFF};
  EXPECT_TRUE(port_.Write_Port(bytes, 4));
  EXPECT_EQ(far_.Receive(4, 1000), (std::vector<std::uint8_t>{0x58, 0x55, 0x00, 0xFF}));
  // Writing zero bytes counts as success.
  EXPECT_TRUE(port_.Write_Port(bytes, 0));
}

TEST_F(ComportTest, QueueCountAndPurge) {
  far_.Send({1, 2, 3});
  // The pause gives the three bytes time to reach the near port's input queue before it is
  // counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(port_.Get_InQueue(), 3u);
  EXPECT_TRUE(port_.Purge_Port());
  EXPECT_EQ(port_.Get_InQueue(), 0u);
}

TEST_F(ComportTest, OpenDiscardsBytesAlreadyWaiting) {
  port_.Close_Port();
  far_.Send({9, 9, 9, 9});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(port_.Open_Port(kNearPort));
  // Reopening purges the input queue, so the four bytes sent while the port was closed are gone.
  EXPECT_EQ(port_.Get_InQueue(), 0u);
  std::uint8_t b = 0;
  EXPECT_FALSE(port_.Read_Port(&b, 1, 200));
}

TEST(ComportClosed, OperationsOnAClosedPortFail) {
  CComport port;
  std::uint8_t b = 0;
  EXPECT_FALSE(port.Read_Port(&b, 1, 100));
  EXPECT_FALSE(port.Write_Port(&b, 1));
  EXPECT_EQ(port.Get_InQueue(), 0u);
  EXPECT_FALSE(port.Purge_Port());
  port.Close_Port();  // harmless
}

TEST(ComportDelay, SleepsAtLeastTheTime) {
  CComport port;
  const auto start = Clock::now();
  port.Delay(120);
  // The check uses 100 ms rather than 120 to leave slack for the sleep and the clock's
  // granularity.
  EXPECT_GE(MillisecondsSince(start), 100);
}

}  // namespace

// The POSIX serial port on a real pty: line settings, time-limited reads,
// queue count and purge, exclusive use, and the user's stop.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "serial/interruption.h"
#include "serial/posix_port.h"
#include "tests/serial/posix_pty.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Elapsed whole milliseconds on the steady clock, so changes to the wall clock cannot skew the
// timing checks.
long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
}

// Waits until the port sees `count` bytes in its queue (bytes cross the pty
// asynchronously).
bool QueueReaches(PosixSerialPort& port, std::uint32_t count) {
  // The 2000 ms limit keeps a test from hanging if the bytes never arrive.
  const auto deadline = Clock::now() + milliseconds(2000);
  while (port.Get_InQueue() < count) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
  // Returns false if more than count bytes arrived, so a test gets exactly the queue length it
  // expected.
  return port.Get_InQueue() == count;
}

class PosixPortTest : public ::testing::Test {
 protected:
  // Every test starts with the port open on the pty's slave. Its lock file goes in the scratch
  // folder.
  void SetUp() override { ASSERT_TRUE(port_.Open_Port(pty_.SlavePath())); }

  PtyPair pty_;
  ScratchDir locks_;
  Interruption stop_;
  // Declared after stop_ and locks_, so those are built first and destroyed after the port.
  PosixSerialPort port_{&stop_, locks_.Path()};
};

TEST_F(PosixPortTest, SetsTheLineTo115200Baud8N1Raw) {
  termios line{};
  ASSERT_EQ(tcgetattr(pty_.Slave(), &line), 0);
  EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B115200));
  EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B115200));
  EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_NE(line.c_cflag & CLOCAL, 0u);
  EXPECT_NE(line.c_cflag & CREAD, 0u);
  EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), 0u);
  EXPECT_EQ(line.c_oflag & OPOST, 0u);
  EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
  // With VMIN and VTIME both zero, a read returns at once with whatever is there, so the time-outs
  // tested below come from the port's own waiting.
  EXPECT_EQ(line.c_cc[VMIN], 0);
  EXPECT_EQ(line.c_cc[VTIME], 0);
}

// TIOCGEXCL reads the device's exclusive flag. It must be 1 while the port is open and 0 once it
// is closed.
TEST_F(PosixPortTest, HoldsTheDeviceExclusivelyUntilClosed) {
  int exclusive = 0;
  ASSERT_EQ(ioctl(pty_.Slave(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 1);
  port_.Close_Port();
  ASSERT_EQ(ioctl(pty_.Slave(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);
  EXPECT_FALSE(port_.Is_Open());
}

struct ReadCase {
  std::string name;
  Bytes sent;
  std::uint32_t count;
  std::uint32_t timeout_ms;
  bool result;
  long long min_ms;  // the read takes at least this long (a time-out)...
  long long max_ms;  // ...and at most this long (loosely: a busy machine)
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class PosixReadTest : public PosixPortTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PosixReadTest, ReadsExactlyTheCountWithinTheTotalTimeOut) {
  const ReadCase& c = GetParam();
  if (!c.sent.empty()) pty_.Send(c.sent);
  // Pre-filled with 0xEE, so matching the sent bytes shows the read really wrote them.
  Bytes got(c.count, 0xEE);
  const auto start = Clock::now();
  EXPECT_EQ(port_.Read_Port(got.data(), c.count, c.timeout_ms), c.result);
  const long long took = MillisecondsSince(start);
  EXPECT_GE(took, c.min_ms);
  EXPECT_LE(took, c.max_ms);
  // What did arrive is there even when the read failed.
  EXPECT_TRUE(std::equal(c.sent.begin(), c.sent.end(), got.begin()));
}

// For example, TwoBytesOfWhichOneComes sends only 0x41 and asks for two bytes within 300 ms. The
// read must fail after 290 to 1500 ms, with got[0] already 0x41.
INSTANTIATE_TEST_SUITE_P(
    Reads, PosixReadTest,
    ::testing::Values(ReadCase{"OneByteThatIsThere", {0x41}, 1, 3000, true, 0, 1000},
                      ReadCase{"TwoBytesOfWhichOneComes", {0x41}, 2, 300, false, 290, 1500},
                      ReadCase{"SilentLine", {}, 1, 300, false, 290, 1500},
                      ReadCase{"ABlockInOneRead", Bytes(4000, 0x5A), 4000, 3000, true, 0, 1000}),
    [](const auto& row) { return row.param.name; });

// A time-out of 0 reuses the 200 ms of the previous read, so the second read still waits at least
// 190 ms, allowing 10 ms of slack.
TEST_F(PosixPortTest, ReadWithoutTimeOutKeepsTheLastOne) {
  std::uint8_t byte = 0;
  ASSERT_FALSE(port_.Read_Port(&byte, 1, 200));
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Read_Port(&byte, 1, 0));
  EXPECT_GE(MillisecondsSince(start), 190);
}

// The five bytes must be counted in the queue before the purge, so a zero count afterwards shows
// the purge removed them.
TEST_F(PosixPortTest, CountsAndPurgesTheReceiveQueue) {
  pty_.Send({1, 2, 3, 4, 5});
  ASSERT_TRUE(QueueReaches(port_, 5));
  EXPECT_TRUE(port_.Purge_Port());
  EXPECT_EQ(port_.Get_InQueue(), 0u);
  std::uint8_t byte = 0;
  // After the purge, nothing is left to read within 100 ms.
  EXPECT_FALSE(port_.Read_Port(&byte, 1, 100));
}

TEST_F(PosixPortTest, OpeningDiscardsBytesAlreadyWaiting) {
  port_.Close_Port();
  pty_.Send({7, 8, 9});
  // The pause lets the bytes cross the pty before the reopen, so the zero count comes from the
  // open discarding them and not from bytes still in transit.
  std::this_thread::sleep_for(milliseconds(50));
  ASSERT_TRUE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(port_.Get_InQueue(), 0u);
}

TEST_F(PosixPortTest, WritesReachTheFarEnd) {
  EXPECT_TRUE(port_.Write_Port(Bytes{0x58, 0x55}.data(), 2));
  // A zero-length write of a null buffer must succeed.
  EXPECT_TRUE(port_.Write_Port(nullptr, 0));
  // It asks for three bytes while expecting two, so any extra byte written would show up.
  EXPECT_EQ(pty_.Receive(3, milliseconds(300)), (Bytes{0x58, 0x55}));
}

// Hanging up the master must make a 3000 ms read fail in well under a second.
TEST_F(PosixPortTest, HangUpEndsAReadAtOnce) {
  pty_.HangUp();
  std::uint8_t byte = 0;
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Read_Port(&byte, 1, 3000));
  EXPECT_LT(MillisecondsSince(start), 1000);
}

// The stop is raised from another thread 100 ms into a 3000 ms read. The 1500 ms bound shows the
// read ended early.
TEST_F(PosixPortTest, StopEndsAWaitAtOnce) {
  std::thread stopper([this] {
    std::this_thread::sleep_for(milliseconds(100));
    stop_.Raise();
  });
  std::uint8_t byte = 0;
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Read_Port(&byte, 1, 3000));
  EXPECT_LT(MillisecondsSince(start), 1500);
  stopper.join();
}

// Once the stop is raised, writes are refused and a 3000 ms Delay returns early. The far end
// receives nothing, and a reopen reports Interrupted.
TEST_F(PosixPortTest, AfterTheStopNothingIsWrittenAndPausesEnd) {
  stop_.Raise();
  EXPECT_FALSE(port_.Write_Port(Bytes{0x60}.data(), 1));
  const auto start = Clock::now();
  port_.Delay(3000);
  EXPECT_LT(MillisecondsSince(start), 1000);
  EXPECT_TRUE(pty_.Receive(1, milliseconds(200)).empty());
  EXPECT_FALSE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(port_.Open_Failure(), OpenFailure::Interrupted);
}

TEST(PosixPortProgress, OperationsReachTheListener) {
  struct Recorder : ProgressListener {
    std::vector<std::int32_t> calls;
    // Ranges are recorded negated so ranges and steps can share one vector. Init_Progress(4005)
    // shows as -4005.
    void Progress_Range(std::int32_t maximum) override { calls.push_back(-maximum); }
    void Progress_Step(std::int32_t n) override { calls.push_back(n); }
  } recorder;
  PosixSerialPort port(nullptr, "");
  // The expected calls hold no -100, so a call made before any listener is set must be dropped.
  port.Init_Progress(100);  // no listener yet: nothing to reach
  port.Set_Progress_Listener(&recorder);
  port.Init_Progress(4005);
  port.Step_Progress(4000);
  port.Step_Progress(5);
  EXPECT_EQ(recorder.calls, (std::vector<std::int32_t>{-4005, 4000, 5}));
}

struct OpenFailureCase {
  std::string name;
  std::string path;
  OpenFailure failure;
  bool left_open;  // opened, but is no serial line
};

void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.name; }

class PosixOpenFailureTest : public ::testing::TestWithParam<OpenFailureCase> {};

// Close_Port is called whatever the outcome. It must leave the port closed, including when a
// failed open kept the descriptor.
TEST_P(PosixOpenFailureTest, SaysWhy) {
  const OpenFailureCase& c = GetParam();
  ScratchDir locks;
  PosixSerialPort port(nullptr, locks.Path());
  EXPECT_FALSE(port.Open_Port(c.path));
  EXPECT_EQ(port.Open_Failure(), c.failure);
  EXPECT_EQ(port.Is_Open(), c.left_open);
  port.Close_Port();
  EXPECT_FALSE(port.Is_Open());
}

// /dev/null opens but is no tty, so the open fails as NotSerial while the port stays open until
// Close_Port.
INSTANTIATE_TEST_SUITE_P(
    Opens, PosixOpenFailureTest,
    ::testing::Values(OpenFailureCase{"Missing", "/dev/orva-no-such-port", OpenFailure::Missing, false},
                      OpenFailureCase{"NotATty", "/dev/null", OpenFailure::NotSerial, true}),
    [](const auto& row) { return row.param.name; });

}  // namespace

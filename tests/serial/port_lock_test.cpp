// Exclusive use between programs: the lock file naming its holder, what a
// second opener is told, and locks left behind by processes that are gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "serial/port_lock.h"
#include "serial/posix_port.h"
#include "tests/serial/posix_pty.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string LockText(pid_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
  return text;
}

// A process that runs until the object goes: a holder of a device or lock.
// It inherits every descriptor that is not close-on-exec.
class Sleeper {
 public:
  Sleeper() {
    char sleep_path[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleep_path, seconds, nullptr};
    if (posix_spawn(&pid_, sleep_path, nullptr, nullptr, argv, environ) != 0) {
      pid_ = -1;
      return;
    }
    // Until its exec the child still runs as this program.
    for (int tries = 0; tries < 200 && Program_Name(pid_) != "sleep"; ++tries) usleep(10'000);
  }
  ~Sleeper() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

struct LockNameCase {
  std::string device;
  std::string lock_name;
};

void PrintTo(const LockNameCase& c, std::ostream* os) { *os << c.device; }

class LockNameTest : public ::testing::TestWithParam<LockNameCase> {};

TEST_P(LockNameTest, FollowsTheDevicePathUnderDev) {
  EXPECT_EQ(Lock_File_Name(GetParam().device), GetParam().lock_name);
}

INSTANTIATE_TEST_SUITE_P(Names, LockNameTest,
                         ::testing::Values(LockNameCase{"/dev/ttyACM0", "LCK..ttyACM0"},
                                           LockNameCase{"/dev/ttyUSB12", "LCK..ttyUSB12"},
                                           LockNameCase{"/dev/pts/3", "LCK..pts_3"},
                                           LockNameCase{"/dev/cu.usbmodem1421", "LCK..cu.usbmodem1421"},
                                           LockNameCase{"/tmp/ports/com7", "LCK..tmp_ports_com7"}));

TEST(DescribeHolder, NamesWhatIsKnown) {
  EXPECT_EQ(Describe_Holder({1234, "minicom"}), "minicom (process 1234)");
  EXPECT_EQ(Describe_Holder({1234, ""}), "process 1234");
  EXPECT_EQ(Describe_Holder({0, ""}), "another program");
}

class PortLockTest : public ::testing::Test {
 protected:
  fs::path LockPath() const {
    return fs::path(locks_.Path()) / Lock_File_Name(fs::canonical(pty_.SlavePath()).string());
  }

  PtyPair pty_;
  ScratchDir locks_;
  PosixSerialPort port_{nullptr, locks_.Path()};
};

TEST_F(PortLockTest, OpenPortIsLockedInOurNameUntilClosed) {
  ASSERT_TRUE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(ReadText(LockPath()), LockText(getpid()));
  port_.Close_Port();
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(PortLockTest, SecondOpenerUnderAnotherNameIsToldWhoHoldsTheDevice) {
  ASSERT_TRUE(port_.Open_Port(pty_.SlavePath()));
  const fs::path alias = fs::path(locks_.Path()) / "phone-link";
  fs::create_symlink(pty_.SlavePath(), alias);
  PosixSerialPort second(nullptr, locks_.Path());
  EXPECT_FALSE(second.Open_Port(alias.string()));
  EXPECT_EQ(second.Open_Failure(), OpenFailure::Busy);
  ASSERT_EQ(second.Holders().size(), 1u);
  EXPECT_EQ(second.Holders()[0].pid, getpid());
  EXPECT_EQ(second.Holders()[0].program, Program_Name(getpid()).value_or("?"));
  // The first holder's lock is untouched by the refused opener.
  second.Close_Port();
  EXPECT_EQ(ReadText(LockPath()), LockText(getpid()));
}

TEST_F(PortLockTest, LockOfAnotherRunningProgramIsRespected) {
  Sleeper holder;
  ASSERT_GT(holder.pid(), 0);
  WriteText(LockPath(), LockText(holder.pid()));
  EXPECT_FALSE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(port_.Open_Failure(), OpenFailure::Busy);
  ASSERT_EQ(port_.Holders().size(), 1u);
  EXPECT_EQ(Describe_Holder(port_.Holders()[0]),
            "sleep (process " + std::to_string(holder.pid()) + ")");
  EXPECT_EQ(ReadText(LockPath()), LockText(holder.pid()));
}

TEST_F(PortLockTest, LockLeftByAnEndedProcessIsTakenOver) {
  WriteText(LockPath(), LockText(EndedProcess()));
  ASSERT_TRUE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(ReadText(LockPath()), LockText(getpid()));
}

TEST_F(PortLockTest, FreshLockWithoutAHolderCountsAsBusy) {
  WriteText(LockPath(), "");
  EXPECT_FALSE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(port_.Open_Failure(), OpenFailure::Busy);
}

// A program that keeps the device in exclusive mode and makes no lock file:
// refused to everyone, a privileged user too, and its mode left as it was.
TEST_F(PortLockTest, ExclusiveModeOfAProgramWithoutALockIsBusy) {
  const int inherited = dup(pty_.Slave());
  ASSERT_GE(inherited, 0);
  Sleeper holder;
  close(inherited);
  ASSERT_GT(holder.pid(), 0);
  ASSERT_EQ(ioctl(pty_.Slave(), TIOCEXCL), 0);
  EXPECT_FALSE(port_.Open_Port(pty_.SlavePath()));
  EXPECT_EQ(port_.Open_Failure(), OpenFailure::Busy);
  EXPECT_FALSE(port_.Is_Open());
  const auto& holders = port_.Holders();
  EXPECT_TRUE(std::any_of(holders.begin(), holders.end(), [&](const PortHolder& h) {
    return h.pid == holder.pid() && h.program == "sleep";
  }));
  int exclusive = 0;
  ASSERT_EQ(ioctl(pty_.Slave(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 1);
  EXPECT_FALSE(fs::exists(LockPath()));
  ioctl(pty_.Slave(), TIOCNXCL);
}

// Without a folder for lock files the port is still opened, and still held
// in exclusive mode until closed.
TEST(PortLockFolder, MissingLockFolderLeavesTheExclusiveModeAlone) {
  PtyPair pty;
  PosixSerialPort port(nullptr, "/nonexistent/orva-locks");
  ASSERT_TRUE(port.Open_Port(pty.SlavePath()));
  int exclusive = 0;
  ASSERT_EQ(ioctl(pty.Slave(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 1);
  port.Close_Port();
  ASSERT_EQ(ioctl(pty.Slave(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);
}

TEST(PortHolders, ProcessesWithTheDeviceOpenAreFound) {
  PtyPair pty;
  // A descriptor the child inherits, as a terminal program's would be.
  const int inherited = dup(pty.Slave());
  ASSERT_GE(inherited, 0);
  Sleeper holder;
  close(inherited);
  const std::vector<PortHolder> holders = Processes_Holding(pty.SlavePath());
  const bool found = std::any_of(holders.begin(), holders.end(), [&](const PortHolder& h) {
    return h.pid == holder.pid() && h.program == "sleep";
  });
  EXPECT_TRUE(found);
  // This process is never named as a holder of its own device.
  EXPECT_TRUE(std::none_of(holders.begin(), holders.end(),
                           [](const PortHolder& h) { return h.pid == getpid(); }));
}

}  // namespace

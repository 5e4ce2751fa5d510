#include "serial/posix_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "serial/interruption.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kLineBaud = 115200;
constexpr std::uint32_t kSettleMs = 100;
// A write may take three times its line time plus two seconds (a USB serial
// link may pause that long) before the line counts as stalled.
constexpr std::uint64_t kBitsPerByte = 10;
constexpr std::uint64_t kWriteTimeFactor = 3;
constexpr std::uint64_t kWriteMarginMs = 2000;

struct Speed {
  std::uint32_t baud;
  speed_t code;
};
constexpr Speed kSpeeds[] = {{9600, B9600},     {19200, B19200},   {38400, B38400},
                             {57600, B57600},   {115200, B115200}, {230400, B230400}};

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

OpenFailure FailureOfOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
      return OpenFailure::Missing;
    case EACCES:
    case EPERM:
      return OpenFailure::NoPermission;
    default:
      return OpenFailure::Setup;
  }
}

}  // namespace

PosixSerialPort::PosixSerialPort(const Interruption* interruption, std::string lock_dir)
    : interruption_(interruption), lock_dir_(std::move(lock_dir)) {}

bool PosixSerialPort::Fail_Open(OpenFailure failure, std::string detail) {
  failure_ = failure;
  failure_detail_ = std::move(detail);
  return false;
}

bool PosixSerialPort::Fail_Busy() {
  // Nothing is changed on the way out (no settings, no flush, no mode):
  // the device is its holder's.
  fd_.reset();
  lock_.Release();
  holders_ = Processes_Holding(device_);
  return Fail_Open(OpenFailure::Busy);
}

bool PosixSerialPort::Interrupted() const { return interruption_ && interruption_->Raised(); }

bool PosixSerialPort::Held_Exclusively_By_Another() const {
#ifdef TIOCGEXCL
  int exclusive = 0;
  return ioctl(fd_.get(), TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
#else
  return false;  // the open itself failed with EBUSY for anyone but a privileged user
#endif
}

bool PosixSerialPort::Open_Port(const std::string& path) {
  Close_Port();
  failure_ = OpenFailure::None;
  holders_.clear();
  failure_detail_.clear();
  if (Interrupted()) return Fail_Open(OpenFailure::Interrupted);
  // One device under two names is still one device: the lock goes by the
  // device itself.
  char resolved[PATH_MAX];
  if (!realpath(path.c_str(), resolved)) return Fail_Open(FailureOfOpen(errno), std::strerror(errno));
  device_ = resolved;
  PortHolder holder;
  switch (lock_.Acquire(device_, lock_dir_, holder)) {
    case PortLock::Outcome::Busy:
      holders_ = {holder};
      return Fail_Open(OpenFailure::Busy);
    case PortLock::Outcome::Failed:
      return Fail_Open(OpenFailure::Lock, lock_dir_);
    case PortLock::Outcome::Locked:
    case PortLock::Outcome::Skipped:
      break;
  }
  fd_.reset(open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd_.valid()) {
    const int error = errno;
    // A device in exclusive use by a program that made no lock file.
    if (error == EBUSY) return Fail_Busy();
    lock_.Release();
    return Fail_Open(FailureOfOpen(error), std::strerror(error));
  }
  if (!isatty(fd_.get())) return Fail_Open(OpenFailure::NotSerial);
  // A privileged user gets past another program's exclusive mode; it must
  // not share the line all the same.
  if (Held_Exclusively_By_Another()) return Fail_Busy();
  // From here on other programs cannot open it (unless privileged).
  if (ioctl(fd_.get(), TIOCEXCL) != 0) return Fail_Open(OpenFailure::Setup, std::strerror(errno));
  if (!Setup_Port(kLineBaud)) return Fail_Open(OpenFailure::Setup, std::strerror(errno));
  if (Get_InQueue() != 0 && !Purge_Port()) return Fail_Open(OpenFailure::Setup, std::strerror(errno));
  return true;
}

void PosixSerialPort::Close_Port() {
  if (fd_.valid()) {
    // After the user's stop, or on a line that stopped taking bytes, what
    // the line has not carried yet is dropped rather than sent late (and
    // the close does not wait for it).
    if (Interrupted() || write_stalled_) tcflush(fd_.get(), TCOFLUSH);
    // The mode outlives us while another process has the device open.
    ioctl(fd_.get(), TIOCNXCL);
    fd_.reset();
  }
  lock_.Release();
  device_.clear();
  baud_ = 0;
  last_read_timeout_ = 0;
  write_stalled_ = false;
}

bool PosixSerialPort::Setup_Port(std::uint32_t baud) {
  const auto speed = std::find_if(std::begin(kSpeeds), std::end(kSpeeds),
                                  [baud](const Speed& s) { return s.baud == baud; });
  if (speed == std::end(kSpeeds) || !fd_.valid()) return false;
  termios settings{};
  if (tcgetattr(fd_.get(), &settings) != 0) return false;
  cfmakeraw(&settings);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS8 | CLOCAL | CREAD;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // Reads never block in the driver: every wait is a poll with its own
  // time-out, which the user's stop also ends.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  if (cfsetispeed(&settings, speed->code) != 0 || cfsetospeed(&settings, speed->code) != 0)
    return false;
  if (tcsetattr(fd_.get(), TCSANOW, &settings) != 0) return false;
  // DTR and RTS off, as the phone is used to; a pty has no such lines.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd_.get(), TIOCMBIC, &lines);
  baud_ = baud;
  Delay(kSettleMs);
  return true;
}

bool PosixSerialPort::Wait_For(short events, int timeout_ms) {
  pollfd fds[2] = {{fd_.get(), events, 0}, {interruption_ ? interruption_->Wait_Fd() : -1, POLLIN, 0}};
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const int ready = poll(fds, 2, timeout_ms);
    if (ready > 0) break;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
    timeout_ms = MillisecondsUntil(deadline);
  }
  if (Interrupted()) return false;
  return (fds[0].revents & events) != 0;
}

bool PosixSerialPort::Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) {
  if (!fd_.valid()) return false;
  if (timeout == 0) {
    timeout = last_read_timeout_;
  } else {
    last_read_timeout_ = timeout;
  }
  auto* bytes = static_cast<std::uint8_t*>(destination);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout);
  std::uint32_t total = 0;
  bool said_readable = false;
  while (total < count) {
    if (Interrupted()) return false;
    const ssize_t got = read(fd_.get(), bytes + total, count - total);
    if (got > 0) {
      total += static_cast<std::uint32_t>(got);
      said_readable = false;
      continue;
    }
    // With no byte waiting a raw tty reads nothing (or says it would
    // block); nothing after poll() said there was something is a hang-up.
    if (got < 0 && !WouldBlock(errno)) return false;
    if (got == 0 && said_readable) return false;
    const int left = MillisecondsUntil(deadline);
    if (left == 0 || !Wait_For(POLLIN, left)) return false;
    said_readable = true;
  }
  return true;
}

std::uint32_t PosixSerialPort::Write_Timeout(std::uint32_t count) const {
  const std::uint64_t baud = baud_ != 0 ? baud_ : kLineBaud;
  const std::uint64_t line_ms = (count * kBitsPerByte * 1000 + baud - 1) / baud;
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(line_ms * kWriteTimeFactor + kWriteMarginMs, INT_MAX));
}

bool PosixSerialPort::Write_Port(const void* source, std::uint32_t count) {
  if (!fd_.valid() || Interrupted()) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(source);
  // Bounded by the line time of the bytes: a line that stops taking them
  // fails the write instead of holding the program forever.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(Write_Timeout(count));
  std::uint32_t total = 0;
  while (total < count) {
    if (Interrupted()) return false;
    const ssize_t put = write(fd_.get(), bytes + total, count - total);
    if (put > 0) {
      total += static_cast<std::uint32_t>(put);
      continue;
    }
    if (put == 0 || !WouldBlock(errno)) return false;
    const int left = MillisecondsUntil(deadline);
    if (left == 0 || !Wait_For(POLLOUT, left)) {
      write_stalled_ = !Interrupted();
      return false;
    }
  }
  return true;
}

std::uint32_t PosixSerialPort::Get_InQueue() {
  int waiting = 0;
  if (!fd_.valid() || ioctl(fd_.get(), FIONREAD, &waiting) != 0 || waiting < 0) return 0;
  return static_cast<std::uint32_t>(waiting);
}

bool PosixSerialPort::Purge_Port() { return fd_.valid() && tcflush(fd_.get(), TCIOFLUSH) == 0; }

void PosixSerialPort::Delay(std::uint32_t ms) {
  if (!interruption_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // The pause ends with the user's stop.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
  pollfd stop{interruption_->Wait_Fd(), POLLIN, 0};
  for (int left = static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX)); left > 0;
       left = MillisecondsUntil(deadline)) {
    const int ready = poll(&stop, 1, left);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return;
  }
}

void PosixSerialPort::Init_Progress(std::int32_t maximum) {
  if (listener_) listener_->Progress_Range(maximum);
}

void PosixSerialPort::Step_Progress(std::int32_t n) {
  if (listener_) listener_->Progress_Step(n);
}

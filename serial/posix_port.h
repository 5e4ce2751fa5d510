#pragma once
// The phone's serial port on Linux and macOS: a tty set to 115200 baud 8N1
// raw, with reads under a total time-out, queue count and purge, held for
// exclusive use (the tty's exclusive mode and a lock file naming us), and
// every wait cut short by the user's stop.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "serial/phone_link.h"
#include "serial/port_lock.h"
#include "serial/unique_fd.h"

class Interruption;

// Where the long operations of the protocol report how far they are.
class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  virtual void Progress_Range(std::int32_t maximum) = 0;
  virtual void Progress_Step(std::int32_t n) = 0;
};

// Why the last Open_Port failed.
enum class OpenFailure {
  None,
  Missing,       // no such device
  NoPermission,  // the user may not open it
  NotSerial,     // it opens but is no tty
  Busy,          // another program holds it: see Holders()
  Lock,          // the lock file could not be made
  Setup,         // the line could not be set up
  Interrupted,   // the user stopped the run
};

class PosixSerialPort final : public PhonePort {
 public:
  // `interruption` (may be null) ends every wait when raised; `lock_dir`
  // is where lock files go (empty: none are made).
  explicit PosixSerialPort(const Interruption* interruption = nullptr,
                           std::string lock_dir = Default_Lock_Dir());
  ~PosixSerialPort() override { Close_Port(); }
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  bool Open_Port(const std::string& path) override;
  void Close_Port() override;
  bool Setup_Port(std::uint32_t baud);
  bool Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) override;
  bool Write_Port(const void* source, std::uint32_t count) override;
  std::uint32_t Get_InQueue() override;
  bool Purge_Port() override;
  void Delay(std::uint32_t ms) override;
  void Init_Progress(std::int32_t maximum) override;
  void Step_Progress(std::int32_t n) override;

  bool Is_Open() const { return fd_.valid(); }
  int Fd() const { return fd_.get(); }
  // The device the open port is (symbolic links resolved).
  const std::string& Device() const { return device_; }
  // Attaches the listener of the progress operations (null: none).
  void Set_Progress_Listener(ProgressListener* listener) { listener_ = listener; }

  OpenFailure Open_Failure() const { return failure_; }
  // On Busy: who holds the device, where that could be found.
  const std::vector<PortHolder>& Holders() const { return holders_; }
  // The system's words for the failure, where it gave any.
  const std::string& Failure_Detail() const { return failure_detail_; }

 private:
  bool Fail_Open(OpenFailure failure, std::string detail = {});
  // Another program holds the device: it is left as it was, its holders found.
  bool Fail_Busy();
  bool Interrupted() const;
  // The device just opened is in another program's exclusive mode.
  bool Held_Exclusively_By_Another() const;
  // Waits until the port is readable (or writable) or the time is up;
  // false when the time is up, the user stopped, or the line is gone.
  bool Wait_For(short events, int timeout_ms);
  std::uint32_t Write_Timeout(std::uint32_t count) const;

  const Interruption* interruption_;
  std::string lock_dir_;
  posix::UniqueFd fd_;
  PortLock lock_;
  std::string device_;
  std::uint32_t baud_ = 0;
  std::uint32_t last_read_timeout_ = 0;
  bool write_stalled_ = false;
  ProgressListener* listener_ = nullptr;
  OpenFailure failure_ = OpenFailure::None;
  std::vector<PortHolder> holders_;
  std::string failure_detail_;
};

#pragma once
// Exclusive use of a serial device between programs: a lock file in the
// system's lock folder naming the process that holds the device (the format
// serial programs on Linux share: the holder's process id as ten blanks-
// padded digits and a line feed), and, for a device held without one, the
// processes that have it open.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct PortHolder {
  pid_t pid = 0;        // 0 when unknown
  std::string program;  // empty when it cannot be found
};

// "minicom (process 1234)", "process 1234" when the name is unknown, or
// "another program" when not even the process is.
std::string Describe_Holder(const PortHolder& holder);

// The first writable folder of the usual lock folders; empty when there is
// none (the device is then guarded by its exclusive mode alone).
std::string Default_Lock_Dir();

// "LCK..ttyACM0" for /dev/ttyACM0, "LCK..pts_3" for /dev/pts/3.
std::string Lock_File_Name(const std::string& device);

// The running program of a process, from the system; none when unknown.
std::optional<std::string> Program_Name(pid_t pid);

// Other processes that have the device open (Linux: from /proc; elsewhere
// none are found).
std::vector<PortHolder> Processes_Holding(const std::string& device);

class PortLock {
 public:
  enum class Outcome {
    Locked,    // the lock file is ours
    Skipped,   // no lock folder to use: the device is not locked by file
    Busy,      // another live process holds the lock
    Failed,    // the lock folder is there but the lock could not be made
  };

  PortLock() = default;
  PortLock(PortLock&& other) noexcept;
  PortLock& operator=(PortLock&& other) noexcept;
  PortLock(const PortLock&) = delete;
  PortLock& operator=(const PortLock&) = delete;
  ~PortLock() { Release(); }

  // Takes the lock of `device` (a path already resolved to the device) in
  // `lock_dir`. A lock left by a process that no longer runs is removed.
  // On Busy, `holder` names who holds it.
  Outcome Acquire(const std::string& device, const std::string& lock_dir, PortHolder& holder);
  // Removes the lock file if it is still ours.
  void Release();
  bool Held() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

/*
 * Guards a serial device between programs with a lock file named after the device, and finds the
 * processes that have the device open. Acquire places a file holding our process id by writing a
 * temporary file and hard-linking it to the lock path. When a lock is already there, Acquire reads
 * its holder to tell a live lock from a stale one; a stale lock is unlinked and placement is tried
 * once more. Release removes the file only while it still names our process, and a move empties
 * the source's path so that only one PortLock removes it. Processes_Holding scans the fd links
 * under /proc.
 */
#include "serial/port_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <utility>

#ifdef __APPLE__
#include <libproc.h>
#endif

#include "serial/unique_fd.h"

namespace {

// Default_Lock_Dir tries these in order and returns the first that is an existing, writable
// directory.
constexpr const char* kLockFolders[] = {"/var/lock", "/run/lock", "/var/spool/lock",
                                        "/var/spool/uucp"};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file yields an empty string, which LockFilePid turns into no holder.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

// The holder named in a lock file: the text form, or the 4-byte binary
// form some old programs wrote.
std::optional<pid_t> LockFilePid(const std::string& content) {
  const std::string text = Trimmed(content);
  int pid = 0;
  // The number must fill the whole trimmed text: "  1234\n" gives 1234, while "12ab" or "0" falls
  // through to the binary form.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size() && pid > 0)
    return static_cast<pid_t>(pid);
  // Only exactly four bytes are taken as a raw integer, in the host's byte order.
  if (content.size() == sizeof(std::int32_t)) {
    std::int32_t binary = 0;
    std::copy(content.begin(), content.end(), reinterpret_cast<char*>(&binary));
    if (binary > 0) return static_cast<pid_t>(binary);
  }
  return std::nullopt;
}

// Signal 0 only checks that the process exists; EPERM means it exists under another user, so it
// still counts as running.
bool ProcessRuns(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

std::string PidText(pid_t pid) {
  char text[16];
  // Width 10 pads with leading blanks: pid 1234 becomes six blanks, "1234" and a line feed, eleven
  // bytes in all.
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
  return text;
}

// Writes our lock under a temporary name, then links it into place: the
// link either makes the lock whole or fails because one is there.
enum class LinkResult { Made, Exists, Failed };
struct Placed {
  LinkResult result;
  int error;  // of a failure
};
Placed PlaceLockFile(const std::string& lock_dir, const std::string& path) {
  // The temporary name carries our process id and the address of `path`, and O_EXCL makes the
  // create fail rather than reuse an existing file of that name.
  const std::string temporary = lock_dir + "/LTMP." + std::to_string(getpid()) + "." +
                                std::to_string(reinterpret_cast<std::uintptr_t>(&path));
  posix::UniqueFd fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!fd.valid()) return {LinkResult::Failed, errno};
  const std::string text = PidText(getpid());
  const bool written = write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const int write_error = errno;
  fd.reset();
  // link fails with EEXIST when a lock file is already there, so a complete lock appears at the
  // path or none does.
  const int linked = written ? link(temporary.c_str(), path.c_str()) : -1;
  const int link_error = written ? errno : write_error;
  // The temporary is removed on every path, leaving at most the linked lock name.
  unlink(temporary.c_str());
  if (linked == 0) return {LinkResult::Made, 0};
  return {link_error == EEXIST ? LinkResult::Exists : LinkResult::Failed, link_error};
}

// A lock file whose holder cannot be read is taken for a stale one only
// once it is older than this: another program may still be writing it.
constexpr int kUnreadableLockAgeS = 5;

bool OlderThan(const std::string& path, int seconds) {
  struct stat info {};
  // A file that cannot be stat'ed counts as not old, so Acquire reports it as busy with no holder.
  return stat(path.c_str(), &info) == 0 && time(nullptr) - info.st_mtime > seconds;
}

bool FolderWritable(const char* folder) {
  struct stat info {};
  // Creating and linking files needs both write and search permission on the directory.
  return stat(folder, &info) == 0 && S_ISDIR(info.st_mode) && access(folder, W_OK | X_OK) == 0;
}

}  // namespace

std::string Describe_Holder(const PortHolder& holder) {
  if (holder.pid <= 0) return "another program";
  const std::string process = "process " + std::to_string(holder.pid);
  return holder.program.empty() ? process : holder.program + " (" + process + ")";
}

std::string Default_Lock_Dir() {
  for (const char* folder : kLockFolders) {
    if (FolderWritable(folder)) return folder;
  }
  return {};
}

std::string Lock_File_Name(const std::string& device) {
  std::string name = device;
  // "/dev/pts/3" loses "/dev/" to give "pts/3", then becomes "pts_3"; other absolute paths only
  // lose their leading slashes.
  if (name.starts_with("/dev/")) name.erase(0, 5);
  while (name.starts_with("/")) name.erase(0, 1);
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return "LCK.." + name;
}

std::optional<std::string> Program_Name(pid_t pid) {
#ifdef __APPLE__
  char name[2 * MAXCOMLEN + 1] = {};
  if (proc_name(pid, name, sizeof name) > 0) return std::string(name);
  return std::nullopt;
#else
  // The comm file ends in a line feed, which is trimmed; an unreadable file gives none.
  const std::string name = Trimmed(ReadText("/proc/" + std::to_string(pid) + "/comm"));
  if (name.empty()) return std::nullopt;
  return name;
#endif
}

std::vector<PortHolder> Processes_Holding(const std::string& device) {
  std::vector<PortHolder> holders;
  struct stat wanted {};
  // Matching goes by the device number, so any path naming the same character device matches.
  if (stat(device.c_str(), &wanted) != 0) return holders;
  DIR* proc = opendir("/proc");
  if (!proc) return holders;
  while (const dirent* entry = readdir(proc)) {
    int pid = 0;
    const std::string_view name = entry->d_name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // Only all-digit entries are processes, and our own process is skipped; a process whose fd
    // folder cannot be opened is passed over below.
    if (error != std::errc{} || end != name.data() + name.size() || pid == getpid()) continue;
    const std::string fds = "/proc/" + std::string(name) + "/fd";
    DIR* fd_dir = opendir(fds.c_str());
    if (!fd_dir) continue;
    while (const dirent* fd = readdir(fd_dir)) {
      struct stat info {};
      if (fd->d_name[0] == '.' || stat((fds + "/" + fd->d_name).c_str(), &info) != 0) continue;
      if (info.st_rdev == wanted.st_rdev && S_ISCHR(info.st_mode)) {
        holders.push_back({static_cast<pid_t>(pid), Program_Name(pid).value_or("")});
        // One entry per process, however many of its descriptors are on the device.
        break;
      }
    }
    closedir(fd_dir);
  }
  closedir(proc);
  return holders;
}

// The moved-from lock keeps an empty path, so its destructor removes nothing.
PortLock::PortLock(PortLock&& other) noexcept : path_(std::exchange(other.path_, {})) {}

PortLock& PortLock::operator=(PortLock&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

PortLock::Outcome PortLock::Acquire(const std::string& device, const std::string& lock_dir,
                                    PortHolder& holder) {
  // A lock held from an earlier call is released first, even when the device is the same.
  Release();
  if (lock_dir.empty()) return Outcome::Skipped;
  const std::string path = lock_dir + "/" + Lock_File_Name(device);
  // Twice at most: once more after removing a lock its holder left behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Placed placed = PlaceLockFile(lock_dir, path);
    if (placed.result == LinkResult::Made) {
      path_ = path;
      return Outcome::Locked;
    }
    if (placed.result == LinkResult::Failed) {
      // A folder we may not write is no lock at all; anything else is a fault.
      const int e = placed.error;
      // For example, ENOENT from a missing lock folder gives Skipped, while ENOSPC gives Failed.
      return e == EACCES || e == EROFS || e == ENOENT || e == EPERM ? Outcome::Skipped
                                                                    : Outcome::Failed;
    }
    const std::optional<pid_t> pid = LockFilePid(ReadText(path));
    if (pid && ProcessRuns(*pid)) {
      holder = {*pid, Program_Name(*pid).value_or("")};
      return Outcome::Busy;
    }
    // An unreadable holder in a file at most five seconds old may still be being written, so the
    // lock counts as busy.
    if (!pid && !OlderThan(path, kUnreadableLockAgeS)) {
      holder = {};
      return Outcome::Busy;
    }
    // The holder is gone, or unreadable in a file older than five seconds, so the lock is removed
    // and placement is tried again.
    unlink(path.c_str());
  }
  // Reached only when the second attempt also met a lock and removed it as stale.
  return Outcome::Failed;
}

void PortLock::Release() {
  if (path_.empty()) return;
  // Only our own lock: another process may have taken it over if ours was
  // wrongly removed as stale.
  if (LockFilePid(ReadText(path_)) == getpid()) unlink(path_.c_str());
  path_.clear();
}

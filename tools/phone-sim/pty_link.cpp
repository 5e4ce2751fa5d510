/*
 * Makes a pseudo-terminal pair, opens and configures its slave end, watches that slave with
 * inotify for opens and closes, and publishes its path through a symbolic link. create() does
 * these steps in order and stops with an errno message at the first that fails. The PtyLink it
 * returns owns the master, slave and watch descriptors. read_events turns queued inotify records
 * into Opened and Closed events, and the destructor removes the link only while it still points at
 * this slave.
 */
#include "tools/phone-sim/pty_link.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orva::sim {
namespace {

// errno is read here, so this must be called straight after the call that failed.
std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

// Raw 8N1 at 115200 so nothing is translated before the client sets the line
// up itself (it sets the same).
bool make_raw(int fd, std::string& error) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        error = system_error("tcgetattr");
        return false;
    }
    cfmakeraw(&settings);
    // CLOCAL makes the line ignore modem control signals, and CREAD enables the receiver.
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        error = system_error("tcsetattr");
        return false;
    }
    return true;
}

std::string read_link(const std::string& path) {
    char target[4096];
    // readlink does not add a terminator, so the length it returns builds the string. A failure
    // gives an empty string, which never equals a slave path.
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) return {};
    return std::string(target, static_cast<std::size_t>(length));
}

// Replaces a previous link (say, of a simulator that was killed) but never a
// file that is not a link.
bool place_link(const std::string& link_path, const std::string& target, std::string& error) {
    struct stat info {};
    // lstat checks the link itself rather than its target. A path that does not exist passes.
    if (lstat(link_path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        error = link_path + " exists and is not a symbolic link";
        return false;
    }
    // rename replaces any old link in one step, so the path never stands missing. The pid keeps
    // the temporary name apart from other processes.
    const std::string temporary = link_path + ".new-" + std::to_string(getpid());
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0) {
        error = system_error("symlink " + temporary);
        return false;
    }
    if (rename(temporary.c_str(), link_path.c_str()) != 0) {
        error = system_error("rename " + temporary + " to " + link_path);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::optional<PtyLink> PtyLink::create(const std::string& link_path, std::string& error) {
    PtyLink link;
    link.master_ = UniqueFd(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!link.master_.valid()) {
        error = system_error("posix_openpt");
        return std::nullopt;
    }
    if (grantpt(link.master()) != 0 || unlockpt(link.master()) != 0) {
        error = system_error("grantpt/unlockpt");
        return std::nullopt;
    }
    char name[256];
    if (ptsname_r(link.master(), name, sizeof name) != 0) {
        error = system_error("ptsname");
        return std::nullopt;
    }
    link.slave_path_ = name;
    link.slave_ = UniqueFd(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!link.slave_.valid()) {
        error = system_error("open " + link.slave_path_);
        return std::nullopt;
    }
    if (!make_raw(link.slave_.get(), error)) return std::nullopt;
    // Watching starts after our own open, so every event is the client's.
    link.watch_ = UniqueFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    // IN_CLOSE covers closes both with and without writing.
    if (!link.watch_.valid() || inotify_add_watch(link.watch(), name, IN_OPEN | IN_CLOSE) < 0) {
        error = system_error("inotify on " + link.slave_path_);
        return std::nullopt;
    }
    // The link is placed last, so an earlier failure leaves no link. link_path_ stays empty on
    // failure, so the destructor removes nothing.
    if (!place_link(link_path, link.slave_path_, error)) return std::nullopt;
    link.link_path_ = link_path;
    return link;
}

// link_path_ is swapped for an empty string, so the moved-from object's destructor leaves the link
// alone.
PtyLink::PtyLink(PtyLink&& other) noexcept
    : master_(std::move(other.master_)),
      slave_(std::move(other.slave_)),
      watch_(std::move(other.watch_)),
      slave_path_(std::move(other.slave_path_)),
      link_path_(std::exchange(other.link_path_, {})) {}

PtyLink::~PtyLink() {
    // A link that now points elsewhere, such as another simulator's, is left in place.
    if (!link_path_.empty() && read_link(link_path_) == slave_path_) unlink(link_path_.c_str());
}

std::vector<PortEvent> PtyLink::read_events() {
    std::vector<PortEvent> events;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so read fails once the queue is empty, which ends the
        // loop.
        const ssize_t length = read(watch(), buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t offset = 0; offset < length;) {
            inotify_event event{};
            // Only the fixed header is copied; the record's trailing name, event.len bytes long,
            // is skipped by the offset.
            std::memcpy(&event, buffer + offset, sizeof event);
            // A single record can add both an Opened and a Closed event.
            if (event.mask & IN_OPEN) events.push_back(PortEvent::Opened);
            if (event.mask & IN_CLOSE) events.push_back(PortEvent::Closed);
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return events;
}

}  // namespace orva::sim

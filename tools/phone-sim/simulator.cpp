#include "tools/phone-sim/simulator.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "tools/phone-sim/report.h"

namespace orva::sim {
namespace {

using std::chrono::milliseconds;

// With a line model, how far ahead of the line the phone may take bytes off
// the pty.
constexpr Micros kReadAhead{2000};
constexpr Micros kReportInterval = milliseconds(100);
constexpr std::size_t kUnpacedChunk = 4096;

timespec timeout_until(Micros wake, Micros now) {
    const auto wait = std::max(Micros{0}, wake - now);
    timespec interval{};
    interval.tv_sec = static_cast<time_t>(wait.count() / 1'000'000);
    interval.tv_nsec = static_cast<long>(wait.count() % 1'000'000) * 1000;
    return interval;
}

}  // namespace

Simulator::Simulator(Phone& phone, PtyLink& link, Transcript& transcript, LineModel line, std::string report_path,
                     int stop_signal_fd, std::chrono::steady_clock::time_point start)
    : phone_(phone),
      link_(link),
      transcript_(transcript),
      line_(line),
      report_path_(std::move(report_path)),
      stop_signal_fd_(stop_signal_fd),
      start_(start) {}

Micros Simulator::now() const {
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now() - start_);
}

void Simulator::move_due_bytes(Micros now) {
    if (!line_.paced()) {
        const auto bytes = phone_.take_due(now);
        unwritten_.insert(unwritten_.end(), bytes.begin(), bytes.end());
        return;
    }
    while (const auto due = phone_.next_due()) {
        if (line_.send_done(*due) > now) break;
        line_.send(*due);
        const auto bytes = phone_.take_due(*due, 1);
        unwritten_.insert(unwritten_.end(), bytes.begin(), bytes.end());
    }
}

std::optional<Micros> Simulator::next_send_time() const {
    const auto due = phone_.next_due();
    if (!due) return std::nullopt;
    return line_.paced() ? line_.send_done(*due) : *due;
}

void Simulator::flush_writes(Micros now) {
    if (unwritten_.empty()) return;
    const ssize_t written = write(link_.master(), unwritten_.data(), unwritten_.size());
    if (written <= 0) return;  // the client is not reading: wait for room
    const auto count = static_cast<std::size_t>(written);
    phone_.bytes_left(count, now);
    transcript_.sent(now, std::span(unwritten_).first(count));
    unwritten_.erase(unwritten_.begin(), unwritten_.begin() + static_cast<std::ptrdiff_t>(count));
}

std::size_t Simulator::read_bytes(Micros now) {
    std::uint8_t buffer[kUnpacedChunk];
    std::size_t room = sizeof buffer;
    if (line_.paced()) {
        room = static_cast<std::size_t>(std::clamp<long long>(kReadAhead / line_.byte_time(), 1, sizeof buffer));
    }
    const ssize_t length = read(link_.master(), buffer, room);
    if (length <= 0) return 0;
    const std::span bytes(buffer, static_cast<std::size_t>(length));
    // With nothing waiting at the last read, a line that fell free before
    // this one stood idle for the updater's next bytes.
    const Micros line_free = line_.receive_busy_until();
    const bool idle = line_.paced() && !waiting_since_ && now > line_free;
    phone_.line_read(now, idle ? now - line_free : Micros{0});
    if (!line_.paced()) {
        // No line: every byte arrives as it is read, and a run of image
        // data is taken at once.
        transcript_.received(now, bytes);
        phone_.receive(bytes, now);
        return bytes.size();
    }
    // Bytes that were already waiting when the line fell free follow on it
    // at once, however late this read came on a busy machine: the lateness
    // is the simulator's, not a pause of the updater's.
    const Micros line_start = waiting_since_.value_or(now);
    std::vector<Micros> arrivals;
    arrivals.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) arrivals.push_back(line_.receive(line_start));
    // Nothing else takes bytes off the pty: when some are left, some have
    // been waiting without a break since the earlier time.
    int still_waiting = 0;
    if (ioctl(link_.master(), FIONREAD, &still_waiting) == 0 && still_waiting > 0) {
        if (!waiting_since_) waiting_since_ = now;
    } else {
        waiting_since_.reset();
    }
    transcript_.received(arrivals.front(), bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) phone_.receive(bytes[i], arrivals[i]);
    return bytes.size();
}

void Simulator::drain(Micros now) {
    if (line_.paced()) return;  // a paced line takes its time, stop or not
    while (read_bytes(now) > 0) {
    }
}

void Simulator::port_events(Micros now) {
    const std::vector<PortEvent> events = link_.read_events();
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (*event == PortEvent::Opened) {
            phone_.client_opened(now);
            continue;
        }
        // What the client wrote before it closed belongs before the close;
        // but when it has opened the port again since, what is waiting is
        // more likely the new session's (the updater reads a reply after
        // almost every write, so little of the old one is left unread).
        if (std::find(event, events.end(), PortEvent::Opened) == events.end()) drain(now);
        phone_.client_closed(now);
    }
}

bool Simulator::report(Micros now, bool final) {
    if (phone_.version() == reported_version_ && !final) return true;
    if (!final && now - last_report_ < kReportInterval) return true;
    transcript_.flush();
    reported_version_ = phone_.version();
    last_report_ = now;
    const std::string text = format_report(phone_);
    if (report_path_.empty()) {
        if (final) std::fputs(text.c_str(), stdout);
        return true;
    }
    std::string error;
    if (write_report(report_path_, text, error)) return true;
    std::fprintf(stderr, "phone-sim: %s\n", error.c_str());
    return false;
}

int Simulator::run() {
    for (;;) {
        const Micros time = now();
        move_due_bytes(time);
        flush_writes(time);
        phone_.check_idle(time);
        if (!report(time, false)) return 1;

        Micros wake = time + milliseconds(1000);
        if (const auto send = next_send_time()) wake = std::min(wake, *send);
        if (const auto idle = phone_.idle_deadline()) wake = std::min(wake, *idle);
        if (phone_.version() != reported_version_) wake = std::min(wake, last_report_ + kReportInterval);
        const bool can_read = line_.receive_busy_until() <= time + kReadAhead;
        if (!can_read) wake = std::min(wake, line_.receive_busy_until() - kReadAhead);

        pollfd fds[3] = {{stop_signal_fd_, POLLIN, 0},
                         {link_.watch(), POLLIN, 0},
                         {link_.master(), static_cast<short>((can_read ? POLLIN : 0) | (unwritten_.empty() ? 0 : POLLOUT)), 0}};
        const timespec timeout = timeout_until(wake, time);
        if (ppoll(fds, 3, &timeout, nullptr) < 0 && errno != EINTR) {
            std::perror("phone-sim: ppoll");
            return 1;
        }
        const Micros after = now();
        if (fds[1].revents & POLLIN) port_events(after);
        if (fds[2].revents & POLLIN) read_bytes(after);
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            [[maybe_unused]] const ssize_t ignored = read(stop_signal_fd_, &info, sizeof info);
            break;
        }
        // The pty cannot hang up while we hold its slave; should it anyway,
        // do not spin on it.
        if (fds[2].revents & (POLLHUP | POLLERR)) std::this_thread::sleep_for(milliseconds(10));
    }
    // What the client did just before the stop still belongs in the record.
    const Micros time = now();
    drain(time);
    port_events(time);
    transcript_.note(time, "stopped");
    return report(time, true) ? 0 : 1;
}

}  // namespace orva::sim

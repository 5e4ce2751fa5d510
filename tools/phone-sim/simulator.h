#pragma once
// Runs the phone on the pty until a stop signal: replies go out when due,
// paced by the line model; bytes come in no faster than the line; the
// client's opens and closes, everything sent and received and what the phone
// made of it go to the transcript; the report is refreshed as things happen
// and written once more at the end.
#include <chrono>
#include <string>

#include "tools/phone-sim/line_model.h"
#include "tools/phone-sim/phone.h"
#include "tools/phone-sim/pty_link.h"
#include "tools/phone-sim/transcript.h"

namespace orva::sim {

class Simulator {
public:
    Simulator(Phone& phone, PtyLink& link, Transcript& transcript, LineModel line, std::string report_path,
              int stop_signal_fd, std::chrono::steady_clock::time_point start);

    // Returns the exit code.
    int run();

private:
    Micros now() const;
    void move_due_bytes(Micros now);
    std::optional<Micros> next_send_time() const;
    void flush_writes(Micros now);
    std::size_t read_bytes(Micros now);
    void drain(Micros now);
    void port_events(Micros now);
    bool report(Micros now, bool final);

    Phone& phone_;
    PtyLink& link_;
    Transcript& transcript_;
    LineModel line_;
    std::string report_path_;
    int stop_signal_fd_;
    std::chrono::steady_clock::time_point start_;
    std::vector<std::uint8_t> unwritten_;
    // Bytes from the updater were waiting in the pty at this time, and have
    // waited since: the line has had them to carry from then on.
    std::optional<Micros> waiting_since_;
    std::uint64_t reported_version_ = UINT64_MAX;
    Micros last_report_{0};
};

}  // namespace orva::sim

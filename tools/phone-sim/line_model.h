#pragma once
// A serial line of a given speed, 10 bits a byte (start, 8 data, stop), in
// each direction: nothing crosses it faster than that. Speed 0 is no line at
// all: bytes go as fast as the pty takes them.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace orva::sim {

class LineModel {
public:
    using Micros = std::chrono::microseconds;

    explicit LineModel(std::uint32_t baud)
        : byte_time_(baud == 0 ? Micros{0} : Micros{(10'000'000 + baud - 1) / baud}) {}

    bool paced() const { return byte_time_.count() > 0; }
    Micros byte_time() const { return byte_time_; }

    // A byte the updater wrote, taken from the pty at `read_at`, has fully
    // arrived at the returned time (after the ones before it).
    Micros receive(Micros read_at) {
        receive_free_ = std::max(receive_free_, read_at) + byte_time_;
        return receive_free_;
    }
    // Until then the phone takes no more bytes off the pty, so a writer that
    // outruns the line is held back by the pty filling up.
    Micros receive_busy_until() const { return receive_free_; }

    // A byte the phone wants to send at `due` has fully arrived at the other
    // end at the returned time; call send() to commit it.
    Micros send_done(Micros due) const { return std::max(due, send_free_) + byte_time_; }
    void send(Micros due) { send_free_ = send_done(due); }

private:
    Micros byte_time_;
    Micros receive_free_{0};
    Micros send_free_{0};
};

}  // namespace orva::sim

#pragma once
// The boot loader's side of the download protocol, byte by byte, with no I/O:
// bytes come in with the time they arrived, replies go out as bytes due at a
// time. The phone decides at once how the updater will take each reply (from
// the updater's time-outs) and goes on from there, as a boot loader that sent
// a bad byte or nothing would be back at waiting for a command.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/phone-sim/scenario.h"

namespace orva::sim {

using Micros = std::chrono::microseconds;

// Protocol constants the updater relies on.
inline constexpr std::uint32_t kBlockSize = 4000;
inline constexpr std::uint32_t kHandshakeTimeoutMs = 100;
inline constexpr std::uint32_t kNationalTimeoutMs = 1000;
inline constexpr std::uint32_t kEraseTimeoutMs = 3000;
inline constexpr std::uint32_t kBlockTimeoutMs = 2000;
inline constexpr std::uint32_t kFinalTimeoutMs = 4000;

using Checksum = std::array<std::uint8_t, 2>;  // XOR of the even-offset bytes, then of the odd-offset ones

Checksum image_checksum(const std::vector<std::uint8_t>& bytes);
std::string hex_byte(std::uint8_t byte);               // "0A"
std::string checksum_text(const Checksum& checksum);  // "07 06", in the order sent

class PhoneLog {
public:
    virtual ~PhoneLog() = default;
    virtual void note(Micros at, const std::string& text) = 0;
};

struct TransferRecord {
    std::uint32_t size = 0;
    std::uint32_t blocks_expected = 0;
    std::uint32_t blocks_received = 0;
    std::uint32_t blocks_acked = 0;  // answered so that the updater goes on
    std::uint64_t data_bytes = 0;
    std::optional<std::uint64_t> first_mismatch;  // first offset that differs from the image
    Checksum data_checksum{};                     // of the bytes received
    std::optional<Checksum> checksum_received;
    std::string result = "receiving";
    // The updater's turnaround after each acknowledged block: from the
    // acknowledgement leaving the phone to the first byte of what follows
    // (the next block, the rest or the checksum) being taken off the line.
    std::vector<Micros> turnarounds;
    // Within a block, or between the rest and the checksum: how long the
    // line stood free with nothing from the updater to carry, all told.
    std::uint32_t stalls = 0;
    Micros stalled{0};
};

struct PhoneStats {
    std::uint64_t bytes_received = 0;
    std::uint64_t bytes_sent = 0;
    std::uint32_t port_opens = 0;
    std::uint32_t port_closes = 0;
    std::uint32_t handshake_pairs = 0;     // 58 55 exchanges seen
    std::uint32_t handshake_answered = 0;  // answered so that the updater goes on
    std::uint32_t handshake_run = 0;       // answered in a row since the port was opened
    std::optional<std::uint32_t> handshake_run_before_national;
    std::uint32_t national_requests = 0;
    std::optional<std::uint8_t> national_reply;  // of the last request; none when silent
    std::uint32_t set_national_commands = 0;
    std::optional<std::uint8_t> set_national_code;
    std::uint32_t erase_commands = 0;
    std::optional<std::uint32_t> erase_size;
    std::string erase_result = "none";
    std::uint32_t transfers = 0;
    std::uint32_t transfers_accepted = 0;
    std::optional<TransferRecord> transfer;  // the last one
    std::uint32_t end_bytes = 0;
    bool end_after_transfer = false;
    std::uint32_t ignored_bytes = 0;     // before the phone was there
    std::uint32_t unexpected_bytes = 0;  // not a command where one was awaited
};

class Phone {
public:
    Phone(Scenario scenario, std::vector<std::uint8_t> image, bool silent, PhoneLog& log);

    void receive(std::uint8_t byte, Micros at);
    // Bytes that all arrived at `at`, as if received one by one; a run of
    // image data is taken at once.
    void receive(std::span<const std::uint8_t> bytes, Micros at);
    void client_opened(Micros at);
    void client_closed(Micros at);

    // Up to `limit` bytes whose time has come, in order; counted as sent.
    std::vector<std::uint8_t> take_due(Micros now, std::size_t limit = SIZE_MAX);
    std::optional<Micros> next_due() const;

    // When bytes really cross the cable, which on a busy machine is later
    // than their time: `count` more of the taken bytes were written to the
    // updater at `at`; bytes from the updater were taken off the line at
    // `at` (before they are received), after the line had stood free for
    // `line_idle` with nothing to carry.
    void bytes_left(std::size_t count, Micros at);
    void line_read(Micros at, Micros line_idle);

    // A command left half-received is dropped after the scenario's quiet time.
    std::optional<Micros> idle_deadline() const;
    void check_idle(Micros now);

    const PhoneStats& stats() const { return stats_; }
    const std::vector<std::uint8_t>& image() const { return image_; }
    // Worked out once: the report asks for it every time it is written.
    const Checksum& image_checksum() const { return image_checksum_; }
    bool silent() const { return silent_; }
    // Grows on every change worth reporting.
    std::uint64_t version() const { return version_; }

private:
    enum class State { Command, HandshakeSecond, SetCode, EraseSize, TransferSize, TransferData, ChecksumBytes };

    void command(std::uint8_t byte, Micros at);
    void handshake_exchange(Micros at);
    void national_request(Micros at);
    void start_erase(Micros at);
    void start_transfer(Micros at);
    // Takes image data from the front of `bytes` up to the end of the block
    // (or of the image); returns how many bytes it took.
    std::size_t data_run(std::span<const std::uint8_t> bytes, Micros at);
    void block_done(Micros at);
    void finish_transfer(Micros at);
    bool collect_field(std::uint8_t byte, std::size_t width);
    void schedule(const Reply& reply, Micros at);
    void forget_acknowledgement();
    void note(Micros at, const std::string& text);
    static const char* state_name(State state);

    Scenario scenario_;
    std::vector<std::uint8_t> image_;
    Checksum image_checksum_;
    bool silent_;
    PhoneLog& log_;
    PhoneStats stats_;
    State state_ = State::Command;
    bool answering_ = false;
    bool last_was_unexpected_ = false;
    std::uint32_t field_ = 0;
    std::size_t field_bytes_ = 0;
    std::deque<std::pair<Micros, std::uint8_t>> outbox_;
    Micros last_due_{0};
    Micros last_received_{0};
    std::uint64_t scheduled_ = 0;  // bytes ever scheduled to go out
    std::uint64_t left_ = 0;       // of those, bytes written to the updater
    // The last block's acknowledgement: the number of its last byte among
    // those scheduled, and once written, when.
    std::optional<std::uint64_t> acknowledgement_;
    std::optional<Micros> acknowledgement_left_;
    std::uint64_t version_ = 0;
};

}  // namespace orva::sim

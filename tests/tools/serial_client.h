#pragma once
// The updater's side of the cable for the simulator's tests: a raw termios
// client on the simulator's link, and the protocol steps spoken the way the
// updater speaks them (one write per field, one byte per read, a total
// time-out per byte). Time-outs are shorter than the updater's where a test
// only needs to see that nothing comes.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace orva::test {

using std::chrono::milliseconds;

class SerialClient {
public:
    explicit SerialClient(const std::filesystem::path& link);
    ~SerialClient();
    SerialClient(const SerialClient&) = delete;
    SerialClient& operator=(const SerialClient&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void write(std::initializer_list<std::uint8_t> bytes) { write(std::span(bytes.begin(), bytes.size())); }
    std::optional<std::uint8_t> read_byte(milliseconds timeout);
    std::size_t waiting() const;  // bytes in the receive queue
    void purge();
    void close();

    // Every byte read so far.
    const std::vector<std::uint8_t>& seen() const { return seen_; }

private:
    int fd_ = -1;
    std::vector<std::uint8_t> seen_;
};

struct Timeouts {
    milliseconds handshake{100};
    milliseconds national{1000};
    milliseconds erase{3000};
    milliseconds block{2000};
    milliseconds final{4000};
};
// Short enough that waiting out a silence costs little, long enough for a
// simulator that answers at once on a busy machine.
inline constexpr Timeouts kTestTimeouts{milliseconds(500), milliseconds(500), milliseconds(500),
                                        milliseconds(500), milliseconds(500)};

std::vector<std::uint8_t> little_endian(std::uint32_t value);
// XOR of the even-offset bytes, then of the odd-offset ones.
std::vector<std::uint8_t> xor_checksum(std::span<const std::uint8_t> data);

class Updater {
public:
    Updater(SerialClient& port, Timeouts timeouts) : port_(port), timeouts_(timeouts) {}

    bool sync(int exchanges = 100);
    std::optional<std::uint8_t> national_code();
    bool erase(std::uint32_t size);
    // Size, blocks of 4000 each awaiting 0xAA, the rest, the checksum (given,
    // or the right one), then 0xA5.
    bool send_file(std::span<const std::uint8_t> data, std::optional<std::vector<std::uint8_t>> checksum = {});
    void set_national_code(std::uint8_t code);
    void send_end() { port_.write({0x60}); }
    // The whole run: sync, code, erase, transfer, 'T' 00 when the code asks
    // for it, end byte. Returns whether the transfer was accepted.
    bool update(std::span<const std::uint8_t> image);

    std::vector<std::uint8_t> progress;  // erase progress bytes seen
    std::size_t queued_after_erase = 0;  // bytes found waiting right after the erase ended

private:
    bool wait_byte(std::uint8_t expected, milliseconds timeout);

    SerialClient& port_;
    Timeouts timeouts_;
};

}  // namespace orva::test

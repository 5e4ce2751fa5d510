/*
 * Drives the phone simulator from the updater's side over a serial link. SerialClient opens the
 * link in raw mode at 115200 baud, writes buffers in full, and reads one byte at a time against a
 * deadline, keeping each byte read in seen_. Updater builds the update sequence on top of it: the
 * handshake, the national code query, and the erase with its progress bytes. It then sends the
 * file in 4000-byte blocks, each waiting for 0xAA, followed by the remainder, an XOR checksum, and
 * a wait for 0xA5. update runs these steps in that order, restores a 0xFE national code to 0x00,
 * and always sends the end byte.
 */
#include "tests/tools/serial_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace orva::test {

SerialClient::SerialClient(const std::filesystem::path& link) {
    // O_NOCTTY keeps the link from becoming the process's controlling terminal, and O_CLOEXEC
    // keeps it out of child processes. A failed open throws.
    fd_ = ::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + link.string());
    termios settings{};
    tcgetattr(fd_, &settings);
    // Raw mode turns off echo, line editing and byte translation, so protocol bytes pass
    // unchanged. The results of tcgetattr and tcsetattr are not checked.
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    tcsetattr(fd_, TCSANOW, &settings);
}

SerialClient::~SerialClient() { close(); }

void SerialClient::close() {
    if (fd_ >= 0) ::close(fd_);
    // Setting fd_ to -1 makes a second close, or the destructor after an explicit close, do
    // nothing.
    fd_ = -1;
}

void SerialClient::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A short write moves on past the bytes already written, and any error throws.
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0) throw std::runtime_error("write to the simulator failed");
        done += static_cast<std::size_t>(written);
    }
}

std::optional<std::uint8_t> SerialClient::read_byte(milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The remaining time is recomputed on each pass, so a poll that wakes with no byte cannot
        // stretch the deadline. Once past the deadline it polls with 0. A poll timeout or error
        // returns nullopt. A read that returns no byte goes round again.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{fd_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return std::nullopt;
        std::uint8_t byte = 0;
        if (::read(fd_, &byte, 1) == 1) {
            seen_.push_back(byte);
            return byte;
        }
    }
}

// Discards both unread input and output not yet sent.
void SerialClient::purge() { tcflush(fd_, TCIOFLUSH); }

std::size_t SerialClient::waiting() const {
    int count = 0;
    // Asks how many bytes are ready to read. If the ioctl fails, count stays 0.
    ioctl(fd_, FIONREAD, &count);
    return static_cast<std::size_t>(count);
}

// Lowest byte first, so 4000 gives A0 0F 00 00.
std::vector<std::uint8_t> little_endian(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::vector<std::uint8_t> xor_checksum(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> checksum{0, 0};
    // Byte i is XORed into checksum[i % 2]. An empty span gives 00 00, and 01 02 03 gives 02 02.
    for (std::size_t i = 0; i < data.size(); ++i) checksum[i % 2] = static_cast<std::uint8_t>(checksum[i % 2] ^ data[i]);
    return checksum;
}

bool Updater::sync(int exchanges) {
    for (int i = 0; i < exchanges; ++i) {
        port_.write({0x58});
        port_.write({0x55});
        // Each exchange needs exactly 0xAA within the handshake timeout. Any other byte, or
        // silence, stops the sync.
        if (port_.read_byte(timeouts_.handshake) != 0xAA) return false;
    }
    return true;
}

std::optional<std::uint8_t> Updater::national_code() {
    port_.write({0x52});
    // Returns the first byte within the timeout, whatever its value, or nullopt.
    return port_.read_byte(timeouts_.national);
}

bool Updater::erase(std::uint32_t size) {
    port_.write({0x56});
    port_.write(little_endian(size));
    for (;;) {
        const auto byte = port_.read_byte(timeouts_.erase);
        if (!byte) return false;
        // 0xA5 must be tested before the progress range because it is above 100 and would
        // otherwise count as a bad byte. Progress values from 0 to 100 are kept in order.
        if (*byte == 0xA5) break;
        if (*byte > 100) return false;
        progress.push_back(*byte);
    }
    // What is still queued after the end of the erase is not for us.
    queued_after_erase = port_.waiting();
    if (queued_after_erase > 0) port_.purge();
    return true;
}

// Skips any number of 0x55 fillers. Each read gets the full timeout again, so pauses can add up
// past a single timeout. Any other byte, or silence, returns false.
bool Updater::wait_byte(std::uint8_t expected, milliseconds timeout) {
    for (;;) {
        const auto byte = port_.read_byte(timeout);
        if (!byte) return false;
        if (*byte == expected) return true;
        if (*byte != 0x55) return false;
    }
}

bool Updater::send_file(std::span<const std::uint8_t> data, std::optional<std::vector<std::uint8_t>> checksum) {
    constexpr std::size_t kBlock = 4000;
    port_.write(little_endian(static_cast<std::uint32_t>(data.size())));
    // Pauses 20 ms after sending the size, before the first block.
    std::this_thread::sleep_for(milliseconds(20));
    // Only full 4000-byte blocks wait for 0xAA. For 8003 bytes, two blocks are sent and
    // acknowledged, then 3 bytes go out with no wait. For a whole number of blocks the remainder
    // is empty.
    const std::size_t blocks = data.size() / kBlock;
    for (std::size_t k = 0; k < blocks; ++k) {
        port_.write(data.subspan(k * kBlock, kBlock));
        if (!wait_byte(0xAA, timeouts_.block)) return false;
    }
    port_.write(data.subspan(blocks * kBlock));
    // A checksum passed in replaces the computed one.
    port_.write(checksum ? *checksum : xor_checksum(data));
    return wait_byte(0xA5, timeouts_.final);
}

void Updater::set_national_code(std::uint8_t code) {
    port_.write({0x54});
    // Pauses 20 ms between the 0x54 command and the new code.
    std::this_thread::sleep_for(milliseconds(20));
    port_.write({code});
}

bool Updater::update(std::span<const std::uint8_t> image) {
    if (!sync()) return false;
    // A missing national code does not stop the update. Only a reply of 0xFE triggers the reset
    // after the transfer.
    const auto code = national_code();
    if (!erase(static_cast<std::uint32_t>(image.size()))) return false;
    const bool accepted = send_file(image);
    if (code == 0xFE) set_national_code(0x00);
    // The end byte is sent whether the file was accepted or not, and the result is returned
    // afterwards.
    send_end();
    return accepted;
}

}  // namespace orva::test


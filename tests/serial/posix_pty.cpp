/*
 * Makes a pseudo-terminal pair for tests: the test keeps the raw master end, and the port under
 * test opens the slave path. Send writes to the master, and Receive polls it until count bytes
 * arrive or the time is up. Setup failures throw, so no half-made pair exists. ScratchDir creates
 * a unique temporary folder and removes it, with its contents, on destruction.
 */
#include "tests/serial/posix_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

PtyPair::PtyPair() {
  // O_CLOEXEC keeps spawned children from inheriting these descriptors. A test that wants a child
  // to hold the device must dup one, since dup's copy lacks that flag.
  master_.reset(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!master_.valid() || grantpt(master_.get()) != 0 || unlockpt(master_.get()) != 0)
    throw std::runtime_error("cannot make a pty");
  char name[256];
  if (ptsname_r(master_.get(), name, sizeof name) != 0) throw std::runtime_error("no pty name");
  slave_path_ = name;
  slave_.reset(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!slave_.valid()) throw std::runtime_error("cannot open " + slave_path_);
  // The master's side raw too, so nothing is echoed or translated.
  termios settings{};
  tcgetattr(master_.get(), &settings);
  cfmakeraw(&settings);
  tcsetattr(master_.get(), TCSANOW, &settings);
}

void PtyPair::Send(const std::vector<std::uint8_t>& bytes) {
  if (write(master_.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("cannot write to the pty");
}

std::vector<std::uint8_t> PtyPair::Receive(std::size_t count, std::chrono::milliseconds time) {
  std::vector<std::uint8_t> bytes;
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (bytes.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd fd{master_.get(), POLLIN, 0};
    // The time left is recomputed on each pass. Running out of time, a poll time-out or a poll
    // error ends the loop with whatever has arrived.
    if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
    std::uint8_t buffer[4096];
    // Reads at most the bytes still wanted, so nothing beyond count is taken from the master.
    const ssize_t got = read(master_.get(), buffer, std::min(sizeof buffer, count - bytes.size()));
    if (got <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orva-serial-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the created folder's
  // name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

#pragma once
// A pty pair for the POSIX port's tests: the port opens the slave by its
// path; the test plays the far end on the master. The pair keeps a slave
// descriptor of its own, so the line outlives the port's opens and closes
// (as a USB serial device does) and the test can look at its settings.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "serial/unique_fd.h"

class PtyPair {
 public:
  PtyPair();
  const std::string& SlavePath() const { return slave_path_; }
  int Slave() const { return slave_.get(); }
  int Master() const { return master_.get(); }

  void Send(const std::vector<std::uint8_t>& bytes);
  // Whatever arrives within the time, up to count bytes.
  std::vector<std::uint8_t> Receive(std::size_t count, std::chrono::milliseconds time);
  // The far end goes away: the line hangs up.
  void HangUp() { master_.reset(); }

 private:
  posix::UniqueFd master_;
  posix::UniqueFd slave_;
  std::string slave_path_;
};

// A scratch folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

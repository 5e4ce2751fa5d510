#pragma once
// The user's stop (Ctrl+C), shared by every port of a run: once raised,
// every wait on those ports ends at once and nothing more is written.
#include <atomic>

#include "serial/unique_fd.h"

class Interruption {
 public:
  Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;

  // From any thread; raising twice is harmless.
  void Raise();
  bool Raised() const { return raised_.load(std::memory_order_acquire); }
  // Readable from the moment it is raised, for poll().
  int Wait_Fd() const { return read_end_.get(); }

 private:
  std::atomic<bool> raised_{false};
  posix::UniqueFd read_end_;
  posix::UniqueFd write_end_;
};

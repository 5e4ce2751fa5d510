#pragma once
// Ctrl+C and its kin, taken by a thread of their own: the first raises the
// run's interruption (the ports stop at once and send nothing more); a
// second, should the run not end, ends the process.
#include <atomic>
#include <thread>

class Interruption;

class StopSignals {
 public:
  // To be made before any other thread: the signals are blocked in the
  // thread that makes it and in every thread started after.
  explicit StopSignals(Interruption& interruption);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that stopped the run; 0 when none came.
  int Signal() const { return signal_.load(); }

 private:
  void Watch();

  Interruption& interruption_;
  std::atomic<int> signal_{0};
  std::atomic<bool> closing_{false};
  std::thread watcher_;
};

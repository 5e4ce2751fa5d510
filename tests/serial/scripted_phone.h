#pragma once
// The phone's side of an exchange, played from its own thread on a far end
// while the port under test blocks on the near end: each step waits for a number of
// bytes from the updater, then answers.
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <vector>

#include "tests/serial/far_line.h"

struct PhoneStep {
  std::uint32_t expect = 0;          // bytes to receive before answering
  std::vector<std::uint8_t> reply;   // sent once they are in (may be empty)
  std::uint32_t pause_ms = 0;        // wait between receiving and answering
};

// `count` handshake exchanges, each answered with `answer`.
std::vector<PhoneStep> HandshakeSteps(int count, std::uint8_t answer = 0xAA);
// Steps one after another.
std::vector<PhoneStep> Concat(std::initializer_list<std::vector<PhoneStep>> parts);

class ScriptedPhone {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts at once. A step whose bytes do not all arrive within
  // `step_limit_ms` ends the script. After the last step the phone keeps
  // listening for `listen_after_ms`, so that stray bytes show in Received().
  ScriptedPhone(FarLine& far_end, std::vector<PhoneStep> steps, std::uint32_t listen_after_ms = 150,
                std::uint32_t step_limit_ms = 6000);
  ~ScriptedPhone();
  ScriptedPhone(const ScriptedPhone&) = delete;
  ScriptedPhone& operator=(const ScriptedPhone&) = delete;

  // Waits for the script to end.
  void Join();
  // Every byte the phone received, in order (joins first).
  const std::vector<std::uint8_t>& Received();
  // When the last byte of each completed step arrived (joins first).
  const std::vector<Clock::time_point>& StepArrivals();
  // Whether every step got all its bytes (joins first).
  bool Completed();

 private:
  void Run();

  FarLine& far_;
  std::vector<PhoneStep> steps_;
  std::uint32_t listen_after_ms_;
  std::uint32_t step_limit_ms_;
  std::vector<std::uint8_t> received_;
  std::vector<Clock::time_point> arrivals_;
  bool completed_ = false;
  std::thread thread_;
};

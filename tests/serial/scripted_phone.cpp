/*
 * Plays a phone script on a thread that the constructor starts. Each step reads its expected byte
 * count from the far line, stamps the arrival time, pauses, and sends its reply. A short read ends
 * the script with completed_ false. The result accessors join the thread first, so the test reads
 * received_, arrivals_ and completed_ only after Run has stopped writing them.
 */
#include "tests/serial/scripted_phone.h"

// Each exchange takes the two bytes the port sends and answers with one byte.
std::vector<PhoneStep> HandshakeSteps(int count, std::uint8_t answer) {
  return std::vector<PhoneStep>(static_cast<std::size_t>(count), PhoneStep{2, {answer}, 0});
}

std::vector<PhoneStep> Concat(std::initializer_list<std::vector<PhoneStep>> parts) {
  std::vector<PhoneStep> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// thread_ is declared last, so it starts after every other member is initialised. Run would
// otherwise see an empty script or unset limits.
ScriptedPhone::ScriptedPhone(FarLine& far_end, std::vector<PhoneStep> steps,
                             std::uint32_t listen_after_ms, std::uint32_t step_limit_ms)
    : far_(far_end),
      steps_(std::move(steps)),
      listen_after_ms_(listen_after_ms),
      step_limit_ms_(step_limit_ms),
      thread_([this] { Run(); }) {}

ScriptedPhone::~ScriptedPhone() { Join(); }

void ScriptedPhone::Join() {
  if (thread_.joinable()) thread_.join();
}

const std::vector<std::uint8_t>& ScriptedPhone::Received() {
  Join();
  return received_;
}

const std::vector<ScriptedPhone::Clock::time_point>& ScriptedPhone::StepArrivals() {
  Join();
  return arrivals_;
}

bool ScriptedPhone::Completed() {
  Join();
  return completed_;
}

void ScriptedPhone::Run() {
  for (const PhoneStep& step : steps_) {
    if (step.expect != 0) {
      const auto got = far_.Receive(step.expect, step_limit_ms_);
      received_.insert(received_.end(), got.begin(), got.end());
      // The bytes of a short step are still kept, but it gets no arrival time, and completed_
      // stays false.
      if (got.size() != step.expect) return;
    }
    // The stamp marks when the bytes arrived, before the pause and the reply.
    arrivals_.push_back(Clock::now());
    if (step.pause_ms != 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.pause_ms));
    if (!step.reply.empty()) far_.Send(step.reply);
  }
  completed_ = true;
  if (listen_after_ms_ != 0) {
    // This catches up to 65536 bytes that the port sends after the script.
    const auto stray = far_.Receive(1 << 16, listen_after_ms_);
    received_.insert(received_.end(), stray.begin(), stray.end());
  }
}

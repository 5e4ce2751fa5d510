#pragma once
// The phone's end of a test's serial line, whatever the port under test:
// a Wine COM port on Windows, a pty's master on Linux.
#include <cstdint>
#include <vector>

class FarLine {
 public:
  virtual ~FarLine() = default;
  virtual void Send(const std::vector<std::uint8_t>& bytes) = 0;
  // Drops whatever is waiting, e.g. left over from an earlier test.
  virtual void Discard() = 0;
  // Whatever arrives within the time, up to count bytes.
  virtual std::vector<std::uint8_t> Receive(std::uint32_t count, std::uint32_t timeout_ms) = 0;
};

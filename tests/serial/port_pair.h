#pragma once
// The far end of the test's serial line: COM22, linked to COM21 by the
// pair script. The tests drive CComport on COM21 and play the device here.
#include <cstdint>
#include <vector>

#include "tests/serial/far_line.h"
#include "toolkit/win/handles.h"

inline constexpr const char* kNearPort = "\\\\.\\COM21";
inline constexpr const char* kFarPort = "\\\\.\\COM22";
inline constexpr const char* kNotSerialPort = "\\\\.\\COM23";
inline constexpr const char* kMissingPort = "\\\\.\\COM98";
// A second pty pair: COM5 is an ordinary port that never answers; the test
// listens on its other end, COM24, to see what was sent to it.
inline constexpr const char* kSilentPort = "\\\\.\\COM5";
inline constexpr const char* kSilentListener = "\\\\.\\COM24";
inline constexpr std::uint16_t kNearPortNumber = 21;
inline constexpr std::uint16_t kSilentPortNumber = 5;

class FarEnd final : public FarLine {
 public:
  explicit FarEnd(const char* name = kFarPort);
  bool ok() const { return port_.valid(); }
  void Send(const std::vector<std::uint8_t>& bytes) override;
  void Discard() override;
  std::vector<std::uint8_t> Receive(std::uint32_t count, std::uint32_t timeout_ms) override;

 private:
  tk::WinHandle port_;
};

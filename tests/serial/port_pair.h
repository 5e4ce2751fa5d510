#pragma once
// The far end of the test's serial line: COM22, linked to COM21 by the
// pair script. The tests drive CComport on COM21 and play the device here.
#include <cstdint>
#include <vector>

#include "toolkit/win/handles.h"

inline constexpr const char* kNearPort = "\\\\.\\COM21";
inline constexpr const char* kFarPort = "\\\\.\\COM22";
inline constexpr const char* kNotSerialPort = "\\\\.\\COM23";
inline constexpr const char* kMissingPort = "\\\\.\\COM98";

class FarEnd {
 public:
  FarEnd();
  bool ok() const { return port_.valid(); }
  void Send(const std::vector<std::uint8_t>& bytes);
  // Whatever arrives within the time, up to count bytes.
  std::vector<std::uint8_t> Receive(std::uint32_t count, std::uint32_t timeout_ms);

 private:
  tk::WinHandle port_;
};

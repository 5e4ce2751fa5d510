// One update's serial side against the simulated phone, timed: discovery
// (from the press of the update button to the port found), then the image
// transfer from its size to the phone's final 0xA5. Driven by
// transfer_bench.py, which starts the phone and judges the figures.
// Usage: transfer_bench IMAGE
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "serial/comport.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: transfer_bench IMAGE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (!file.good() && !file.eof()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const auto size = static_cast<std::uint32_t>(image.size());

  CComport port;
  std::uint16_t number = 0;
  const auto pressed = Clock::now();
  if (!port.Find_Port(number)) {
    std::fprintf(stderr, "no port\n");
    return 1;
  }
  const auto found = Clock::now();
  std::uint8_t code = 0;
  const bool code_read = port.Get_National_Code(code);
  if (!port.Erase_Flash(size)) {
    std::fprintf(stderr, "erase failed\n");
    return 1;
  }
  const auto transfer_start = Clock::now();
  const bool accepted = port.Send_File(size, image.data(), 4000, true);
  const auto transfer_end = Clock::now();
  port.Send_End();
  port.Close_Port();

  std::printf("port=%u\nnational_code_read=%d\nfind_ms=%.1f\ntransfer_ms=%.1f\naccepted=%d\n",
              unsigned{number}, code_read ? 1 : 0, MillisecondsBetween(pressed, found),
              MillisecondsBetween(transfer_start, transfer_end), accepted ? 1 : 0);
  return accepted ? 0 : 1;
}

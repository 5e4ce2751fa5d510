#pragma once
// Everything that crossed the simulated cable, as text:
//   <ms since start> rx|tx <hex bytes>   bytes the phone received / sent
//   <ms since start> ev <text>           what the phone made of them
// Long runs of bytes are split over several lines with the same time.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "tools/phone-sim/phone.h"

namespace orva::sim {

class Transcript : public PhoneLog {
public:
    static std::optional<Transcript> open(const std::string& path, std::string& error);

    void received(Micros at, std::span<const std::uint8_t> bytes) { write_bytes(at, "rx", bytes); }
    void sent(Micros at, std::span<const std::uint8_t> bytes) { write_bytes(at, "tx", bytes); }
    void note(Micros at, const std::string& text) override;
    void flush();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    explicit Transcript(std::FILE* file) : file_(file) {}
    void write_bytes(Micros at, const char* direction, std::span<const std::uint8_t> bytes);
    static std::string time_text(Micros at);  // "<ms>.<µs> "

    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace orva::sim

#include "tools/phone-sim/transcript.h"

#include <cerrno>
#include <cstring>

namespace orva::sim {

namespace {
constexpr std::size_t kBytesPerLine = 32;
}

std::optional<Transcript> Transcript::open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    Transcript transcript(file);
    std::fputs("# phone-sim transcript: <ms since start> rx|tx|ev <hex bytes or text>\n"
               "# rx: updater to phone, tx: phone to updater, ev: what the phone made of it\n",
               file);
    return transcript;
}

void Transcript::write_time(Micros at) {
    const auto micros = at.count();
    std::fprintf(file_.get(), "%lld.%03lld ", static_cast<long long>(micros / 1000),
                 static_cast<long long>(micros % 1000));
}

void Transcript::write_bytes(Micros at, const char* direction, std::span<const std::uint8_t> bytes) {
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        write_time(at);
        std::fputs(direction, file_.get());
        for (std::size_t i = start; i < bytes.size() && i < start + kBytesPerLine; ++i) {
            std::fprintf(file_.get(), " %02X", bytes[i]);
        }
        std::fputc('\n', file_.get());
    }
}

void Transcript::note(Micros at, const std::string& text) {
    write_time(at);
    std::fprintf(file_.get(), "ev %s\n", text.c_str());
}

void Transcript::flush() { std::fflush(file_.get()); }

}  // namespace orva::sim

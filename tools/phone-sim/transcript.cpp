#include "tools/phone-sim/transcript.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orva::sim {

namespace {
constexpr std::size_t kBytesPerLine = 32;
constexpr std::size_t kBuffer = 1 << 20;
}

std::optional<Transcript> Transcript::open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A whole image passes through: written out in large pieces, and at
    // the latest whenever the report is.
    std::setvbuf(file, nullptr, _IOFBF, kBuffer);
    Transcript transcript(file);
    std::fputs("# phone-sim transcript: <ms since start> rx|tx|ev <hex bytes or text>\n"
               "# rx: updater to phone, tx: phone to updater, ev: what the phone made of it\n",
               file);
    return transcript;
}

std::string Transcript::time_text(Micros at) {
    const auto micros = at.count();
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%03lld ", static_cast<long long>(micros / 1000),
                  static_cast<long long>(micros % 1000));
    return text;
}

void Transcript::write_bytes(Micros at, const char* direction, std::span<const std::uint8_t> bytes) {
    // A whole image goes through here: each line is made by hand and written
    // at once, rather than printed a byte at a time.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line = time_text(at) + direction;
    const std::size_t prefix = line.size();
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        line.resize(prefix);
        const std::size_t end = std::min(bytes.size(), start + kBytesPerLine);
        for (std::size_t i = start; i < end; ++i) {
            const char hex[3] = {' ', kDigits[bytes[i] >> 4], kDigits[bytes[i] & 0x0F]};
            line.append(hex, 3);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file_.get());
    }
}

void Transcript::note(Micros at, const std::string& text) {
    std::fprintf(file_.get(), "%sev %s\n", time_text(at).c_str(), text.c_str());
}

void Transcript::flush() { std::fflush(file_.get()); }

}  // namespace orva::sim

/*
 * Builds the report on a Phone's run from its stats and image, and writes it to a file.
 * format_report picks a verdict (silent, fail with every problem found joined by "; ", or pass),
 * then prints a fixed, ordered list of key=value lines, using "none" where a value is absent or no
 * transfer took place. write_report writes a ".part" file beside the target and renames it over
 * the target only when the whole text was written and closed.
 */
#include "tools/phone-sim/report.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace orva::sim {
namespace {

// Renders a present value with the given formatter, or the word "none".
template <typename T, typename Show>
std::string or_none(const std::optional<T>& value, Show show) {
    return value ? show(*value) : "none";
}

std::string number(std::uint64_t value) { return std::to_string(value); }

// Three decimals of milliseconds: 1234 µs gives "1.234".
std::string milliseconds(Micros time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(time.count()) / 1000.0);
    return text;
}

struct TurnaroundFigures {
    std::string total_ms = "0.000";
    std::string median_ms = "none";
    std::string max_ms = "none";
    std::string each_us;  // in block order
};

// Takes the list by value because it sorts its own copy; each_us is built before the sort so it
// keeps block order. An empty list leaves total "0.000" and median and max "none".
TurnaroundFigures turnaround_figures(std::vector<Micros> turnarounds) {
    TurnaroundFigures figures;
    if (turnarounds.empty()) return figures;
    Micros total{0};
    for (const Micros time : turnarounds) {
        total += time;
        figures.each_us += (figures.each_us.empty() ? "" : " ") + number(static_cast<std::uint64_t>(time.count()));
    }
    figures.total_ms = milliseconds(total);
    std::sort(turnarounds.begin(), turnarounds.end());
    const std::size_t middle = turnarounds.size() / 2;
    // With an even count the median is the integer mean of the two middle values: 100, 200, 300,
    // 400 µs gives middle 2 and (200+300)/2 = 250 µs, shown as "0.250".
    const Micros median = turnarounds.size() % 2 ? turnarounds[middle] : (turnarounds[middle - 1] + turnarounds[middle]) / 2;
    figures.median_ms = milliseconds(median);
    figures.max_ms = milliseconds(turnarounds.back());
    return figures;
}

// What keeps the run from being a whole, correct update; empty when nothing.
std::vector<std::string> problems(const PhoneStats& stats, const std::vector<std::uint8_t>& image,
                                  const Checksum& expected) {
    std::vector<std::string> found;
    // Without a transfer only one problem is given, telling apart a run with no erase command from
    // one whose erase went wrong.
    if (!stats.transfer) {
        found.push_back(stats.erase_commands == 0 ? "no erase command" : "no transfer (erase " + stats.erase_result + ")");
        return found;
    }
    const TransferRecord& transfer = *stats.transfer;
    if (transfer.result != "accepted") found.push_back("transfer " + transfer.result);
    // An absent erase size never equals the image size, so it shows as "none" here.
    if (stats.erase_size != image.size()) {
        found.push_back("erase size " + or_none(stats.erase_size, number) + ", image " + number(image.size()));
    }
    if (transfer.size != image.size()) {
        found.push_back("transfer size " + number(transfer.size) + ", image " + number(image.size()));
    }
    // Compares the data bytes received with the size the transfer announced, apart from the check
    // against the image above.
    if (transfer.data_bytes != transfer.size) {
        found.push_back("received " + number(transfer.data_bytes) + " of " + number(transfer.size) + " bytes");
    }
    if (transfer.first_mismatch) {
        found.push_back("data differs from the image at offset " + number(*transfer.first_mismatch));
    }
    // An absent received checksum differs from any expected one, so it is reported as "none".
    if (transfer.checksum_received != expected) {
        found.push_back("checksum " + or_none(transfer.checksum_received, checksum_text) + ", image's " +
                        checksum_text(expected));
    }
    // Even a perfect transfer fails without the end byte that must follow it.
    if (!stats.end_after_transfer) found.push_back("no end byte after the transfer");
    return found;
}

// Joins with "; " between parts and none before the first.
std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace

std::string format_report(const Phone& phone) {
    const PhoneStats& stats = phone.stats();
    const std::vector<std::uint8_t>& image = phone.image();
    std::string verdict;
    std::string verdict_text;
    // Silent mode is checked first, so a silent run is never judged fail, even though it has no
    // transfer.
    if (phone.silent()) {
        verdict = "silent";
        verdict_text = "never answered; " + number(stats.bytes_received) + " bytes received in " +
                       number(stats.handshake_pairs) + " handshake exchanges";
    } else if (const auto found = problems(stats, image, phone.image_checksum()); !found.empty()) {
        verdict = "fail";
        verdict_text = join(found);
    } else {
        // Reaching pass means problems found nothing, so a transfer exists and its received
        // checksum matched the expected one; both dereferences rely on that. The block count given
        // is blocks_acked, not a figure derived from the size.
        const TransferRecord& transfer = *stats.transfer;
        verdict = "pass";
        verdict_text = "image of " + number(transfer.size) + " bytes received in " + number(transfer.blocks_acked) +
                       " blocks and " + number(transfer.size % kBlockSize) + " more, checksum " +
                       checksum_text(*transfer.checksum_received) + " right, end byte received";
    }
    // A default record lets every field below be read when there was no transfer; if_transfer then
    // puts "none" in place of the default value.
    const TransferRecord none;
    const TransferRecord& transfer = stats.transfer ? *stats.transfer : none;
    auto if_transfer = [&](const std::string& text) { return stats.transfer ? text : "none"; };
    const TurnaroundFigures turnarounds = turnaround_figures(transfer.turnarounds);
    // The order of this table is the order of the lines in the report.
    const std::pair<const char*, std::string> lines[] = {
        {"mode", phone.silent() ? "silent" : "phone"},
        {"verdict", verdict},
        {"verdict_text", verdict_text},
        {"image_size", number(image.size())},
        {"image_checksum", checksum_text(phone.image_checksum())},
        {"bytes_received", number(stats.bytes_received)},
        {"bytes_sent", number(stats.bytes_sent)},
        {"port_opens", number(stats.port_opens)},
        {"port_closes", number(stats.port_closes)},
        {"handshake_pairs", number(stats.handshake_pairs)},
        {"handshake_answered", number(stats.handshake_answered)},
        {"handshake_run_before_national", or_none(stats.handshake_run_before_national, number)},
        {"national_requests", number(stats.national_requests)},
        {"national_reply", or_none(stats.national_reply, hex_byte)},
        {"set_national_commands", number(stats.set_national_commands)},
        {"set_national_code", or_none(stats.set_national_code, hex_byte)},
        {"erase_commands", number(stats.erase_commands)},
        {"erase_size", or_none(stats.erase_size, number)},
        {"erase_result", stats.erase_result},
        {"transfers", number(stats.transfers)},
        {"transfers_accepted", number(stats.transfers_accepted)},
        {"transfer_size", if_transfer(number(transfer.size))},
        {"transfer_blocks", if_transfer(number(transfer.blocks_received))},
        {"transfer_blocks_acked", if_transfer(number(transfer.blocks_acked))},
        {"transfer_data_bytes", if_transfer(number(transfer.data_bytes))},
        {"transfer_first_mismatch", or_none(transfer.first_mismatch, number)},
        {"transfer_checksum", or_none(transfer.checksum_received, checksum_text)},
        {"transfer_data_checksum", if_transfer(checksum_text(transfer.data_checksum))},
        {"transfer_result", if_transfer(transfer.result)},
        {"transfer_turnarounds", if_transfer(number(transfer.turnarounds.size()))},
        {"transfer_turnaround_total_ms", if_transfer(turnarounds.total_ms)},
        {"transfer_turnaround_median_ms", if_transfer(turnarounds.median_ms)},
        {"transfer_turnaround_max_ms", if_transfer(turnarounds.max_ms)},
        {"transfer_turnarounds_us", if_transfer(turnarounds.each_us)},
        {"transfer_stalls", if_transfer(number(transfer.stalls))},
        {"transfer_stall_total_ms", if_transfer(milliseconds(transfer.stalled))},
        {"end_bytes", number(stats.end_bytes)},
        {"end_after_transfer", stats.end_after_transfer ? "yes" : "no"},
        {"ignored_bytes", number(stats.ignored_bytes)},
        {"unexpected_bytes", number(stats.unexpected_bytes)},
    };
    std::string text;
    // Each entry becomes one "key=value" line ending in a newline, including the last.
    for (const auto& [key, value] : lines) text += std::string(key) + "=" + value + "\n";
    return text;
}

// Returns false with a message in error when any step fails; the target is left as it was until
// the rename.
bool write_report(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) {
        error = "cannot write " + temporary + ": " + std::strerror(errno);
        return false;
    }
    // Short writes and close failures are checked apart, as buffered data may only fail to reach
    // the file at fclose.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    // rename swaps the finished file in as one step, so a reader of path sees the old report or
    // the new one, never a mix.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        // The partial file is removed so a failed write leaves no ".part" behind.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace orva::sim

/*
 * Turns reply text into a list of timed bytes, writes such a list back as text, and walks it the
 * way the updater's wait would. parse_reply splits the text into items, folds each "+ms" pause
 * into the delay of the next byte and expands "*N" repeats, with the delay landing only on the
 * first copy. format_reply writes a list in the same item syntax, and judge_reply stops at the
 * first byte the meaning function does not call Continue.
 */
#include "tools/phone-sim/reply.h"

#include <charconv>
#include <cstdio>

namespace orva::sim {
namespace {

// The whole text must be consumed, so "12x" fails and a value too large for 32 bits is an error
// rather than a wrapped number.
bool parse_unsigned(std::string_view text, std::uint32_t& value, int base) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size();
}

// At most two hex digits are allowed after an optional 0x, so "100" is refused rather than cut to
// one byte, and "5" gives 0x05; a bare "0x" leaves empty text, which parse_unsigned refuses.
bool parse_byte(std::string_view text, std::uint8_t& byte) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    std::uint32_t value = 0;
    if (text.size() > 2 || !parse_unsigned(text, value, 16)) return false;
    byte = static_cast<std::uint8_t>(value);
    return true;
}

// Runs of commas, spaces or tabs act as one separator and empty items are dropped, so "AA,,55"
// gives two items; the loop reaches text.size() so the last item is flushed.
std::vector<std::string_view> split_items(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || text[i] == ',' || text[i] == ' ' || text[i] == '\t';
        if (!separator) continue;
        if (i > start) items.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return items;
}

}  // namespace

std::optional<Reply> parse_reply(std::string_view text, std::string& error) {
    const auto items = split_items(text);
    Reply reply;
    // "silent" counts only as the sole item; "silent,AA" fails as a bad byte, and empty text gives
    // no items and an empty reply.
    if (items.size() == 1 && items[0] == "silent") return reply;
    std::uint32_t pending_delay = 0;
    for (std::string_view item : items) {
        if (item.starts_with('+')) {
            std::uint32_t delay = 0;
            if (!parse_unsigned(item.substr(1), delay, 10)) {
                error = "bad pause '" + std::string(item) + "' (want +milliseconds)";
                return std::nullopt;
            }
            // Pauses in a row add up: "+100,+50,AA" gives AA a delay of 150.
            pending_delay += delay;
            continue;
        }
        std::uint32_t repeat = 1;
        std::string_view byte_text = item;
        if (const auto star = item.find('*'); star != std::string_view::npos) {
            byte_text = item.substr(0, star);
            // A zero count is refused, and the cap keeps a count like "AA*4000000000" from
            // building a huge reply.
            if (!parse_unsigned(item.substr(star + 1), repeat, 10) || repeat == 0 || repeat > 1'000'000) {
                error = "bad repeat count in '" + std::string(item) + "'";
                return std::nullopt;
            }
        }
        std::uint8_t byte = 0;
        if (!parse_byte(byte_text, byte)) {
            error = "bad byte '" + std::string(item) + "' (want hex such as AA, 0x55, 55*3, or +ms, or silent)";
            return std::nullopt;
        }
        // "+20,55*3" gives the steps {20,55}, {0,55}, {0,55}.
        for (std::uint32_t k = 0; k < repeat; ++k) {
            reply.push_back({k == 0 ? pending_delay : 0, byte});
        }
        pending_delay = 0;
    }
    if (pending_delay != 0) {
        error = "a pause must come before a byte";
        return std::nullopt;
    }
    return reply;
}

std::string format_reply(const Reply& reply) {
    if (reply.empty()) return "silent";
    std::string text;
    for (const ReplyStep& step : reply) {
        if (!text.empty()) text += ',';
        // The pause is written as its own item before its byte, so the text parses back to the
        // same reply: {150,AA},{0,55} gives "+150,AA,55". Repeats are written out in full.
        if (step.delay_ms != 0) text += '+' + std::to_string(step.delay_ms) + ',';
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", step.byte);
        text += hex;
    }
    return text;
}

Judgement judge_reply(const Reply& reply, std::uint32_t timeout_ms,
                      const std::function<ByteMeaning(std::uint8_t)>& meaning) {
    for (std::size_t i = 0; i < reply.size(); ++i) {
        // Each step's own delay is checked because the wait restarts after every byte; a delay
        // equal to the timeout still counts as in time.
        if (reply[i].delay_ms > timeout_ms) return {ReplyOutcome::TimedOut, i};
        switch (meaning(reply[i].byte)) {
            case ByteMeaning::Continue:
                break;
            case ByteMeaning::Accept:
                return {ReplyOutcome::Accepted, i};
            case ByteMeaning::Reject:
                return {ReplyOutcome::Rejected, i};
        }
    }
    // With no deciding byte, deciding_step is one past the last step; an empty reply gives
    // {TimedOut, 0}.
    return {ReplyOutcome::TimedOut, reply.size()};
}

}  // namespace orva::sim

#pragma once
// What the simulated phone sends back for one request, and how the updater,
// waiting under its time-out, will take it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::sim {

struct ReplyStep {
    std::uint32_t delay_ms = 0;  // after the previous byte (or the request)
    std::uint8_t byte = 0;
};
using Reply = std::vector<ReplyStep>;

// Items separated by commas or blanks: a hex byte ("AA", "0x5"), a repeated
// byte ("55*3"), a pause before the next byte ("+1500"); "silent" alone (or
// nothing) is no reply at all.
std::optional<Reply> parse_reply(std::string_view text, std::string& error);
std::string format_reply(const Reply& reply);

// How the updater takes one byte while it waits.
enum class ByteMeaning { Continue, Accept, Reject };
enum class ReplyOutcome { Accepted, Rejected, TimedOut };

struct Judgement {
    ReplyOutcome outcome = ReplyOutcome::TimedOut;
    std::size_t deciding_step = 0;  // the step that decided; steps after it are extra
};

// Walks the reply as the updater reads it: each byte must come within
// `timeout_ms` of the one before (the wait restarts after every byte it
// skips); the first byte that is not Continue decides.
Judgement judge_reply(const Reply& reply, std::uint32_t timeout_ms,
                      const std::function<ByteMeaning(std::uint8_t)>& meaning);

}  // namespace orva::sim

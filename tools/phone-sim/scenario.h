#pragma once
// How the simulated phone behaves: when it starts answering and what it
// answers to each request. Written as "key = value" lines (a scenario file,
// '#' starts a comment) or as "key=value" words on one line (--inline).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tools/phone-sim/reply.h"

namespace orva::sim {

// A reply for every request of a kind, and replies for single requests by
// number that override it.
struct ReplyRule {
    Reply every;
    std::map<std::uint32_t, Reply> numbered;

    const Reply& for_request(std::uint32_t number) const;
};

struct Scenario {
    // Silent until both hold: this long after start, and this many handshake
    // exchanges seen (the user plugging the phone in while discovery polls).
    std::uint32_t start_after_ms = 0;
    std::uint32_t start_after_pairs = 0;

    ReplyRule handshake{{{0, 0xAA}}, {}};                                               // numbered from 1
    ReplyRule national{{{0, 0x00}}, {}};                                                // numbered from 1
    ReplyRule erase{{{0, 0x00}, {0, 0x19}, {0, 0x32}, {0, 0x4B}, {0, 0x64}, {0, 0xA5}}, {}};  // from 1
    std::uint32_t erase_pace_ms = 0;  // before each progress byte and the byte ending the erase
    ReplyRule block{{{0, 0xAA}}, {}};        // numbered by block index, from 0
    ReplyRule final_reply{{{0, 0xA5}}, {}};  // numbered from 1; when the checksum fits the data
    Reply final_bad;                         // when it does not; default silence

    std::uint32_t baud = 0;                // 0: no line model, bytes go as fast as the pty takes them
    std::uint32_t idle_reset_ms = 5000;    // a half-received command is dropped after this long quiet; 0: never
};

bool parse_scenario_file_text(std::string_view text, Scenario& scenario, std::string& error);
bool parse_inline_scenario(std::string_view text, Scenario& scenario, std::string& error);

// The keys and what they take, for --help.
std::string scenario_help();

}  // namespace orva::sim

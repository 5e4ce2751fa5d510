/*
 * Fills a Scenario from text, either "key = value" file lines or "key=value" words, through one
 * key dispatcher shared by both. Each setting is applied as soon as it is read, so a later key
 * overrides an earlier one, and parsing stops at the first error with earlier settings already in
 * place. Reply-rule keys go to a ReplyRule's every reply or to a numbered override; count keys
 * take plain decimal numbers; the error text names the line number (files only) and the key.
 */
#include "tools/phone-sim/scenario.h"

#include <charconv>

namespace orva::sim {
namespace {

// Carriage returns are trimmed too, so a file with CRLF line ends parses the same.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Decimal only: empty text, signs, trailing characters and values past 32 bits all fail.
bool parse_count(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool set_count(std::string_view value, std::uint32_t& field, std::string& error) {
    if (parse_count(value, field)) return true;
    error = "not a number: '" + std::string(value) + "'";
    return false;
}

// The field is replaced only when the reply parses, so a bad value keeps the earlier reply.
bool set_reply(std::string_view value, Reply& field, std::string& error) {
    auto reply = parse_reply(value, error);
    if (!reply) return false;
    field = std::move(*reply);
    return true;
}

// "block" sets the rule for every request, "block.3" the one for request 3.
bool set_rule(std::string_view suffix, std::string_view value, ReplyRule& rule, std::string& error) {
    // With no suffix, the plain key sets the reply for every request.
    if (suffix.empty()) return set_reply(value, rule.every, error);
    std::uint32_t number = 0;
    // "block.3" gives suffix ".3"; "03" also reads as 3. No lower bound is checked here, so
    // "handshake.0" is taken though handshakes count from 1.
    if (!suffix.starts_with('.') || !parse_count(suffix.substr(1), number)) {
        error = "bad request number '" + std::string(suffix) + "'";
        return false;
    }
    // operator[] adds the entry, and a repeated number replaces the earlier override.
    return set_reply(value, rule.numbered[number], error);
}

bool apply_setting(std::string_view key, std::string_view value, Scenario& scenario, std::string& error) {
    // base is the key up to its first dot and suffix keeps the dot: "block.3" splits into "block"
    // and ".3". Rule names are matched on base but count keys on the whole key, so "baud.2" is an
    // unknown key, while "final_bad" and "erase_pace_ms" never match the "final" or "erase" rules.
    const std::string_view base = key.substr(0, key.find('.'));
    const std::string_view suffix = key.substr(base.size());
    struct RuleKey {
        std::string_view name;
        // A member pointer lets one table reach every rule field of the Scenario passed in.
        ReplyRule Scenario::*rule;
    };
    static constexpr RuleKey kRules[] = {{"handshake", &Scenario::handshake},
                                         {"national", &Scenario::national},
                                         {"erase", &Scenario::erase},
                                         {"block", &Scenario::block},
                                         {"final", &Scenario::final_reply}};
    for (const RuleKey& rule : kRules) {
        // Once the base names a rule, a bad suffix is reported as such rather than as an unknown
        // key.
        if (base == rule.name) return set_rule(suffix, value, scenario.*rule.rule, error);
    }
    struct CountKey {
        std::string_view name;
        std::uint32_t Scenario::*field;
    };
    static constexpr CountKey kCounts[] = {{"start_after_ms", &Scenario::start_after_ms},
                                           {"start_after_pairs", &Scenario::start_after_pairs},
                                           {"erase_pace_ms", &Scenario::erase_pace_ms},
                                           {"baud", &Scenario::baud},
                                           {"idle_reset_ms", &Scenario::idle_reset_ms}};
    for (const CountKey& count : kCounts) {
        if (key == count.name) return set_count(value, scenario.*count.field, error);
    }
    // final_bad is a single reply with no numbered form, so "final_bad.2" is an unknown key.
    if (key == "final_bad") return set_reply(value, scenario.final_bad, error);
    error = "unknown key";
    return false;
}

bool apply_checked(std::string_view key, std::string_view value, Scenario& scenario, std::string& error,
                   const std::string& where) {
    // A separate message lets the key and place be put in front; on success error is left
    // untouched.
    std::string why;
    if (apply_setting(key, value, scenario, why)) return true;
    error = where + std::string(key) + ": " + why;
    return false;
}

}  // namespace

// The numbered override wins, else the every reply; the reference points into this rule.
const Reply& ReplyRule::for_request(std::uint32_t number) const {
    const auto found = numbered.find(number);
    return found == numbered.end() ? every : found->second;
}

bool parse_scenario_file_text(std::string_view text, Scenario& scenario, std::string& error) {
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline is still read, after which text becomes empty and the loop
        // ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line_number;
        // '#' starts a comment anywhere on a line, even inside a value; blank and comment lines
        // still count toward line numbers.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        // The first '=' splits key from value; blanks around both are trimmed, while blanks inside
        // the value separate reply items.
        const std::size_t equals = line.find('=');
        const std::string where = "line " + std::to_string(line_number) + ": ";
        if (equals == std::string_view::npos) {
            error = where + "want key = value: '" + std::string(line) + "'";
            return false;
        }
        if (!apply_checked(trim(line.substr(0, equals)), trim(line.substr(equals + 1)), scenario, error, where)) {
            return false;
        }
    }
    return true;
}

bool parse_inline_scenario(std::string_view text, Scenario& scenario, std::string& error) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // Words split on spaces, tabs and newlines, so an inline value cannot hold blanks and
        // replies use commas; runs of blanks give empty words, which are skipped.
        if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n') continue;
        const std::string_view word = text.substr(start, i - start);
        start = i + 1;
        if (word.empty()) continue;
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) {
            error = "want key=value: '" + std::string(word) + "'";
            return false;
        }
        // There is no line number here, so the message begins with the key.
        if (!apply_checked(word.substr(0, equals), word.substr(equals + 1), scenario, error, "")) return false;
    }
    return true;
}

std::string scenario_help() {
    return "scenario keys (defaults in brackets):\n"
           "  start_after_ms=N       stay silent until N ms after start [0]\n"
           "  start_after_pairs=N    ignore the first N handshake exchanges [0]\n"
           "  handshake[.N]=REPLY    reply to every (or the N-th, from 1) 58 55 exchange [AA]\n"
           "  national[.N]=REPLY     reply to 'R' [00]\n"
           "  erase[.N]=REPLY        reply to 'V' and the size [00,19,32,4B,64,A5]\n"
           "  erase_pace_ms=N        pause before each progress byte and the ending byte [0]\n"
           "  block[.K]=REPLY        reply to every (or the K-th, from 0) 4000-byte block [AA]\n"
           "  final[.N]=REPLY        reply to the checksum when it fits the data [A5]\n"
           "  final_bad=REPLY        reply to a checksum that does not fit the data [silent]\n"
           "  baud=N                 pace both directions at N baud, 10 bits a byte; 0 = off [0]\n"
           "  idle_reset_ms=N        drop a half-received command after N ms quiet; 0 = never [5000]\n"
           "REPLY: hex bytes and pauses separated by commas (or blanks in a file): AA, 55*3,\n"
           "  +1500 (pause in ms before the next byte), or 'silent'. Bytes with no pause\n"
           "  between them go out together, so bytes after the erase's A5 (which\n"
           "  erase_pace_ms does not pace) are waiting in the updater's queue with it.\n";
}

}  // namespace orva::sim

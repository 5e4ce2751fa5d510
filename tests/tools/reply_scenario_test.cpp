// The simulator's scenario language: replies, how the updater takes them,
// and the two ways of writing a scenario.
#include <gtest/gtest.h>

#include "tools/phone-sim/reply.h"
#include "tools/phone-sim/scenario.h"

namespace orva::sim {
namespace {

// One reply text paired with the steps it should parse to.
struct ReplyText {
    const char* text;
    Reply expected;
};

class ParseReply : public testing::TestWithParam<ReplyText> {};

// The lengths must match before the loop, so the index stays inside both replies. Each step is
// compared by delay and byte, and the index is printed on a failure.
TEST_P(ParseReply, ReadsBytesRepeatsAndPauses) {
    std::string error;
    const auto reply = parse_reply(GetParam().text, error);
    ASSERT_TRUE(reply) << error;
    ASSERT_EQ(reply->size(), GetParam().expected.size());
    for (std::size_t i = 0; i < reply->size(); ++i) {
        EXPECT_EQ((*reply)[i].delay_ms, GetParam().expected[i].delay_ms) << i;
        EXPECT_EQ((*reply)[i].byte, GetParam().expected[i].byte) << i;
    }
}

// "0x5" shows a prefix and a single hex digit are accepted. "55*3" repeats a byte. In "+1500,55
// +10 +5 AA", commas and spaces both separate items, and consecutive pauses add up onto the next
// byte (10 + 5 = 15). In "+20,55*2" only the first copy of a repeat carries the pause. "silent"
// and the empty text both give no steps.
INSTANTIATE_TEST_SUITE_P(Texts, ParseReply,
                         testing::Values(ReplyText{"AA", {{0, 0xAA}}},
                                         ReplyText{"0x5,ff", {{0, 0x05}, {0, 0xFF}}},
                                         ReplyText{"55*3,AA", {{0, 0x55}, {0, 0x55}, {0, 0x55}, {0, 0xAA}}},
                                         ReplyText{"+1500,55 +10 +5 AA", {{1500, 0x55}, {15, 0xAA}}},
                                         ReplyText{"+20,55*2", {{20, 0x55}, {0, 0x55}}},
                                         ReplyText{"silent", {}}, ReplyText{"", {}}));

class ParseBadReply : public testing::TestWithParam<const char*> {};

TEST_P(ParseBadReply, SaysWhatIsWrong) {
    std::string error;
    // Every bad text must be refused with a non-empty message.
    EXPECT_FALSE(parse_reply(GetParam(), error));
    EXPECT_FALSE(error.empty());
}

// Refused texts: a non-hex byte, three digits, a repeat of zero or not a number, a pause that is
// not a number, a pause with no byte after it, "silent" mixed with bytes, and a leading minus.
INSTANTIATE_TEST_SUITE_P(Texts, ParseBadReply,
                         testing::Values("GG", "123", "55*0", "55*x", "+x,AA", "AA,+5", "silent,AA", "-5"));

TEST(FormatReply, WritesWhatParseReads) {
    std::string error;
    const auto reply = parse_reply("+1500,55*2,AA", error);
    ASSERT_TRUE(reply);
    // Repeats are written out in full, and a pause appears as a leading +ms on its byte. An empty
    // reply is written as "silent", which parse_reply reads back as empty.
    EXPECT_EQ(format_reply(*reply), "+1500,55,55,AA");
    EXPECT_EQ(format_reply({}), "silent");
}

// Treats 0x55 as a filler that keeps the updater waiting, 0xAA as acceptance, and any other byte
// as refusal.
ByteMeaning ack_meaning(std::uint8_t byte) {
    if (byte == 0x55) return ByteMeaning::Continue;
    return byte == 0xAA ? ByteMeaning::Accept : ByteMeaning::Reject;
}

struct JudgeCase {
    const char* reply;
    ReplyOutcome outcome;
    std::size_t deciding_step;
};

class JudgeReply : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeReply, TakesTheReplyAsTheUpdaterWould) {
    std::string error;
    const auto reply = parse_reply(GetParam().reply, error);
    ASSERT_TRUE(reply) << error;
    // The updater waits 2000 ms for each byte.
    const Judgement judgement = judge_reply(*reply, 2000, ack_meaning);
    EXPECT_EQ(judgement.outcome, GetParam().outcome);
    EXPECT_EQ(judgement.deciding_step, GetParam().deciding_step);
}

// The deciding step is the index of the byte that settled the outcome, or the step count when the
// reply ran out. "55,55" times out at step 2, and "silent" at step 0. Bytes after the decision,
// like the EE in the second case, do not matter. A pause equal to the wait (+2000) still counts as
// in time. One over the wait (+2001) after a filler times out at step 1.
INSTANTIATE_TEST_SUITE_P(
    Replies, JudgeReply,
    testing::Values(JudgeCase{"AA", ReplyOutcome::Accepted, 0}, JudgeCase{"55,55,AA,EE", ReplyOutcome::Accepted, 2},
                    JudgeCase{"55,EE,AA", ReplyOutcome::Rejected, 1}, JudgeCase{"silent", ReplyOutcome::TimedOut, 0},
                    JudgeCase{"55,55", ReplyOutcome::TimedOut, 2},
                    // Each filler restarts the wait, so pauses add up past it.
                    JudgeCase{"+1900,55,+1900,55,+1900,AA", ReplyOutcome::Accepted, 2},
                    JudgeCase{"+2000,AA", ReplyOutcome::Accepted, 0},
                    JudgeCase{"55,+2001,AA", ReplyOutcome::TimedOut, 1}));

// A default Scenario answers the handshake with AA, the national request with 00, and the erase
// with five progress bytes and A5. It accepts block 0 and ends with A5. It stays silent after a
// bad checksum and leaves baud at 0.
TEST(Scenario, DefaultsPlayTheWorkedExchange) {
    const Scenario scenario;
    EXPECT_EQ(format_reply(scenario.handshake.for_request(1)), "AA");
    EXPECT_EQ(format_reply(scenario.national.for_request(1)), "00");
    EXPECT_EQ(format_reply(scenario.erase.for_request(1)), "00,19,32,4B,64,A5");
    EXPECT_EQ(format_reply(scenario.block.for_request(0)), "AA");
    EXPECT_EQ(format_reply(scenario.final_reply.for_request(1)), "A5");
    EXPECT_EQ(format_reply(scenario.final_bad), "silent");
    EXPECT_EQ(scenario.baud, 0U);
}

// The file form accepts # comments (including after a value), blank lines, spaces around '=', CRLF
// line ends, and bytes separated by spaces or commas. A numbered key like block.3 affects only
// request 3, so request 2 still gets the default AA.
TEST(Scenario, FileTextTakesCommentsBlanksAndNumberedRequests) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(parse_scenario_file_text("# a phone that is slow to start\n"
                                         "\n"
                                         "start_after_pairs = 12   # twelve probes\n"
                                         "erase = 00 32 64 A5\r\n"
                                         "erase_pace_ms=250\n"
                                         "block.3 = 55*2, AA\n"
                                         "final = silent\n"
                                         "baud = 115200\n",
                                         scenario, error))
        << error;
    EXPECT_EQ(scenario.start_after_pairs, 12U);
    EXPECT_EQ(format_reply(scenario.erase.every), "00,32,64,A5");
    EXPECT_EQ(scenario.erase_pace_ms, 250U);
    EXPECT_EQ(format_reply(scenario.block.for_request(3)), "55,55,AA");
    EXPECT_EQ(format_reply(scenario.block.for_request(2)), "AA");
    EXPECT_EQ(format_reply(scenario.final_reply.every), "silent");
    EXPECT_EQ(scenario.baud, 115200U);
}

TEST(Scenario, InlineWordsApplyOverWhatIsThere) {
    Scenario scenario;
    std::string error;
    // Inline words apply on top of values already read from a file. Keys they do not name, like
    // block, keep their file value.
    ASSERT_TRUE(parse_scenario_file_text("national = FE\nblock = EE\n", scenario, error)) << error;
    ASSERT_TRUE(parse_inline_scenario("  national=FF  handshake.100=silent final_bad=55,EE ", scenario, error))
        << error;
    EXPECT_EQ(format_reply(scenario.national.every), "FF");
    EXPECT_EQ(format_reply(scenario.block.every), "EE");
    EXPECT_EQ(format_reply(scenario.handshake.for_request(100)), "silent");
    EXPECT_EQ(format_reply(scenario.final_bad), "55,EE");
}

// A bad scenario text, which parser to use, and a part of the expected message.
struct BadScenario {
    const char* text;
    bool inline_form;
    const char* message;
};

class ScenarioErrors : public testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioErrors, NameTheKeyAndLine) {
    Scenario scenario;
    std::string error;
    // Picks the parser by form. The expected message only has to appear somewhere in the error.
    const bool parsed = GetParam().inline_form ? parse_inline_scenario(GetParam().text, scenario, error)
                                               : parse_scenario_file_text(GetParam().text, scenario, error);
    EXPECT_FALSE(parsed);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// File errors name the line number, and several name the key. Inline errors quote the word that
// has no '='. The negative start time shows numbers here do not take a sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScenarioErrors,
    testing::Values(BadScenario{"national = 00\nspeed = 9600\n", false, "line 2: speed: unknown key"},
                    BadScenario{"erase\n", false, "line 1: want key = value"},
                    BadScenario{"baud = fast", false, "line 1: baud: not a number"},
                    BadScenario{"block.x = AA", false, "bad request number"},
                    BadScenario{"erase=00 A5", true, "want key=value: 'A5'"},
                    BadScenario{"final=A5,+3", true, "final: a pause must come before a byte"},
                    BadScenario{"start_after_ms=-1", true, "start_after_ms: not a number"}));

}  // namespace
}  // namespace orva::sim

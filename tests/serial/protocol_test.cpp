/*
 * Runs the phone protocol functions on ProtocolRig's port while a ScriptedPhone plays the phone on
 * the far end from its own thread. Each test compares the bytes the phone received, the bar
 * positions the port produced and the elapsed time with what the protocol must do. Each fixture
 * builds a fresh rig, and SetUp stops a test with the rig's Trouble text when the line or port is
 * not ready. Parameterised tables cover the handshake, Wait_Byte, the erase, and transfers that
 * are accepted or refused. Helpers build the expected wire bytes: little-endian sizes, repeated
 * patterns and the word checksum.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "serial/phone_protocol.h"
#include "tests/serial/protocol_rig.h"
#include "tests/serial/scripted_phone.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Used only for lower or upper bounds on time-outs. The bounds sit below the nominal waits to
// allow for timer slack.
long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

long long MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

// Takes the left side by value, so the copy is extended and returned and chains like a + b + c
// leave their operands untouched.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// For example, Repeat({0x58, 0x55}, 100) is the 200 bytes of 100 handshake exchanges.
Bytes Repeat(const Bytes& bytes, std::size_t times) {
  Bytes all;
  for (std::size_t i = 0; i < times; ++i) all = all + bytes;
  return all;
}

// Little-endian: 4005 is 0x0FA5, so the bytes are A5 0F 00 00, as in the worked exchange.
Bytes SizeBytes(std::uint32_t size) {
  return {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
          static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
}

// The checksum as the phone sees it: the XOR of the image's 16-bit
// little-endian words, the image padded with 0x00 to an even size.
Bytes WordChecksum(const Bytes& image) {
  // Worked case: for 4000 zero bytes then 01 02 03 04 05, the words are zeros, then 0x0201 and
  // 0x0403, then 0x0005 (padded). Their XOR is 0x0607, sent low byte first as 07 06.
  std::uint16_t sum = 0;
  for (std::size_t i = 0; i < image.size(); i += 2) {
    // For an odd size, the last byte pairs with a zero high byte.
    const unsigned high = i + 1 < image.size() ? image[i + 1] : 0u;
    sum = static_cast<std::uint16_t>(sum ^ (image[i] | (high << 8)));
  }
  return {static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8)};
}

Bytes PatternImage(std::size_t size) {
  Bytes image(size);
  // The value wraps to 8 bits and repeats every 256 bytes, so a dropped or reordered byte inside a
  // block changes the bytes received.
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return image;
}

// The phone protocol on the port under test (see ProtocolRig), the phone
// played on the line's far end.
class ProtocolTest : public ::testing::Test {
 protected:
  // The rig is built with the fixture. If it is not ready, the assertion ends the test before the
  // body runs, printing why.
  void SetUp() override { ASSERT_TRUE(rig_.Ready()) << rig_.Trouble(); }

  ProtocolRig rig_;
  // Bound after rig_ because members are initialised in declaration order; moving these above rig_
  // would bind them to an unbuilt rig.
  PhonePort& port_ = rig_.Port();
  FarLine& far_ = rig_.Far();
};

// The step list runs: 100 handshake exchanges, then the code request, then the erase command with
// its progress replies. Next comes the size, then block 0 split into its first byte and the rest,
// so that the first byte gets its own arrival time. Last are the 5 remaining bytes plus the 2
// checksum bytes, then the end byte.
TEST_F(ProtocolTest, WorkedExchangeByteForByte) {
  const Bytes image = Bytes(4000, 0x00) + Bytes{0x01, 0x02, 0x03, 0x04, 0x05};
  ScriptedPhone phone(far_, Concat({HandshakeSteps(100),
                                    {
                                        {1, {0x00}, 0},                                // code
                                        {5, {0x00, 0x19, 0x32, 0x4B, 0x64, 0xA5}, 0},  // erase
                                        {4, {}, 0},                                    // size
                                        {1, {}, 0},          // first byte of block 0
                                        {3999, {0xAA}, 0},   // rest of block 0
                                        {7, {0xA5}, 0},      // last part, checksum
                                        {1, {}, 0},          // end
                                    }}));

  ASSERT_TRUE(phone::Sync_Phone(port_));
  std::uint8_t code = 0x77;
  ASSERT_TRUE(phone::Get_National_Code(port_, code));
  EXPECT_EQ(code, 0x00);
  ASSERT_TRUE(phone::Erase_Flash(port_, 4005));
  // The range reset gives 0. The progress bytes 0x19, 0x32, 0x4B and 0x64 give 25, 50, 75 and 100.
  // Reaching the maximum wraps the bar back to 0.
  EXPECT_EQ(rig_.Bar_Positions(), (std::vector<int>{0, 25, 50, 75, 100, 0}));
  EXPECT_EQ(rig_.Bar_Max(), 100);
  ASSERT_TRUE(phone::Send_File(port_, 4005, image.data(), 4000, true));
  // The transfer sets the bar's range to the image size, replacing the erase's range of 100.
  EXPECT_EQ(rig_.Bar_Max(), 4005);
  EXPECT_TRUE(phone::Send_End(port_));

  const Bytes expected = Repeat({0x58, 0x55}, 100) + Bytes{0x52} +
                         Bytes{0x56, 0xA5, 0x0F, 0x00, 0x00} + Bytes{0xA5, 0x0F, 0x00, 0x00} +
                         Bytes(4000, 0x00) + Bytes{0x01, 0x02, 0x03, 0x04, 0x05} +
                         Bytes{0x07, 0x06} + Bytes{0x60};
  EXPECT_TRUE(phone.Completed());
  EXPECT_EQ(phone.Received(), expected);
  // After the erase's six positions, the transfer's four: a reset to 0, then 4000 after the block,
  // then 4005 after the rest, then 0 once the bar is full.
  EXPECT_EQ(rig_.Bar_Positions(), (std::vector<int>{0, 25, 50, 75, 100, 0, 0, 4000, 4005, 0}));
  // The block follows the size only after the 20 ms pause (loosely: the
  // phone thread's own timing adds jitter).
  const auto& arrivals = phone.StepArrivals();
  // Arrivals 0 to 99 are the handshake, 100 the code request, 101 the erase, 102 the size and 103
  // the block's first byte.
  ASSERT_GE(arrivals.size(), 104u);
  EXPECT_GE(MillisecondsBetween(arrivals[102], arrivals[103]), 12);
}

// The handshake: one answer per exchange; `nullopt` is a phone that stays
// silent. It stops at the first answer that is not 0xAA.
struct HandshakeCase {
  std::string name;
  std::vector<std::optional<std::uint8_t>> answers;
  bool synced;
};

// Gives gtest a short label for the case instead of a dump of its fields.
void PrintTo(const HandshakeCase& c, std::ostream* os) { *os << c.name; }

// Answers(99, 0xAA) is 100 good answers. Answers(3, nullopt) is three good answers followed by
// silence.
std::vector<std::optional<std::uint8_t>> Answers(std::size_t good, std::optional<std::uint8_t> last) {
  std::vector<std::optional<std::uint8_t>> answers(good, std::uint8_t{0xAA});
  answers.push_back(last);
  return answers;
}

class HandshakeTest : public ProtocolTest, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(HandshakeTest, SendsExchangesUntilTheFirstWrongAnswer) {
  const HandshakeCase& c = GetParam();
  std::vector<PhoneStep> steps;
  // Each exchange is two bytes from the port. A missing answer becomes an empty reply, so the
  // phone stays silent for that step.
  for (const auto& answer : c.answers) steps.push_back({2, answer ? Bytes{*answer} : Bytes{}, 0});
  ScriptedPhone phone(far_, steps);
  EXPECT_EQ(phone::Sync_Phone(port_), c.synced);
  // Exactly one exchange per answer reaches the phone, so nothing is sent after the first wrong or
  // missing answer. Unlike Wait_Byte, the handshake does not skip 0x55.
  EXPECT_EQ(phone.Received(), Repeat({0x58, 0x55}, c.answers.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HandshakeTest,
    ::testing::Values(HandshakeCase{"AllAnswered", Answers(99, 0xAA), true},
                      HandshakeCase{"FillerAnswersTheFirst", Answers(0, 0x55), false},
                      HandshakeCase{"FillerAfterSome", Answers(41, 0x55), false},
                      HandshakeCase{"WrongByteAtTheLast", Answers(99, 0x00), false},
                      HandshakeCase{"Silent", Answers(0, std::nullopt), false},
                      HandshakeCase{"SilentAfterSome", Answers(3, std::nullopt), false}),
    [](const auto& test) { return test.param.name; });

// The window of 80 to 1000 ms separates the handshake's short time-out from the longer one that
// the national code read waits out.
TEST_F(ProtocolTest, SilentHandshakeGivesUpAfterItsShortTimeOut) {
  ScriptedPhone phone(far_, {{2, {}, 0}});
  const auto start = Clock::now();
  EXPECT_FALSE(phone::Sync_Phone(port_));
  const long long elapsed = MillisecondsSince(start);
  EXPECT_GE(elapsed, 80);
  EXPECT_LT(elapsed, 1000);
}

TEST_F(ProtocolTest, NationalCodeIsTheReplyByte) {
  ScriptedPhone phone(far_, {{1, {0xFE}, 0}});
  std::uint8_t code = 0x77;
  EXPECT_TRUE(phone::Get_National_Code(port_, code));
  EXPECT_EQ(code, 0xFE);
  EXPECT_EQ(phone.Received(), Bytes{0x52});
}

// A failed read must not write the destination, so the 0x77 put in beforehand survives.
TEST_F(ProtocolTest, MissingNationalCodeLeavesTheDestination) {
  ScriptedPhone phone(far_, {{1, {}, 0}});
  std::uint8_t code = 0x77;
  const auto start = Clock::now();
  EXPECT_FALSE(phone::Get_National_Code(port_, code));
  EXPECT_GE(MillisecondsSince(start), 900);
  EXPECT_EQ(code, 0x77);
  EXPECT_EQ(phone.Received(), Bytes{0x52});
}

TEST_F(ProtocolTest, SetNationalCodePausesBetweenItsTwoBytes) {
  // One step per byte gives each byte its own arrival time, so the pause between the command and
  // the code can be measured.
  ScriptedPhone phone(far_, {{1, {}, 0}, {1, {}, 0}});
  EXPECT_TRUE(phone::Set_National_Code(port_, 0x00));
  EXPECT_EQ(phone.Received(), (Bytes{0x54, 0x00}));
  const auto& arrivals = phone.StepArrivals();
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_GE(MillisecondsBetween(arrivals[0], arrivals[1]), 12);
}

TEST_F(ProtocolTest, EndIsOneByte) {
  ScriptedPhone phone(far_, {{1, {}, 0}});
  EXPECT_TRUE(phone::Send_End(port_));
  EXPECT_EQ(phone.Received(), Bytes{0x60});
}

// No phone is started: every call must fail at the port itself and leave the code unchanged.
TEST_F(ProtocolTest, ProtocolFailsOnAClosedPort) {
  port_.Close_Port();
  std::uint8_t code = 0x77;
  const Bytes image(10, 0x01);
  EXPECT_FALSE(phone::Sync_Phone(port_));
  EXPECT_FALSE(phone::Get_National_Code(port_, code));
  EXPECT_EQ(code, 0x77);
  EXPECT_FALSE(phone::Set_National_Code(port_, 0x00));
  EXPECT_FALSE(phone::Erase_Flash(port_, 10));
  EXPECT_FALSE(phone::Send_File(port_, 10, image.data(), 4000, true));
  EXPECT_FALSE(phone::Send_End(port_));
}

// Wait_Byte on replies that the phone sends unasked.
struct WaitCase {
  std::string name;
  Bytes replies;
  std::uint8_t expected;
  bool result;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitByteTest : public ProtocolTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitByteTest, SkipsFillersOnly) {
  const WaitCase& c = GetParam();
  // An expect of 0 makes the phone send its replies at once without waiting. An empty Received
  // then shows that Wait_Byte sends nothing.
  ScriptedPhone phone(far_, {{0, c.replies, 0}});
  EXPECT_EQ(phone::Wait_Byte(port_, c.expected, 1000), c.result);
  EXPECT_TRUE(phone.Received().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, WaitByteTest,
    ::testing::Values(WaitCase{"Expected", {0xAA}, 0xAA, true},
                      WaitCase{"FillersThenExpected", {0x55, 0x55, 0xAA}, 0xAA, true},
                      WaitCase{"FillersThenFinal", {0x55, 0xA5}, 0xA5, true},
                      WaitCase{"FillerThenOther", {0x55, 0xA5}, 0xAA, false},
                      WaitCase{"Other", {0xAA}, 0xA5, false},
                      WaitCase{"Zero", {0x00}, 0xAA, false}),
    [](const auto& test) { return test.param.name; });

TEST_F(ProtocolTest, EachFillerRestartsTheWait) {
  // Each gap is shorter than the time-out, their sum much longer.
  ScriptedPhone phone(far_, {{0, {0x55}, 0}, {0, {0x55}, 200}, {0, {0x55}, 200}, {0, {0xAA}, 200}});
  const auto start = Clock::now();
  EXPECT_TRUE(phone::Wait_Byte(port_, 0xAA, 350));
  EXPECT_GE(MillisecondsSince(start), 500);
}

TEST_F(ProtocolTest, WaitWithoutReplyTimesOut) {
  const auto start = Clock::now();
  // No phone answers; the 250 ms bound leaves slack below the 300 ms time-out.
  EXPECT_FALSE(phone::Wait_Byte(port_, 0xAA, 300));
  EXPECT_GE(MillisecondsSince(start), 250);
}

// The erase: the command and size, then the phone's progress bytes.
struct EraseCase {
  std::string name;
  std::uint32_t size;
  Bytes replies;
  bool result;
  std::vector<int> bar;  // every position the bar was set to
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

class EraseTest : public ProtocolTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseTest, FollowsTheProgressBytes) {
  const EraseCase& c = GetParam();
  // One step takes the command byte and four size bytes, then sends every reply at once. The port
  // reads the progress bytes from its queue.
  ScriptedPhone phone(far_, {{5, c.replies, 0}});
  EXPECT_EQ(phone::Erase_Flash(port_, c.size), c.result);
  EXPECT_EQ(phone.Received(), Bytes{0x56} + SizeBytes(c.size));
  EXPECT_EQ(rig_.Bar_Positions(), c.bar);
  // The erase's range is 100 whatever the image size.
  EXPECT_EQ(rig_.Bar_Max(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, EraseTest,
    ::testing::Values(
        EraseCase{"Quarters", 4005, {0x00, 0x19, 0x32, 0x4B, 0x64, 0xA5}, true,
                  {0, 25, 50, 75, 100, 0}},
        EraseCase{"BackwardStepIgnored", 0x12345678, {0x0A, 0x05, 0x14, 0xA5}, true, {0, 10, 20}},
        EraseCase{"SizeZero", 0, {0xA5}, true, {0}},
        // 0x55 is no filler here: it reads as 85 percent.
        EraseCase{"FillerValueIsProgress", 4005, {0x55, 0xA5}, true, {0, 85}},
        EraseCase{"ByteAboveHundred", 4005, {0x0A, 0x65}, false, {0, 10}},
        EraseCase{"Acknowledgement", 4005, {0xAA}, false, {0}}),
    [](const auto& test) { return test.param.name; });

TEST_F(ProtocolTest, EraseFailsWhenThePhoneFallsSilent) {
  ScriptedPhone phone(far_, {{5, {0x32}, 0}});
  const auto start = Clock::now();
  EXPECT_FALSE(phone::Erase_Flash(port_, 4005));
  // The bar keeps the 50 that arrived before the silence.
  EXPECT_GE(MillisecondsSince(start), 2700);
  EXPECT_EQ(rig_.Bar_Positions(), (std::vector<int>{0, 50}));
}

TEST_F(ProtocolTest, EraseDiscardsBytesLeftAfterItsEnd) {
  // The three bytes after 0xA5 must be flushed. A later read therefore finds an empty queue and
  // times out.
  ScriptedPhone phone(far_, {{5, {0xA5, 0xAA, 0xAA, 0x55}, 0}});
  ASSERT_TRUE(phone::Erase_Flash(port_, 4005));
  EXPECT_EQ(port_.Get_InQueue(), 0u);
  std::uint8_t b = 0;
  EXPECT_FALSE(port_.Read_Port(&b, 1, 200));
}

// A transfer that the phone accepts: per case the wire bytes and the bar.
struct TransferCase {
  std::string name;
  std::uint32_t size;
  std::vector<int> bar;
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class TransferTest : public ProtocolTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferTest, SendsBlocksRestAndChecksum) {
  const TransferCase& c = GetParam();
  const Bytes image = PatternImage(c.size);
  const std::uint32_t blocks = c.size / 4000;
  const std::uint32_t rest = c.size % 4000;
  // The size gets no reply. Each whole 4000-byte block is answered 0xAA. The rest plus the 2
  // checksum bytes is answered 0xA5. For example, 9001 gives two blocks and a last step of 3
  // bytes, while 4000 gives one block and a last step of only the checksum.
  std::vector<PhoneStep> steps{{4, {}, 0}};
  for (std::uint32_t k = 0; k < blocks; ++k) steps.push_back({4000, {0xAA}, 0});
  steps.push_back({rest + 2, {0xA5}, 0});
  ScriptedPhone phone(far_, steps);

  EXPECT_TRUE(phone::Send_File(port_, c.size, image.data(), 4000, true));
  EXPECT_TRUE(phone.Completed());
  EXPECT_EQ(phone.Received(), SizeBytes(c.size) + image + WordChecksum(image));
  EXPECT_EQ(rig_.Bar_Positions(), c.bar);
  // The transfer's range is the image size.
  EXPECT_EQ(rig_.Bar_Max(), static_cast<int>(c.size));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TransferTest,
    ::testing::Values(TransferCase{"Empty", 0, {0, 0, 0}},
                      TransferCase{"OddBelowOneBlock", 7, {0, 7, 0}},
                      TransferCase{"EvenBelowOneBlock", 3998, {0, 3998, 0}},
                      TransferCase{"ExactlyOneBlock", 4000, {0, 4000, 0, 0}},
                      TransferCase{"TwoWholeBlocks", 8000, {0, 4000, 8000, 0, 0}},
                      TransferCase{"BlocksAndRest", 9001, {0, 4000, 8000, 9001, 0}}),
    [](const auto& test) { return test.param.name; });

TEST_F(ProtocolTest, EmptyTransferIsSizeAndZeroChecksum) {
  ScriptedPhone phone(far_, {{4, {}, 0}, {2, {0xA5}, 0}});
  const std::uint8_t none = 0;
  // A size of 0 sends four zero size bytes and the zero checksum; the image pointer is never read.
  EXPECT_TRUE(phone::Send_File(port_, 0, &none, 4000, true));
  EXPECT_EQ(phone.Received(), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(ProtocolTest, TransferWithoutChecksumSendsNone) {
  const Bytes image = PatternImage(10);
  // Without a checksum, the last step is just the 10 image bytes.
  ScriptedPhone phone(far_, {{4, {}, 0}, {10, {0xA5}, 0}});
  EXPECT_TRUE(phone::Send_File(port_, 10, image.data(), 4000, false));
  EXPECT_EQ(phone.Received(), SizeBytes(10) + image);
}

TEST_F(ProtocolTest, FillersBeforeAcknowledgementsAreSkipped) {
  const Bytes image = PatternImage(4003);
  // Fillers before 0xAA after the block and before 0xA5 after the rest are skipped.
  ScriptedPhone phone(far_, {{4, {}, 0}, {4000, {0x55, 0x55, 0xAA}, 0}, {5, {0x55, 0xA5}, 0}});
  EXPECT_TRUE(phone::Send_File(port_, 4003, image.data(), 4000, true));
  EXPECT_EQ(phone.Received(), SizeBytes(4003) + image + WordChecksum(image));
}

// Transfers that fail: nothing is sent after the failing wait.
struct RefusedCase {
  std::string name;
  std::vector<PhoneStep> phone;
  std::size_t bytes_sent;  // size, then this many bytes of the 8003-byte image
  bool checksum_sent;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTransferTest : public ProtocolTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTransferTest, StopsAtTheRefusal) {
  const RefusedCase& c = GetParam();
  const Bytes image = PatternImage(8003);
  ScriptedPhone phone(far_, c.phone);
  EXPECT_FALSE(phone::Send_File(port_, 8003, image.data(), 4000, true));
  // The cast converts the count into the iterator's signed difference type.
  Bytes expected = SizeBytes(8003) + Bytes(image.begin(), image.begin() + static_cast<long>(c.bytes_sent));
  if (c.checksum_sent) expected = expected + WordChecksum(image);
  EXPECT_EQ(phone.Received(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RefusedTransferTest,
    ::testing::Values(
        RefusedCase{"FirstBlockRefused", {{4, {}, 0}, {4000, {0x00}, 0}}, 4000, false},
        RefusedCase{"SecondBlockAnsweredWithFinal",
                    {{4, {}, 0}, {4000, {0xAA}, 0}, {4000, {0xA5}, 0}}, 8000, false},
        RefusedCase{"FinalReplyWrong",
                    {{4, {}, 0}, {4000, {0xAA}, 0}, {4000, {0xAA}, 0}, {5, {0xAA}, 0}}, 8003,
                    true}),
    [](const auto& test) { return test.param.name; });

TEST_F(ProtocolTest, MissingAcknowledgementTimesOut) {
  const Bytes image = PatternImage(4001);
  // The phone listens 300 ms after its last step. Any rest bytes sent after the missing
  // acknowledgement would therefore show in Received.
  ScriptedPhone phone(far_, {{4, {}, 0}, {4000, {}, 0}}, 300);
  const auto start = Clock::now();
  EXPECT_FALSE(phone::Send_File(port_, 4001, image.data(), 4000, true));
  EXPECT_GE(MillisecondsSince(start), 1800);
  EXPECT_EQ(phone.Received(), SizeBytes(4001) + Bytes(image.begin(), image.begin() + 4000));
}

TEST_F(ProtocolTest, BlockSizeZeroSendsNothing) {
  const Bytes image = PatternImage(10);
  ScriptedPhone phone(far_, {});
  // A block size of 0 fails before anything is written, not even the size bytes.
  EXPECT_FALSE(phone::Send_File(port_, 10, image.data(), 0, true));
  EXPECT_TRUE(phone.Received().empty());
}

}  // namespace

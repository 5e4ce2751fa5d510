// The simulator as the updater meets it: a real process on a real pty,
// spoken to through its link.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/tools/serial_client.h"
#include "tests/tools/sim_process.h"

namespace orva::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// This appends the unit the given number of times. For example, {0x58, 0x55} taken 100 times gives
// 200 alternating bytes.
Bytes repeated(std::initializer_list<std::uint8_t> unit, std::size_t times) {
    Bytes bytes;
    for (std::size_t i = 0; i < times; ++i) bytes.insert(bytes.end(), unit);
    return bytes;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// 4000 zero bytes and then 01 02 03 04 05: one full block and a rest of five.
Bytes worked_example_image() {
    // Indices 4000 to 4004 (3999 + k for k = 1 to 5) take the values 1 to 5.
    Bytes image(4005, 0x00);
    for (std::uint8_t k = 1; k <= 5; ++k) image[3999 + k] = k;
    return image;
}

Bytes patterned_image(std::size_t size) {
    Bytes image(size);
    // The i/256 term shifts the pattern every 256 bytes, so equal offsets in different blocks
    // differ. For example, i=0 gives 0x00 while i=256 gives (1792 + 1) & 0xFF = 0x01.
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
    return image;
}

// The steps before a transfer's data: the handshake, the erase and the size.
bool begin_transfer(SerialClient& port, Updater& updater, std::uint32_t size) {
    // Nothing is written unless both the handshake and the erase succeed. The size then goes out
    // as four little-endian bytes: 4005 gives A5 0F 00 00.
    if (!updater.sync() || !updater.erase(size)) return false;
    port.write(little_endian(size));
    return true;
}

// A simulator for the test, sessions of the updater's side against it (each
// one opening of the port), and its report once stopped.
class PhoneSimTest : public testing::Test {
protected:
    SimProcess& start(const Bytes& image, const std::string& scenario, bool silent = false) {
        // emplace replaces any simulator already running in this test, and the new one works in
        // the test's own directory.
        return sim_.emplace(dir_, image, scenario, silent);
    }
    template <typename Steps>
    void session(Steps steps, Timeouts timeouts = kTestTimeouts) {
        SerialClient port(sim_->link());
        Updater updater(port, timeouts);
        // Steps get both the raw port and the updater, so a test can mix protocol calls with bytes
        // written by hand.
        steps(port, updater);
    }
    // The whole update, as the updater runs it on one opening of the port.
    bool update(const Bytes& image) {
        bool accepted = false;
        session([&](SerialClient&, Updater& updater) { accepted = updater.update(image); });
        return accepted;
    }
    std::map<std::string, std::string> finish() {
        // The report is read only after stop, and stop must return exit status 0.
        EXPECT_EQ(sim_->stop(), 0);
        return sim_->report();
    }
    SimProcess& sim() { return *sim_; }

    // Members are destroyed in reverse order, so sim_ goes before dir_.
    TempDir dir_;
    std::optional<SimProcess> sim_;
};

// This runs the whole exchange step by step and then compares every byte each side put on the
// line.
TEST_F(PhoneSimTest, PlaysTheWorkedExchangeByteForByte) {
    const Bytes image = worked_example_image();
    start(image, "");
    session([&](SerialClient&, Updater& updater) {
        ASSERT_TRUE(updater.sync());
        ASSERT_EQ(updater.national_code(), 0x00);
        ASSERT_TRUE(updater.erase(4005));
        EXPECT_EQ(updater.progress, (Bytes{0x00, 0x19, 0x32, 0x4B, 0x64}));
        ASSERT_TRUE(updater.send_file(image));
        updater.send_end();
    });
    auto report = finish();

    const Bytes size{0xA5, 0x0F, 0x00, 0x00};
    // The bytes follow the calls above in order: 100 handshake pairs, the two single bytes, the
    // size twice, the full block, the five-byte rest, the checksum and the end byte.
    const Bytes expected_received = concat({repeated({0x58, 0x55}, 100), {0x52}, {0x56}, size, size,
                                            Bytes(4000, 0x00), {0x01, 0x02, 0x03, 0x04, 0x05}, {0x07, 0x06}, {0x60}});
    EXPECT_EQ(sim().received(), expected_received);
    // The phone's side: 100 handshake answers, the national reply, the erase bytes ending in A5,
    // AA for the full block, and A5 after the rest.
    const Bytes expected_sent =
        concat({repeated({0xAA}, 100), {0x00}, {0x00, 0x19, 0x32, 0x4B, 0x64, 0xA5}, {0xAA}, {0xA5}});
    EXPECT_EQ(sim().sent(), expected_sent);

    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
    EXPECT_EQ(report["handshake_pairs"], "100");
    EXPECT_EQ(report["handshake_run_before_national"], "100");
    EXPECT_EQ(report["national_reply"], "00");
    EXPECT_EQ(report["erase_size"], "4005");
    EXPECT_EQ(report["transfer_blocks_acked"], "1");
    // 07 06 fits an XOR of the even-indexed bytes (1^3^5 = 7) and of the odd-indexed bytes (2^4 =
    // 6).
    EXPECT_EQ(report["transfer_checksum"], "07 06");
    EXPECT_EQ(report["image_checksum"], "07 06");
    EXPECT_EQ(report["end_bytes"], "1");
    EXPECT_EQ(report["set_national_commands"], "0");
    EXPECT_EQ(report["port_opens"], "1");
    EXPECT_EQ(report["port_closes"], "1");
}

TEST_F(PhoneSimTest, FillersComeBeforeTheAcknowledgementsAsAsked) {
    const Bytes image = patterned_image(8005);
    // 8005 bytes make two full blocks and a rest of 5. "55*3" puts three 55s before block 1's AA,
    // and "+50" adds no byte to what is sent.
    start(image, "block.1=55*3,AA final=55,+50,55,A5 national=FE");
    EXPECT_TRUE(update(image));
    auto report = finish();
    EXPECT_EQ(sim().sent(), concat({repeated({0xAA}, 100), {0xFE}, {0x00, 0x19, 0x32, 0x4B, 0x64, 0xA5}, {0xAA},
                                    {0x55, 0x55, 0x55, 0xAA}, {0x55, 0x55, 0xA5}}));
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
    EXPECT_EQ(report["transfer_blocks_acked"], "2");
    // After the national reply FE, the report records the updater setting the code to 00.
    EXPECT_EQ(report["set_national_code"], "00");
}

// Each case: a scenario that makes the phone refuse at one step, what the
// updater's side sees there, and what the report says.
struct RefusalCase {
    const char* name;
    const char* scenario;
    // This is the tail of everything the client read, compared against the end of the port's
    // record.
    Bytes seen_at_the_end;  // the last bytes the client read
    // key names the report entry that must hold value.
    const char* key;
    const char* value;
};

class PhoneSimRefusals : public PhoneSimTest, public testing::WithParamInterface<RefusalCase> {};

// The update must fail at the step the scenario names. The same opened port must then still
// complete a handshake.
TEST_P(PhoneSimRefusals, RefusesWhereTheScenarioSaysAndGoesBackToCommands) {
    const RefusalCase& c = GetParam();
    const Bytes image = patterned_image(9000);
    start(image, c.scenario);
    session([&](SerialClient& port, Updater& updater) {
        EXPECT_FALSE(updater.update(image));
        const Bytes& seen = port.seen();
        // This check comes first so that subtracting the size from the end iterator stays inside
        // the vector.
        ASSERT_GE(seen.size(), c.seen_at_the_end.size());
        EXPECT_EQ(Bytes(seen.end() - static_cast<std::ptrdiff_t>(c.seen_at_the_end.size()), seen.end()),
                  c.seen_at_the_end);
        // Whatever failed, the phone takes commands again.
        EXPECT_TRUE(updater.sync());
    });
    auto report = finish();
    EXPECT_EQ(report["verdict"], "fail");
    EXPECT_EQ(report[c.key], c.value);
}

// The image is 9000 bytes, two full blocks and a rest of 1000. That is why the final cases see two
// AA acks before the reply, while block.0=silent leaves the erase's A5 as the last byte.
INSTANTIATE_TEST_SUITE_P(
    Steps, PhoneSimRefusals,
    testing::Values(
        RefusalCase{"EraseWrongByte", "erase=00,32,C8", {0x00, 0x32, 0xC8}, "erase_result", "failed: wrong byte C8"},
        RefusalCase{"EraseSilent", "erase=00,32", {0x00, 0x32}, "erase_result", "failed: silent"},
        RefusalCase{"BlockWrongByte", "block.1=55,EE", {0xAA, 0x55, 0xEE}, "transfer_result",
                    "refused at block 1: wrong byte EE"},
        RefusalCase{"BlockSilent", "block.0=silent", {0xA5}, "transfer_result", "refused at block 0: silent"},
        RefusalCase{"FinalWrongByte", "final=55,5A", {0xAA, 0xAA, 0x55, 0x5A}, "transfer_result",
                    "refused: wrong byte 5A"},
        RefusalCase{"FinalSilent", "final=silent", {0xAA, 0xAA}, "transfer_result", "refused: silent"}),
    [](const testing::TestParamInfo<RefusalCase>& param_info) { return param_info.param.name; });

// If the national request gets no answer, the update still completes and the report records the
// reply as none.
TEST_F(PhoneSimTest, SilentNationalCodeLeavesTheUpdateGoing) {
    const Bytes image = patterned_image(100);
    start(image, "national=silent");
    EXPECT_TRUE(update(image));
    auto report = finish();
    EXPECT_EQ(report["national_requests"], "1");
    EXPECT_EQ(report["national_reply"], "none");
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
}

TEST_F(PhoneSimTest, ChecksumThatDoesNotFitIsRefusedAndReported) {
    // 4005 bytes give one full block and a rest of 5.
    const Bytes image = patterned_image(4005);
    start(image, "final_bad=EE");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(updater.sync());
        ASSERT_TRUE(updater.national_code());
        ASSERT_TRUE(updater.erase(4005));
        Bytes wrong = xor_checksum(image);
        // Flipping one bit of the checksum's second byte makes it stop fitting the data.
        wrong[1] ^= 0x01;
        EXPECT_FALSE(updater.send_file(image, wrong));
        EXPECT_EQ(port.seen().back(), 0xEE);
        updater.send_end();
    });
    auto report = finish();
    EXPECT_EQ(report["verdict"], "fail");
    EXPECT_NE(report["verdict_text"].find("checksum"), std::string::npos) << report["verdict_text"];
    EXPECT_EQ(report["transfer_result"], "refused: wrong byte EE");
    // The data matched the image, and only the checksum was wrong, so no mismatch offset is
    // reported.
    EXPECT_EQ(report["transfer_first_mismatch"], "none");
}

TEST_F(PhoneSimTest, DataThatDiffersFromTheImageIsReportedWhereItDiffers) {
    const Bytes image = patterned_image(8003);
    start(image, "");
    Bytes sent_image = image;
    // Index 4002 is the third byte of the second block.
    sent_image[4002] ^= 0x40;
    // The checksum fits what was sent, so the phone cannot tell; the report can.
    EXPECT_TRUE(update(sent_image));
    auto report = finish();
    EXPECT_EQ(report["verdict"], "fail");
    EXPECT_EQ(report["transfer_first_mismatch"], "4002");
    // The phone accepts the transfer while the report fails it, because the simulator compares
    // against its own copy of the image.
    EXPECT_EQ(report["transfer_result"], "accepted");
}

TEST_F(PhoneSimTest, SizeOtherThanTheImageIsReported) {
    start(patterned_image(5000), "");
    // The updater sends one byte fewer than the simulator's image holds.
    EXPECT_TRUE(update(patterned_image(4999)));
    auto report = finish();
    EXPECT_EQ(report["verdict"], "fail");
    EXPECT_EQ(report["erase_size"], "4999");
    EXPECT_NE(report["verdict_text"].find("transfer size 4999, image 5000"), std::string::npos)
        << report["verdict_text"];
}

TEST_F(PhoneSimTest, KeepsAnsweringAClientThatClosesMidHandshakeAndReopens) {
    const Bytes image = patterned_image(4100);
    start(image, "");
    // The first opening stops after 30 handshake pairs and closes.
    session([](SerialClient&, Updater& updater) { ASSERT_TRUE(updater.sync(30)); });
    EXPECT_TRUE(update(image));
    auto report = finish();
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
    EXPECT_EQ(report["port_opens"], "2");
    EXPECT_EQ(report["port_closes"], "2");
    // Of the 30 + 100 pairs, only the 100 from the second opening form the run before the national
    // request.
    EXPECT_EQ(report["handshake_pairs"], "130");
    EXPECT_EQ(report["handshake_run_before_national"], "100");
}

TEST_F(PhoneSimTest, AFailedHandshakeExchangeMakesTheClientStartOver) {
    const Bytes image = patterned_image(10);
    // The seventh handshake exchange is answered with 55 instead of AA.
    start(image, "handshake.7=55");
    session([](SerialClient& port, Updater& updater) {
        EXPECT_FALSE(updater.sync());
        // The client saw six good answers and then the wrong one, so sync gives up.
        EXPECT_EQ(port.seen(), concat({repeated({0xAA}, 6), {0x55}}));
    });
    EXPECT_TRUE(update(image));
    auto report = finish();
    // There are 7 pairs from the first opening and 100 from the second. The wrongly answered
    // seventh is not counted as answered, which gives 106.
    EXPECT_EQ(report["handshake_pairs"], "107");
    EXPECT_EQ(report["handshake_answered"], "106");
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
}

// Discovery probes a port with one exchange and closes it when nothing comes
// within the updater's 100 ms; a little more here, for a busy machine.
bool probe(const std::filesystem::path& link) {
    SerialClient port(link);
    Timeouts timeouts = kTestTimeouts;
    timeouts.handshake = milliseconds(200);
    Updater updater(port, timeouts);
    // One handshake exchange on a fresh opening. Each probe therefore counts as one port open and
    // one handshake pair.
    return updater.sync(1);
}

TEST_F(PhoneSimTest, StaysSilentForTheFirstProbesWhenToldTo) {
    // The first three probes each send a pair that goes unanswered, so only the fourth succeeds.
    start(patterned_image(10), "start_after_pairs=3");
    EXPECT_FALSE(probe(sim().link()));
    EXPECT_FALSE(probe(sim().link()));
    EXPECT_FALSE(probe(sim().link()));
    EXPECT_TRUE(probe(sim().link()));
    auto report = finish();
    EXPECT_EQ(report["handshake_pairs"], "4");
    EXPECT_EQ(report["handshake_answered"], "1");
    EXPECT_EQ(report["port_opens"], "4");
}

TEST_F(PhoneSimTest, StaysSilentUntilItsStartTime) {
    const auto started = Clock::now();  // the simulator's clock starts later
    start(patterned_image(10), "start_after_ms=600");
    bool answered = false;
    // The loop probes repeatedly, giving up after five seconds.
    while (!answered && Clock::now() - started < std::chrono::seconds(5)) {
        const auto probed_at = Clock::now();
        answered = probe(sim().link());
        if (answered) {
            // This measures from before start, so the time since the simulator itself started can
            // only be shorter.
            EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(600));
        } else {
            // Generous: only a simulator that starts far too late fails this.
            EXPECT_LT(probed_at - started, std::chrono::milliseconds(1500));
        }
    }
    EXPECT_TRUE(answered);
    finish();
}

TEST_F(PhoneSimTest, SilentPortRecordsButNeverAnswers) {
    // The image is empty because a silent simulator never gets as far as a transfer.
    start({}, "", /*silent=*/true);
    EXPECT_FALSE(probe(sim().link()));
    EXPECT_FALSE(probe(sim().link()));
    session([](SerialClient& port, Updater&) {
        port.write({0x52});
        EXPECT_FALSE(port.read_byte(milliseconds(200)));
    });
    auto report = finish();
    EXPECT_EQ(report["mode"], "silent");
    EXPECT_EQ(report["verdict"], "silent");
    EXPECT_EQ(report["handshake_pairs"], "2");
    // Two probes of one pair each add up to 4 bytes, and the single 0x52 makes 5.
    EXPECT_EQ(report["bytes_received"], "5");
    EXPECT_EQ(report["bytes_sent"], "0");
    EXPECT_EQ(sim().received(), (Bytes{0x58, 0x55, 0x58, 0x55, 0x52}));
}

TEST_F(PhoneSimTest, ExtraBytesAfterTheEraseAreAlreadyQueuedWithItsEnd) {
    const Bytes image = patterned_image(50);
    // After the erase's closing A5 come three more bytes, 55 55 AA.
    start(image, "erase=00,64,A5,55,55,AA");
    session([&](SerialClient&, Updater& updater) {
        EXPECT_TRUE(updater.update(image));
        // The updater counts the three bytes that were already waiting once the erase ended.
        EXPECT_EQ(updater.queued_after_erase, 3U);
    });
    EXPECT_EQ(finish()["verdict"], "pass");
}

TEST_F(PhoneSimTest, PacesTheEraseProgress) {
    start(patterned_image(10), "erase_pace_ms=40");
    session([](SerialClient&, Updater& updater) {
        ASSERT_TRUE(updater.sync());
        const auto started = Clock::now();
        ASSERT_TRUE(updater.erase(10));
        // Six bytes, each after a 40 ms pause.
        EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(240));
    });
}

TEST_F(PhoneSimTest, TakesNoBlockFasterThanTheLine) {
    const Bytes image = patterned_image(4000);
    // The simulator paces what it takes in to a 115200 baud line.
    start(image, "baud=115200");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(begin_transfer(port, updater, 4000));
        const auto started = Clock::now();
        port.write(image);
        ASSERT_EQ(port.read_byte(milliseconds(2000)), 0xAA);
        // 4000 bytes of 10 bits at 115200 baud take 347 ms on the wire.
        EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(340));
    });
}

TEST_F(PhoneSimTest, RecordsHowLongTheClientTookAfterEachAcknowledgement) {
    const Bytes image = patterned_image(8005);
    start(image, "");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(begin_transfer(port, updater, 8005));
        // Each ack is followed by a 60 ms wait before more data. That gives two turnarounds, one
        // after each full block's ack.
        for (std::size_t block = 0; block < 2; ++block) {
            port.write(std::span(image).subspan(block * 4000, 4000));
            ASSERT_EQ(port.read_byte(milliseconds(2000)), 0xAA);
            std::this_thread::sleep_for(milliseconds(60));
        }
        port.write(std::span(image).subspan(8000));
        // The test sends the checksum of the whole image itself, in place of send_file.
        port.write(xor_checksum(image));
        ASSERT_EQ(port.read_byte(milliseconds(2000)), 0xA5);
        updater.send_end();
    });
    auto report = finish();
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
    EXPECT_EQ(report["transfer_turnarounds"], "2");
    std::istringstream each(report["transfer_turnarounds_us"]);
    for (long long micros = 0; each >> micros;) EXPECT_GE(micros, 60'000);
    // With two turnarounds of at least 60 ms each, the total is at least 120 ms.
    EXPECT_GE(std::stod(report["transfer_turnaround_total_ms"]), 120.0);
}

// The times of the transcript's rx lines between the two notes.
std::vector<double> received_times(const std::string& transcript, const std::string& from, const std::string& to) {
    std::vector<double> times;
    std::istringstream in(transcript);
    bool inside = false;
    // Collection starts at the first line containing from and stops before the first later line
    // containing to. Each " rx " line in between adds the number at its start.
    for (std::string line; std::getline(in, line);) {
        if (line.find(from) != std::string::npos) inside = true;
        if (inside && line.find(to) != std::string::npos) break;
        if (inside && line.find(" rx ") != std::string::npos) times.push_back(std::stod(line));
    }
    return times;
}

TEST_F(PhoneSimTest, BytesWaitingWhileTheSimulatorIsHeldUpStillCrossTheLineAtItsRate) {
    const Bytes image = patterned_image(4000);
    start(image, "baud=115200");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(begin_transfer(port, updater, 4000));
        port.write(image);
        std::this_thread::sleep_for(milliseconds(100));
        // The simulator is held up after the client has already written the whole block.
        sim().freeze_for(milliseconds(400));
        ASSERT_EQ(port.read_byte(milliseconds(2000)), 0xAA);
    });
    // Nor is the phone's lateness the client's.
    EXPECT_EQ(finish()["transfer_stall_total_ms"], "0.000");
    // The block was in the pty all along: 4000 byte times from its first
    // byte to its last, not those and the 400 ms the phone stood still.
    const std::vector<double> times = received_times(sim().transcript(), "transfer of 4000 bytes", " tx AA");
    ASSERT_GE(times.size(), 2U);
    // 4000 byte times at 115200 baud come to about 347.2 ms, which is why the limit is 347.3.
    EXPECT_LT(times.back() - times.front(), 347.3);
}

TEST_F(PhoneSimTest, CountsTheLineStandingIdleWhileTheClientHoldsBackHalfABlock) {
    const Bytes image = patterned_image(4000);
    start(image, "baud=115200");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(begin_transfer(port, updater, 4000));
        port.write(std::span(image).first(2000));
        // The line carries those 2000 bytes in 174 ms, then stands idle.
        std::this_thread::sleep_for(milliseconds(300));
        port.write(std::span(image).subspan(2000));
        ASSERT_EQ(port.read_byte(milliseconds(2000)), 0xAA);
    });
    auto report = finish();
    EXPECT_GE(std::stoi(report["transfer_stalls"]), 1);
    EXPECT_GE(std::stod(report["transfer_stall_total_ms"]), 100.0);
}

TEST_F(PhoneSimTest, DropsAHalfReceivedTransferAfterTheQuietTime) {
    const Bytes image = patterned_image(6000);
    // A transfer that stays quiet for 200 ms is dropped.
    start(image, "idle_reset_ms=200");
    session([&](SerialClient& port, Updater& updater) {
        ASSERT_TRUE(begin_transfer(port, updater, 6000));
        // Only 100 of the 6000 bytes arrive before the session closes the port.
        port.write(std::span(image).first(100));
    });
    // The 400 ms wait is twice the quiet time.
    std::this_thread::sleep_for(milliseconds(400));
    session([](SerialClient&, Updater& updater) { EXPECT_TRUE(updater.sync()); });
    EXPECT_EQ(finish()["transfer_result"], "abandoned after 100 bytes");
}

TEST_F(PhoneSimTest, NumberedRepliesOverrideTheOneForEveryRequest) {
    const Bytes image = patterned_image(4321);
    // erase.1 changes the first erase's reply, so the first update fails. national.2 changes the
    // second national reply to FE, so the passing update then sets the code to 00.
    start(image, "erase.1=00,FF national.2=FE");
    EXPECT_FALSE(update(image));  // the first erase fails
    EXPECT_TRUE(update(image));
    auto report = finish();
    EXPECT_EQ(report["erase_commands"], "2");
    EXPECT_EQ(report["national_reply"], "FE");
    EXPECT_EQ(report["set_national_code"], "00");
    EXPECT_EQ(report["verdict"], "pass") << report["verdict_text"];
}

struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class PhoneSimCommandLine : public testing::TestWithParam<BadCommandLine> {};

TEST_P(PhoneSimCommandLine, RefusesClearly) {
    TempDir dir;
    write_file(dir / "image.bin", {1, 2, 3});
    write_file(dir / "taken", {1});
    // The simulator's path comes first, in the program's own position.
    std::vector<std::string> arguments{PHONE_SIM_PATH};
    for (const std::string& argument : GetParam().arguments) {
        // Arguments starting "DIR/" are rewritten to paths inside the temporary directory.
        arguments.push_back(argument.starts_with("DIR/") ? (dir / argument.substr(4)).string() : argument);
    }
    const ProgramResult result = run_program(arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
    // A refused command line must not create the link.
    EXPECT_FALSE(std::filesystem::exists(dir / "com7"));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PhoneSimCommandLine,
    testing::Values(
        BadCommandLine{"UnknownKey", {"--link", "DIR/com7", "--transcript", "DIR/t", "--image", "DIR/image.bin",
                                      "--inline", "erase=A5 colour=blue"}, "colour: unknown key"},
        BadCommandLine{"BadReply", {"--link", "DIR/com7", "--transcript", "DIR/t", "--image", "DIR/image.bin",
                                    "--inline", "block.2=AA,XYZ"}, "bad byte 'XYZ'"},
        BadCommandLine{"MissingImage", {"--link", "DIR/com7", "--transcript", "DIR/t"}, "--image is required"},
        BadCommandLine{"UnreadableImage", {"--link", "DIR/com7", "--transcript", "DIR/t", "--image", "DIR/none"},
                       "cannot read image"},
        BadCommandLine{"LinkOverAFile", {"--link", "DIR/taken", "--transcript", "DIR/t", "--silent"},
                       "is not a symbolic link"},
        BadCommandLine{"UnknownOption", {"--speed", "9600"}, "unknown option --speed"}),
    [](const testing::TestParamInfo<BadCommandLine>& param_info) { return param_info.param.name; });

TEST_F(PhoneSimTest, ReplacesAStaleLinkAndRemovesItsOwnOnExit) {
    // A dangling link is left where the simulator's link will go.
    std::filesystem::create_symlink("/nonexistent/pts", dir_ / "com7");
    start(patterned_image(10), "");
    EXPECT_TRUE(probe(sim().link()));
    finish();
    // exists follows a link, so a dangling link would look absent to it. symlink_status checks the
    // link itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir_ / "com7")));
}

}  // namespace
}  // namespace orva::test

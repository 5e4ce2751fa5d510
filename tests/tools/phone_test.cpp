// The phone's protocol side on its own, with time made up by the test.
#include <gtest/gtest.h>

#include "tools/phone-sim/phone.h"
#include "tools/phone-sim/report.h"

namespace orva::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// A PhoneLog that keeps only the text of each note and drops its time, so tests can read back what
// the phone logged.
struct NoteList : PhoneLog {
    void note(Micros, const std::string& text) override { notes.push_back(text); }
    std::vector<std::string> notes;
};

// One byte taken from the phone, stamped with the time the phone said it was due. The defaulted ==
// lets whole vectors of them be compared in a single EXPECT_EQ.
struct Sent {
    Micros due;
    std::uint8_t byte;
    bool operator==(const Sent&) const = default;
};

// Turns whole milliseconds into Micros, so ms(110) is 110000 microseconds.
Micros ms(long long count) { return milliseconds(count); }

class PhoneTest : public testing::Test {
protected:
    // Parses the settings as inline scenario words and builds the Phone in place, replacing any
    // earlier one but keeping the same log_. A parse error fails the test but still builds the
    // phone from whatever was parsed. The default image is 4000 bytes of 0x11, exactly one block.
    Phone& make(const std::string& settings, Bytes image = Bytes(4000, 0x11), bool silent = false) {
        Scenario scenario;
        std::string error;
        EXPECT_TRUE(parse_inline_scenario(settings, scenario, error)) << error;
        phone_.emplace(scenario, std::move(image), silent, log_);
        return *phone_;
    }
    // Every byte gets the same arrival time. An empty list sends nothing and changes no state.
    void feed(const Bytes& bytes, Micros at) {
        for (std::uint8_t byte : bytes) phone_->receive(byte, at);
    }
    // Drains the reply queue by asking for the next due time and taking at that time until
    // next_due is empty. Bytes due in the future are still collected, each stamped with its own
    // due time.
    std::vector<Sent> outgoing() {
        std::vector<Sent> sent;
        while (const auto due = phone_->next_due()) {
            for (std::uint8_t byte : phone_->take_due(*due, 1)) sent.push_back({*due, byte});
        }
        return sent;
    }
    // Finds "\nkey=" in the formatted report and returns the rest of that line, or "missing". The
    // +2 skips the newline and the '='. For "verdict" in "...\nverdict=pass\n", the value starts 9
    // characters after the newline. A key on the report's first line has no newline before it and
    // is not found.
    std::string report_line(const std::string& key) {
        const std::string text = format_report(*phone_);
        const auto start = text.find("\n" + key + "=");
        if (start == std::string::npos) return "missing";
        const auto value = start + key.size() + 2;
        return text.substr(value, text.find('\n', value) - value);
    }

    NoteList log_;
    std::optional<Phone> phone_;
};

// The erase command byte 0x56 followed by the size 4000 (0x0FA0) in four little-endian bytes. The
// next constant is the same size sent alone, as it comes before the data.
const Bytes kEraseOf4000{0x56, 0xA0, 0x0F, 0x00, 0x00};
const Bytes kSizeOf4000{0xA0, 0x0F, 0x00, 0x00};

// Sends an erase for 4000 bytes at 10 ms with a 100 ms pace. The three progress bytes leave at
// 110, 210 and 310 ms. The two 0x55 bytes after the 0xA5 end marker are not paced and leave at 310
// ms with it.
TEST_F(PhoneTest, PacesTheEraseAndSendsWhatFollowsItsEndAtOnce) {
    make("erase=00,64,A5,55,55 erase_pace_ms=100");
    feed(kEraseOf4000, ms(10));
    EXPECT_EQ(outgoing(), (std::vector<Sent>{{ms(110), 0x00}, {ms(210), 0x64}, {ms(310), 0xA5},
                                             {ms(310), 0x55}, {ms(310), 0x55}}));
    EXPECT_EQ(phone_->stats().erase_result, "done");
}

// The reply to block 0 waits 2500 ms, longer than the updater waits, so the phone records the
// block as refused for lateness.
TEST_F(PhoneTest, AReplyLaterThanTheUpdaterWaitsEndsTheTransfer) {
    make("block.0=+2500,AA");
    feed(kEraseOf4000, ms(0));
    feed(kSizeOf4000, ms(1));
    feed(Bytes(4000, 0x11), ms(2));
    EXPECT_EQ(phone_->stats().transfer->result, "refused at block 0: too late");
    // The updater gives up and ends; the phone takes that as a command.
    feed({0x60}, ms(2100));
    // Once the transfer is refused, the 0x60 end byte is counted as an end byte, not as an
    // unexpected one.
    EXPECT_EQ(phone_->stats().end_bytes, 1U);
    EXPECT_EQ(phone_->stats().unexpected_bytes, 0U);
}

// Before start_after_ms, each handshake pair is counted but not answered, and the 0x52 request is
// ignored and counted as ignored. After 100 ms, the pair gets its 0xAA at the moment it arrives.
TEST_F(PhoneTest, SaysNothingBeforeItsStartTime) {
    make("start_after_ms=100");
    feed({0x58, 0x55}, ms(50));
    feed({0x52}, ms(60));
    EXPECT_TRUE(outgoing().empty());
    feed({0x58, 0x55}, ms(150));
    EXPECT_EQ(outgoing(), (std::vector<Sent>{{ms(150), 0xAA}}));
    EXPECT_EQ(phone_->stats().handshake_pairs, 2U);
    EXPECT_EQ(phone_->stats().handshake_answered, 1U);
    EXPECT_EQ(phone_->stats().ignored_bytes, 1U);
    EXPECT_EQ(phone_->stats().national_requests, 0U);
}

// A 0x58 followed by 0x52 instead of 0x55 counts the 0x58 as unexpected. The 0x52 is still taken
// as a national request and answered with the default 00.
TEST_F(PhoneTest, ALoneSyncByteDoesNotSwallowTheNextCommand) {
    make("");
    feed({0x58, 0x52}, ms(0));
    EXPECT_EQ(phone_->stats().national_requests, 1U);
    EXPECT_EQ(phone_->stats().unexpected_bytes, 1U);
    EXPECT_EQ(outgoing(), (std::vector<Sent>{{ms(0), 0x00}}));
}

// The national reply is due at 100 ms. The handshake answer to bytes at 10 ms cannot pass it and
// leaves at 100 ms right behind it.
TEST_F(PhoneTest, RepliesQueueBehindOnesStillGoingOut) {
    make("national=+100,FE");
    feed({0x52}, ms(0));
    feed({0x58, 0x55}, ms(10));
    EXPECT_EQ(outgoing(), (std::vector<Sent>{{ms(100), 0xFE}, {ms(100), 0xAA}}));
}

// A zero size in both the erase and the size field, then a checksum of 00 00 and the end byte,
// gives an accepted transfer and a pass.
TEST_F(PhoneTest, TakesAnEmptyImageWithAZeroChecksum) {
    make("", Bytes{});
    feed({0x56, 0, 0, 0, 0}, ms(0));
    feed({0, 0, 0, 0}, ms(1));
    feed({0x00, 0x00}, ms(2));
    feed({0x60}, ms(3));
    EXPECT_EQ(phone_->stats().transfer->result, "accepted");
    EXPECT_EQ(report_line("verdict"), "pass");
}

// XOR by position parity: even positions give 0x01 ^ 0x03 = 0x02, and the odd position gives 0x02
// with no partner. This is the checksum the updater sends in the second feed.
TEST_F(PhoneTest, CountsThePositionPastAnOddImageAsZeroInTheChecksum) {
    EXPECT_EQ(image_checksum({0x01, 0x02, 0x03}), (Checksum{0x02, 0x02}));
    make("", Bytes{0x01, 0x02, 0x03});
    feed({0x56, 3, 0, 0, 0}, ms(0));
    feed({3, 0, 0, 0, 0x01, 0x02, 0x03, 0x02, 0x02, 0x60}, ms(1));
    EXPECT_EQ(report_line("transfer_data_checksum"), "02 02");
    EXPECT_EQ(report_line("verdict"), "pass");
}

// 8000 is 0x1F40, sent as 40 1F 00 00. That is two full blocks, and the checksum follows with no
// remainder bytes.
TEST_F(PhoneTest, AnImageOfWholeBlocksGoesStraightToTheChecksum) {
    Bytes image(8000, 0x5A);
    make("", image);
    feed({0x56, 0x40, 0x1F, 0, 0}, ms(0));
    feed({0x40, 0x1F, 0, 0}, ms(1));
    feed(image, ms(2));
    feed({0x00, 0x00, 0x60}, ms(3));  // 8000 equal bytes cancel out
    EXPECT_EQ(phone_->stats().transfer->blocks_acked, 2U);
    EXPECT_EQ(report_line("verdict"), "pass");
    EXPECT_EQ(report_line("verdict_text"),
              "image of 8000 bytes received in 2 blocks and 0 more, checksum 00 00 right, end byte received");
}

TEST_F(PhoneTest, DropsAHalfReceivedCommandAfterTheQuietTime) {
    make("idle_reset_ms=5000");
    feed({0x56, 0x10}, ms(1000));
    // The half-received erase arrived at 1000 ms, and the quiet time is 5000 ms, so the deadline
    // is 6000 ms.
    ASSERT_EQ(phone_->idle_deadline(), ms(6000));
    // One microsecond before the deadline, the check leaves the partial command in place. At
    // exactly 6000 ms it is dropped, so the next handshake is answered and no erase is ever
    // counted.
    phone_->check_idle(ms(5999));
    feed({}, ms(5999));
    phone_->check_idle(ms(6000));
    EXPECT_FALSE(phone_->idle_deadline());
    feed({0x58, 0x55}, ms(6001));
    EXPECT_EQ(outgoing(), (std::vector<Sent>{{ms(6001), 0xAA}}));
    EXPECT_EQ(phone_->stats().erase_commands, 0U);
}

// Takes every byte due and says it was written to the updater at `at`.
std::size_t write_out(Phone& phone, Micros at) {
    std::size_t count = 0;
    while (const auto due = phone.next_due()) count += phone.take_due(*due).size();
    // The whole drained count is reported in one call with one time. The tests below use this as
    // the moment a reply left, which starts a turnaround.
    phone.bytes_left(count, at);
    return count;
}

// The 8003-byte image (0x1F43) is two blocks plus 3 bytes, and block 1 is answered with two 0x55
// fillers before 0xAA. A turnaround is timed from the moment the 0xAA is reported written to the
// next line_read time: 15 - 12 = 3 ms, and 30.5 - 30 = 0.5 ms. An idle spell inside a block is a
// stall, here 2 ms at 11 ms. The median of 3000 and 500 µs is 1750 µs. 8003 bytes of 0x11 put 4002
// bytes in the even positions and 4001 in the odd ones, so the checksum is 00 11.
TEST_F(PhoneTest, TimesTheUpdatersTurnaroundsAndTheLinesIdleSpellsInMidTransfer) {
    make("block.1=55*2,AA", Bytes(8003, 0x11));
    feed({0x56, 0x43, 0x1F, 0, 0}, ms(0));
    feed({0x43, 0x1F, 0, 0}, ms(1));
    write_out(*phone_, ms(2));  // the erase's progress

    phone_->line_read(ms(9), ms(5));  // after the size the updater pauses: no stall
    feed(Bytes(2000, 0x11), ms(10));
    phone_->line_read(ms(11), ms(2));  // the line stood free in mid-block
    feed(Bytes(2000, 0x11), ms(11));
    ASSERT_EQ(write_out(*phone_, ms(12)), 1U);
    phone_->line_read(ms(15), ms(3));
    feed(Bytes(4000, 0x11), ms(15));

    // The fillers leave first: the turnaround starts with the 0xAA.
    for (int i = 0; i < 2; ++i) {
        // Each filler is taken and reported written by itself. The 0xAA stays queued, so the
        // line_read at 22 ms comes before any turnaround can start.
        ASSERT_EQ(phone_->take_due(ms(100), 1), Bytes{0x55});
        phone_->bytes_left(1, ms(20 + i));
    }
    phone_->line_read(ms(22), Micros{0});  // before the 0xAA left: no turnaround
    ASSERT_EQ(write_out(*phone_, ms(30)), 1U);
    phone_->line_read(Micros{30'500}, Micros{0});  // the rest, then the checksum
    feed({0x11, 0x11, 0x11, 0x00, 0x11}, Micros{30'500});

    EXPECT_EQ(phone_->stats().transfer->turnarounds, (std::vector<Micros>{ms(3), Micros{500}}));
    EXPECT_EQ(report_line("transfer_result"), "accepted");
    EXPECT_EQ(report_line("transfer_turnarounds"), "2");
    EXPECT_EQ(report_line("transfer_turnaround_total_ms"), "3.500");
    EXPECT_EQ(report_line("transfer_turnaround_median_ms"), "1.750");
    EXPECT_EQ(report_line("transfer_turnaround_max_ms"), "3.000");
    EXPECT_EQ(report_line("transfer_turnarounds_us"), "3000 500");
    EXPECT_EQ(report_line("transfer_stalls"), "1");
    EXPECT_EQ(report_line("transfer_stall_total_ms"), "2.000");
}

// Block 0 is rejected with 0xBB. A line_read before the size is sent, and one after the refusal,
// both add no turnarounds and no stalls. With none recorded, the median reads "none", the total
// "0.000" and the list is empty.
TEST_F(PhoneTest, TimesNothingAfterARefusedBlockNorBeforeATransfer) {
    make("block.0=BB", Bytes(8000, 0x11));
    feed({0x56, 0x40, 0x1F, 0, 0}, ms(0));
    write_out(*phone_, ms(1));
    phone_->line_read(ms(2), ms(1));
    feed({0x40, 0x1F, 0, 0}, ms(2));
    EXPECT_EQ(report_line("transfer_turnarounds"), "0");
    EXPECT_EQ(report_line("transfer_turnaround_median_ms"), "none");

    feed(Bytes(4000, 0x11), ms(10));
    write_out(*phone_, ms(11));
    phone_->line_read(ms(50), ms(30));  // the updater gave up and ends
    feed({0x60}, ms(50));
    EXPECT_TRUE(phone_->stats().transfer->turnarounds.empty());
    EXPECT_EQ(report_line("transfer_turnaround_total_ms"), "0.000");
    EXPECT_EQ(report_line("transfer_turnarounds_us"), "");
    EXPECT_EQ(report_line("transfer_stalls"), "0");
}

// A silent phone queues nothing, yet it still counts the 3 bytes and the one handshake pair for
// its verdict. The second make replaces the phone. With no erase, that run fails and has no
// transfer.
TEST_F(PhoneTest, ReportsASilentPortAndARunThatNeverErased) {
    make("", {}, /*silent=*/true);
    feed({0x58, 0x55, 0x52}, ms(0));
    EXPECT_TRUE(outgoing().empty());
    EXPECT_EQ(report_line("verdict"), "silent");
    EXPECT_EQ(report_line("verdict_text"), "never answered; 3 bytes received in 1 handshake exchanges");

    make("");
    feed({0x58, 0x55, 0x52}, ms(0));
    EXPECT_EQ(report_line("verdict"), "fail");
    EXPECT_EQ(report_line("verdict_text"), "no erase command");
    EXPECT_EQ(report_line("transfer_result"), "none");
}

}  // namespace
}  // namespace orva::sim

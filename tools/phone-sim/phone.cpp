/*
 * Plays the boot loader as a state machine driven by receive(). Each byte is handled according to
 * state_: a command byte leads to sub-states that gather little-endian fields or image data.
 * Wherever the loader must answer, a Reply is taken from the scenario and judged at once against
 * the updater's time-out. Its bytes are queued in outbox_ with due times, and state_ moves on as
 * the updater would take that outcome. take_due drains the outbox, while bytes_left and line_read
 * report when bytes really crossed the line, to measure turnarounds and stalls. stats_ holds what
 * the report shows, and version_ grows with each note or counted change.
 */
#include "tools/phone-sim/phone.h"

#include <algorithm>
#include <cstdio>

namespace orva::sim {
namespace {

// kSyncSecond and kFiller share a value. A 55 therefore completes a handshake after 58 but is
// skipped as filler while an acknowledgement is awaited.
constexpr std::uint8_t kSyncFirst = 0x58;
constexpr std::uint8_t kSyncSecond = 0x55;
constexpr std::uint8_t kSyncReply = 0xAA;
constexpr std::uint8_t kFiller = 0x55;
constexpr std::uint8_t kGetNational = 0x52;
constexpr std::uint8_t kSetNational = 0x54;
constexpr std::uint8_t kErase = 0x56;
constexpr std::uint8_t kDone = 0xA5;
constexpr std::uint8_t kEnd = 0x60;
// Erase progress bytes run from 0 up to this value. Any byte above it ends the progress, as both
// erase_meaning and paced_erase check.
constexpr std::uint8_t kMaxProgress = 100;

// Turns a judgement into the words used in notes and results. For TimedOut, a deciding step inside
// the reply gives "too late". A step at or past the reply's end gives "silent", for example
// deciding_step 2 in a two-byte reply.
std::string describe(const Judgement& judgement, const Reply& reply) {
    switch (judgement.outcome) {
        case ReplyOutcome::Accepted:
            return "accepted";
        case ReplyOutcome::Rejected:
            return "wrong byte " + hex_byte(reply[judgement.deciding_step].byte);
        case ReplyOutcome::TimedOut:
            return judgement.deciding_step < reply.size() ? "too late" : "silent";
    }
    return "";
}

// Only kSyncReply is taken as an answer, and any other byte refuses the handshake at once.
ByteMeaning handshake_meaning(std::uint8_t byte) {
    return byte == kSyncReply ? ByteMeaning::Accept : ByteMeaning::Reject;
}
ByteMeaning any_byte(std::uint8_t) { return ByteMeaning::Accept; }
// Progress bytes keep the updater waiting. For example, 32 continues, kDone accepts, and 80
// rejects.
ByteMeaning erase_meaning(std::uint8_t byte) {
    if (byte <= kMaxProgress) return ByteMeaning::Continue;
    return byte == kDone ? ByteMeaning::Accept : ByteMeaning::Reject;
}
// How the updater waits for an acknowledgement: fillers skipped, then the
// expected byte or nothing.
auto acknowledgement(std::uint8_t expected) {
    // `expected` is captured by value, so the returned lambda stays valid after this call returns.
    return [expected](std::uint8_t byte) {
        if (byte == kFiller) return ByteMeaning::Continue;
        return byte == expected ? ByteMeaning::Accept : ByteMeaning::Reject;
    };
}

// The pace applies to the progress bytes and the byte that ends the erase;
// whatever follows goes at once, to be found waiting in the updater's queue.
Reply paced_erase(Reply reply, std::uint32_t pace_ms) {
    // The pace is added to every step up to and including the first byte above kMaxProgress. For
    // example, steps 00 64 A5 AA at pace 50 give the first three bytes 50 ms more each, and AA
    // keeps its own delay. The reply is taken by value, so the scenario's copy is untouched.
    for (ReplyStep& step : reply) {
        step.delay_ms += pace_ms;
        if (step.byte > kMaxProgress) break;
    }
    return reply;
}

}  // namespace

// Two hex digits and the terminator fill text[3] exactly.
std::string hex_byte(std::uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

std::string checksum_text(const Checksum& checksum) { return hex_byte(checksum[0]) + " " + hex_byte(checksum[1]); }

Checksum image_checksum(const std::vector<std::uint8_t>& bytes) {
    Checksum checksum{};
    // i & 1 picks the even or odd slot. For example, bytes 01 02 03 give {01^03, 02} = {02, 02}.
    for (std::size_t i = 0; i < bytes.size(); ++i) checksum[i & 1] ^= bytes[i];
    return checksum;
}

// image_checksum_ is declared after image_, so it is computed from the image already moved in. The
// qualified name is needed because the member image_checksum() hides the free function.
Phone::Phone(Scenario scenario, std::vector<std::uint8_t> image, bool silent, PhoneLog& log)
    : scenario_(std::move(scenario)),
      image_(std::move(image)),
      image_checksum_(orva::sim::image_checksum(image_)),
      silent_(silent),
      log_(log) {
    // The phone answers from the start only when it is not silent and has neither start delay.
    // Otherwise handshake_exchange switches answering on later, and a silent phone never answers.
    answering_ = !silent_ && scenario_.start_after_ms == 0 && scenario_.start_after_pairs == 0;
}

// Every note bumps version_, so each logged event also triggers a report refresh.
void Phone::note(Micros at, const std::string& text) {
    ++version_;
    log_.note(at, text);
}

const char* Phone::state_name(State state) {
    switch (state) {
        case State::Command:
            return "waiting for a command";
        case State::HandshakeSecond:
            return "a handshake exchange";
        case State::SetCode:
            return "setting the national code";
        case State::EraseSize:
            return "the erase command";
        case State::TransferSize:
            return "waiting for the transfer size";
        case State::TransferData:
            return "the image data";
        case State::ChecksumBytes:
            return "the checksum";
    }
    return "";
}

// Due times are chained: each step's delay counts from the previous byte. A new reply never starts
// before the last queued byte, so outbox_ stays in time order. For example, with last_due_ at 10
// ms, a reply at 5 ms with delays 0 and 20 is due at 10 ms and 30 ms. scheduled_ numbers every
// byte so that block_done can mark its acknowledgement.
void Phone::schedule(const Reply& reply, Micros at) {
    Micros due = std::max(at, last_due_);
    for (const ReplyStep& step : reply) {
        due += std::chrono::milliseconds(step.delay_ms);
        outbox_.emplace_back(due, step.byte);
    }
    last_due_ = due;
    scheduled_ += reply.size();
}

void Phone::forget_acknowledgement() {
    acknowledgement_.reset();
    acknowledgement_left_.reset();
}

// The acknowledgement has left when the count of written bytes first reaches its number. For
// example, with acknowledgement_ at 12, left_ going from 10 to 13 at time t records t. Later calls
// keep that first time.
void Phone::bytes_left(std::size_t count, Micros at) {
    left_ += count;
    if (acknowledgement_ && !acknowledgement_left_ && left_ >= *acknowledgement_) acknowledgement_left_ = at;
}

// Called for each read off the line before its bytes are received. The first read after an
// acknowledgement left yields a turnaround; any other read during a started transfer that follows
// idle line time yields a stall.
void Phone::line_read(Micros at, Micros line_idle) {
    // Only a transfer still going on has a next block; bytes after a
    // refusal are no turnaround of the updater's.
    const bool transferring = stats_.transfer && (state_ == State::TransferData || state_ == State::ChecksumBytes);
    // The pending acknowledgement is forgotten even when no transfer is going on, so it is never
    // measured twice. This read also never counts as a stall.
    if (acknowledgement_left_) {
        if (transferring) {
            stats_.transfer->turnarounds.push_back(at - *acknowledgement_left_);
            ++version_;
        }
        forget_acknowledgement();
        return;
    }
    // The first byte after the size is no stall: the updater pauses there.
    const bool started = transferring && (stats_.transfer->data_bytes > 0 || state_ == State::ChecksumBytes);
    if (started && line_idle > Micros{0}) {
        ++stats_.transfer->stalls;
        stats_.transfer->stalled += line_idle;
        ++version_;
    }
}

// Stops at the first entry not yet due, which is sound because schedule keeps due times
// non-decreasing. `limit` caps how many bytes one call returns.
std::vector<std::uint8_t> Phone::take_due(Micros now, std::size_t limit) {
    std::vector<std::uint8_t> bytes;
    while (!outbox_.empty() && outbox_.front().first <= now && bytes.size() < limit) {
        bytes.push_back(outbox_.front().second);
        outbox_.pop_front();
    }
    stats_.bytes_sent += bytes.size();
    return bytes;
}

std::optional<Micros> Phone::next_due() const {
    if (outbox_.empty()) return std::nullopt;
    return outbox_.front().first;
}

// In Command state nothing is half-received, and an idle_reset_ms of 0 turns the reset off. The
// quiet time runs from whichever is later, the last byte received or the last reply byte due, so a
// long paced erase reply does not trip it.
std::optional<Micros> Phone::idle_deadline() const {
    if (state_ == State::Command || scenario_.idle_reset_ms == 0) return std::nullopt;
    return std::max(last_received_, last_due_) + std::chrono::milliseconds(scenario_.idle_reset_ms);
}

void Phone::check_idle(Micros now) {
    const auto deadline = idle_deadline();
    if (!deadline || now < *deadline) return;
    // Only a transfer cut off in its data or checksum gets an "abandoned" result. Every other
    // state simply drops back to Command.
    if ((state_ == State::TransferData || state_ == State::ChecksumBytes) && stats_.transfer) {
        stats_.transfer->result = "abandoned after " + std::to_string(stats_.transfer->data_bytes) + " bytes";
    }
    note(now, std::string("quiet in the middle of ") + state_name(state_) + ": waiting for a command again");
    state_ = State::Command;
}

// Reopening resets the handshake run but keeps state_, so a half-received command carries on after
// the reopen.
void Phone::client_opened(Micros at) {
    ++stats_.port_opens;
    stats_.handshake_run = 0;
    note(at, state_ == State::Command ? "port opened"
                                      : std::string("port opened while in the middle of ") + state_name(state_));
}

void Phone::client_closed(Micros at) {
    ++stats_.port_closes;
    note(at, "port closed");
}

void Phone::receive(std::uint8_t byte, Micros at) {
    ++stats_.bytes_received;
    // last_received_ never moves backwards, even if a byte arrives with an earlier time.
    last_received_ = std::max(last_received_, at);
    switch (state_) {
        case State::Command:
            command(byte, at);
            break;
        case State::HandshakeSecond:
            // state_ is set back first so that command() below sees Command.
            state_ = State::Command;
            if (byte == kSyncSecond) {
                handshake_exchange(at);
            } else {
                // A lone 58 is no command; judge this byte on its own.
                ++(answering_ ? stats_.unexpected_bytes : stats_.ignored_bytes);
                command(byte, at);
            }
            break;
        case State::SetCode:
            // Any byte is taken as the code, and no reply is scheduled.
            state_ = State::Command;
            stats_.set_national_code = byte;
            note(at, "national code set to " + hex_byte(byte));
            break;
        case State::EraseSize:
            if (collect_field(byte, 4)) start_erase(at);
            break;
        case State::TransferSize:
            if (collect_field(byte, 4)) start_transfer(at);
            break;
        case State::TransferData:
            data_run({&byte, 1}, at);
            break;
        case State::ChecksumBytes:
            if (collect_field(byte, 2)) finish_transfer(at);
            break;
    }
}

// Byte n is shifted by 8n, so A0 0F 00 00 gives 0x00000FA0 = 4000. The caller must have zeroed
// field_ and field_bytes_ first.
bool Phone::collect_field(std::uint8_t byte, std::size_t width) {
    field_ |= std::uint32_t{byte} << (8 * field_bytes_);
    return ++field_bytes_ == width;
}

void Phone::command(std::uint8_t byte, Micros at) {
    auto start_field = [this](State next) {
        state_ = next;
        field_ = 0;
        field_bytes_ = 0;
    };
    // 58 is followed even when the phone is not answering, so handshake pairs are counted before
    // the phone is there.
    if (byte == kSyncFirst) {
        state_ = State::HandshakeSecond;
        last_was_unexpected_ = false;
        return;
    }
    if (!answering_) {
        ++stats_.ignored_bytes;
        return;
    }
    // Any real command ends a run of unexpected bytes. Only kGetNational keeps handshake_run,
    // because national_request saves it before clearing it.
    const bool expected = byte == kGetNational || byte == kSetNational || byte == kErase || byte == kEnd;
    if (expected) {
        last_was_unexpected_ = false;
        if (byte != kGetNational) stats_.handshake_run = 0;
    }
    switch (byte) {
        case kGetNational:
            national_request(at);
            return;
        case kSetNational:
            ++stats_.set_national_commands;
            state_ = State::SetCode;
            return;
        case kErase:
            start_field(State::EraseSize);
            return;
        case kEnd:
            ++stats_.end_bytes;
            stats_.end_after_transfer = stats_.transfer.has_value();  // any transfer is over by now
            note(at, "end byte");
            return;
        default:
            break;
    }
    ++stats_.unexpected_bytes;
    // Every unexpected byte is counted, but only the first of a run is noted.
    if (!last_was_unexpected_) note(at, "unexpected byte " + hex_byte(byte) + " while waiting for a command");
    last_was_unexpected_ = true;
}

void Phone::handshake_exchange(Micros at) {
    ++stats_.handshake_pairs;
    const std::uint32_t number = stats_.handshake_pairs;
    // Answering starts at the first pair that is both at or after start_after_ms and beyond
    // start_after_pairs. For example, start_after_pairs 3 first answers pair 4.
    if (!answering_ && !silent_ && at >= std::chrono::milliseconds(scenario_.start_after_ms) &&
        number > scenario_.start_after_pairs) {
        answering_ = true;
        note(at, "the phone is there now: answering from handshake exchange " + std::to_string(number));
    }
    if (!answering_) {
        note(at, "handshake exchange " + std::to_string(number) + " not answered");
        return;
    }
    // The reply is queued even when judged as refused, because the phone still sends those bytes.
    const Reply& reply = scenario_.handshake.for_request(number);
    const Judgement judgement = judge_reply(reply, kHandshakeTimeoutMs, handshake_meaning);
    schedule(reply, at);
    if (judgement.outcome == ReplyOutcome::Accepted) {
        ++stats_.handshake_answered;
        ++stats_.handshake_run;
        if (stats_.handshake_run % 100 == 0) {
            note(at, std::to_string(stats_.handshake_run) + " handshake exchanges answered in a row");
        }
        return;
    }
    note(at, "handshake exchange " + std::to_string(number) + " answered " + format_reply(reply) + ": " +
                 describe(judgement, reply));
    stats_.handshake_run = 0;
}

void Phone::national_request(Micros at) {
    ++stats_.national_requests;
    // The run is saved before it is cleared, so the report can show how many handshakes preceded
    // the request.
    stats_.handshake_run_before_national = stats_.handshake_run;
    stats_.handshake_run = 0;
    const Reply& reply = scenario_.national.for_request(stats_.national_requests);
    const Judgement judgement = judge_reply(reply, kNationalTimeoutMs, any_byte);
    schedule(reply, at);
    stats_.national_reply.reset();
    // Since any byte accepts, a code is recorded only when a deciding byte came within
    // kNationalTimeoutMs.
    if (judgement.outcome == ReplyOutcome::Accepted) stats_.national_reply = reply[judgement.deciding_step].byte;
    note(at, "national code asked: answering " + format_reply(reply));
}

void Phone::start_erase(Micros at) {
    ++stats_.erase_commands;
    stats_.erase_size = field_;
    // The paced reply is the one judged, so the pacing alone can push the erase past
    // kEraseTimeoutMs.
    const Reply reply = paced_erase(scenario_.erase.for_request(stats_.erase_commands), scenario_.erase_pace_ms);
    const Judgement judgement = judge_reply(reply, kEraseTimeoutMs, erase_meaning);
    schedule(reply, at);
    const bool done = judgement.outcome == ReplyOutcome::Accepted;
    stats_.erase_result = done ? "done" : "failed: " + describe(judgement, reply);
    note(at, "erase of " + std::to_string(field_) + " bytes: answering " + format_reply(reply) + " (" +
                 stats_.erase_result + ")");
    state_ = done ? State::TransferSize : State::Command;
    field_ = 0;
    field_bytes_ = 0;
}

void Phone::start_transfer(Micros at) {
    ++stats_.transfers;
    forget_acknowledgement();
    stats_.end_after_transfer = false;
    // emplace replaces the previous transfer's record. blocks_expected is rounded down: for
    // example, 10000 bytes make 2 blocks and 2000 more.
    TransferRecord& transfer = stats_.transfer.emplace();
    transfer.size = field_;
    transfer.blocks_expected = field_ / kBlockSize;
    note(at, "transfer of " + std::to_string(field_) + " bytes: " + std::to_string(transfer.blocks_expected) +
                 " blocks and " + std::to_string(field_ % kBlockSize) + " more");
    field_ = 0;
    field_bytes_ = 0;
    // An empty transfer has no data, so the next bytes are taken as the checksum.
    state_ = transfer.size == 0 ? State::ChecksumBytes : State::TransferData;
}

// Outside the data state, bytes go one by one through the single-byte receive(). In TransferData,
// data_run takes up to the next block or transfer end, and the loop then handles the remaining
// bytes under the new state. Counts and times are kept here because data_run keeps neither.
void Phone::receive(std::span<const std::uint8_t> bytes, Micros at) {
    while (!bytes.empty()) {
        if (state_ != State::TransferData) {
            receive(bytes.front(), at);
            bytes = bytes.subspan(1);
            continue;
        }
        const std::size_t taken = data_run(bytes, at);
        stats_.bytes_received += taken;
        last_received_ = std::max(last_received_, at);
        bytes = bytes.subspan(taken);
    }
}

std::size_t Phone::data_run(std::span<const std::uint8_t> bytes, Micros at) {
    TransferRecord& transfer = *stats_.transfer;
    const bool in_blocks = transfer.blocks_received < transfer.blocks_expected;
    // For a 10000-byte transfer, end is 4000 for block 0, 8000 for block 1, and then 10000 for the
    // rest.
    const std::uint64_t end = in_blocks ? std::uint64_t{transfer.blocks_received + 1} * kBlockSize : transfer.size;
    const std::uint64_t offset = transfer.data_bytes;
    // The run never crosses end, so data_bytes lands exactly on each block boundary.
    const auto run = bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), end - offset)));
    // Parity is taken from the absolute offset, matching image_checksum and the updater's
    // checksum.
    for (std::size_t i = 0; i < run.size(); ++i) transfer.data_checksum[(offset + i) & 1] ^= run[i];
    if (!transfer.first_mismatch) {
        // Past the image's end every byte differs.
        const std::size_t comparable =
            offset < image_.size() ? std::min<std::size_t>(run.size(), image_.size() - offset) : 0;
        const auto image_part = image_.begin() + static_cast<std::ptrdiff_t>(offset);
        const auto differs = std::mismatch(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(comparable),
                                           image_part).first;
        if (differs != run.end()) {
            transfer.first_mismatch = offset + static_cast<std::uint64_t>(differs - run.begin());
            note(at, "data differs from the image at offset " + std::to_string(*transfer.first_mismatch));
        }
    }
    transfer.data_bytes += run.size();
    if (transfer.data_bytes == end) {
        if (in_blocks) {
            block_done(at);
        } else {
            // The rest after the last full block gets no acknowledgement; the checksum follows it
            // directly.
            state_ = State::ChecksumBytes;
        }
    }
    return run.size();
}

void Phone::block_done(Micros at) {
    TransferRecord& transfer = *stats_.transfer;
    // Blocks are numbered from 0, and that number also picks the scenario's reply.
    const std::uint32_t index = transfer.blocks_received++;
    const Reply& reply = scenario_.block.for_request(index);
    const Judgement judgement = judge_reply(reply, kBlockTimeoutMs, acknowledgement(kSyncReply));
    schedule(reply, at);
    // After a refusal the phone is back at waiting for a command, so further bytes from the
    // updater are handled as commands.
    if (judgement.outcome != ReplyOutcome::Accepted) {
        forget_acknowledgement();
        transfer.result = "refused at block " + std::to_string(index) + ": " + describe(judgement, reply);
        note(at, "block " + std::to_string(index) + " answered " + format_reply(reply) + ": " + transfer.result);
        state_ = State::Command;
        return;
    }
    ++transfer.blocks_acked;
    ++version_;
    // scheduled_ now counts up to the acknowledgement's last byte, which lets bytes_left notice
    // when that byte has been written.
    acknowledgement_ = scheduled_;
    acknowledgement_left_.reset();
    // When the size is a multiple of kBlockSize, the last block ends the data, so the checksum
    // comes next.
    if (transfer.data_bytes == transfer.size) state_ = State::ChecksumBytes;
}

void Phone::finish_transfer(Micros at) {
    TransferRecord& transfer = *stats_.transfer;
    // The field was gathered low byte first, so element 0 is the first byte sent, in the same
    // order as data_checksum.
    const Checksum received{static_cast<std::uint8_t>(field_), static_cast<std::uint8_t>(field_ >> 8)};
    transfer.checksum_received = received;
    field_ = 0;
    field_bytes_ = 0;
    state_ = State::Command;
    const bool fits = received == transfer.data_checksum;
    // A fitting checksum picks its reply by the transfer count. A wrong one always gets
    // scenario_.final_bad.
    const Reply& reply = fits ? scenario_.final_reply.for_request(stats_.transfers) : scenario_.final_bad;
    const Judgement judgement = judge_reply(reply, kFinalTimeoutMs, acknowledgement(kDone));
    schedule(reply, at);
    const bool accepted = judgement.outcome == ReplyOutcome::Accepted;
    if (accepted) ++stats_.transfers_accepted;
    transfer.result = accepted ? "accepted" : "refused: " + describe(judgement, reply);
    note(at, "checksum " + checksum_text(received) + (fits ? " fits the data" : " does not fit the data (" +
                                                                                   checksum_text(transfer.data_checksum) +
                                                                                   ")") +
                 ": answering " + format_reply(reply) + " (" + transfer.result + ")");
}

}  // namespace orva::sim

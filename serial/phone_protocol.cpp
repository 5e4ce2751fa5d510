// The byte protocol spoken with the phone's boot loader.
#include "serial/phone_protocol.h"

#include <array>
#include <cstddef>

namespace phone {
namespace {

// A handshake exchange sends these two bytes in this order and expects the acknowledgement byte
// back.
constexpr std::uint8_t kSyncFirst = 0x58;
constexpr std::uint8_t kSyncSecond = 0x55;
// Wait_Byte skips this filler and waits again while it looks for another value.
constexpr std::uint8_t kFiller = 0x55;
constexpr std::uint8_t kAck = 0xAA;
constexpr std::uint8_t kGetNationalCode = 0x52;
constexpr std::uint8_t kSetNationalCode = 0x54;
constexpr std::uint8_t kEraseFlash = 0x56;
// Ends both the erase and the file transfer. It lies above every percent value, so Erase_Flash can
// tell it apart from progress.
constexpr std::uint8_t kFinished = 0xA5;
constexpr std::uint8_t kEnd = 0x60;
constexpr std::uint8_t kMaxPercent = 100;

constexpr int kSyncExchanges = 100;
constexpr std::uint32_t kSyncReplyMs = 100;
constexpr std::uint32_t kNationalCodeReplyMs = 1000;
constexpr std::uint32_t kEraseByteMs = 3000;
constexpr std::uint32_t kBlockAckMs = 2000;
constexpr std::uint32_t kFinalReplyMs = 4000;
constexpr std::uint32_t kShortPauseMs = 20;

// Least significant byte first: 0x12345678 goes out as 78 56 34 12.
std::array<std::uint8_t, 4> LittleEndian(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace

// Each read is a new call with the full timeout, so fillers keep the wait alive. Any other
// unexpected byte fails at once.
bool Wait_Byte(PhoneLink& link, std::uint8_t expected, std::uint32_t timeout) {
  for (;;) {
    std::uint8_t b = 0;
    if (!link.Read_Port(&b, 1, timeout)) return false;
    if (b == expected) return true;
    if (b != kFiller) return false;
  }
}

// All 100 exchanges must succeed. The first failed write, missing reply or wrong byte ends the
// sync with false.
bool Sync_Phone(PhoneLink& link) {
  for (int i = 0; i < kSyncExchanges; ++i) {
    if (!link.Write_Port(&kSyncFirst, 1) || !link.Write_Port(&kSyncSecond, 1)) return false;
    std::uint8_t reply = 0;
    if (!link.Read_Port(&reply, 1, kSyncReplyMs) || reply != kAck) return false;
  }
  return true;
}

bool Get_National_Code(PhoneLink& link, std::uint8_t& code) {
  if (!link.Write_Port(&kGetNationalCode, 1)) return false;
  std::uint8_t reply = 0;
  if (!link.Read_Port(&reply, 1, kNationalCodeReplyMs)) return false;
  code = reply;
  return true;
}

bool Set_National_Code(PhoneLink& link, std::uint8_t code) {
  if (!link.Write_Port(&kSetNationalCode, 1)) return false;
  link.Delay(kShortPauseMs);
  return link.Write_Port(&code, 1);
}

bool Erase_Flash(PhoneLink& link, std::uint32_t size) {
  link.Init_Progress(kEraseRange);
  if (!link.Write_Port(&kEraseFlash, 1)) return false;
  const auto size_bytes = LittleEndian(size);
  if (!link.Write_Port(size_bytes.data(), 4)) return false;
  std::uint8_t last = 0;
  for (;;) {
    std::uint8_t b = 0;
    if (!link.Read_Port(&b, 1, kEraseByteMs)) return false;
    // Bytes up to 100 are percentages, and the bar moves only forward by the difference. After 30,
    // a 45 steps it by 15; a repeated or lower value is ignored.
    if (b <= kMaxPercent) {
      if (b > last) {
        link.Step_Progress(b - last);
        last = b;
      }
      continue;
    }
    // Any byte above 100 other than 0xA5 fails the erase.
    if (b != kFinished) return false;
    // Whatever the phone sent after its last word must not be taken for
    // the first acknowledgement of the transfer.
    if (link.Get_InQueue() != 0 && !link.Purge_Port()) return false;
    return true;
  }
}

bool Send_File(PhoneLink& link, std::uint32_t size, const std::uint8_t* data,
               std::uint32_t block_size, bool checksum) {
  if (block_size == 0) return false;
  link.Init_Progress(static_cast<std::int32_t>(size));
  const auto size_bytes = LittleEndian(size);
  if (!link.Write_Port(size_bytes.data(), 4)) return false;
  link.Delay(kShortPauseMs);
  // For example, 10000 bytes in blocks of 4000 make two acknowledged blocks and a rest of 2000.
  // The rest gets no acknowledgement of its own, and a rest of 0 is a zero-byte write, which
  // succeeds.
  const std::uint32_t blocks = size / block_size;
  const std::uint32_t rest = size % block_size;
  for (std::uint32_t k = 0; k < blocks; ++k) {
    if (!link.Write_Port(data + std::size_t{k} * block_size, block_size)) return false;
    if (!Wait_Byte(link, kAck, kBlockAckMs)) return false;
    link.Step_Progress(static_cast<std::int32_t>(block_size));
  }
  if (!link.Write_Port(data + std::size_t{blocks} * block_size, rest)) return false;
  link.Step_Progress(static_cast<std::int32_t>(rest));
  if (checksum) {
    std::array<std::uint8_t, 2> sum{0, 0};
    // Two running XORs, one over the even-indexed bytes and one over the odd-indexed bytes: data
    // 01 02 03 gives 02 02.
    for (std::uint32_t i = 0; i < size; ++i) sum[i & 1] ^= data[i];
    if (!link.Write_Port(sum.data(), 2)) return false;
  }
  return Wait_Byte(link, kFinished, kFinalReplyMs);
}

bool Send_End(PhoneLink& link) { return link.Write_Port(&kEnd, 1); }

bool Probe_Port(PhonePort& port, const std::string& name) {
  if (port.Open_Port(name) && Sync_Phone(port)) return true;
  // A port that opened but refused its settings is not held on to either.
  port.Close_Port();
  return false;
}

}  // namespace phone

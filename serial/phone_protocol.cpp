// The byte protocol spoken with the phone's boot loader.
#include <array>

#include "serial/comport.h"

namespace {

constexpr std::uint8_t kSyncFirst = 0x58;
constexpr std::uint8_t kSyncSecond = 0x55;
constexpr std::uint8_t kFiller = 0x55;
constexpr std::uint8_t kAck = 0xAA;
constexpr std::uint8_t kGetNationalCode = 0x52;
constexpr std::uint8_t kSetNationalCode = 0x54;
constexpr std::uint8_t kEraseFlash = 0x56;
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

std::array<std::uint8_t, 4> LittleEndian(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace

bool CComport::Wait_Byte(std::uint8_t expected, std::uint32_t timeout) {
  for (;;) {
    std::uint8_t b = 0;
    if (!Read_Port(&b, 1, timeout)) return false;
    if (b == expected) return true;
    if (b != kFiller) return false;
  }
}

bool CComport::Sync_Phone() {
  for (int i = 0; i < kSyncExchanges; ++i) {
    if (!Write_Port(&kSyncFirst, 1) || !Write_Port(&kSyncSecond, 1)) return false;
    std::uint8_t reply = 0;
    if (!Read_Port(&reply, 1, kSyncReplyMs) || reply != kAck) return false;
  }
  return true;
}

bool CComport::Get_National_Code(std::uint8_t& code) {
  if (!Write_Port(&kGetNationalCode, 1)) return false;
  std::uint8_t reply = 0;
  if (!Read_Port(&reply, 1, kNationalCodeReplyMs)) return false;
  code = reply;
  return true;
}

bool CComport::Set_National_Code(std::uint8_t code) {
  if (!Write_Port(&kSetNationalCode, 1)) return false;
  Delay(kShortPauseMs);
  return Write_Port(&code, 1);
}

bool CComport::Erase_Flash(std::uint32_t size) {
  Init_Progress(kMaxPercent);
  if (!Write_Port(&kEraseFlash, 1)) return false;
  const auto size_bytes = LittleEndian(size);
  if (!Write_Port(size_bytes.data(), 4)) return false;
  std::uint8_t last = 0;
  for (;;) {
    std::uint8_t b = 0;
    if (!Read_Port(&b, 1, kEraseByteMs)) return false;
    if (b <= kMaxPercent) {
      if (b > last) {
        Step_Progress(b - last);
        last = b;
      }
      continue;
    }
    if (b != kFinished) return false;
    // Whatever the phone sent after its last word must not be taken for
    // the first acknowledgement of the transfer.
    if (Get_InQueue() != 0 && !Purge_Port()) return false;
    return true;
  }
}

bool CComport::Send_File(std::uint32_t size, const std::uint8_t* data, std::uint32_t block_size,
                         bool checksum) {
  if (block_size == 0) return false;
  Init_Progress(static_cast<std::int32_t>(size));
  const auto size_bytes = LittleEndian(size);
  if (!Write_Port(size_bytes.data(), 4)) return false;
  Delay(kShortPauseMs);
  const std::uint32_t blocks = size / block_size;
  const std::uint32_t rest = size % block_size;
  for (std::uint32_t k = 0; k < blocks; ++k) {
    if (!Write_Port(data + std::size_t{k} * block_size, block_size)) return false;
    if (!Wait_Byte(kAck, kBlockAckMs)) return false;
    Step_Progress(static_cast<std::int32_t>(block_size));
  }
  if (!Write_Port(data + std::size_t{blocks} * block_size, rest)) return false;
  Step_Progress(static_cast<std::int32_t>(rest));
  if (checksum) {
    std::array<std::uint8_t, 2> sum{0, 0};
    for (std::uint32_t i = 0; i < size; ++i) sum[i & 1] ^= data[i];
    if (!Write_Port(sum.data(), 2)) return false;
  }
  return Wait_Byte(kFinished, kFinalReplyMs);
}

bool CComport::Send_End() { return Write_Port(&kEnd, 1); }

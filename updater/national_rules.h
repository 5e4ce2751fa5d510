#pragma once
// What the phone's national code means for an update, for every front end.
#include <cstdint>

enum class NationalCodeVerdict {
  Tw,            // 0x00: the phone carries the TW code; nothing is written back
  WriteTwAfter,  // 0xFE: the TW code is written back after the transfer
  Empty,         // 0xFF: no code at all; the update must not start
  Wrong,         // any other: the update must not start
};

// The code written back when the phone asked for it.
inline constexpr std::uint8_t kTwNationalCode = 0x00;

NationalCodeVerdict Judge_National_Code(std::uint8_t code);
// Whether the update may go on to the erase.
inline bool Update_May_Go_On(NationalCodeVerdict verdict) {
  return verdict == NationalCodeVerdict::Tw || verdict == NationalCodeVerdict::WriteTwAfter;
}

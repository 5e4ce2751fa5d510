/*
 * Maps a national code byte to its verdict: the TW code, 0xFE and 0xFF each have their own, and
 * every other byte is Wrong.
 */
#include "updater/national_rules.h"

namespace {
constexpr std::uint8_t kCodeWriteTw = 0xFE;
constexpr std::uint8_t kCodeEmpty = 0xFF;
}  // namespace

NationalCodeVerdict Judge_National_Code(std::uint8_t code) {
  switch (code) {
    case kTwNationalCode:
      return NationalCodeVerdict::Tw;
    case kCodeWriteTw:
      return NationalCodeVerdict::WriteTwAfter;
    case kCodeEmpty:
      return NationalCodeVerdict::Empty;
    default:
      return NationalCodeVerdict::Wrong;
  }
}

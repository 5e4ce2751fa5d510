#pragma once
#include <cstdint>

// The last code a phone answered in this process (0x00 until one answers),
// and whether the TW code is to be written back after this run's transfer.
extern std::uint8_t National_Code;
extern bool Set_TW_Flag;

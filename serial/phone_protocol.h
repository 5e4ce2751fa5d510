#pragma once
// The byte protocol spoken with the phone's boot loader, over any port.
// Every operation returns whether the phone did its part; none shows
// anything (the front ends do).
#include <cstdint>
#include <string>

#include "serial/phone_link.h"

namespace phone {

// The updater always sends the image in blocks of this size, with the
// checksum, and pauses this long before the end byte.
inline constexpr std::uint32_t kBlockSize = 4000;
inline constexpr std::uint32_t kPauseBeforeEndMs = 1000;
// Percent: the erase's progress range.
inline constexpr std::int32_t kEraseRange = 100;

// True when `expected` arrived, 0x55 fillers skipped, each restarting the wait.
bool Wait_Byte(PhoneLink& link, std::uint8_t expected, std::uint32_t timeout);
// 100 exchanges of 0x58 0x55, each answered by 0xAA within 100 ms.
bool Sync_Phone(PhoneLink& link);
// 'R', then the code byte within 1000 ms; a missing reply leaves `code`.
bool Get_National_Code(PhoneLink& link, std::uint8_t& code);
// 'T', a 20 ms pause, the code byte; no reply is awaited.
bool Set_National_Code(PhoneLink& link, std::uint8_t code);
// 'V' and the size, then progress bytes until 0xA5.
bool Erase_Flash(PhoneLink& link, std::uint32_t size);
// The size, acknowledged blocks, the rest, the checksum, then 0xA5.
bool Send_File(PhoneLink& link, std::uint32_t size, const std::uint8_t* data,
               std::uint32_t block_size, bool checksum);
// The end byte 0x60.
bool Send_End(PhoneLink& link);

// Discovery's probe of one port: open it and run the handshake. A port that
// answers stays open; any other is closed again.
bool Probe_Port(PhonePort& port, const std::string& name);

}  // namespace phone

#pragma once
// Small helpers the engine shares: length-prefixed strings of the skin
// streams and the processor check that picks the blend loops.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/core/stream.h"

// A signed 32-bit little-endian byte count, then that many bytes. A negative
// count or one larger than what the stream still holds is unreadable content.
std::string ReadString(TStream& stream);
void WriteString(TStream& stream, const std::string& s);

// The text without leading and trailing blanks and control characters.
std::string_view TrimText(std::string_view text);
// A 32-bit integer written in decimal, or in hexadecimal after "$", with an
// optional sign; nothing when the text is anything else.
std::optional<int> TextToInt(std::string_view text);

// True when the processor has MMX (always so on x86-64; never elsewhere).
bool HasMMX();

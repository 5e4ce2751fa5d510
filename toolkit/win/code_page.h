#pragma once
// The program's ANSI strings are in the system's code page; everything the
// user reads goes through the wide-character APIs.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/core/ansi_codec.h"

std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);

// The codec of the system's code page, for readers and writers of streams.
const TAnsiCodec& SystemCodePageCodec();

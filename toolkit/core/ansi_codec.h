#pragma once
// Conversion between the ANSI strings of the program (std::string, in a code
// page such as 950) and UTF-16 (std::wstring). Readers and writers of the
// component format need it where a stored string and its property differ in
// kind; the Win32 side supplies a code-page codec, pure code knows only ASCII.
#include <optional>
#include <string>
#include <string_view>

class TAnsiCodec {
 public:
  virtual ~TAnsiCodec() = default;
  // nullopt when the text has no counterpart in the other form.
  virtual std::optional<std::wstring> ToWide(std::string_view ansi) const = 0;
  virtual std::optional<std::string> FromWide(std::wstring_view wide) const = 0;
};

// Converts ASCII only; anything else has no counterpart. Safe as a default:
// it never guesses a code page, so non-ASCII text fails loudly.
const TAnsiCodec& AsciiOnlyCodec();

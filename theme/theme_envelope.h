#pragma once
// The envelope a theme list stores each of its themes in: a kind byte, then
// for a named block its name and byte count and the theme's saved bytes.
// Plain code over a stream, so the reader can be fuzzed without a window.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "toolkit/core/stream.h"

enum TThemeEnvelopeKind : std::uint8_t {
  tekEmpty = 0,
  tekTheme = 1,  // a theme in the theme classes' own stream form follows
  tekNamed = 2,  // a named byte block follows
};

struct TThemeEnvelope {
  std::uint8_t Kind = tekEmpty;     // any other value: nothing more was read
  std::string Name;                 // kind 2 only
  std::vector<std::uint8_t> Bytes;  // kind 2 only
};

// Reads from the stream's position. Kind 1 stops right after the kind byte,
// where the theme's own stream begins. Throws EReadError naming the field
// when the stream ends inside one; a name or byte count larger than what
// remains is refused before anything is allocated for it. Only the first
// four of the eight count bytes are read: stored envelopes carry anything
// in the other four.
TThemeEnvelope ReadThemeEnvelope(TStream& stream);

// Kind 2 with the name and bytes, or the single byte 0 when bytes is empty.
void WriteThemeEnvelope(TStream& stream, const std::string& name, std::span<const std::uint8_t> bytes);

#pragma once
// The envelope a theme list stores each of its themes in: a kind byte, then
// for a named block its name and byte count and the theme's saved bytes.
// Plain bytes in and out, so the reader can be fuzzed without a window.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum TThemeEnvelopeKind : std::uint8_t {
  tekEmpty = 0,
  tekTheme = 1,  // a theme in the theme classes' own stream form follows
  tekNamed = 2,  // a named byte block follows
};

struct TThemeEnvelope {
  std::uint8_t Kind = tekEmpty;  // any other value: nothing more was read
  std::string Name;              // kind 2 only
  std::vector<std::uint8_t> Bytes;  // kind 2 only
  std::size_t ThemeStart = 0;    // kind 1: where the theme's stream begins
};

// Throws EReadError when the bytes end before a field they announce.
// Only the first four of the eight count bytes are read: stored envelopes
// carry anything in the other four.
TThemeEnvelope ReadThemeEnvelope(std::span<const std::uint8_t> data);

// Kind 2 with the name and bytes, or the single byte 0 when bytes is empty.
std::vector<std::uint8_t> WriteThemeEnvelope(const std::string& name, std::span<const std::uint8_t> bytes);

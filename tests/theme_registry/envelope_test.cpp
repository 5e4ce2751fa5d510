// The theme list's stored envelope, read from and written to streams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theme/theme_envelope.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the characters of text as bytes; it is used with std::string constructors given an
// explicit length, so that embedded zero bytes survive.
Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

TThemeEnvelope Read(const Bytes& data) {
  TMemoryStream stream(data);
  return ReadThemeEnvelope(stream);
}

Bytes Write(const std::string& name, const Bytes& block) {
  TMemoryStream stream;
  WriteThemeEnvelope(stream, name, block);
  return stream.TakeBytes();
}

// One input and what reading it must give: the kind byte, the name, the block and the final stream
// position.
struct ReadCase {
  const char* what;
  Bytes data;
  std::uint8_t kind;
  std::string name;
  Bytes bytes;
  std::int64_t end;  // where reading stopped
};

TEST(ThemeEnvelope, Reads) {
  // As these cases lay it out, a named envelope is a kind byte, a four-byte little-endian name
  // length, the name, an eight-byte count whose upper four bytes are skipped, and then the block;
  // the Aqua case is 1 + 4 + 4 + 8 + 3 = 20 bytes. The empty kind and unknown kinds stop after the
  // kind byte, at position 1.
  const ReadCase cases[] = {
      {"empty", {0}, tekEmpty, "", {}, 1},
      {"empty with trailing bytes", {0, 9, 9}, tekEmpty, "", {}, 1},
      {"named", Of(std::string("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20)), tekNamed, "Aqua", Of("xyz"), 20},
      {"upper count half not read",
       Of(std::string("\x02\x01\0\0\0A\x02\0\0\0\xde\xad\xbe\xefpq", 16)), tekNamed, "A", Of("pq"), 16},
      {"what follows the block is left", Of(std::string("\x02\x01\0\0\0A\x01\0\0\0\0\0\0\0pq", 16)), tekNamed,
       "A", Of("p"), 15},
      {"empty name and block", Of(std::string("\x02\0\0\0\0\0\0\0\0\0\0\0\0", 13)), tekNamed, "", {}, 13},
      {"unknown kind leaves the item empty", {7, 1, 2, 3}, 7, "", {}, 1},
      {"a theme's own stream begins after the kind", Of("\x01STUBname"), tekTheme, "", {}, 1},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream stream(c.data);
    const TThemeEnvelope envelope = ReadThemeEnvelope(stream);
    EXPECT_EQ(envelope.Kind, c.kind);
    EXPECT_EQ(envelope.Name, c.name);
    EXPECT_EQ(envelope.Bytes, c.bytes);
    // The end position shows exactly how much was consumed; in the case with a byte after the
    // block, only 15 of the 16 bytes are read.
    EXPECT_EQ(stream.Position(), c.end);
  }
}

TEST(ThemeEnvelope, ReadsFromWhereTheStreamStands) {
  TMemoryStream stream(Of(std::string("ab\x02\x01\0\0\0Z\x01\0\0\0\0\0\0\0q", 18)));
  // The two leading bytes are skipped by positioning the stream, so reading starts at the kind
  // byte.
  stream.SetPosition(2);
  const TThemeEnvelope envelope = ReadThemeEnvelope(stream);
  EXPECT_EQ(envelope.Name, "Z");
  EXPECT_EQ(envelope.Bytes, Of("q"));
}

TEST(ThemeEnvelope, FieldsBeyondTheStreamAreReadErrorsNamingTheField) {
  const std::string whole("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20);
  struct Case {
    const char* what;
    Bytes data;
    const char* field;
  };
  // Each cut length falls inside one field of the 20-byte whole: 3 inside the name length (bytes 1
  // to 4), 7 inside the name (5 to 8), 11 and 15 inside the two count halves (9 to 16), and 19
  // inside the block.
  const Case cases[] = {
      {"nothing at all", {}, "kind"},
      {"cut in the name length", Of(whole.substr(0, 3)), "name length"},
      {"cut in the name", Of(whole.substr(0, 7)), "name"},
      {"cut in the count", Of(whole.substr(0, 11)), "byte count"},
      {"cut in the count's upper half", Of(whole.substr(0, 15)), "byte count"},
      {"cut in the bytes", Of(whole.substr(0, 19)), "theme bytes"},
      // Lengths far past the data: refused before anything is allocated.
      {"huge name length", Of(std::string("\x02\xff\xff\xff\xff", 5)), "name"},
      {"huge byte count", Of(std::string("\x02\0\0\0\0\xff\xff\xff\xff\0\0\0\0", 13)), "theme bytes"},
      {"byte count with the sign bit", Of(std::string("\x02\0\0\0\0\0\0\0\x80\0\0\0\0", 13)), "theme bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Read(c.data);
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      // The message names the field in which the data ran out.
      EXPECT_EQ(e.Message(), std::string("theme envelope ends inside its ") + c.field);
    }
  }
}

TEST(ThemeEnvelope, WritesKindTwoWithAZeroUpperCountHalf) {
  // Writing puts zero in the upper count half; an empty block is written as the single empty kind
  // byte, and the name is dropped.
  EXPECT_EQ(Write("Aqua", Of("xyz")), Of(std::string("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20)));
  EXPECT_EQ(Write("Aqua", {}), Bytes{0});
}

TEST(ThemeEnvelope, RoundTrips) {
  // 70000 bytes need a count above 65535, so the lower half of the count uses more than two of its
  // bytes; i * 31 cut to a byte gives varied content.
  Bytes block(70000);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 31);
  const TThemeEnvelope envelope = Read(Write("Long name", block));
  EXPECT_EQ(envelope.Name, "Long name");
  EXPECT_EQ(envelope.Bytes, block);
}

}  // namespace

// The theme list's stored envelope, read and written as plain bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theme/theme_envelope.h"
#include "toolkit/core/exception.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

struct ReadCase {
  const char* what;
  Bytes data;
  std::uint8_t kind;
  std::string name;
  Bytes bytes;
};

TEST(ThemeEnvelope, Reads) {
  const ReadCase cases[] = {
      {"empty", {0}, tekEmpty, "", {}},
      {"empty with trailing bytes", {0, 9, 9}, tekEmpty, "", {}},
      {"named", Of(std::string("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20)), tekNamed, "Aqua", Of("xyz")},
      {"upper count half not read",
       Of(std::string("\x02\x01\0\0\0A\x02\0\0\0\xde\xad\xbe\xefpq", 16)), tekNamed, "A", Of("pq")},
      {"empty name and block", Of(std::string("\x02\0\0\0\0\0\0\0\0\0\0\0\0", 13)), tekNamed, "", {}},
      {"unknown kind leaves the item empty", {7, 1, 2, 3}, 7, "", {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TThemeEnvelope envelope = ReadThemeEnvelope(c.data);
    EXPECT_EQ(envelope.Kind, c.kind);
    EXPECT_EQ(envelope.Name, c.name);
    EXPECT_EQ(envelope.Bytes, c.bytes);
  }
}

TEST(ThemeEnvelope, KindOneMarksWhereTheThemeBegins) {
  const TThemeEnvelope envelope = ReadThemeEnvelope(Of("\x01STUBname"));
  EXPECT_EQ(envelope.Kind, tekTheme);
  EXPECT_EQ(envelope.ThemeStart, 1u);
}

TEST(ThemeEnvelope, TruncatedFieldsAreReadErrors) {
  const std::string whole("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20);
  // Cut inside every field: kind, name length, name, both count halves, bytes.
  for (const std::size_t size : {0u, 3u, 7u, 11u, 15u, 19u}) {
    SCOPED_TRACE(size);
    EXPECT_THROW(ReadThemeEnvelope(Of(whole.substr(0, size))), EReadError);
  }
  // A length far past the data is refused before anything is allocated.
  EXPECT_THROW(ReadThemeEnvelope(Of(std::string("\x02\xff\xff\xff\xff", 5))), EReadError);
  EXPECT_THROW(ReadThemeEnvelope(Of(std::string("\x02\0\0\0\0\xff\xff\xff\xff\0\0\0\0", 13))), EReadError);
}

TEST(ThemeEnvelope, WritesKindTwoWithAZeroUpperCountHalf) {
  EXPECT_EQ(WriteThemeEnvelope("Aqua", Of("xyz")), Of(std::string("\x02\x04\0\0\0Aqua\x03\0\0\0\0\0\0\0xyz", 20)));
  EXPECT_EQ(WriteThemeEnvelope("Aqua", {}), Bytes{0});
}

TEST(ThemeEnvelope, RoundTrips) {
  Bytes block(70000);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 31);
  const TThemeEnvelope envelope = ReadThemeEnvelope(WriteThemeEnvelope("Long name", block));
  EXPECT_EQ(envelope.Name, "Long name");
  EXPECT_EQ(envelope.Bytes, block);
}

}  // namespace

// Names a stream may carry: identifiers, and dotted paths of them for the
// properties of sub-objects.
#include <gtest/gtest.h>

#include <string_view>

#include "toolkit/core/text_utils.h"

namespace {

TEST(Identifiers, DottedPathsAreIdentifiersBetweenDots) {
  const struct {
    std::string_view text;
    bool ident;
    bool dotted;
  } cases[] = {
      {"", false, false},
      {"Color", true, true},
      {"_x9", true, true},
      {"9x", false, false},
      {"Bitmap.Rect", false, true},
      {"Font.Style.Bold", false, true},
      {"a.b9._c", false, true},
      {".Rect", false, false},
      {"Bitmap.", false, false},
      {"Bitmap..Rect", false, false},
      {".", false, false},
      {"Bitmap.9", false, false},
      {"Bit map", false, false},
      {"Bitmap.Re-ct", false, false},
      {"Caf\xC3\xA9", false, false},
  };
  // IsValidIdent accepts one identifier only. IsValidDottedIdent also accepts identifiers joined
  // by single dots. Both reject empty parts, leading or trailing dots, parts that begin with a
  // digit, and characters such as spaces or hyphens.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(tk::IsValidIdent(c.text), c.ident);
    EXPECT_EQ(tk::IsValidDottedIdent(c.text), c.dotted);
  }
}

}  // namespace

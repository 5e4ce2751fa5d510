// Numbers in the skin's texts (rectangles of links, font values).
#include <gtest/gtest.h>

#include <optional>

#include "bitmap/te_utils.h"

TEST(TextToInt, ReadsDecimalAndHexadecimalWithOneSign) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"0", 0},           {"42", 42},          {"+7", 7},
      {"-5", -5},         {"$1F", 31},         {"-$10", -16},
      {"+$a", 10},        {"$FFFFFFFF", -1},   {"$80000000", -2147483647 - 1},
      {"2147483647", 2147483647},              {"-2147483648", -2147483647 - 1},
      {"-$80000000", -2147483647 - 1},         {"007", 7},
  };
  // Hex follows '$' and fills 32 bits as unsigned, so $FFFFFFFF is -1. One sign may precede the
  // '$', and leading zeros are accepted.
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), std::optional<int>(c.value)) << c.text;
}

TEST(TextToInt, RefusesEverythingElse) {
  const char* const cases[] = {
      "", "-", "+", "$", "-$", " 1", "1 ", "1a", "$G", "0x10", "1.5",
      // a second sign, wherever it stands
      "--5", "+-5", "-+5", "$-1", "-$-1", "$+1", "--9223372036854775808",
      // out of the 32-bit range
      "2147483648", "-2147483649", "$100000000", "-$80000001", "-$FFFFFFFF",
      "9223372036854775808", "-9223372036854775808", "99999999999999999999999",
  };
  // Each refused text yields nullopt: no spaces, no 0x prefix, no sign after '$' and no second
  // sign. A negated value must fit, so -$80000000 passes while -$80000001 and -$FFFFFFFF fail.
  for (const char* text : cases) EXPECT_EQ(TextToInt(text), std::nullopt) << text;
}

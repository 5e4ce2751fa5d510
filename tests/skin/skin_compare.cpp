#include "tests/skin/skin_compare.h"

#include <sstream>
#include <string>

#include "tests/skin/tiny_skin.h"

::testing::AssertionResult SameSkin(TSeSkinSource& expected, TSeSkinSource& actual) {
  const std::string e = DescribeSkin(expected), a = DescribeSkin(actual);
  if (e == a) return ::testing::AssertionSuccess();
  // The first line that differs says what: a header, a bitmap, an object or
  // the tables.
  std::istringstream es(e), as(a);
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(es, el)), moreActual = static_cast<bool>(std::getline(as, al));
    if (!more || !moreActual || el != al)
      return ::testing::AssertionFailure() << "line " << line << " differs:\n  expected " << el.substr(0, 200)
                                           << "\n  actual   " << al.substr(0, 200);
  }
}

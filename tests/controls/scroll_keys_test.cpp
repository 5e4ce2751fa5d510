// Which bar a key steps: the horizontal arrows the horizontal bar, the
// vertical arrows, the page keys, Home and End the vertical one, and no bar
// for any other key (Tab and Enter stay the dialog navigation's).
#include <gtest/gtest.h>

#include "controls/scroll_keys.h"

namespace {

struct KeyCase {
  const char* name;
  unsigned key;
  TScrollKeyBar bar;
};

TEST(ScrollKeys, EachKeyStepsItsBar) {
  const KeyCase cases[] = {
      {"Left", 37, TScrollKeyBar::Horizontal},   {"Right", 39, TScrollKeyBar::Horizontal},
      {"Up", 38, TScrollKeyBar::Vertical},       {"Down", 40, TScrollKeyBar::Vertical},
      {"PageUp", 33, TScrollKeyBar::Vertical},   {"PageDown", 34, TScrollKeyBar::Vertical},
      {"End", 35, TScrollKeyBar::Vertical},      {"Home", 36, TScrollKeyBar::Vertical},
      {"Space", 32, TScrollKeyBar::None},        {"Insert", 45, TScrollKeyBar::None},
      {"Tab", 9, TScrollKeyBar::None},           {"Enter", 13, TScrollKeyBar::None},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(ScrollKeyBar(c.key), c.bar) << c.name;
}

}  // namespace

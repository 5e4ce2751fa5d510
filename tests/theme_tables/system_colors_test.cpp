// The value of a system colour: the platform's on Windows, the classic
// standard scheme in the native build.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "theme/system_colors.h"

TEST(SystemColors, ResolveSystemColoursAndPassPlainOnesThrough) {
  struct Case {
    TColor color;
    TColor expected;
  };
#ifdef _WIN32
  const auto platform = [](int index) { return static_cast<TColor>(GetSysColor(index)); };
  const Case cases[] = {
      {clBtnFace, platform(COLOR_BTNFACE)},   {clWindow, platform(COLOR_WINDOW)},
      {clHighlight, platform(COLOR_HIGHLIGHT)}, {clMenuBar, platform(COLOR_MENUBAR)},
#else
  const Case cases[] = {
      {clBtnFace, 0x00C8D0D4},   {clWindow, 0x00FFFFFF},  {clHighlight, 0x006A240A},
      {clMenuBar, 0x00C8D0D4},   {clInfoBk, 0x00E1FFFF},  {SystemColor(31), 0},  // unknown: black
#endif
      {clRed, clRed},
      {0x00123456, 0x00123456},
      {clNone, 0x00FFFFFF},  // only the low three bytes of a colour that is no system colour
      {clDefault, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveSystemColor(c.color), c.expected) << std::hex << c.color;
}

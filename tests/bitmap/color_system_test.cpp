// Colour functions that resolve toolkit system colours through the platform.
#include <windows.h>

#include <gtest/gtest.h>

#include "bitmap/te_color.h"

namespace {

constexpr std::uint32_t kSystemBit = 0x80000000u;

// Sets the high bit over a platform colour index, giving the system-colour form whose resolved
// value the tests compare with GetSysColor.
TColor System(int index) { return static_cast<TColor>(kSystemBit | static_cast<std::uint32_t>(index)); }

TEST(SystemColours, AreLookedUpByTheirIndex) {
  for (int index : {COLOR_BTNFACE, COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_3DDKSHADOW}) {
    const DWORD rgb = GetSysColor(index);
    const TColor system = System(index);
    EXPECT_EQ(ResolveColorToRGB(system), rgb);
    // teColor swaps the resolved colour into pixel order and puts the given alpha 0x40 in the top
    // byte.
    EXPECT_EQ(teColor(system, 0x40), (FromRGB(rgb) & 0xFFFFFF) | 0x40000000u) << index;
  }
  // Plain colours pass through untouched.
  EXPECT_EQ(ResolveColorToRGB(0x00123456), 0x00123456u);
}

TEST(SystemColours, TeColorKeepsTheGivenAlpha) {
  EXPECT_EQ(teColor(TColor{0x000000FF}, 0), 0x00FF0000u);
  EXPECT_EQ(teColor(TColor{0x000000FF}, 255), 0xFFFF0000u);
}

TEST(SystemColours, StdChangeColorWorksInToolkitForm) {
  EXPECT_EQ(StdChangeColor(0x00102030, 16), 0x00203040);
  // Deltas go to red, green and blue in turn: red 0x30-32 gives 0x10, green stays 0x20, blue
  // 0x10+16 gives 0x20.
  EXPECT_EQ(StdChangeColor(0x00102030, -32, 0, 16, 99), 0x00202010);  // dA has no effect
  const DWORD face = GetSysColor(COLOR_BTNFACE);
  // A system colour is resolved first, so a zero delta returns the platform colour itself.
  EXPECT_EQ(static_cast<DWORD>(StdChangeColor(System(COLOR_BTNFACE), 0)), face);
}

}  // namespace

// HSL conversions and the hue and saturation shifts, to the bit. The expected
// values come from an independent model of the rounding rules in exact
// rational arithmetic with single-precision stores.
#include <gtest/gtest.h>

#include "bitmap/te_color.h"

namespace {

// One colour with its expected H, S and L, each a fraction (0xFF336699 has H = 0.5833…, i.e. 210
// of 360 degrees), and what each operation in the test below returns for it.
struct HslCase {
  TteColor colour;
  float h, s, l;
  TteColor hue0, huePlus40, hueMinus100, sat0, satMinus60, setHue200;
};

// Every expected result has alpha FF, even for 0x80C04020, so all these operations return opaque
// colours. The floats are compared bit for bit, so each literal must be the exact single-precision
// value.
const HslCase kCases[] = {
    {0xFF336699, 0.5833333134651184f, 0.5f, 0.4000000059604645f, 0xFF336599, 0xFF613399, 0xFF899933, 0xFF336699, 0xFF4B6681, 0xFF7B3399},
    {0x80C04020, 0.03333333507180214f, 0.7142857313156128f, 0.43921568989753723f, 0xFFC04220, 0xFFA8C020, 0xFF2037C0, 0xFFC04020, 0xFFA6503A, 0xFF9120C0},
    {0xFF10E0A0, 0.44871795177459717f, 0.8666666746139526f, 0.47058823704719543f, 0xFF10E09E, 0xFF105EE0, 0xFFE05510, 0xFF10E0A0, 0xFF2CC495, 0xFFA310E0},
    {0xFFFF0000, 0.0f, 1.0f, 0.5f, 0xFFFF0000, 0xFFFFF000, 0xFF005AFF, 0xFFFF0000, 0xFFE11E1E, 0xFFB400FF},
    {0xFF00FF00, 0.3333333432674408f, 1.0f, 0.5f, 0xFF00FF00, 0xFF00FFF0, 0xFFFF005A, 0xFF00FF00, 0xFF1EE11E, 0xFFB400FF},
    {0xFF0000FF, 0.6666666865348816f, 1.0f, 0.5f, 0xFF0000FF, 0xFFF000FF, 0xFF5AFF00, 0xFF0000FF, 0xFF1E1EE1, 0xFFB400FF},
    // Grey: S = 0, so a saturation pushed below 0 wraps round to 195.
    {0xFF808080, 0.0f, 0.0f, 0.501960813999176f, 0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080, 0xFFE11F1F, 0xFF808080},
    {0xFFFFFF00, 0.1666666716337204f, 1.0f, 0.5f, 0xFFFCFF00, 0xFF0CFF00, 0xFFA800FF, 0xFFFFFF00, 0xFFE1E11E, 0xFFB400FF},
    {0xFFF8C751, 0.11776446551084518f, 0.922652006149292f, 0.6450980305671692f, 0xFFF8C751, 0xFF8CF851, 0xFF8C51F8, 0xFFF8C751, 0xFFE3BE66, 0xFFC751F8},
    {0xFF64A0FF, 0.6021504998207092f, 1.0f, 0.6960784196853638f, 0xFF649EFF, 0xFFBC64FF, 0xFFD5FF64, 0xFF64A0FF, 0xFF76A4ED, 0xFFD164FF},
    {0xFF010203, 0.5833333134651184f, 0.4999999701976776f, 0.007843137718737125f, 0xFF010203, 0xFF020103, 0xFF030301, 0xFF010203, 0xFF010203, 0xFF020103},
    {0xFFFEFDFC, 0.0833333358168602f, 0.5f, 0.9921568632125854f, 0xFFFEFDFC, 0xFFFDFEFC, 0xFFFCFCFE, 0xFFFEFDFC, 0xFFFEFDFC, 0xFFFDFCFE},
    {0xFF7F007F, 0.8333333134651184f, 1.0f, 0.24901960790157318f, 0xFF7E007F, 0xFF7F0009, 0xFF007F51, 0xFF7F007F, 0xFF700F70, 0xFF5A007F},
    {0xFF123456, 0.5833333134651184f, 0.6538461446762085f, 0.20392157137393951f, 0xFF123456, 0xFF301256, 0xFF4C5612, 0xFF123456, 0xFF1E344A, 0xFF421256},
};

TEST(Hsl, ExactValuesAgainstIndependentModel) {
  for (const HslCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.colour);
    // The -1 presets make an output that RGBtoHSL leaves unwritten fail, because no expected value
    // here is negative.
    float h = -1, s = -1, l = -1;
    RGBtoHSL(c.colour, h, s, l);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(l, c.l);
    // A shift of 0 is not an identity. 0xFF336699 comes back as 0xFF336599, because the hue goes
    // through a whole step of the wheel on the way.
    EXPECT_EQ(ChangeHue(c.colour, 0), c.hue0);
    EXPECT_EQ(ChangeHue(c.colour, 40), c.huePlus40);
    EXPECT_EQ(ChangeHue(c.colour, -100), c.hueMinus100);
    EXPECT_EQ(ChangeSat(c.colour, 0), c.sat0);
    EXPECT_EQ(ChangeSat(c.colour, -60), c.satMinus60);
    EXPECT_EQ(SetHue(c.colour, 200), c.setHue200);
  }
}

// The hue is rounded to one of 255 steps and the colour is rebuilt from that step, so a channel
// can move by one or two. Here green 0x27 becomes 0x25.
TEST(Hsl, ChangeHueByZeroCanStillMoveAColourThroughRounding) {
  EXPECT_EQ(ChangeHue(0xFF91B758, 0), 0xFF90B758u);
  EXPECT_EQ(ChangeHue(0xFFD8F16A, 0), 0xFFD9F16Au);
  EXPECT_EQ(ChangeHue(0xFF1027C4, 0), 0xFF1025C4u);
}

TEST(Hsl, HueWheelHas255Steps) {
  // Pure red has hue step 0; blue has Round(0.6666667 * 255) = 170.
  EXPECT_EQ(ChangeHue(0xFF0000FF, 86), ChangeHue(0xFFFF0000, 1));   // 256 -> step 1
  // Shifts wrap modulo 255 in both directions: step 0 minus 1 lands on step 254.
  EXPECT_EQ(ChangeHue(0xFFFF0000, -1), ChangeHue(0xFFFF0000, 254)); // -1 -> step 254
  // 255 steps make a full turn, so red comes back exactly. The next check shows a single step is
  // enough to change it.
  EXPECT_EQ(ChangeHue(0xFFFF0000, 255), 0xFFFF0000u);               // a full turn
  EXPECT_NE(ChangeHue(0xFFFF0000, 1), 0xFFFF0000u);
}

// The inputs include alpha 0 and alpha 0x20, so both hue operations leave the RGB of a grey alone
// but still set its alpha to FF.
TEST(Hsl, GreysKeepTheirColourAndBecomeOpaque) {
  for (const TteColor grey : {0x00000000u, 0x20808080u, 0x7F7F7F7Fu, 0x00FFFFFFu}) {
    SCOPED_TRACE(testing::Message() << std::hex << grey);
    float h = -1, s = -1, l = -1;
    RGBtoHSL(grey, h, s, l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(SetHue(grey, 77), grey | 0xFF000000u);
    EXPECT_EQ(ChangeHue(grey, 77), grey | 0xFF000000u);
  }
}

// H is taken as a fraction of the wheel, not degrees. Channels are rounded and clamped to 0..255.
TEST(Hsl, HslToRgbFixedPoints) {
  EXPECT_EQ(HSLtoRGB(0, 1, 0.5f), 0xFFFF0000u);
  EXPECT_EQ(HSLtoRGB(0.3f, 0, 0.5f), 0xFF808080u);  // Round(127.5) = 128, ties to even
  EXPECT_EQ(HSLtoRGB(0, 0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(HSLtoRGB(0, 0, 2), 0xFFFFFFFFu);  // clamped, not wrapped
  EXPECT_EQ(HSLtoRGB(1.0f / 3, 1, 0.5f), 0xFF00FF00u);
}

// Unlike ChangeHue, which wraps, SetHue clamps its step to 0..255: -40 acts as 0 and 999 acts as
// 255.
TEST(Hsl, SetHueClampsItsArgument) {
  EXPECT_EQ(SetHue(0xFF336699, -40), SetHue(0xFF336699, 0));
  EXPECT_EQ(SetHue(0xFF336699, 999), SetHue(0xFF336699, 255));
}

}  // namespace

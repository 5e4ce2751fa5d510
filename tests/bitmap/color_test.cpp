// Conversions and channel arithmetic of TteColor.
#include <gtest/gtest.h>

#include <cstring>

#include "bitmap/te_color.h"

namespace {

// FromRGB swaps red and blue and makes the pixel opaque: toolkit 0x00123456 has red 0x56 and blue
// 0x12, giving 0xFF563412; ToRGB and teColorToColor swap back and drop the alpha.
TEST(ColorConversion, SwapsBetweenToolkitAndPixelOrder) {
  EXPECT_EQ(FromRGB(0x000000FF), 0xFFFF0000u);  // toolkit red
  EXPECT_EQ(FromRGB(0x00123456), 0xFF563412u);
  EXPECT_EQ(FromRGB(0x80000005), 0xFF050000u);  // system colours are not resolved here
  EXPECT_EQ(ToRGB(0x00FF0000), 0x000000FFu);
  EXPECT_EQ(ToRGB(0x7FFF0000), 0x000000FFu);
  EXPECT_EQ(teColorToColor(0xAB563412), 0x00123456);
  // The record initialises in B, G, R, A order, so blue 0x12 and red 0x56 come back as toolkit
  // 0x00123456 with the alpha 0x78 dropped.
  EXPECT_EQ(teColor(TteColorRec{0x12, 0x34, 0x56, 0x78}), 0x00123456u);
}

TEST(ColorConversion, RecordViewIsBlueGreenRedAlphaInMemory) {
  const TteColor c = 0x11223344;
  TteColorRec rec{};
  static_assert(sizeof rec == sizeof c);
  std::memcpy(&rec, &c, sizeof c);
  EXPECT_EQ(rec.B, 0x44);
  EXPECT_EQ(rec.G, 0x33);
  EXPECT_EQ(rec.R, 0x22);
  EXPECT_EQ(rec.A, 0x11);
}

TEST(ColorConversion, ChannelsClampAndAlphaIsKept) {
  // Arguments are red, green, blue, alpha; 300 pins to 0xFF and -5 to 0.
  EXPECT_EQ(teColor(300, -5, 128, 7), 0x07FF0080u);
  EXPECT_EQ(teColor(-32768, 32767, 255, 0), 0x0000FFFFu);
}

TEST(ColorConversion, SixteenAndFifteenBitForms) {
  EXPECT_EQ(teColorToColor16(0xFFFFFFFF), 0xFFFF);
  EXPECT_EQ(teColorToColor15(0xFFFFFFFF), 0x7FFF);
  EXPECT_EQ(teColorToColor16(0xFF0000FF), 0x001F);
  EXPECT_EQ(teColorToColor16(0xFF00FF00), 0x07E0);
  EXPECT_EQ(teColorToColor15(0xFF00FF00), 0x03E0);
  EXPECT_EQ(teColorToColor15(0xFFFF0000), 0x7C00);
  // A channel below one step is lost: 7 is under the step of 8 of a 5-bit channel and 3 under the
  // step of 4 of the 6-bit green.
  EXPECT_EQ(teColorToColor16(0xFF070307), 0x0000);  // low bits dropped
}

TEST(ColorArithmetic, ChangeColorClampsChannelsAndWrapsAlpha) {
  struct Case {
    TteColor in;
    std::int16_t dr, dg, db, da;
    TteColor out;
  };
  // Alpha is added modulo 256 (0xFE+3 gives 0x01, 0x00-1 gives 0xFF) while colour channels pin to
  // 0..255: in the third case red 0x10-32 pins to 0, green 0x20+16 is 0x30 and blue 0x30-48 pins
  // to 0.
  const Case cases[] = {
      {0xFE102030, 0, 0, 0, 3, 0x01102030},     // alpha wraps
      {0x80F0F0F0, 40, 40, 40, 0, 0x80FFFFFF},  // channels clamp, alpha kept
      {0xFF102030, -32, 16, -48, 0, 0xFF003000},
      {0x00000000, 0, 0, 0, -1, 0xFF000000},
      {0xFF808080, 32767, -32768, 0, 0, 0xFFFF0080},  // big deltas pin, never wrap
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChangeColor(c.in, c.dr, c.dg, c.db, c.da), c.out) << std::hex << c.in;
  // The one-delta form adds to the three colour channels and leaves alpha as it was.
  EXPECT_EQ(ChangeColor(0x80F0F0F0, 40), 0x80FFFFFFu);
  EXPECT_EQ(RaisedColor(0x80101010, 5), 0x80151515u);
  EXPECT_EQ(RaisedColor(0x80101010, 1, 2, 3, 4), ChangeColor(0x80101010, 1, 2, 3, 4));
}

TEST(ColorArithmetic, SunkenColorSubtracts) {
  EXPECT_EQ(SunkenColor(0x80101010, 5), 0x800B0B0Bu);
  // Every delta is subtracted, alpha included: 0x80-4 is 0x7C, and the 0x10 channels lose 1, 2 and
  // 3.
  EXPECT_EQ(SunkenColor(0x80101010, 1, 2, 3, 4), 0x7C0F0E0Du);
  EXPECT_EQ(SunkenColor(0xFF000000, 20), 0xFF000000u);
}

TEST(ColorArithmetic, BrightnessShiftsClampsAndMakesOpaque) {
  EXPECT_EQ(ChangeBrightness(0x00102030, 0), 0xFF102030u);
  EXPECT_EQ(ChangeBrightness(0x00102030, 16), 0xFF203040u);
  EXPECT_EQ(ChangeBrightness(0x40F01020, 20), 0xFFFF2434u);
  EXPECT_EQ(ChangeBrightness(0x40F01020, -20), 0xFFDC000Cu);
  EXPECT_EQ(ChangeBrightness(0xFF808080, 1 << 30), 0xFFFFFFFFu);
  EXPECT_EQ(ChangeBrightness(0xFF808080, -(1 << 30)), 0xFF000000u);
}

TEST(ColorArithmetic, MulDiv16) {
  EXPECT_EQ(MulDiv16(255, 255, 255), 255);
  EXPECT_EQ(MulDiv16(1000, 1000, 999), 1001);  // 32-bit product, truncated
  EXPECT_EQ(MulDiv16(7, 3, 2), 10);
  // A refused call returns 0, which cannot be told apart from a true quotient of 0.
  EXPECT_EQ(MulDiv16(1, 1, 0), 0);              // refused: no divisor
  EXPECT_EQ(MulDiv16(65535, 65535, 1), 0);      // refused: quotient too big
}

TEST(ColorConstants, HalfIntensitiesAre7F) {
  EXPECT_EQ(teGray, 0xFF7F7F7Fu);
  EXPECT_EQ(tePurple, 0xFF7F007Fu);
  EXPECT_EQ(teTransparentVar, 0x007F007Fu);
  EXPECT_EQ(teNone, 0x33333333u);
  // The key check ignores alpha and needs red and blue 0x7F with green 0; a green of 0x01 is no
  // key.
  EXPECT_TRUE(IsTransparentKey(0xFF7F007F));
  EXPECT_TRUE(IsTransparentKey(teTransparentVar));
  EXPECT_FALSE(IsTransparentKey(0x007F017F));
}

}  // namespace

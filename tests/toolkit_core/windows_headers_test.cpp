// The core's headers after <windows.h>, as the Win32 side includes them:
// its macros (RegisterClass, the character set names) must not break them.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/writer.h"

TEST(WindowsHeaders, CoreNamesSurviveTheMacros) {
  RegisterClass<TTestWidget>();
  RegisterClass(TTestButton::StaticClass());
  EXPECT_EQ(&FindClass("TTestButton"), &TTestButton::StaticClass());
  TFont font;
  font.SetCharset(CHINESEBIG5_CHARSET);
  EXPECT_EQ(font.Charset(), 136);
  EXPECT_EQ(IdentToCharset("DEFAULT_CHARSET"), DEFAULT_CHARSET);
  EXPECT_EQ(tk::MulDiv(-11, 72, 96), MulDiv(-11, 72, 96));
  EXPECT_EQ(tk::MulDiv(-10, 72, 96), MulDiv(-10, 72, 96));
  EXPECT_EQ(tk::MulDiv(7, 3, -2), MulDiv(7, 3, -2));
}

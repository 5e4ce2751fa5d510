// The theme base class: its tables, recolouring, copying, info records and
// the window frame's layout.
#include <windows.h>

#include <gtest/gtest.h>

#include "bitmap/te_color.h"
#include "theme/theme.h"
#include "theme/theme_manager.h"

namespace {

// Compares field by field, so the rectangles must match on all four edges.
bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(Theme, NewThemeDefinesNothingAndHasItsDefaults) {
  TteTheme theme;
  EXPECT_EQ(theme.ThemeName(), "Default theme");
  // A bare TteTheme defines no kind of object. Even so, labels and check boxes report transparent,
  // and buttons do not.
  EXPECT_FALSE(theme.IsWindowDefined(kwscStandard, "default"));
  EXPECT_FALSE(theme.IsButtonDefined(kbscButton, "default"));
  EXPECT_FALSE(theme.IsMemoDefined(kmscMemo, "default"));
  EXPECT_FALSE(theme.IsScrollDefined(ksscScrollBar, "default"));
  EXPECT_FALSE(theme.IsGridDefined(kgscGrid, "default"));
  EXPECT_TRUE(theme.IsLabelTransparent(klscLabel, "default"));
  EXPECT_TRUE(theme.IsCheckTransparent(kcscCheckBox, "default"));
  EXPECT_FALSE(theme.IsButtonTransparent(kbscButton, "default"));
  EXPECT_EQ(theme.Colors().GetColor(ktcCaptionNormal), 0x00FF0000);
  EXPECT_EQ(theme.Colors().GetColor(ktcBorder), 0);
  // At hue 0 the table keeps the system colour constant itself, not a resolved value.
  EXPECT_EQ(theme.Colors().GetColor(ktcButtonNormal), clBtnFace);  // unresolved at hue 0
  EXPECT_EQ(theme.Fonts().GetFont(ktfCaptionTextNormal).Size(), 10);
  EXPECT_EQ(theme.CustomColor("x"), 0x1FFFFFFF);
  EXPECT_TRUE(SameRect(theme.GetBounds("x"), TRect{}));
  const SIZE check = theme.CheckGetSize(kcscCheckBox, "default");
  EXPECT_EQ(check.cx, 13);
  EXPECT_EQ(check.cy, 13);
}

TEST(Theme, HueChangesDoNotAddUp) {
  TteTheme once;
  // Shifts are applied to the original tables, not to already shifted ones, so 10 followed by 20
  // must equal a single shift of 20.
  once.ChangeThemeHue(20);
  TteTheme twice;
  twice.ChangeThemeHue(10);
  twice.ChangeThemeHue(20);
  EXPECT_EQ(twice.Hue(), 20);
  for (int i = 0; i < kThemeColorCount; ++i) {
    const auto c = static_cast<TteThemeColor>(i);
    EXPECT_EQ(twice.Colors().GetColor(c), once.Colors().GetColor(c)) << i;
  }
  EXPECT_EQ(twice.Fonts().GetFont(ktfCaptionTextInactive).Color(),
            once.Fonts().GetFont(ktfCaptionTextInactive).Color());
  // The shifted caption colour is ChangeHue by 20 of the default 0x00FF0000, taken at full alpha
  // and converted back.
  EXPECT_EQ(once.Colors().GetColor(ktcCaptionNormal),
            teColorToColor(ChangeHue(teColor(TColor{0x00FF0000}, 255), 20)));
}

TEST(Theme, SameHueLeavesTablesAlone) {
  TteTheme theme;
  theme.ChangeThemeHue(15);
  // Written after the shift. Repeating the same hue must not recompute the tables, or this value
  // would be lost.
  theme.Colors().SetColor(ktcWindow, 0x123456);
  theme.ChangeThemeHue(15);
  EXPECT_EQ(theme.Colors().GetColor(ktcWindow), 0x123456);
  theme.ChangeThemeHueAndBrightness(15, 0);
  EXPECT_EQ(theme.Colors().GetColor(ktcWindow), 0x123456);
  // A new brightness does recompute the tables, which overwrites the value.
  theme.ChangeThemeHueAndBrightness(15, 10);
  EXPECT_NE(theme.Colors().GetColor(ktcWindow), 0x123456);
  EXPECT_EQ(theme.Brightness(), 10);
}

TEST(Theme, AssignCopiesTablesButNotShifts) {
  TteTheme source;
  source.SetThemeName("Blue");
  source.ChangeThemeHue(40);
  source.Colors().SetColor(ktcBorder, 0x010203);
  source.Options().SetOptions(ktoptOneEdit, true);
  source.Fonts().GetFont(ktfWindowTextNormal).SetName(L"Arial");
  TteTheme dest;
  // Assign copies the name, colours, options and fonts, but the copy's hue stays 0. The border
  // colour set after the shift is copied as it is.
  dest.Assign(source);
  EXPECT_EQ(dest.ThemeName(), "Blue");
  EXPECT_EQ(dest.Hue(), 0);
  EXPECT_EQ(dest.Colors().GetColor(ktcBorder), 0x010203);
  EXPECT_TRUE(dest.Options().GetOptions(ktoptOneEdit));
  EXPECT_EQ(dest.Fonts().GetFont(ktfWindowTextNormal).Name(), L"Arial");
}

// A descendant that keeps the name of the file it read, as skin themes do.
class FileTheme final : public TteTheme {
 public:
  using TteTheme::ThemeFileName;
  // Stores the name through SetThemeFileName without reading the file.
  bool LoadFromFile(const std::string& fileName) override {
    SetThemeFileName(fileName);
    return true;
  }
};

TEST(Theme, FileNameFieldBelongsToDescendants) {
  FileTheme read;
  EXPECT_EQ(read.ThemeFileName(), "");
  read.LoadFromFile("C:\\skins\\blue.mskn");
  EXPECT_EQ(read.ThemeFileName(), "C:\\skins\\blue.mskn");
  FileTheme copy;
  // Assign leaves the copy's file name empty.
  copy.Assign(read);
  EXPECT_EQ(copy.ThemeFileName(), "");
}

TEST(Theme, CreateCopyNeedsARegisteredClass) {
  TteTheme source;
  source.SetThemeName("Copied");
  // CreateCopy builds a new object of the source's registered class and copies the source into it.
  std::unique_ptr<TteTheme> copy = source.CreateCopy();  // TteTheme registers itself
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ThemeName(), "Copied");
  // While unregistered, the class cannot be built, so the copy is null. It is registered again
  // afterwards because the registry is process-wide.
  UnregisterTheme(&TteTheme::StaticThemeClass());
  EXPECT_EQ(source.CreateCopy(), nullptr);
  RegisterTheme(&TteTheme::StaticThemeClass());
}

TEST(Theme, FontForObjectGoesThroughTheTheme) {
  TteTheme theme;
  TFont& entry = theme.Fonts().GetFont(ktfButtonTextNormal);
  // For "default" the table entry itself is returned.
  EXPECT_EQ(&theme.Fonts().GetFontForObject(ktfButtonTextNormal, "default"), &entry);
  // Any other object name gets a separate font that starts with the entry's name and size.
  TFont& other = theme.Fonts().GetFontForObject(ktfButtonTextNormal, "Button1");
  EXPECT_NE(&other, &entry);
  EXPECT_EQ(other.Name(), entry.Name());
  EXPECT_EQ(other.Size(), entry.Size());
}

TEST(ThemeInfo, TextInfoFromDrawTextFlags) {
  const TRect r{1, 2, 3, 4};
  // DT_TOP and DT_LEFT are zero, so 0 means top left. When flags conflict, DT_VCENTER wins over
  // DT_BOTTOM and DT_CENTER wins over DT_RIGHT.
  struct Case {
    unsigned flags;
    TteTextAlign align;
  } cases[] = {
      {0, ktxaTopLeft},
      {DT_VCENTER, ktxaMiddleLeft},
      {DT_BOTTOM, ktxaBottomLeft},
      {DT_VCENTER | DT_BOTTOM, ktxaMiddleLeft},
      {DT_CENTER, ktxaTopCenter},
      {DT_CENTER | DT_VCENTER, ktxaMiddleCenter},
      {DT_CENTER | DT_BOTTOM, ktxaBottomCenter},
      {DT_RIGHT, ktxaTopRight},
      {DT_RIGHT | DT_VCENTER, ktxaMiddleRight},
      {DT_RIGHT | DT_BOTTOM, ktxaBottomRight},
      {DT_CENTER | DT_RIGHT, ktxaTopCenter},
  };
  for (const Case& c : cases) {
    const TteTextInfo info = TextInfo(r, L"t", c.flags);
    EXPECT_EQ(info.Align, c.align) << c.flags;
    // Alignment flags alone add no style, and the orientation is always horizontal.
    EXPECT_TRUE(info.Style.Empty());
    EXPECT_EQ(info.Orientation, ktxoHorizontal);
  }
  // Each style flag maps to its own style member.
  const TteTextInfo styled = TextInfo(r, L"t", DT_RTLREADING | DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK);
  EXPECT_EQ(styled.Style, (TteTextStyles{ktxsRTLReading, ktxsNoPrefix, ktxsSingleLine, ktxsWordBreak}));
}

TEST(ThemeInfo, ScrollRecordsTakeStateBeforeClass) {
  // These builders take the draw state before the class.
  const TteScrollButtonInfo b = ScrollButtonInfo({0, 0, 1, 1}, ksbdsHot, ksbcPageDown);
  EXPECT_EQ(b.DrawState, ksbdsHot);
  EXPECT_EQ(b.ButtonClass, ksbcPageDown);
  const TteScrollAreaInfo a = ScrollAreaInfo({0, 0, 1, 1}, ksadsPressed, ksacHorizontal);
  EXPECT_EQ(a.DrawState, ksadsPressed);
  EXPECT_EQ(a.ButtonClass, ksacHorizontal);
  const TteMenuGlyphInfo none = MenuGlyphInfo();
  EXPECT_EQ(none.Glyph, kmgNone);
  EXPECT_EQ(none.Bitmap, nullptr);
  const TteToolGlyphInfo tool = ToolGlyphInfo({0, 0, 4, 4}, ktigClose);
  EXPECT_EQ(tool.Glyph, ktigClose);
  EXPECT_EQ(tool.Align, kgfaCenter);
  EXPECT_EQ(ToolGlyphInfo().Glyph, ktgNone);
}

TEST(ThemeInfo, WindowButtonToHitTest) {
  // Restore variants share their button's hit code; the topmost, topmost-restore and custom
  // buttons map to the client area.
  const std::pair<TteWindowButtonClass, TteWindowHitTest> cases[] = {
      {kwbSysMenu, kwhtSysMenu},      {kwbClose, kwhtCloseButton},    {kwbHelp, kwhtHelpButton},
      {kwbMin, kwhtMinButton},        {kwbMinRestore, kwhtMinButton}, {kwbMax, kwhtMaxButton},
      {kwbMaxRestore, kwhtMaxButton}, {kwbRoll, kwhtRollButton},      {kwbRollRestore, kwhtRollButton},
      {kwbTray, kwhtTrayButton},      {kwbTopmost, kwhtClient},       {kwbTopmostRestore, kwhtClient},
      {kwbCustom, kwhtClient},
  };
  for (const auto& [button, hit] : cases) EXPECT_EQ(WindowButtonToHitTest(button), hit) << int{button};
}

TEST(ThemeWindow, LayoutOfTheFallbackFrame) {
  TteTheme theme;
  const TRect window{0, 0, 200, 100};
  // The fallback frame has 4-pixel borders on the left, right and bottom and a 22-pixel top, so a
  // 200 x 100 window has the client area {4, 22, 196, 96}.
  EXPECT_TRUE(SameRect(theme.WindowGetClientRect(kwscStandard, window, "default"), TRect{4, 22, 196, 96}));
  TteWindowInfo info = WindowInfo(window, {kwdsActive}, {}, {kwbSysMenu, kwbClose, kwbMin, kwbMax}, L"x", false);
  EXPECT_TRUE(SameRect(theme.WindowGetTitleRect(kwscStandard, info, "default"), TRect{4, 3, 196, 22}));
  // Buttons are 22 wide and 17 high. The system menu sits at the left; the others line up
  // leftwards from 195: close 173 to 195, maximise 151 to 173, minimise 129 to 151.
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbSysMenu, "default"), TRect{4, 4, 26, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbClose, "default"), TRect{173, 4, 195, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbMax, "default"), TRect{151, 4, 173, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbMin, "default"), TRect{129, 4, 151, 21}));
  // Without a maximise button the minimise button moves up to the close button.
  info.Buttons = {kwbClose, kwbMin};
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbMin, "default"), TRect{151, 4, 173, 21}));
  // A button that is not in the window's list gets an empty rectangle.
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbHelp, "default"), TRect{}));
}

TEST(ThemeWindow, HitTestOfTheFallbackFrame) {
  TteTheme theme;
  // With only a system menu and a close button, the rest of the title bar is caption.
  const TteWindowInfo info = WindowInfo({0, 0, 200, 100}, {}, {}, {kwbSysMenu, kwbClose}, L"", false);
  struct Case {
    int x, y;
    TteWindowHitTest hit;
  } cases[] = {
      {1, 1, kwhtTopLeft},      {198, 1, kwhtTopRight},   {1, 98, kwhtBottomLeft}, {198, 98, kwhtBottomRight},
      {1, 50, kwhtLeft},        {198, 50, kwhtRight},     {100, 1, kwhtTop},       {100, 98, kwhtBottom},
      {100, 10, kwhtCaption},   {180, 10, kwhtCloseButton}, {10, 10, kwhtSysMenu}, {100, 50, kwhtClient},
      {150, 10, kwhtCaption},  // where a maximise button would be, if there were one
  };
  // Points within the 4-pixel border hit edges and corners. Points in the title bar hit the button
  // there or the caption, and everything else is client.
  for (const Case& c : cases) EXPECT_EQ(theme.WindowGetHitTest(kwscStandard, info, c.x, c.y, "default"), c.hit)
      << c.x << "," << c.y;
  // At the tested points, message and borderless windows report client, with no frame or caption.
  EXPECT_EQ(theme.WindowGetHitTest(kwscMessage, info, 1, 1, "default"), kwhtClient);
  EXPECT_EQ(theme.WindowGetHitTest(kwscNoBorder, info, 100, 10, "default"), kwhtClient);
}

}  // namespace

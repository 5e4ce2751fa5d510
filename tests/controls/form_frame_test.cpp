// What a skinned form tells the theme about its frame and what it answers
// the system: buttons by border style, icons and state; each button's look
// under the mouse; the system's hit codes.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/form_frame.h"

namespace {

// WindowButtons gives the caption buttons for a border style, its icons and a window state. With
// no border or a plain one there are no buttons, whatever the icons, even help. Every other case
// has the three of always, plus one button per icon, and the current state swaps its button for
// the restore one: maximized gives kwbMaxRestore in place of kwbMax, minimized kwbMinRestore,
// rolled up kwbRollRestore.
TEST(FormFrameTest, WindowButtonsFollowStyleIconsAndState) {
  // The buttons that each case with a caption expects, whatever its icons and state.
  const TteWindowButtons always{kwbTopmost, kwbTopmostRestore, kwbCustom};
  struct Case {
    const char* what;
    TTeBorderStyle style;
    TTeBorderIcons icons;
    TTeWindowState state;
    TteWindowButtons expected;
  };
  const Case cases[] = {
      {"the program's form", kbsStandard, kDefaultBorderIcons, kwsNormal,
       always + TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray}},
      {"no border", kbsNone, kDefaultBorderIcons, kwsNormal, {}},
      {"a plain border", kbsBorder, kDefaultBorderIcons + TTeBorderIcons{kbiHelp}, kwsNormal, {}},
      {"a dialog with help only", kbsDialog, {kbiHelp}, kwsNormal, always + TteWindowButtons{kwbHelp}},
      {"maximized", kbsStandard, {kbiMaximize, kbiMinimize}, kwsMaximized,
       always + TteWindowButtons{kwbMaxRestore, kwbMin}},
      {"minimized", kbsToolWindow, {kbiMaximize, kbiMinimize}, kwsMinimized,
       always + TteWindowButtons{kwbMax, kwbMinRestore}},
      {"rolled up", kbsStandard, {kbiRollup, kbiMinimize}, kwsRollup,
       always + TteWindowButtons{kwbRollRestore, kwbMin}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowButtons(c.style, c.icons, c.state).Bits(), c.expected.Bits()) << c.what;
}

// Each of the five border styles has its own window subclass, one to one.
TEST(FormFrameTest, BorderStylesMapToWindowSubclasses) {
  EXPECT_EQ(WindowSubclass(kbsNone), kwscNoBorder);
  EXPECT_EQ(WindowSubclass(kbsBorder), kwscBorder);
  EXPECT_EQ(WindowSubclass(kbsStandard), kwscStandard);
  EXPECT_EQ(WindowSubclass(kbsDialog), kwscDialog);
  EXPECT_EQ(WindowSubclass(kbsToolWindow), kwscToolWindow);
}

// CaptionButtonState gives the look of one caption button from the mouse state of the whole
// caption. Pressed needs a left press begun on this very button with the mouse still over it. A
// press elsewhere, a right press or a press of another button leave at most hot. A drag takes the
// hot look away, and an inactive form shows inactive even when pressed and hot.
TEST(FormFrameTest, ButtonLookFollowsPressHotDragAndActivation) {
  const TteWindowHitTest close = kwhtCloseButton;
  struct Case {
    const char* what;
    TCaptionMouse mouse;
    TteWindowButtonDrawState expected;
  };
  // Fields left out take their defaults: the form counts as active unless FormActive is false, as
  // the pressed case shows beside the inactive one.
  const Case cases[] = {
      {"nothing", {}, kwbdsNormal},
      {"pressed and under the mouse", {.Pressed = close, .Hot = close, .LeftPress = true}, kwbdsPressed},
      {"pressed, the mouse elsewhere", {.Pressed = close, .Hot = kwhtCaption, .LeftPress = true}, kwbdsNormal},
      {"a right press", {.Pressed = close, .Hot = close, .LeftPress = false}, kwbdsHot},
      {"under the mouse", {.Hot = close}, kwbdsHot},
      {"under the mouse during a drag", {.Hot = close, .Dragging = true}, kwbdsNormal},
      {"another button pressed", {.Pressed = kwhtMinButton, .Hot = close, .LeftPress = true}, kwbdsHot},
      {"inactive form, pressed", {.Pressed = close, .Hot = close, .LeftPress = true, .FormActive = false},
       kwbdsInactive},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionButtonState(close, c.mouse), c.expected) << c.what;
}

// SystemHitTest turns the theme's hit zone into the code the system expects. Caption and border
// edges become HTCLIENT where the rules forbid moving or sizing, so the system starts no drag
// there; maximized keeps the caption but not the edges. Roll, tray and bare non-client zones have
// no system code and answer HTBORDER, and close stays HTCLOSE even on a fixed form.
TEST(FormFrameTest, SystemHitCodesFollowTheDraggingRules) {
  const THitTestRules normal{};
  const THitTestRules fixed{.Moveable = false, .Sizeable = false};
  const THitTestRules maximized{.Maximized = true};
  struct Case {
    TteWindowHitTest hit;
    THitTestRules rules;
    int expected;
  };
  const Case cases[] = {
      {kwhtClient, normal, HTCLIENT},          {kwhtMenu, normal, HTCLIENT},
      {kwhtCaption, normal, HTCAPTION},        {kwhtCaption, fixed, HTCLIENT},
      {kwhtLeft, normal, HTLEFT},              {kwhtTop, normal, HTTOP},
      {kwhtRight, normal, HTRIGHT},            {kwhtBottom, normal, HTBOTTOM},
      {kwhtTopLeft, normal, HTTOPLEFT},        {kwhtTopRight, normal, HTTOPRIGHT},
      {kwhtBottomLeft, normal, HTBOTTOMLEFT},  {kwhtBottomRight, normal, HTBOTTOMRIGHT},
      {kwhtBottomRight, fixed, HTCLIENT},      {kwhtLeft, maximized, HTCLIENT},
      {kwhtCaption, maximized, HTCAPTION},     {kwhtBorder, normal, HTBORDER},
      {kwhtRollButton, normal, HTBORDER},      {kwhtTrayButton, normal, HTBORDER},
      {kwhtNonClient, normal, HTBORDER},       {kwhtCloseButton, fixed, HTCLOSE},
      {kwhtHelpButton, normal, HTHELP},        {kwhtMinButton, normal, HTMINBUTTON},
      {kwhtMaxButton, normal, HTMAXBUTTON},    {kwhtSysMenu, normal, HTSYSMENU},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemHitTest(c.hit, c.rules), c.expected) << "hit code " << int{c.hit};
}

}  // namespace

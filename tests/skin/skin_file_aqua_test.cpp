// The skin-file theme drawing our Aqua skin: the window geometry the
// updater's frame relies on, the cache slots the skin leaves empty, and the
// parts the window's controls draw.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <initializer_list>

#include "skin/skin_file.h"
#include "tools/aqua-skin/aqua_source.h"
#include "toolkit/win/canvas.h"

namespace {

// Built once, on the first call, and then kept for the whole test run. Every test here uses this
// same theme and calls only queries and draw methods on it.
TTeSkinFile& Aqua() {
  static TTeSkinFile* theme = [] {
    auto* t = new TTeSkinFile;
    // The Aqua source is copied into the loaded source first and ResetTheme is called after it.
    // This is the same fill-then-reset order the fixture's SkinTheme uses.
    t->LoadedSource().Assign(*orva::aqua::MakeAquaSource());
    t->ResetTheme();
    return t;
  }();
  return *theme;
}

// Returns a window rectangle at the origin with the given buttons, drawn as active. Only the size
// and the buttons change between tests.
TteWindowInfo Window(int width, int height, TteWindowButtons buttons) {
  TteWindowInfo info;
  info.Rect = {0, 0, width, height};
  info.Buttons = buttons;
  info.DrawState = {kwdsActive};
  return info;
}

::testing::AssertionResult Is(const TRect& r, int l, int t, int right, int b) {
  // On a mismatch the message gives the actual rectangle as left,top,right,bottom, so the wrong
  // coordinates show in the test output.
  if (r.Left == l && r.Top == t && r.Right == right && r.Bottom == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
}

// The full set of caption buttons, so that the close and maximize look-ups below find their button
// shown.
constexpr TteWindowButtons kShown{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray};

TEST(AquaTheme, WindowGeometry) {
  TTeSkinFile& th = Aqua();
  EXPECT_EQ(th.ThemeName(), "Aqua");
  // A 400 x 300 window loses 4 pixels to each of the left, right and bottom borders and 24 to the
  // caption: 400 - 4 = 396 and 300 - 4 = 296.
  EXPECT_TRUE(Is(th.WindowGetClientRect(kwscStandard, {0, 0, 400, 300}, "default"), 4, 24, 396, 296));
  // At width 300 the close button runs from 272 to 289. That is 17 wide and the caption's full 24
  // high.
  EXPECT_TRUE(Is(th.WindowGetButtonRect(kwscStandard, Window(300, 250, kShown), kwbClose, "default"), 272, 0, 289, 24));
  // Making the window 100 wider moves the button by exactly 100 (272 + 100 = 372), so it is placed
  // from the right edge.
  EXPECT_TRUE(Is(th.WindowGetButtonRect(kwscStandard, Window(400, 300, kShown), kwbClose, "default"), 372, 0, 389, 24));
  // The skin has a maximize button; a window without one gets no rectangle.
  EXPECT_TRUE(Is(th.WindowGetButtonRect(kwscStandard, Window(400, 300, {kwbClose}), kwbMax, "default"), 0, 0, 0, 0));
  // When the maximize button is among the window's buttons, its rectangle is not empty.
  EXPECT_FALSE(Is(th.WindowGetButtonRect(kwscStandard, Window(400, 300, kShown), kwbMax, "default"), 0, 0, 0, 0));
  EXPECT_TRUE(th.IsWindowDefined(kwscStandard, "default"));
  // The default object is defined for the standard window subclass but not for the border
  // subclass.
  EXPECT_FALSE(th.IsWindowDefined(kwscBorder, "default"));
  // At this width, x = 380 lies inside the close rectangle 372..389, and y = 10 lies inside the
  // 24-pixel caption.
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, Window(400, 300, kShown), 380, 10, "default"), kwhtCloseButton);
  // This point is in the caption strip, away from the close button, so it hits the caption itself.
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, Window(400, 300, kShown), 200, 10, "default"), kwhtCaption);
}

TEST(AquaTheme, SlotsTheSkinLeavesEmpty) {
  TTeSkinFile& th = Aqua();
  // The skin has no object for these parts, so their cache slots stay null. Streaming the slot
  // into the message shows which one failed.
  for (int slot : std::initializer_list<int>{TTeSkinFile::kGroupBox, TTeSkinFile::kFrame, TTeSkinFile::kScrollBox,
                                             TTeSkinFile::kSplitter, TTeSkinFile::kHint, TTeSkinFile::kBarDock})
    EXPECT_EQ(th.CachedObject(slot), nullptr) << slot;
  // Each of these families is expected to have a filled slot after ResetTheme.
  for (int slot : std::initializer_list<int>{TTeSkinFile::kForm, TTeSkinFile::kFormClient, TTeSkinFile::kButton,
                                             TTeSkinFile::kEdit, TTeSkinFile::kScrollBar, TTeSkinFile::kPopupMenu,
                                             TTeSkinFile::kToolWindow, TTeSkinFile::kToolClientCopy})
    EXPECT_NE(th.CachedObject(slot), nullptr) << slot;
}

// How many pixels of r the drawing changed on a canvas of one colour.
int Painted(const std::function<void(TCanvas&)>& draw, const TRect& r) {
  // The surface is 4 pixels larger than r on the right and at the bottom. A draw that spills past
  // r still lands on the bitmap, but those pixels are not counted.
  TteBitmap surface;
  surface.SetSize(r.Right + 4, r.Bottom + 4);
  // The sentinel colour marks untouched pixels. A draw that paints exactly this colour therefore
  // counts as no change.
  surface.Clear(0xFF123456);
  draw(surface.GetCanvas());
  // GdiFlush makes GDI finish this thread's batched drawing before the pixels are read back.
  GdiFlush();
  int count = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) count += surface.GetPixel(x, y) != 0xFF123456u;
  return count;
}

TEST(AquaTheme, TheWindowsControlsFindTheirParts) {
  TTeSkinFile& th = Aqua();
  const TRect button{0, 0, 75, 25};
  // The default button face must change more than half of its 75 x 25 = 1875 pixels, which means
  // over 937.
  EXPECT_GT(Painted([&](TCanvas& c) { th.ButtonDraw(kbscButton, c, ButtonInfo(button, kbdsDefault), "default"); },
                    button),
            75 * 25 / 2);
  const TRect memo{0, 0, 120, 80};
  // The memo frame must change every one of the 120 x 80 = 9600 pixels.
  EXPECT_EQ(Painted([&](TCanvas& c) { th.MemoDraw(kmscMemo, c, MemoInfo(memo, kmdsNormal), "default"); }, memo),
            120 * 80);
  const TRect thumb{0, 0, 17, 40};
  // The vertical slider must change at least one pixel of the 17 x 40 thumb.
  EXPECT_GT(Painted([&](TCanvas& c) {
              th.ScrollDrawButton(ksscScrollBar, c, ScrollButtonInfo(thumb, ksbdsNormal, ksbcVertSlider), "default");
            },
                    thumb),
            0);
  // The progress bar has "BarHorz" and no "Bar".
  const TRect bar{0, 0, 60, 14};
  // Drawing a horizontal chunk finds the skin's BarHorz part and paints something.
  EXPECT_GT(Painted([&](TCanvas& c) {
              th.ProgressDraw(kpscProgressBar, c, ProgressInfo(bar, kppChunkHorz, kpdsNormal), "default");
            },
                    bar),
            0);
  // A path that names no object gives the same pixel count as the default object, so the draw
  // falls back to it.
  EXPECT_EQ(Painted([&](TCanvas& c) {
              th.ProgressDraw(kpscProgressBar, c, ProgressInfo(bar, kppChunkHorz, kpdsNormal), "ProgressBar\\Nothing");
            },
                    bar),
            Painted([&](TCanvas& c) {
              th.ProgressDraw(kpscProgressBar, c, ProgressInfo(bar, kppChunkHorz, kpdsNormal), "default");
            },
                    bar));
  // The frame without buttons and client; the client from its own copy.
  TteWindowInfo info = Window(385, 300, kShown);
  // For a 385 x 300 window the client runs from 4,24 to 381,296 (385 - 4 and 300 - 4). The frame
  // draw leaves every pixel in that area unchanged.
  EXPECT_EQ(Painted([&](TCanvas& c) { th.WindowDraw(kwscStandard, c, info, "default"); }, {4, 24, 381, 296}), 0);
  // The client draw fills that whole area: 377 x 272 = 102544 pixels.
  EXPECT_EQ(Painted([&](TCanvas& c) { th.WindowDrawClient(kwscStandard, c, {4, 24, 381, 296}, "default"); },
                    {4, 24, 381, 296}),
            377 * 272);
}

TEST(AquaTheme, OtherFamiliesDrawTheirNamedParts) {
  TTeSkinFile& th = Aqua();
  const SIZE check = th.CheckGetSize(kcscCheckBox, "default");
  EXPECT_EQ(check.cx, 13);
  EXPECT_EQ(check.cy, 13);
  const TRect box{0, 0, 17, 17};
  TteCheckInfo checked{};
  checked.Rect = box;
  checked.DrawState = kcdsCheckedNormal;
  // Centred in the 17 x 17 box, the 13 x 13 mark spans 2 to 15, since (17 - 13) / 2 = 2. It must
  // paint there.
  EXPECT_GT(Painted([&](TCanvas& c) { th.CheckDraw(kcscCheckBox, c, checked, "default"); }, {2, 2, 15, 15}), 0);
  // The top row of the box must stay untouched.
  EXPECT_EQ(Painted([&](TCanvas& c) { th.CheckDraw(kcscCheckBox, c, checked, "default"); }, {0, 0, 17, 1}), 0);
  const TRect item{0, 0, 100, 18};
  TteListItemInfo selected{};
  selected.Rect = item;
  selected.DrawState = klidsSelected;
  EXPECT_GT(Painted([&](TCanvas& c) { th.ListDrawItem(klscListBox, c, selected, "default"); }, item), 0);
  EXPECT_TRUE(th.IsTrackDefined(ktscTrackBar, "default"));
  EXPECT_FALSE(th.IsGroupDefined(kgscGroupBox, "default"));  // the skin has no "GroupBox"
}

TEST(AquaTheme, SpinButtonsCarryTheirArrows) {
  TTeSkinFile& th = Aqua();
  const TRect r{0, 0, 15, 15};
  const auto pixels = [&](TteButtonSubclass sc) {
    TteBitmap surface;
    // The surface is sized exactly to r, so every pixel belongs to the button.
    surface.SetSize(15, 15);
    surface.Clear(0xFF123456);
    th.ButtonDraw(sc, surface.GetCanvas(), ButtonInfo(r, kbdsNormal), "default");
    GdiFlush();
    // Copying all 225 raw pixels lets the two draws be compared as a whole.
    return std::vector<TteColor>(surface.Bits(), surface.Bits() + 15 * 15);
  };
  const std::vector<TteColor> up = pixels(kbscSpinUp), down = pixels(kbscSpinDown);
  EXPECT_NE(up, down);  // one face, two arrows
  // The spin-up draw covers all 225 pixels and leaves no sentinel behind.
  EXPECT_EQ(std::count(up.begin(), up.end(), 0xFF123456u), 0);
}

}  // namespace

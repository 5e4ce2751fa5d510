// The skin-file theme on a skin shaped like our window's (the fixture).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "skin/skin_file.h"
#include "skin/skin_object_classes.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/skin_file_fixture.h"
#include "toolkit/win/canvas.h"

namespace {

// Builds a window info at the origin with the given width and height, drawn active; by default it
// carries all six caption buttons, and a test passes a shorter set to leave a button out.
TteWindowInfo Window(int width, int height, TteWindowButtons buttons = {kwbSysMenu, kwbClose, kwbMin, kwbMax,
                                                                        kwbRoll, kwbTray}) {
  TteWindowInfo info;
  info.Rect = {0, 0, width, height};
  info.Buttons = buttons;
  info.DrawState = {kwdsActive};
  return info;
}

// EXPECT_RECT goes through this wrapper so that EXPECT_TRUE can stream the four coordinates of the
// rectangle it actually got when the comparison fails.
bool SameRect(const TRect& a, const TRect& b) {
  return a == b;
}

// Evaluates the actual rectangle only once, into got_, and prints it as left,top,right,bottom on a
// mismatch. The do/while(0) makes the macro one statement, so it can follow an if without braces.
#define EXPECT_RECT(actual, l, t, r, b)                                                              \
  do {                                                                                               \
    const TRect got_ = (actual);                                                                     \
    EXPECT_TRUE(SameRect(got_, TRect{l, t, r, b}))                                                   \
        << got_.Left << "," << got_.Top << "," << got_.Right << "," << got_.Bottom;                  \
  } while (0)

// After the fixture is built, the cache holds the working source's Form. Its Client is swapped for
// an unmasked clNone placeholder that fills the client area and is owned by the form. A copy of
// the real Client keeps its name, with Masked cleared.
TEST(SkinFileTheme, CacheSlotsAfterAReset) {
  SkinTheme t;
  TTeSkinFile& th = t.theme;
  EXPECT_EQ(th.ThemeName(), "Aqua");
  TSeSkinObject* form = th.CachedObject(TTeSkinFile::kForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, th.WorkingSource().GetObjectByName("Form"));
  TSeSkinObject* placeholder = th.CachedObject(TTeSkinFile::kFormClient);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->Kind, skClient);
  EXPECT_EQ(placeholder->Color, clNone);
  EXPECT_EQ(placeholder->Align, saClient);
  EXPECT_EQ(placeholder->Owner(), form);
  EXPECT_EQ(form->FindObjectByName("Client"), nullptr);  // replaced by the placeholder
  TSeSkinObject* clientCopy = th.CachedObject(TTeSkinFile::kFormClientCopy);
  ASSERT_NE(clientCopy, nullptr);
  EXPECT_EQ(clientCopy->Name(), "Client");
  EXPECT_FALSE(clientCopy->Masked);
  // Both slots hold copies of the form tree rather than the form itself. In these copies Close
  // stays visible, while the cached form's own Close and SysMenu are hidden, as the next two
  // checks show.
  for (int slot : std::initializer_list<int>{TTeSkinFile::kFormButtons, TTeSkinFile::kFormButtonPaint}) {
    TSeSkinObject* copy = th.CachedObject(slot);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, form);
    EXPECT_TRUE(copy->FindObjectByName("Close")->Visible) << slot;
  }
  EXPECT_FALSE(form->FindObjectByName("Close")->Visible);
  EXPECT_FALSE(form->FindObjectByName("SysMenu")->Visible);
  EXPECT_EQ(th.CachedObject(TTeSkinFile::kButton), th.WorkingSource().GetObjectByName("Button"));
  // These are slots the fixture skin gives no object for, together with the numbered slots 37 and
  // 49. Every one of them reads back as null.
  for (int slot : std::initializer_list<int>{TTeSkinFile::kToolWindow, TTeSkinFile::kFrame, TTeSkinFile::kScrollBox,
                                            TTeSkinFile::kHint, 37, 49})
    EXPECT_EQ(th.CachedObject(slot), nullptr) << slot;
  EXPECT_EQ(th.CachedObject(50), nullptr);
  // The loaded skin is left as it was.
  EXPECT_NE(th.LoadedSource().GetObjectByName("Form\\Client"), nullptr);
  // FreeObjects empties the cache, so the slot that held the form gives null afterwards.
  th.FreeObjects();
  EXPECT_EQ(th.CachedObject(TTeSkinFile::kForm), nullptr);
}

// The client rect of a 400x300 window is inset 4 on the left, right and bottom and 24 at the top.
// Close keeps 11 pixels to the right edge at any width: 300-289 = 11 and 400-389 = 11. So widening
// the window by 100 moves the button by 100.
TEST(SkinFileTheme, WindowGeometry) {
  SkinTheme t;
  TTeSkinFile& th = t.theme;
  EXPECT_RECT(th.WindowGetClientRect(kwscStandard, {0, 0, 400, 300}, "default"), 4, 24, 396, 296);
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(300, 250), kwbClose, "default"), 272, 0, 289, 24);
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(400, 300), kwbClose, "default"), 372, 0, 389, 24);
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(385, 300), kwbTray, "default"), 281, 0, 298, 24);
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(385, 300), kwbSysMenu, "default"), 0, 0, 22, 24);
  // The window lacks the maximize button: no rectangle, though the skin has one.
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(400, 300, {kwbClose}), kwbMax, "default"), 0, 0, 0, 0);
  // Maximized: the restore button stands where maximize was.
  EXPECT_RECT(th.WindowGetButtonRect(kwscStandard, Window(400, 300, {kwbClose, kwbMaxRestore}), kwbMaxRestore,
                                     "default"),
              353, 0, 370, 24);
  // The skin defines no textured window, so asking for a button on one gives the empty rectangle.
  EXPECT_RECT(th.WindowGetButtonRect(kwscTextured, Window(400, 300), kwbClose, "default"), 0, 0, 0, 0);

  // Whether a window class is defined depends on the object name passed in. Border is missing
  // under "default" but present under "Form".
  EXPECT_TRUE(th.IsWindowDefined(kwscStandard, "default"));
  EXPECT_TRUE(th.IsWindowDefined(kwscDialog, "default"));
  EXPECT_FALSE(th.IsWindowDefined(kwscBorder, "default"));
  EXPECT_FALSE(th.IsWindowDefined(kwscToolWindow, "default"));
  EXPECT_TRUE(th.IsWindowDefined(kwscBorder, "Form"));

  TteWindowInfo info = Window(400, 300);
  info.Caption = L"Orva";
  // The system button is hidden in the frame's tree, so the title starts at 0.
  EXPECT_RECT(th.WindowGetTitleRect(kwscStandard, info, "default"), 0, 0, 400, 24);
}

// At y 10 the point lies inside the 24-pixel caption band. x 380 falls in close (372..389), x 360
// in maximize (353..370, where restore sits in the geometry test), and x 200 on the caption. After
// DisabledNCArea is set, points on the 4-pixel borders still resolve to their edge, and the close
// button is still found.
TEST(SkinFileTheme, HitTests) {
  SkinTheme t;
  TTeSkinFile& th = t.theme;
  TteWindowInfo info = Window(400, 300);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 380, 10, "default"), kwhtCloseButton);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 360, 10, "default"), kwhtMaxButton);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 200, 10, "default"), kwhtCaption);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 200, 150, "default"), kwhtClient);
  info.DisabledNCArea = true;
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 1, 150, "default"), kwhtLeft);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 398, 150, "default"), kwhtRight);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 200, 298, "default"), kwhtBottom);
  EXPECT_EQ(th.WindowGetHitTest(kwscStandard, info, 380, 10, "default"), kwhtCloseButton);
}

// The bitmap starts filled with kSentinel, so any pixel that no call painted can be recognised.
// operator() calls GdiFlush before reading, so GDI drawing that is still pending has reached the
// bitmap.
struct Surface {
  TteBitmap bitmap;
  static constexpr TteColor kSentinel = 0xFF123456;
  Surface(int w, int h) {
    bitmap.SetSize(w, h);
    bitmap.Clear(kSentinel);
  }
  TCanvas& Canvas() { return bitmap.GetCanvas(); }
  TteColor operator()(int x, int y) {
    GdiFlush();
    return bitmap.GetPixel(x, y);
  }
};

// WindowDraw paints only the frame bands. Buttons and the client area are drawn by separate calls,
// and the close rectangle used here is the one WindowGetButtonRect returned for a 400-wide window.
// Drawing the hot state and then the normal state over the same rect shows that each call repaints
// the button.
TEST(SkinFileTheme, FrameIsPaintedWithoutButtonsAndClient) {
  SkinTheme t;
  Surface s(400, 300);
  TteWindowInfo info = Window(400, 300);
  t.theme.WindowDraw(kwscStandard, s.Canvas(), info, "default");
  EXPECT_EQ(s(380, 10), PartColor(kTop));  // no close button here
  EXPECT_EQ(s(200, 10), PartColor(kTop));
  EXPECT_EQ(s(1, 150), PartColor(kBorder));
  EXPECT_EQ(s(200, 298), PartColor(kBorder));
  EXPECT_EQ(s(200, 150), Surface::kSentinel);  // the client is left alone

  t.theme.WindowDrawClient(kwscStandard, s.Canvas(), {4, 24, 396, 296}, "default");
  EXPECT_EQ(s(200, 150), PartColor(kClient));

  TteWindowButtonInfo button;
  button.Rect = {372, 0, 389, 24};
  button.ButtonClass = kwbClose;
  button.DrawState = kwbdsHot;
  t.theme.WindowDrawButton(kwscStandard, s.Canvas(), button, "default");
  EXPECT_EQ(s(380, 10), PartColor(kCloseHot));
  button.DrawState = kwbdsNormal;
  t.theme.WindowDrawButton(kwscStandard, s.Canvas(), button, "default");
  EXPECT_EQ(s(380, 10), PartColor(kClose));
}

// The font colours are given with red in the low byte, as the notes say. Pixels are read back with
// red in bits 16-23, which is why red is searched for as 0xFFFF0000 and blue as 0xFF0000FF.
TEST(SkinFileTheme, CaptionTextTakesTheThemesCaptionFonts) {
  SkinTheme t;
  t.theme.Fonts().GetFont(ktfCaptionTextNormal).SetColor(0x000000FF);    // red when active
  t.theme.Fonts().GetFont(ktfCaptionTextInactive).SetColor(0x00FF0000);  // blue when not
  // Each call starts from a fresh white 400x24 surface and draws the caption into the area right
  // of the 22-pixel system button. It then counts the pixels whose RGB, with alpha masked off,
  // equals the wanted colour.
  const auto inked = [&](bool active, TteColor colour) {
    Surface s(400, 24);
    s.bitmap.Clear(0xFFFFFFFF);
    TteWindowInfo info = Window(400, 300);
    info.Caption = L"Orva V562";
    info.DrawState = active ? TteWindowDrawStates{kwdsActive} : TteWindowDrawStates{};
    t.theme.WindowDrawText(kwscStandard, s.Canvas(), info, {22, 0, 400, 24}, "default");
    int count = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 400; ++x) count += (s(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
  };
  // More than 10 pixels is enough to show the active font was used. A count of zero blue pixels
  // shows the inactive font was not also applied.
  EXPECT_GT(inked(true, 0xFFFF0000), 10);
  EXPECT_EQ(inked(true, 0xFF0000FF), 0);
  EXPECT_GT(inked(false, 0xFF0000FF), 10);
  // The title's text is cleared after the draw.
  EXPECT_TRUE(t.theme.CachedObject(TTeSkinFile::kForm)->FindObjectByKind(skTitle)->Text.empty());
}

// The button checks draw into a 75x25 rect and sample its middle. The memo is defined for any
// name, and drawing under an unknown name still uses the memo frame. MemoGetClientRect insets 4 on
// each side: a 100x40 rect gives 4,4,96,36.
TEST(SkinFileTheme, ControlsDrawTheirParts) {
  SkinTheme t;
  TTeSkinFile& th = t.theme;
  Surface s(100, 40);
  EXPECT_TRUE(th.IsButtonDefined(kbscButton, "default"));
  EXPECT_FALSE(th.IsButtonDefined(kbscSpinUp, "default"));
  EXPECT_TRUE(th.IsButtonTransparent(kbscButton, "default"));
  th.ButtonDraw(kbscButton, s.Canvas(), ButtonInfo({0, 0, 75, 25}, kbdsNormal), "default");
  EXPECT_EQ(s(30, 10), PartColor(kFace));
  th.ButtonDraw(kbscButton, s.Canvas(), ButtonInfo({0, 0, 75, 25}, kbdsDefault), "default");
  EXPECT_EQ(s(30, 10), PartColor(kFaceFocused));
  th.ButtonDraw(kbscButton, s.Canvas(), ButtonInfo({0, 0, 75, 25}, kbdsHot), "default");
  EXPECT_EQ(s(30, 10), PartColor(kFace));  // no hot picture: the normal one

  EXPECT_TRUE(th.IsMemoDefined(kmscMemo, "anything"));
  th.MemoDraw(kmscMemo, s.Canvas(), MemoInfo({0, 0, 100, 40}, kmdsNormal), "Nothing by this name");
  EXPECT_EQ(s(50, 20), PartColor(kFrame));
  th.MemoDraw(kmscMemo, s.Canvas(), MemoInfo({0, 0, 100, 40}, kmdsDisabled), "default");
  EXPECT_EQ(s(50, 20), PartColor(kFrameDisabled));
  EXPECT_RECT(th.MemoGetClientRect(kmscMemo, s.Canvas(), MemoInfo({0, 0, 100, 40}, kmdsNormal), "default"), 4, 4,
              96, 36);

  th.ProgressDraw(kpscProgressBar, s.Canvas(), ProgressInfo({0, 0, 60, 16}, kppChunkHorz, kpdsNormal), "default");
  EXPECT_EQ(s(30, 8), PartColor(kBar));

  EXPECT_TRUE(th.IsScrollDefined(ksscScrollBar, "default"));
  EXPECT_FALSE(th.IsScrollTransparent(ksscScrollBar, "default"));
  th.ScrollDrawButton(ksscScrollBar, s.Canvas(), ScrollButtonInfo({80, 0, 97, 32}, ksbdsHot, ksbcVertSlider),
                      "default");
  EXPECT_EQ(s(88, 16), PartColor(kFaceFocused));

  EXPECT_TRUE(th.IsMenuDefined(kmscPopupMenu, "default"));
  TteMenuItemInfo item{};
  item.Rect = {0, 30, 100, 40};
  item.ButtonClass = kmicNormal;
  item.DrawState = kmidsHot;
  th.MenuDrawItem(kmscPopupMenu, s.Canvas(), item, "default");
  EXPECT_EQ(s(50, 35), PartColor(kItemHot));
}

// The frame leaves margins of 3 left, 2 top, 5 right and 4 bottom: 10+3 = 13, 20+2 = 22, 110-5 =
// 105, 80-4 = 76. The empty name and "default" give the same result.
TEST(SkinFileTheme, PopupMenuItemsLieInsideTheFramesMargins) {
  SkinTheme t;
  TTeSkinFile& th = t.theme;
  TteMenuInfo menu{};
  menu.Rect = {10, 20, 110, 80};
  // The built system menu names no object, its items "default".
  for (const char* name : {"", "default"}) EXPECT_RECT(th.MenuGetClientRect(kmscPopupMenu, menu, name), 13, 22, 105, 76);
  // The menu bar has no frame in this skin: its items take the whole rectangle.
  EXPECT_RECT(th.MenuGetClientRect(kmscMenuBar, menu, ""), 10, 20, 110, 80);
  // MenuDraw fills the menu's whole rectangle with the frame picture, so a point just inside the
  // corner and the centre both take the frame colour.
  Surface s(120, 90);
  th.MenuDraw(kmscPopupMenu, s.Canvas(), menu, "");
  EXPECT_EQ(s(11, 21), PartColor(kFrame));
  EXPECT_EQ(s(60, 50), PartColor(kFrame));
}

// The canvas wraps a plain memory DC, not a skin bitmap. The button is painted into 10,5..60,30,
// and points outside that rect must keep the white fill.
TEST(SkinFileTheme, FallbackCanvasKeepsWhatIsNotPainted) {
  // A canvas on a device that is not a skin bitmap.
  SkinTheme t;
  // The screen DC is needed only to make a compatible DC and bitmap, so it is released at once.
  // The previous object is kept so it can be selected back before the bitmap is deleted.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 100, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, 100, 40};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  {
    TCanvas canvas(dc);
    t.theme.ButtonDraw(kbscButton, canvas, ButtonInfo({10, 5, 60, 30}, kbdsNormal), "default");
  }
  // GetPixel returns a COLORREF, so the face colour is rebuilt from its components with RGB before
  // the comparison.
  const TteColor face = PartColor(kFace);
  EXPECT_EQ(GetPixel(dc, 30, 15), RGB(RedOf(face), GreenOf(face), BlueOf(face)));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 70, 35), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

// Before any shift, the working source has its own objects but points at the loaded source's
// bitmap list. A brightness shift of 10 gives it its own bitmaps, and going back to 0 shares the
// loaded ones again.
TEST(SkinFileTheme, WithoutAShiftTheWorkingCopyDrawsFromTheLoadedBitmaps) {
  SkinTheme t;
  const TSeSkinSource& working = t.theme.WorkingSource();
  const TSeSkinSource& loaded = t.theme.LoadedSource();
  EXPECT_TRUE(working.SharesBitmaps());
  EXPECT_EQ(&working.Bitmaps(), &loaded.Bitmaps());
  EXPECT_NE(working.GetObjectByName("Form"), loaded.GetObjectByName("Form"));
  t.theme.ChangeThemeBrightness(10);
  EXPECT_FALSE(working.SharesBitmaps());
  t.theme.ChangeThemeBrightness(0);
  EXPECT_TRUE(working.SharesBitmaps());
}

// A hue of 120 changes the working image and the cached form's colour. The loaded image keeps the
// face colour at the sampled pixel.
TEST(SkinFileTheme, HueShiftsTheWorkingCopyOnly) {
  SkinTheme t;
  t.theme.ChangeThemeHue(120);
  const TteBitmap* working = t.theme.WorkingSource().Bitmaps().GetImage(0);
  const TteBitmap* loaded = t.theme.LoadedSource().Bitmaps().GetImage(0);
  EXPECT_EQ(loaded->GetPixel(8 * kFace + 1, 1), PartColor(kFace));
  EXPECT_EQ(working->GetPixel(8 * kFace + 1, 1), ChangeHue(PartColor(kFace), 120));
  EXPECT_EQ(t.theme.CachedObject(TTeSkinFile::kForm)->Color, teColorToColor(ChangeHue(FromRGB(0xE8E8E8), 120)));

  // Assign takes the other theme's skin as loaded, without its hue. The copy starts at hue 0 with
  // its own cache and unshifted pixels, and its own ChangeThemeHue then shifts only its working
  // image.
  TTeSkinFile copy;
  copy.Assign(t.theme);
  EXPECT_EQ(copy.ThemeName(), "Aqua");
  // The copy takes the skin as loaded and keeps its own hue.
  EXPECT_EQ(copy.Hue(), 0);
  ASSERT_NE(copy.CachedObject(TTeSkinFile::kForm), nullptr);
  EXPECT_NE(copy.CachedObject(TTeSkinFile::kForm), t.theme.CachedObject(TTeSkinFile::kForm));
  EXPECT_EQ(copy.WorkingSource().Bitmaps().GetImage(0)->GetPixel(8 * kFace + 1, 1), PartColor(kFace));
  copy.ChangeThemeHue(120);
  EXPECT_EQ(copy.WorkingSource().Bitmaps().GetImage(0)->GetPixel(8 * kFace + 1, 1),
            ChangeHue(PartColor(kFace), 120));
}

// The caption font size travels with the saved skin and comes back on load. CheckStream looks at
// the stream without moving its position, which stays at 0.
TEST(SkinFileTheme, SavedSkinLoadsBackThroughStreamsAndFiles) {
  SkinTheme t;
  t.theme.Fonts().GetFont(ktfCaptionTextNormal).SetSize(10);  // the theme's tables go with the skin
  MemoryStream stream;
  ASSERT_TRUE(t.theme.SaveToStream(stream));
  ASSERT_GT(stream.Size(), 5);
  stream.SetPosition(0);
  EXPECT_TRUE(TTeSkinFile::CheckStream(stream));
  EXPECT_EQ(stream.Position(), 0);

  TTeSkinFile loaded;
  ASSERT_TRUE(loaded.LoadFromStream(stream));
  EXPECT_EQ(loaded.ThemeName(), "Aqua");
  EXPECT_EQ(loaded.Fonts().GetFont(ktfCaptionTextNormal).Size(), 10);
  EXPECT_EQ(loaded.LoadedSource().GetCount(), t.theme.LoadedSource().GetCount());
  EXPECT_RECT(loaded.WindowGetButtonRect(kwscStandard, Window(400, 300), kwbClose, "default"), 372, 0, 389, 24);

  // A stream is accepted when it starts with "KSLZ" followed by a zlib header. Unmarked bytes and
  // an empty stream are rejected.
  MemoryStream junk(std::vector<std::uint8_t>{'J', 'U', 'N', 'K', '!', 0, 0, 0});
  EXPECT_FALSE(TTeSkinFile::CheckStream(junk));
  MemoryStream marked(std::vector<std::uint8_t>{'K', 'S', 'L', 'Z', 0x78, 0x9C});
  EXPECT_TRUE(TTeSkinFile::CheckStream(marked));
  MemoryStream empty;
  EXPECT_FALSE(TTeSkinFile::CheckStream(empty));

  // GetTempPathA returns the length it wrote, and 0 on failure. The path ends in a backslash, so a
  // file name can be appended directly.
  char dir[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, dir), 0u);
  const std::string file = std::string(dir) + "orva_skin_file_test.mskn";
  ASSERT_TRUE(t.theme.SaveToFile(file));
  TTeSkinFile fromFile;
  ASSERT_TRUE(fromFile.LoadFromFile(file));
  EXPECT_EQ(fromFile.ThemeName(), "Aqua");
  ASSERT_NE(fromFile.CachedObject(TTeSkinFile::kButton), nullptr);
  DeleteFileA(file.c_str());
  // No file: false, and the theme keeps the skin it had.
  EXPECT_FALSE(fromFile.LoadFromFile(std::string(dir) + "orva_no_such_skin.mskn"));
  EXPECT_NE(fromFile.CachedObject(TTeSkinFile::kButton), nullptr);
  // A damaged skin throws and leaves the theme as it was too.
  MemoryStream damaged(std::vector<std::uint8_t>{'K', 'S', 'L', 'Z', 1, 2, 3});
  EXPECT_ANY_THROW(fromFile.LoadFromStream(damaged));
  EXPECT_NE(fromFile.CachedObject(TTeSkinFile::kButton), nullptr);
  EXPECT_EQ(fromFile.LoadedSource().GetCount(), t.theme.LoadedSource().GetCount());
}

}  // namespace

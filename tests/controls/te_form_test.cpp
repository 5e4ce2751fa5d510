// The skinned form on a real window: its frame measured, hit-tested, shaped
// and painted by the stored Aqua skin, the caption buttons following the
// mouse, and the look without a theme.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "aqua_form_fixture.h"
#include "theme/theme_manager.h"

namespace {

// Aqua's frame: 4-pixel borders and a 24-pixel caption strip.
constexpr int kBorder = 4;
constexpr int kCaption = 24;
// The window is the client plus a border on each side, so a client of width W gives a window of W
// + 8.
constexpr int kWindowWidth = kClientWidth + 2 * kBorder;
// The caption strip takes the top border's place, so only one border is added below it: client
// height + 24 + 4.
constexpr int kWindowHeight = kClientHeight + kCaption + kBorder;

// A pixel's colour without its alpha, which GDI copies do not keep alike.
TteColor Rgb(TteColor c) { return c & 0xFFFFFFu; }

// Gives the client rectangle in window coordinates: the client origin goes to screen coordinates
// and the window's top-left corner is subtracted. With Aqua this should come out as (4, 24, 4 +
// client width, 24 + client height).
RECT ClientInWindow(HWND wnd) {
  RECT window{}, client{};
  GetWindowRect(wnd, &window);
  GetClientRect(wnd, &client);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  return {origin.x - window.left, origin.y - window.top, origin.x - window.left + client.right,
          origin.y - window.top + client.bottom};
}

// Pixels of r whose colour differs between a and b.
int DifferingPixels(const TteBitmap& a, const TteBitmap& b, const RECT& r) {
  int count = 0;
  // The rectangle is half-open, so its right column and bottom row are not compared; each pixel is
  // compared after Rgb drops the alpha.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) count += Rgb(a.GetPixel(x, y)) != Rgb(b.GetPixel(x, y)) ? 1 : 0;
  return count;
}

// RECT has no operator== or printer, so rectangles are compared as "(left,top,right,bottom)"
// strings, which a failing EXPECT_EQ also shows readably.
std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

TEST(SkinnedFormTest, FrameTakesTheSkinsBordersAndCaptionAndKeepsTheClientSize) {
  TSkinnedForm f;
  // The outer size must equal the client size from the fixture plus the skin's borders and
  // caption.
  const RECT window = f.WindowRect();
  EXPECT_EQ(window.right - window.left, kWindowWidth);
  EXPECT_EQ(window.bottom - window.top, kWindowHeight);
  EXPECT_EQ(Text(ClientInWindow(f.Handle())),
            Text({kBorder, kCaption, kBorder + kClientWidth, kCaption + kClientHeight}));
  EXPECT_EQ(f.Form().ClientWidth(), kClientWidth);
  EXPECT_EQ(f.Form().ClientHeight(), kClientHeight);
}

TEST(SkinnedFormTest, WindowRegionCutsTheRoundedCaptionCorners) {
  TSkinnedForm f;
  // An empty region is created only so that GetWindowRgn has a region to copy into; ERROR means
  // the window has no region at all.
  tk::Region region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(f.Handle(), region.get()), ERROR);
  struct Case {
    const char* where;
    POINT p;
    bool inside;
  };
  // "beyond the window" uses x = kWindowWidth, one past the last column, because regions exclude
  // their right edge.
  const Case cases[] = {
      {"top-left corner", {0, 0}, false},
      {"top-right corner", {kWindowWidth - 1, 0}, false},
      {"caption's middle", {kWindowWidth / 2, kCaption / 2}, true},
      {"client's middle", {kWindowWidth / 2, kWindowHeight / 2}, true},
      {"left border", {0, kWindowHeight / 2}, true},
      {"beyond the window", {kWindowWidth, kWindowHeight / 2}, false},
  };
  // PtInRegion returns a BOOL, so it is turned into bool before it is compared.
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(region.get(), c.p.x, c.p.y) != FALSE, c.inside) << c.where;
}

TEST(SkinnedFormTest, HitTestsAnswerTheCodesOfTheSkinsParts) {
  TSkinnedForm f;
  TTeForm& frame = f.Frame();
  struct Case {
    const char* where;
    POINT p;
    int code;
  };
  // The roll-up and tray buttons have no hit code of their own in the system, so they are expected
  // to answer HTBORDER. The other buttons are probed at the centres of the rectangles the frame
  // itself reports.
  const Case cases[] = {
      {"caption", {kWindowWidth / 2 - 40, kCaption / 2}, HTCAPTION},
      {"client", {kWindowWidth / 2, kWindowHeight / 2}, HTCLIENT},
      {"left border", {1, kWindowHeight / 2}, HTLEFT},
      {"right border", {kWindowWidth - 2, kWindowHeight / 2}, HTRIGHT},
      {"bottom border", {kWindowWidth / 2, kWindowHeight - 2}, HTBOTTOM},
      {"bottom-left corner", {1, kWindowHeight - 2}, HTBOTTOMLEFT},
      {"bottom-right corner", {kWindowWidth - 2, kWindowHeight - 2}, HTBOTTOMRIGHT},
      {"close button", Centre(frame.GetCaptionButtonRect(kbiClose)), HTCLOSE},
      {"minimize button", Centre(frame.GetCaptionButtonRect(kbiMinimize)), HTMINBUTTON},
      {"maximize button", Centre(frame.GetCaptionButtonRect(kbiMaximize)), HTMAXBUTTON},
      {"roll-up button", Centre(frame.GetCaptionButtonRect(kbiRollup)), HTBORDER},
      {"tray button", Centre(frame.GetCaptionButtonRect(kbiTray)), HTBORDER},
      {"system icon", Centre(frame.GetCaptionButtonRect(kbiSystemMenu)), HTSYSMENU},
  };
  // HitTest takes window coordinates, the same ones the cases are built in.
  for (const Case& c : cases) EXPECT_EQ(f.HitTest(c.p.x, c.p.y), c.code) << c.where;
}

TEST(SkinnedFormTest, CaptionButtonsSitWhereTheSkinPutsThemAndHelpIsAbsent) {
  TSkinnedForm f;
  TTeForm& frame = f.Frame();
  // The close button keeps 11 pixels to the right edge; the others follow
  // it leftwards, 19 pixels apart.
  EXPECT_EQ(Text(frame.GetCaptionButtonRect(kbiClose)), Text({kWindowWidth - 28, 0, kWindowWidth - 11, kCaption}));
  // Each button is 17 pixels wide with a 2-pixel gap, so each left edge steps 19 pixels: 28, 47,
  // 66 from the right edge.
  EXPECT_EQ(Text(frame.GetCaptionButtonRect(kbiMaximize)), Text({kWindowWidth - 47, 0, kWindowWidth - 30, kCaption}));
  EXPECT_EQ(Text(frame.GetCaptionButtonRect(kbiMinimize)), Text({kWindowWidth - 66, 0, kWindowWidth - 49, kCaption}));
  // An empty rectangle is how the frame reports a button it does not show.
  const RECT help = frame.GetCaptionButtonRect(kbiHelp);
  EXPECT_TRUE(IsRectEmpty(&help));
}

TEST(SkinnedFormTest, MovingAndSizingFollowTheDraggingSettings) {
  TSkinnedForm f;
  // With moving and sizing both off, the caption and the borders must answer HTCLIENT, so the
  // system starts no move or size from them.
  f.Frame().Dragging().Moveable = false;
  f.Frame().Dragging().Sizeable = false;
  EXPECT_EQ(f.HitTest(kWindowWidth / 2 - 40, kCaption / 2), HTCLIENT);
  EXPECT_EQ(f.HitTest(1, kWindowHeight / 2), HTCLIENT);
  EXPECT_EQ(f.HitTest(kWindowWidth - 2, kWindowHeight - 2), HTCLIENT);
  // The close button still answers HTCLOSE; 12 is the middle of the 24-pixel caption.
  EXPECT_EQ(f.HitTest(Centre(f.Frame().GetCaptionButtonRect(kbiClose)).x, 12), HTCLOSE);
}

TEST(SkinnedFormTest, NoBorderStyleHasNoCaptionButtons) {
  // In both of these border styles, every button in kCaptionButtonOrder must report an empty
  // rectangle.
  for (const TTeBorderStyle style : {kbsNone, kbsBorder}) {
    TSkinnedForm f;
    f.Frame().SetBorderStyle(style);
    for (const TTeBorderIcon icon : kCaptionButtonOrder) {
      const RECT r = f.Frame().GetCaptionButtonRect(icon);
      EXPECT_TRUE(IsRectEmpty(&r)) << "style " << style << " icon " << icon;
    }
  }
}

TEST(SkinnedFormTest, ActivationSwitchesTheCaptionsLook) {
  TSkinnedForm f;
  // A return of 1 from WM_NCACTIVATE lets the activation change go ahead; ActiveLook then shows
  // which look the frame took.
  EXPECT_EQ(SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0), 1);
  EXPECT_TRUE(f.Frame().ActiveLook());
  const auto active = f.PaintFrame();
  EXPECT_EQ(SendMessageW(f.Handle(), WM_NCACTIVATE, FALSE, 0), 1);
  EXPECT_FALSE(f.Frame().ActiveLook());
  const auto inactive = f.PaintFrame();
  // Activation must change the caption strip, and the close button within it as well.
  EXPECT_GT(DifferingPixels(*active, *inactive, {0, 0, kWindowWidth, kCaption}), 0);
  const RECT close = f.Frame().GetCaptionButtonRect(kbiClose);
  EXPECT_GT(DifferingPixels(*active, *inactive, close), 0);
}

// The caption's colour where the skin draws the frame, against a plain
// fill: the frame is painted at all, and painted from the skin.
TEST(SkinnedFormTest, FramePaintingDrawsTheSkinNotTheSystemCaption) {
  TSkinnedForm f;
  SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
  const auto painted = f.PaintFrame();
  TteBitmap skin;
  skin.SetSize(kWindowWidth, kWindowHeight);
  // The reference is drawn on black by the theme's own WindowDraw, from the frame's info record,
  // so only the skin's pixels can match.
  skin.Clear(TteColor{0});
  f.Link().GetTheme()->WindowDraw(kwscStandard, skin.GetCanvas(), f.Frame().WindowInfoRecord(), "default");
  // The points sit in the caption, the left border and the bottom border.
  for (const POINT p : {POINT{kWindowWidth / 2 - 100, 2}, POINT{2, kWindowHeight / 2}, POINT{kWindowWidth / 2, kWindowHeight - 2}})
    EXPECT_EQ(Rgb(painted->GetPixel(p.x, p.y)), Rgb(skin.GetPixel(p.x, p.y))) << p.x << "," << p.y;
  // The left border must not be black, so a match cannot come from two blank bitmaps.
  EXPECT_NE(Rgb(painted->GetPixel(2, kWindowHeight / 2)), 0u);
}

TEST(SkinnedFormTest, PressedButtonLooksPressedOnlyWhileTheMouseStaysOnIt) {
  TSkinnedForm f;
  SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
  TTeForm& frame = f.Frame();
  const POINT close = Centre(frame.GetCaptionButtonRect(kbiClose));
  const POINT caption{kWindowWidth / 2 - 40, kCaption / 2};
  // While the press lasts, Pressed stays on the close button, but it looks pressed only while the
  // mouse is over it. It looks normal when the mouse leaves and pressed again when it comes back.
  f.FrameMouse(WM_NCLBUTTONDOWN, close.x, close.y);
  EXPECT_EQ(frame.CaptionButtons().Pressed(), kwhtCloseButton);
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsPressed);
  const auto pressed = f.PaintFrame();
  f.FrameMouse(WM_NCMOUSEMOVE, caption.x, caption.y);
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsNormal);
  const auto left = f.PaintFrame();
  EXPECT_GT(DifferingPixels(*pressed, *left, frame.GetCaptionButtonRect(kbiClose)), 0);
  f.FrameMouse(WM_NCMOUSEMOVE, close.x, close.y);
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsPressed);
  const POINT min = Centre(frame.GetCaptionButtonRect(kbiMinimize));
  f.FrameMouse(WM_NCMOUSEMOVE, min.x, min.y);
  // Moving onto another button during the press gives that button the hot look and leaves the
  // pressed one normal.
  EXPECT_EQ(frame.ButtonDrawState(kwhtMinButton), kwbdsHot);
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsNormal);
  // No button-up is sent, so the press's mouse capture is released here so that it does not reach
  // later tests.
  ReleaseCapture();
}

TEST(SkinnedFormTest, AButtonLosesItsHotLookSoonAfterTheMouseLeftTheWindow) {
  TSkinnedForm f;
  f.Form().Show();
  SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
  const POINT close = Centre(f.Frame().GetCaptionButtonRect(kbiClose));
  const POINT over = f.Screen(close.x, close.y);
  // The cursor really has to be over the button, because the frame later checks where it is.
  SetCursorPos(over.x, over.y);
  f.FrameMouse(WM_NCMOUSEMOVE, close.x, close.y);
  ASSERT_EQ(f.Frame().ButtonDrawState(kwhtCloseButton), kwbdsHot);
  // Away from the window, without a message of the frame telling it.
  SetCursorPos(5, 5);
  // Messages are pumped for up to 2000 ms, so that the frame's timer messages get dispatched. The
  // unsigned subtraction of tick counts stays correct if the counter wraps, and the Sleep keeps
  // the loop from spinning.
  const DWORD start = GetTickCount();
  MSG msg;
  while (f.Frame().CaptionButtons().Hot() == kwhtCloseButton && GetTickCount() - start < 2000) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
  // Only the frame's own timer can have noticed.
  EXPECT_NE(f.Frame().CaptionButtons().Hot(), kwhtCloseButton);
}

TEST(SkinnedFormTest, AButtonActsOnlyWhenReleasedWhereItWasPressed) {
  struct Case {
    const char* what;
    TTeBorderIcon pressOn;
    TTeBorderIcon releaseOn;
    bool closes;
  };
  const Case cases[] = {
      {"close pressed and released", kbiClose, kbiClose, true},
      {"close pressed, released on minimize", kbiClose, kbiMinimize, false},
      {"minimize pressed, released on close", kbiMinimize, kbiClose, false},
  };
  for (const Case& c : cases) {
    TSkinnedForm f;
    int closes = 0;
    // OnClose counts each close and sets caNone, so the form survives to the checks that follow.
    f.Form().OnClose = [&closes](TObject*, TCloseAction& action) {
      ++closes;
      action = caNone;
    };
    const POINT down = Centre(f.Frame().GetCaptionButtonRect(c.pressOn));
    const POINT up = Centre(f.Frame().GetCaptionButtonRect(c.releaseOn));
    f.FrameMouse(WM_NCLBUTTONDOWN, down.x, down.y);
    f.FrameMouse(WM_NCLBUTTONUP, up.x, up.y);
    EXPECT_EQ(closes, c.closes ? 1 : 0) << c.what;
    // Whatever the outcome, the release must reset Pressed to kwhtClient.
    EXPECT_EQ(f.Frame().CaptionButtons().Pressed(), kwhtClient) << c.what;
  }
}

TEST(SkinnedFormTest, ReleasingOnTheClientAreaAfterAPressDoesNothing) {
  TSkinnedForm f;
  int closes = 0;
  f.Form().OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
  const POINT close = Centre(f.Frame().GetCaptionButtonRect(kbiClose));
  f.FrameMouse(WM_NCLBUTTONDOWN, close.x, close.y);
  // With the mouse captured, the release comes as a client message.
  SendMessageW(f.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(f.Frame().CaptionButtons().Pressed(), kwhtClient);
}

// The window moved by its caption: a caption button that the mouse passes
// over meanwhile does not look hot until the move is over.
TEST(SkinnedFormTest, NoCaptionButtonLooksHotWhileTheWindowIsDragged) {
  TSkinnedForm f;
  SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
  TTeForm& frame = f.Frame();
  const RECT closeRect = frame.GetCaptionButtonRect(kbiClose);
  const POINT close = Centre(closeRect);
  const POINT caption{kWindowWidth / 2 - 40, kCaption / 2};
  // Paints the window through CM_PAINTTOBITMAP into a frame-sized black bitmap. With wParam 0 the
  // offset is (0, 0), so the picture lines up with closeRect.
  const auto keptPicture = [&f] {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(f.Frame().FrameWidth(), f.Frame().FrameHeight());
    bitmap->Clear(TteColor{0});
    SendMessageW(f.Handle(), CM_PAINTTOBITMAP, 0, reinterpret_cast<LPARAM>(bitmap->DC()));
    return bitmap;
  };
  // Pressing on the caption and then moving onto the close button starts a drag. The frame still
  // tracks the button as Hot but must draw it normal.
  f.FrameMouse(WM_NCLBUTTONDOWN, caption.x, caption.y);
  f.FrameMouse(WM_NCMOUSEMOVE, close.x, close.y);
  ASSERT_TRUE(frame.IsDragging());
  ASSERT_EQ(frame.CaptionButtons().Hot(), kwhtCloseButton);
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsNormal);
  const auto dragged = keptPicture();
  // The button-up ends the drag, and only then may the hot look appear in the painted picture.
  SendMessageW(f.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  ASSERT_FALSE(frame.IsDragging());
  EXPECT_EQ(frame.ButtonDrawState(kwhtCloseButton), kwbdsHot) << "the move is over";
  EXPECT_GT(DifferingPixels(*dragged, *keptPicture(), closeRect), 0);
}

TEST(SkinnedFormTest, LosingTheCaptureEndsThePress) {
  TSkinnedForm f;
  SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
  const POINT close = Centre(f.Frame().GetCaptionButtonRect(kbiClose));
  f.FrameMouse(WM_NCLBUTTONDOWN, close.x, close.y);
  ASSERT_EQ(f.Frame().ButtonDrawState(kwhtCloseButton), kwbdsPressed);
  // Any loss of the capture must drop the pressed look, even without a button-up.
  SendMessageW(f.Handle(), WM_CAPTURECHANGED, 0, 0);
  EXPECT_NE(f.Frame().ButtonDrawState(kwhtCloseButton), kwbdsPressed);
}

TEST(SkinnedFormTest, ClientBackgroundIsTheSkinsClientImage) {
  TSkinnedForm f;
  TteBitmap erased;
  erased.SetSize(kClientWidth, kClientHeight);
  erased.Clear(TteColor{0});
  // The erase is drawn into a black bitmap of client size; its pixels are then compared with the
  // theme's client image at the corners and the middle.
  SendMessageW(f.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(erased.DC()), 0);
  TteBitmap skin;
  skin.SetSize(kClientWidth, kClientHeight);
  skin.Clear(TteColor{0});
  f.Link().GetTheme()->WindowDrawClient(kwscStandard, skin.GetCanvas(), {0, 0, kClientWidth, kClientHeight},
                                        "default");
  for (const POINT p : {POINT{0, 0}, POINT{kClientWidth / 2, kClientHeight / 2}, POINT{kClientWidth - 1, kClientHeight - 1}})
    EXPECT_EQ(Rgb(erased.GetPixel(p.x, p.y)), Rgb(skin.GetPixel(p.x, p.y))) << p.x << "," << p.y;
}

TEST(SkinnedFormTest, TextChangeKeepsTheCaptionStyleAndRepaintsTheFrame) {
  TSkinnedForm f;
  // After a new window text the window must still have the full WS_CAPTION style, and the frame's
  // record must carry the new text that it draws from.
  SetWindowTextW(f.Handle(), L"another caption");
  EXPECT_EQ(GetWindowLongPtrW(f.Handle(), GWL_STYLE) & WS_CAPTION, static_cast<LONG_PTR>(WS_CAPTION));
  EXPECT_EQ(f.Frame().WindowInfoRecord().Caption, L"another caption");
}

TEST(SkinnedFormTest, AWindowMadeAgainGetsTheSkinnedFrameAndRegionOnceThePostedMessageIsHandled) {
  TSkinnedForm f;
  // The handle is destroyed and made again. The skinned frame and the region only come back once
  // the posted messages are dispatched, which is why the loop below pumps them.
  f.Form().DestroyHandle();
  f.Form().HandleNeeded();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  EXPECT_EQ(Text(ClientInWindow(f.Handle())), Text({kBorder, kCaption, kBorder + kClientWidth, kCaption + kClientHeight}));
  tk::Region region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(f.Handle(), region.get()), ERROR);
  // The top-left corner being outside the region shows that the rounded cut is back.
  EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
  EXPECT_EQ(f.HitTest(Centre(f.Frame().GetCaptionButtonRect(kbiClose)).x, kCaption / 2), HTCLOSE);
}

TEST(SkinnedFormTest, WithoutItsThemeTheFrameFallsBackAndKeepsTheClientSize) {
  TSkinnedForm f;
  // Without a theme the frame measures like the system: the client origin lies at SM_CXFRAME and
  // at SM_CXFRAME plus SM_CYCAPTION. The client keeps its size.
  f.Link().SetTheme(nullptr);
  EXPECT_EQ(f.Frame().FrameTheme(), nullptr);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const RECT client = ClientInWindow(f.Handle());
  EXPECT_EQ(client.left, frame);
  EXPECT_EQ(client.top, frame + GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(client.right - client.left, kClientWidth);
  EXPECT_EQ(client.bottom - client.top, kClientHeight);
  // And back to the skin when the link has it again.
  f.Link().SetTheme(LoadAqua());
  EXPECT_EQ(Text(ClientInWindow(f.Handle())), Text({kBorder, kCaption, kBorder + kClientWidth, kCaption + kClientHeight}));
}

TEST(SkinnedFormTest, FormsWithoutALinkFollowTheCurrentTheme) {
  TSkinnedForm first(false), second(false);
  // With no link, both forms follow the current theme: ChangeTheme must skin each of them, and
  // ReleaseTheme must give both the system frame back.
  first.Frame().SetThemeLink(nullptr);
  second.Frame().SetThemeLink(nullptr);
  ChangeTheme(LoadAqua());
  for (TSkinnedForm* f : {&first, &second})
    EXPECT_EQ(Text(ClientInWindow(f->Handle())), Text({kBorder, kCaption, kBorder + kClientWidth, kCaption + kClientHeight}));
  ReleaseTheme();
  for (TSkinnedForm* f : {&first, &second}) EXPECT_EQ(ClientInWindow(f->Handle()).left, GetSystemMetrics(SM_CXFRAME));
}

// What the window shows on the screen now, the whole window.
std::unique_ptr<TteBitmap> WindowOnScreen(TSkinnedForm& f) {
  const RECT r = f.WindowRect();
  auto shown = std::make_unique<TteBitmap>();
  shown->SetSize(r.right - r.left, r.bottom - r.top);
  // GetWindowDC covers the whole window, the non-client frame included, so the copy shows what the
  // screen shows.
  const HDC dc = GetWindowDC(f.Handle());
  BitBlt(shown->DC(), 0, 0, shown->Width(), shown->Height(), dc, 0, 0, SRCCOPY);
  ReleaseDC(f.Handle(), dc);
  // GdiFlush completes any batched GDI work before the caller reads pixels from the bitmap.
  GdiFlush();
  return shown;
}

// The pixels of the frame (the client area left out) that differ between
// a and b, pictures of the same window.
int DifferingFramePixels(TSkinnedForm& f, const TteBitmap& a, const TteBitmap& b) {
  // The frame is split into four strips around the client rectangle: the whole width above it,
  // left of it, right of it, and below it between its sides.
  const RECT c = ClientInWindow(f.Handle());
  const LONG w = a.Width(), h = a.Height();
  // Pictures of different sizes count every pixel as differing.
  if (b.Width() != w || b.Height() != h) return w * h;
  return DifferingPixels(a, b, {0, 0, w, c.top}) + DifferingPixels(a, b, {0, c.top, c.left, h}) +
         DifferingPixels(a, b, {c.right, c.top, w, h}) + DifferingPixels(a, b, {c.left, c.bottom, c.right, h});
}

// The frame is kept as a picture between repaints: every change of what it
// shows must reach the screen, the same as painting it afresh.
TEST(SkinnedFormTest, TheFrameOnTheScreenFollowsEveryChangeOfItsLook) {
  struct Case {
    const char* what;
    std::function<void(TSkinnedForm&)> change;
  };
  const Case cases[] = {
      {"deactivated", [](TSkinnedForm& f) { SendMessageW(f.Handle(), WM_NCACTIVATE, FALSE, 0); }},
      {"a button under the mouse",
       [](TSkinnedForm& f) {
         const POINT p = Centre(f.Frame().GetCaptionButtonRect(kbiClose));
         f.FrameMouse(WM_NCMOUSEMOVE, p.x, p.y);
       }},
      {"a new caption", [](TSkinnedForm& f) { SetWindowTextW(f.Handle(), L"Orva V562"); }},
      {"fewer caption buttons", [](TSkinnedForm& f) { f.Frame().SetBorderIcons({kbiClose, kbiSystemMenu}); }},
      {"the link's theme replaced by another look", [](TSkinnedForm& f) { f.Link().SetTheme(std::make_unique<TteTheme>()); }},
  };
  // Each case starts from a fresh form that is shown, active and fully repainted. A wParam of 1 to
  // WM_NCPAINT stands for the whole frame.
  for (const Case& c : cases) {
    TSkinnedForm f;
    f.Form().Show();
    SendMessageW(f.Handle(), WM_NCACTIVATE, TRUE, 0);
    SendMessageW(f.Handle(), WM_NCPAINT, 1, 0);
    const auto before = WindowOnScreen(f);
    c.change(f);
    SendMessageW(f.Handle(), WM_NCPAINT, 1, 0);
    const auto after = WindowOnScreen(f);
    // A change of size counts as a difference.
    const int differing = before->Width() != after->Width() || before->Height() != after->Height()
                              ? 1
                              : DifferingFramePixels(f, *before, *after);
    EXPECT_GT(differing, 0) << c.what;
    // After the change, the frame on the screen must match a fresh PaintFrame pixel for pixel, so
    // no stale kept picture may remain.
    EXPECT_EQ(DifferingFramePixels(f, *after, *f.PaintFrame()), 0) << c.what;
    // Clears any mouse capture a case left behind before the next form is made.
    ReleaseCapture();
  }
}

TEST(SkinnedFormTest, PaintingIntoABitmapGivesTheWholeWindowAtTheOffset) {
  TSkinnedForm f;

  TteBitmap target;
  // The target is larger by the offset, so the whole window fits after it is moved by (10, 20).
  target.SetSize(kWindowWidth + 10, kWindowHeight + 20);
  target.Clear(TteColor{0});
  // MAKEWPARAM puts the x offset in the low word and the y offset in the high word; a return of 1
  // means it painted.
  EXPECT_EQ(SendMessageW(f.Handle(), CM_PAINTTOBITMAP, MAKEWPARAM(10, 20), reinterpret_cast<LPARAM>(target.DC())), 1);
  const auto frame = f.PaintFrame();
  TteBitmap client;
  client.SetSize(kClientWidth, kClientHeight);
  f.Link().GetTheme()->WindowDrawClient(kwscStandard, client.GetCanvas(), {0, 0, kClientWidth, kClientHeight},
                                        "default");
  // The left border pixel (2, height/2) must land at (12, 20 + height/2), and client pixel (5, 5)
  // must land at (10 + 4 + 5, 20 + 24 + 5).
  EXPECT_EQ(Rgb(target.GetPixel(10 + 2, 20 + kWindowHeight / 2)), Rgb(frame->GetPixel(2, kWindowHeight / 2)));
  EXPECT_EQ(Rgb(target.GetPixel(10 + kBorder + 5, 20 + kCaption + 5)), Rgb(client.GetPixel(5, 5)));
  EXPECT_EQ(Rgb(target.GetPixel(5, 5)), 0u);  // nothing outside the window
  // With no DC in lParam the message returns 0.
  EXPECT_EQ(SendMessageW(f.Handle(), CM_PAINTTOBITMAP, 0, 0), 0);
}

}  // namespace

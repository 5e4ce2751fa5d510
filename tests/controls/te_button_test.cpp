// The skinned button on real windows: what the window's mouse and key
// messages do to it, the dialog navigation's Tab and Enter, the default
// role, the faces the Aqua skin draws for each state, the caption font ten
// points larger than the skin's, the plain look without a theme, and the
// button as the updater's form resource stores it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aqua_form_fixture.h"
#include "painted.h"
#include "controls/te_button.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/memo.h"

namespace {

// The updater's button size, the same Width 169 and Height 41 that the stored form resource holds.
// Client pixels run from 0 to kWidth-1 and from 0 to kHeight-1, so x = 169 or y = 41 is already
// outside the button.
constexpr int kWidth = 169;
constexpr int kHeight = 41;

// Packs client coordinates the way mouse messages carry them: x in the low word of the LPARAM and
// y in the high word.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// Delivers what is posted, through the dialog navigation as the program's
// message loop does.
void PumpDialog(HWND form) {
  MSG msg;
  // The loop stops as soon as the queue is empty, so anything a test wants delivered must be
  // posted before the call.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // IsDialogMessageW sees each message first, so Tab, Enter, Escape and Alt accelerators act as
    // dialog navigation. Only the messages it refuses are translated and dispatched.
    if (IsDialogMessageW(form, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// What the theme draws for a face in state on the parent's colour.
std::vector<COLORREF> ExpectedTopBand(TteTheme& theme, TteButtonDrawState state, TColor parentColor, int rows) {
  // The bitmap is made compatible with the screen DC, so its pixel format matches the one the
  // window paints into. That lets its pixels be compared exactly with the painted button.
  const tk::WindowDC screen(nullptr);
  const tk::MemoryDC dc(CreateCompatibleDC(screen.get()));
  const tk::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
  const tk::SelectScope select(dc.get(), bitmap.get());
  TCanvas canvas(dc.get());
  canvas.Brush().SetStyle(bsSolid);
  // The parent's colour goes down first, so any pixels the face leaves uncovered show what they
  // show on the real form.
  canvas.Brush().SetColor(parentColor);
  canvas.FillRect({0, 0, kWidth, kHeight});
  // "default" is the theme object name the stored button reports as its ThemeObject.
  theme.ButtonDraw(kbscButton, canvas, ButtonInfo({0, 0, kWidth, kHeight}, state), "default");
  // The canvas gives up the DC before the pixels are read. The scoped DC, bitmap and selection
  // below still own it and release it when the function returns.
  canvas.SetHandle(nullptr);
  std::vector<COLORREF> band;
  // The pixels are read row by row, so the vector holds rows times kWidth entries. With the 6 rows
  // the state test uses, that is 6 * 169 = 1014 colours.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < kWidth; ++x) band.push_back(GetPixel(dc.get(), x, y));
  return band;
}

// Two buttons of the updater's size on a shown form; the first may draw
// through a link holding Aqua. The form lives for the whole suite (a shown
// window takes long to go under a bare X server); each case makes its
// buttons anew.
class ButtonTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    // 420 by 160 holds both buttons side by side: the first spans x 8 to 177 and the second x 199
    // to 369.
    shared_form_ = new TForm();
    shared_form_->SetBounds(100, 100, 420, 160);
    shared_form_->Show();
  }
  static void TearDownTestSuite() {
    delete shared_form_;
    shared_form_ = nullptr;
  }

  void Build(bool withAqua) {
    clicks_.clear();
    // Deleting null pointers does nothing, so the first call is harmless. A memo left by the
    // default-role test is deleted here or in TearDown.
    for (TComponent* old : std::vector<TComponent*>{first_, second_, memo_, link_}) delete old;
    first_ = second_ = nullptr;
    memo_ = nullptr;
    link_ = nullptr;
    form_ = shared_form_;
    // Focus goes back to the form, so no button starts a case focused.
    SetFocus(form_->Handle());
    if (withAqua) {
      // The link has to exist before MakeButton runs, because MakeButton hands it to a button only
      // when it is non-null. Build(false) therefore makes plain buttons.
      link_ = new TTestLink(form_);
      link_->SetTheme(LoadAqua());
    }
    first_ = MakeButton(L"更新韌體", 8);
    second_ = MakeButton(L"結束程式", 199);
    // Delivers whatever is queued, so each case starts after the new buttons have settled.
    PumpDialog(form_->Handle());
  }
  // Every case starts with Aqua. The plain-look test rebuilds the buttons with Build(false).
  void SetUp() override { Build(true); }
  void TearDown() override {
    // Only the case's components are deleted here. The shared form outlives the case and goes in
    // TearDownTestSuite.
    for (TComponent* old : std::vector<TComponent*>{first_, second_, memo_, link_}) delete old;
  }

  TTeButton* MakeButton(const std::wstring& caption, int left) {
    auto* button = new TTeButton(form_);
    button->SetParent(form_);
    // Worked: left 8 gives the first button exactly kWidth (169). Left 199 gives the second 170.
    // The mouse tests aim only at the first button, whose edges are the kWidth and kHeight used in
    // the tables.
    button->SetBounds(left, 8, kWidth + (left > 8 ? 1 : 0), kHeight);
    button->SetCaption(caption);
    // A SizeDelta of 10 is the growth the caption-size test measures against the skin font.
    button->FontOptions().SetSizeDelta(10);
    if (link_ != nullptr) button->SetThemeLink(link_);
    // Each click records its sender, so one shared vector serves both buttons.
    button->OnClick = [this](TObject* sender) { clicks_.push_back(sender); };
    return button;
  }

  int ClicksOf(const TTeButton* button) const {
    int n = 0;
    // Counts only the entries equal to this button, so the other button's clicks never add to it.
    for (const TObject* s : clicks_) n += s == button ? 1 : 0;
    return n;
  }

  // An inline static member needs no definition outside the class.
  static inline TForm* shared_form_ = nullptr;
  TForm* form_ = nullptr;
  TTestLink* link_ = nullptr;
  TMemo* memo_ = nullptr;
  TTeButton* first_ = nullptr;
  TTeButton* second_ = nullptr;
  std::vector<TObject*> clicks_;
};

struct Step {
  UINT msg;
  int x, y;
};

TEST_F(ButtonTest, MouseMessagesPressAndClickAsTheButtonIsFollowed) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool pressedAfter;
    int clicks;
  };
  // The edge rows show the hit area is exactly the client rectangle. A release at x = kWidth or y
  // = kHeight is one pixel outside and gives no click, while kWidth-1, kHeight-1 still clicks. A
  // double click counts as a second press, so the sequence gives two clicks.
  const Case cases[] = {
      {"press and release inside", {{WM_LBUTTONDOWN, 50, 20}, {WM_LBUTTONUP, 50, 20}}, false, 1},
      {"held inside", {{WM_LBUTTONDOWN, 50, 20}}, true, 0},
      {"dragged out shows raised", {{WM_LBUTTONDOWN, 50, 20}, {WM_MOUSEMOVE, 200, 20}}, false, 0},
      {"dragged out and back shows pressed",
       {{WM_LBUTTONDOWN, 50, 20}, {WM_MOUSEMOVE, 200, 20}, {WM_MOUSEMOVE, 60, 20}},
       true,
       0},
      {"released outside", {{WM_LBUTTONDOWN, 50, 20}, {WM_MOUSEMOVE, 200, 20}, {WM_LBUTTONUP, 200, 20}}, false, 0},
      {"released on the right edge", {{WM_LBUTTONDOWN, 50, 20}, {WM_LBUTTONUP, kWidth, 20}}, false, 0},
      {"released on the bottom edge", {{WM_LBUTTONDOWN, 50, 20}, {WM_LBUTTONUP, 50, kHeight}}, false, 0},
      {"released on the last pixel", {{WM_LBUTTONDOWN, 50, 20}, {WM_LBUTTONUP, kWidth - 1, kHeight - 1}}, false, 1},
      {"a release without a press", {{WM_LBUTTONUP, 50, 20}}, false, 0},
      {"the right button", {{WM_RBUTTONDOWN, 50, 20}, {WM_RBUTTONUP, 50, 20}}, false, 0},
      {"a double click presses again", {{WM_LBUTTONDOWN, 50, 20}, {WM_LBUTTONUP, 50, 20},
                                        {WM_LBUTTONDBLCLK, 50, 20}, {WM_LBUTTONUP, 50, 20}}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets fresh buttons, so a press or click from an earlier row cannot carry over.
    Build(true);
    // Every step other than a move carries MK_LBUTTON in wParam, even the releases and the
    // right-button messages. Moves carry no key flags.
    for (const Step& s : c.steps) SendMessageW(first_->Handle(), s.msg, s.msg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, At(s.x, s.y));
    EXPECT_EQ(first_->Pressed(), c.pressedAfter);
    EXPECT_EQ(ClicksOf(first_), c.clicks);
  }
}

TEST_F(ButtonTest, PressTakesTheFocusAndTheCaptureUntilTheRelease) {
  // A press is expected both to focus the button and to capture the mouse. Capture is what lets
  // the button follow a drag outside it.
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(50, 20));
  EXPECT_TRUE(first_->Focused());
  EXPECT_EQ(GetCapture(), first_->Handle());
  SendMessageW(first_->Handle(), WM_LBUTTONUP, 0, At(50, 20));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(ClicksOf(first_), 1);
}

TEST_F(ButtonTest, LosingTheCaptureEndsThePressWithoutAClick) {
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(50, 20));
  // The form takes the capture mid-press, as another window might. The press must end at once, and
  // the later release at an inside point must not click.
  SetCapture(form_->Handle());
  EXPECT_FALSE(first_->Pressed());
  SendMessageW(first_->Handle(), WM_LBUTTONUP, 0, At(50, 20));
  ReleaseCapture();
  EXPECT_EQ(ClicksOf(first_), 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresTheMouseAndItsWindowIsDisabled) {
  first_->SetEnabled(false);
  // SendMessageW still reaches the window procedure of a disabled window. The zero clicks
  // therefore show that the button itself ignores the press, not only the system.
  EXPECT_FALSE(IsWindowEnabled(first_->Handle()));
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(50, 20));
  SendMessageW(first_->Handle(), WM_LBUTTONUP, 0, At(50, 20));
  EXPECT_EQ(ClicksOf(first_), 0);
  // A disabled button shows the disabled face and the disabled caption font, whatever the other
  // states are.
  EXPECT_EQ(first_->Look().Face, kbdsDisabled);
  EXPECT_EQ(first_->Look().CaptionFont, ktfButtonTextDisabled);
}

TEST_F(ButtonTest, DisablingWhileHeldDropsThePressAndTheCapture) {
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(50, 20));
  // Disabling mid-press drops both the press and the capture.
  first_->SetEnabled(false);
  EXPECT_FALSE(first_->Pressed());
  EXPECT_NE(GetCapture(), first_->Handle());
  // Re-enabled before the release, the button finds no press to finish, so the release counts no
  // click.
  first_->SetEnabled(true);
  SendMessageW(first_->Handle(), WM_LBUTTONUP, 0, At(50, 20));
  EXPECT_EQ(ClicksOf(first_), 0);
}

TEST_F(ButtonTest, KeysOnTheFocusedButton) {
  struct Key {
    UINT msg;
    UINT key;
  };
  struct Case {
    const char* what;
    bool cancel;
    std::vector<Key> keys;
    int clicks;
  };
  // Space clicks only after both its press and its release. Enter clicks on the key press. Escape
  // clicks only when the button is the Cancel button.
  const Case cases[] = {
      {"space pressed and released", false, {{WM_KEYDOWN, VK_SPACE}, {WM_KEYUP, VK_SPACE}}, 1},
      {"space released alone", false, {{WM_KEYUP, VK_SPACE}}, 0},
      {"space held", false, {{WM_KEYDOWN, VK_SPACE}}, 0},
      {"Enter", false, {{WM_KEYDOWN, VK_RETURN}}, 1},
      {"Escape on a plain button", false, {{WM_KEYDOWN, VK_ESCAPE}}, 0},
      {"Escape on the Cancel button", true, {{WM_KEYDOWN, VK_ESCAPE}}, 1},
      {"another key", false, {{WM_KEYDOWN, 'A'}, {WM_KEYUP, 'A'}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    // Set on every row, so the Escape rows differ only in the Cancel role.
    first_->SetCancel(c.cancel);
    first_->SetFocus();
    // The lParam repeat and scan fields are left at 0.
    for (const Key& k : c.keys) SendMessageW(first_->Handle(), k.msg, k.key, 0);
    EXPECT_EQ(ClicksOf(first_), c.clicks);
  }
}

TEST_F(ButtonTest, SpaceShowsThePressedFaceUntilItsRelease) {
  first_->SetFocus();
  SendMessageW(first_->Handle(), WM_KEYDOWN, VK_SPACE, 0);
  // A held space shows the pressed face. After the release the button falls back to the focused
  // face, not the normal one.
  EXPECT_EQ(first_->Look().Face, kbdsPressed);
  SendMessageW(first_->Handle(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(first_->Look().Face, kbdsFocused);
}

TEST_F(ButtonTest, DialogNavigationTabsBetweenTheButtonsAndEnterClicksTheFocusedOne) {
  first_->SetFocus();
  // Posted rather than sent, so the key goes through IsDialogMessageW in PumpDialog, as it would
  // in the program's message loop.
  PostMessageW(first_->Handle(), WM_KEYDOWN, VK_TAB, 0);
  PumpDialog(form_->Handle());
  EXPECT_TRUE(second_->Focused());
  // The first button must drop its own focus flag, not only the window focus, or it would go on
  // drawing as focused.
  EXPECT_FALSE(first_->HasFocusFlag());
  EXPECT_EQ(second_->Look().Face, kbdsFocused);
  PostMessageW(second_->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  PumpDialog(form_->Handle());
  EXPECT_EQ(ClicksOf(second_), 1);
  EXPECT_EQ(ClicksOf(first_), 0);
}

TEST_F(ButtonTest, AcceleratorFocusesAndClicksThroughTheDialogNavigation) {
  // The ampersand makes x the mnemonic of the second button's caption.
  second_->SetCaption(L"E&xit");
  first_->SetFocus();
  // Bit 29 of lParam is the context code that marks Alt as held. That makes the message an Alt+X,
  // which the dialog navigation matches against the captions' mnemonics.
  PostMessageW(first_->Handle(), WM_SYSCHAR, 'x', 1u << 29);
  PumpDialog(form_->Handle());
  EXPECT_EQ(ClicksOf(second_), 1);
  EXPECT_TRUE(second_->Focused());
}

TEST_F(ButtonTest, DefaultButtonActsAsDefaultOnlyWhileNoButtonHasTheFocus) {
  // A focus target that is not a button. Build or TearDown deletes it through memo_.
  memo_ = new TMemo(form_);
  memo_->SetParent(form_);
  memo_->SetBounds(8, 60, 100, 40);
  first_->SetDefault(true);
  EXPECT_TRUE(first_->ActiveDefault());
  EXPECT_EQ(first_->Look().Face, kbdsDefault);
  // The default role changes the face but not the caption, which keeps the normal state.
  EXPECT_EQ(first_->Look().Caption, kbdsNormal);
  second_->SetFocus();
  // While another button has the focus, that button takes Enter, so the default button stops
  // acting as default.
  EXPECT_FALSE(first_->ActiveDefault());
  memo_->SetFocus();
  // Focus on a non-button control gives the role back.
  EXPECT_TRUE(first_->ActiveDefault());
}

TEST_F(ButtonTest, EnterAndEscapeThatNoControlTakesGoToTheDefaultAndTheCancelButton) {
  struct Case {
    const char* what;
    bool firstDefault, secondCancel, firstDisabled, focusSecond;
    UINT key;
    int firstClicks, secondClicks;
  };
  // Each row fixes the roles, the enabled state, the focus and the key. For example, "Enter on
  // another button" focuses the second button, so the Enter clicks the second button and not the
  // default first one.
  const Case cases[] = {
      {"Enter clicks the default button", true, false, false, false, VK_RETURN, 1, 0},
      {"Enter without a default button", false, false, false, false, VK_RETURN, 0, 0},
      {"Enter with the default button disabled", true, false, true, false, VK_RETURN, 0, 0},
      {"Enter on another button clicks that one", true, false, false, true, VK_RETURN, 0, 1},
      {"Escape clicks the Cancel button", false, true, false, false, VK_ESCAPE, 0, 1},
      {"Escape without a Cancel button", false, false, false, false, VK_ESCAPE, 0, 0},
      {"Escape is not the default button's", true, false, false, false, VK_ESCAPE, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    first_->SetDefault(c.firstDefault);
    second_->SetCancel(c.secondCancel);
    first_->SetEnabled(!c.firstDisabled);
    if (c.focusSecond) {
      second_->SetFocus();
    } else {
      // With the form itself focused, no control takes the key. It is then left for the dialog
      // navigation to give to the default or the Cancel button.
      SetFocus(form_->Handle());
    }
    // Posting to whatever holds the focus sends the key down the same path a real key press takes.
    PostMessageW(GetFocus(), WM_KEYDOWN, c.key, 0);
    PumpDialog(form_->Handle());
    EXPECT_EQ(ClicksOf(first_), c.firstClicks);
    EXPECT_EQ(ClicksOf(second_), c.secondClicks);
  }
}

// The default role belongs to the form the button lies on: moved to
// another form, the button answers that form's Enter and no longer the
// first one's.
TEST_F(ButtonTest, ADefaultButtonMovedToAnotherFormAnswersThatFormsEnter) {
  TForm other;
  other.SetBounds(140, 140, 300, 120);
  other.Show();
  first_->SetDefault(true);
  // Reparenting keeps the default flag set on the button.
  first_->SetParent(&other);
  SetFocus(form_->Handle());
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  PumpDialog(form_->Handle());
  // The shared form's Enter no longer reaches the moved button.
  EXPECT_EQ(ClicksOf(first_), 0);
  SetFocus(other.Handle());
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  PumpDialog(other.Handle());
  EXPECT_EQ(ClicksOf(first_), 1);
  // The button goes back to the shared form before the stack form is destroyed at the end of the
  // scope. The fixture still deletes the button later.
  first_->SetParent(form_);
}

TEST_F(ButtonTest, HoverComesWithTheFirstMoveAndGoesWithTheLeave) {
  // A single move inside, with no button held, is enough to make the button hot.
  SendMessageW(first_->Handle(), WM_MOUSEMOVE, 0, At(30, 20));
  EXPECT_TRUE(first_->Hot());
  EXPECT_EQ(first_->Look().Face, kbdsHot);
  // Sent directly, as the system would send it once the mouse leaves a tracked window.
  SendMessageW(first_->Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(first_->Hot());
  EXPECT_EQ(first_->Look().Face, kbdsNormal);
}

TEST_F(ButtonTest, HeldButtonDraggedOffIsNoLongerHot) {
  // The system sends no leave while the button holds the mouse: the moves
  // it still gets tell it the mouse is elsewhere.
  SendMessageW(first_->Handle(), WM_MOUSEMOVE, 0, At(30, 20));
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(30, 20));
  // A held button gets moves even outside it, because it has the capture. The move to kWidth + 40
  // must clear the hot state on its own.
  SendMessageW(first_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(kWidth + 40, 20));
  EXPECT_FALSE(first_->Hot());
  SendMessageW(first_->Handle(), WM_LBUTTONUP, 0, At(kWidth + 40, 20));
  // After a release outside, the button shows the focused face that the press gave it, and not the
  // hot face.
  EXPECT_EQ(first_->Look().Face, kbdsFocused);
  SendMessageW(first_->Handle(), WM_MOUSEMOVE, 0, At(30, 20));
  // A later move inside makes the button hot again.
  EXPECT_TRUE(first_->Hot());
}

TEST_F(ButtonTest, AquaDrawsTheFaceOfEachState) {
  struct Case {
    const char* what;
    // Each row's lambda puts the freshly built first button into one state before it is painted.
    std::function<void(ButtonTest&)> make;
    TteButtonDrawState face;
  };
  const Case cases[] = {
      {"normal", [](ButtonTest&) {}, kbdsNormal},
      {"hot", [](ButtonTest& t) { SendMessageW(t.first_->Handle(), WM_MOUSEMOVE, 0, At(30, 20)); }, kbdsHot},
      {"pressed", [](ButtonTest& t) { SendMessageW(t.first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(30, 20)); },
       kbdsPressed},
      {"focused", [](ButtonTest& t) { t.first_->SetFocus(); }, kbdsFocused},
      {"default", [](ButtonTest& t) { t.first_->SetDefault(true); }, kbdsDefault},
      {"disabled", [](ButtonTest& t) { t.first_->SetEnabled(false); }, kbdsDisabled},
  };
  std::vector<std::vector<COLORREF>> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    c.make(*this);
    // Captures what the button's window paints, at the button's size.
    const TPainted painted(*first_, kWidth, kHeight);
    const auto band = painted.TopBand(6);
    // The first six rows must match, pixel for pixel, the theme's own drawing of that face on the
    // form's colour.
    EXPECT_EQ(band, ExpectedTopBand(*link_->GetTheme(), c.face, form_->Color(), 6));
    // seen follows the table's order: 0 normal, 1 hot, 2 pressed, 3 focused, 4 default, 5
    // disabled.
    seen.push_back(band);
  }
  // The states look different from one another where the skin says so:
  // at least hot, pressed and disabled differ from the normal face.
  EXPECT_NE(seen[1], seen[0]);
  EXPECT_NE(seen[2], seen[0]);
  EXPECT_NE(seen[5], seen[0]);
}

TEST_F(ButtonTest, CaptionIsDrawnTenPointsLargerThanTheSkinFont) {
  TFont font;
  // Reads the font the skin gives the "default" object's normal button text.
  link_->GetTheme()->SetFontForObject(font, ktfButtonTextNormal, "default");
  const int skinSize = font.Size();
  // Ten points larger, matching the SizeDelta that MakeButton sets.
  font.SetSize(skinSize + 10);
  // A null argument makes the memory DC compatible with the screen, so the text measures as it
  // would when painted.
  const tk::MemoryDC dc(CreateCompatibleDC(nullptr));
  TCanvas canvas(dc.get());
  canvas.Font().Assign(font);
  TRect measured{};
  // DT_CALCRECT only measures. Starting from an empty rectangle at 0,0, Right and Bottom come back
  // as the caption's width and height.
  canvas.DrawText(first_->Caption(), measured, DT_CALCRECT);
  canvas.SetHandle(nullptr);
  const RECT layout = first_->GetLayoutRect();
  EXPECT_EQ(layout.right - layout.left, measured.Right);
  EXPECT_EQ(layout.bottom - layout.top, measured.Bottom);
  // Centred, and a pixel lower and to the right while pressed.
  EXPECT_EQ(layout.left, (kWidth - measured.Right) / 2);
  EXPECT_EQ(layout.top, (kHeight - measured.Bottom) / 2);
  SendMessageW(first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(30, 20));
  const RECT pressed = first_->GetLayoutRect();
  // A press shifts the whole layout rectangle one pixel right and one pixel down.
  EXPECT_EQ(pressed.left, layout.left + 1);
  EXPECT_EQ(pressed.top, layout.top + 1);
}

TEST_F(ButtonTest, WithoutAThemeTheButtonDrawsThePlainLook) {
  struct Case {
    const char* what;
    std::function<void(ButtonTest&)> make;
    TColor corner, inner, lastInner;
  };
  const Case cases[] = {
      {"normal", [](ButtonTest&) {}, clBtnHighlight, clBtnFace, clBtnShadow},
      {"focused", [](ButtonTest& t) { t.first_->SetFocus(); }, clBlack, clBtnHighlight, clBlack},
      {"pressed", [](ButtonTest& t) { SendMessageW(t.first_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(30, 20)); },
       clBlack, clBtnShadow, clBtnShadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(false);
    // With neither a link nor a current theme, the button must report itself unthemed and draw the
    // plain look.
    ASSERT_EQ(CurrentTheme(), nullptr);
    ASSERT_FALSE(first_->Themed());
    c.make(*this);
    const TPainted painted(*first_, kWidth, kHeight);
    // ColorToRGB turns system colour constants into the RGB values currently in effect, so the
    // checks hold under any system colour scheme.
    EXPECT_EQ(painted.Pixel(0, 0), ColorToRGB(c.corner));
    EXPECT_EQ(painted.Pixel(1, 1), ColorToRGB(c.inner));
    // kWidth - 2, kHeight - 2 is the innermost corner of the bottom-right frame. It shows the
    // shadow side, or black when focused.
    EXPECT_EQ(painted.Pixel(kWidth - 2, kHeight - 2), ColorToRGB(c.lastInner));
  }
}

// The update button exactly as the updater's form resource stores it.
constexpr char kFormText[] = R"(object Form1: TForm
  Left = 120
  Top = 80
  ClientHeight = 394
  ClientWidth = 377
  object Button_Download: TTeButton
    Left = 8
    Top = 313
    Width = 169
    Height = 41
    Caption = '更新韌體'
    FontOptions.SizeDelta = 10
    ImageIndex = 0
    TabOrder = 4
  end
end
)";

TEST(ButtonResourceTest, TheStoredButtonKeepsItsPlaceCaptionAndFontOptions) {
  TForm form;
  // The text form is turned into the binary stream form first. The system code page codec is what
  // reads the caption's string.
  ReadComponent(form, TextToObject(kFormText), SystemCodePageCodec());
  // dynamic_cast gives null if the component found is of another class, so the ASSERT also checks
  // the stored class name.
  auto* button = dynamic_cast<TTeButton*>(form.FindComponent("Button_Download"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), L"更新韌體");
  EXPECT_EQ(button->FontOptions().SizeDelta(), 10);
  EXPECT_EQ(button->ImageIndex(), 0);
  EXPECT_EQ(button->TabOrder(), 4);
  // TabStop, ThemeObject, Performance, Default and Cancel are not in the resource text, so these
  // lines check their values when nothing is stored.
  EXPECT_TRUE(button->TabStop());
  EXPECT_EQ(button->ThemeObject(), "default");
  EXPECT_EQ(button->Performance(), kspDoubleBuffer);
  EXPECT_FALSE(button->Default());
  EXPECT_FALSE(button->Cancel());
  const TRect bounds = button->BoundsRect();
  EXPECT_EQ(bounds.Left, 8);
  EXPECT_EQ(bounds.Top, 313);
  EXPECT_EQ(bounds.Right - bounds.Left, 169);
  EXPECT_EQ(bounds.Bottom - bounds.Top, 41);
  // The window's text is the caption: that is how others find the button.
  wchar_t text[32] = {};
  // The 32-character buffer is ample for the four-character caption plus its terminator.
  GetWindowTextW(button->Handle(), text, 32);
  EXPECT_STREQ(text, L"更新韌體");
  // WS_TABSTOP must be set on the window itself, because that is what dialog navigation reads.
  EXPECT_NE(GetWindowLongPtrW(button->Handle(), GWL_STYLE) & WS_TABSTOP, 0);
}

}  // namespace

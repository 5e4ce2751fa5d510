// The skinned memo on a real window: its frame and the background under
// its text are the theme's memo image, lined up with each other; every
// change of the text shows at once, and a hidden memo composes nothing
// until it is shown; the state it draws in follows the
// mouse, the focus and Enabled; theme changes repaint it; its skinned
// vertical bar lives beside it in its parent and goes with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aqua_form_fixture.h"
#include "test_picture.h"
#include "controls/te_memo.h"
#include "theme/theme_link.h"
#include "shared_form.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/visual_styles.h"
#include "toolkit/win/win_rect.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// Counts the backgrounds the memo composes under its text.
class TCountingMemo : public TTeMemo {
 public:
  using TTeMemo::TTeMemo;
  void PaintBuffer(TCanvas& canvas, const RECT& rect) override {
    ++backgrounds;
    TTeMemo::PaintBuffer(canvas, rect);
  }
  int backgrounds = 0;
};

// A skinned memo with a vertical bar on a shown form, drawn through a link
// holding Aqua (or through no theme).
class MemoTest : public TSharedFormTest<300, 200> {
 public:
  void SetUp() override { Build(true); }
  void TearDown() override {
    delete memo_;
    delete link_;
    Pump();
  }

  void Build(bool withAqua, TBorderStyle border = bsSingle) {
    delete memo_;
    delete link_;
    link_ = nullptr;
    changes_ = 0;
    if (withAqua) {
      link_ = new TTestLink(shared_form_);
      link_->SetTheme(LoadAqua());
    }
    memo_ = new TCountingMemo(shared_form_);
    memo_->SetScrollBars(ssVertical);
    memo_->SetReadOnly(true);
    memo_->SetBorderStyle(border);
    // A colour the theme's image does not have: where it shows, the system
    // filled the background itself.
    memo_->SetColor(clRed);
    memo_->SetBounds(10, 10, kWidth, kHeight);
    if (link_ != nullptr) memo_->SetThemeLink(link_);
    memo_->OnChange = [this](TObject*) { ++changes_; };
    memo_->SetParent(shared_form_);
    Settle();
    changes_ = 0;
  }
  void Settle() {
    RedrawWindow(shared_form_->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }
  HWND Memo() { return memo_->Handle(); }
  RECT Client() {
    RECT r{};
    GetClientRect(Memo(), &r);
    return r;
  }
  // The theme's memo image in the state the memo is in, on rect.
  void DrawTheme(TCanvas& canvas, const RECT& rect) {
    link_->GetTheme()->MemoDraw(kmscMemo, canvas, MemoInfo(ToTRect(rect), memo_->DrawState()), "default");
  }

  TTestLink* link_ = nullptr;
  TCountingMemo* memo_ = nullptr;
  int changes_ = 0;
};

TEST_F(MemoTest, TheBackgroundIsTheThemesImageStartingWhereTheFrameStarts) {
  const RECT client = Client();
  TTestPicture expected(client.right, client.bottom);
  // In client coordinates the window starts two pixels up and left.
  DrawTheme(expected.Canvas(), {-2, -2, kWidth + 2, kHeight + 2});
  const tk::WindowDC dc(Memo());
  EXPECT_EQ(TTestPicture::PixelsOf(dc.get(), client), TTestPicture::PixelsOf(expected.DC(), client));
}

TEST_F(MemoTest, TheFrameIsTheThemesImageOnTheWholeWindow) {
  TTestPicture expected(kWidth, kHeight);
  DrawTheme(expected.Canvas(), {0, 0, kWidth, kHeight});
  const HDC dc = GetWindowDC(Memo());
  // The frame's top and left strips; the bar covers the right one.
  for (const RECT& strip : {RECT{0, 0, kWidth - 20, 2}, RECT{0, 0, 2, kHeight}, RECT{0, kHeight - 2, kWidth - 20, kHeight}}) {
    EXPECT_EQ(TTestPicture::PixelsOf(dc, strip), TTestPicture::PixelsOf(expected.DC(), strip));
  }
  ReleaseDC(Memo(), dc);
}

// Without a frame the client area starts at the window's corner and the
// image is still drawn from two pixels outside the window; the frame's
// paint leaves the client area alone, where it would otherwise put the
// image's own corner.
TEST_F(MemoTest, WithoutABorderTheImagesFrameLiesOutsideTheWindow) {
  Build(true, bsNone);
  EXPECT_EQ(GetWindowLongPtrW(Memo(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  const RECT client = Client();
  EXPECT_EQ(client.right, kWidth - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(client.bottom, kHeight);
  TTestPicture expected(client.right, client.bottom);
  DrawTheme(expected.Canvas(), {-2, -2, kWidth + 2, kHeight + 2});
  SendMessageW(Memo(), WM_NCPAINT, 1, 0);
  const tk::WindowDC dc(Memo());
  EXPECT_EQ(TTestPicture::PixelsOf(dc.get(), client), TTestPicture::PixelsOf(expected.DC(), client));
  memo_->SetBorderStyle(bsSingle);
  EXPECT_NE(GetWindowLongPtrW(Memo(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(Client().bottom, kHeight - 4);
}

// A repaint of the window composes the picture once, the background under
// the text with it, and copies it over the whole client area: the screen
// shows the same picture as a change of the text composes, and nothing is
// left to paint (a paint that validates nothing comes back for ever).
TEST_F(MemoTest, ARepaintComposesOnePictureAndLeavesNothingToPaint) {
  memo_->SetText(L"WWWWWWWW\r\nWWWWWWWW");
  const RECT client = Client();
  const tk::WindowDC dc(Memo());
  const std::vector<COLORREF> composed = TTestPicture::PixelsOf(dc.get(), client);
  struct Case {
    const char* what;
    BOOL erase;
  };
  for (const Case& c : {Case{"with its background", TRUE}, Case{"without", FALSE}}) {
    SCOPED_TRACE(c.what);
    // Something else on the screen first, so that only the repaint can
    // bring the picture back.
    FillRect(dc.get(), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    memo_->backgrounds = 0;
    InvalidateRect(Memo(), nullptr, c.erase);
    UpdateWindow(Memo());
    EXPECT_EQ(memo_->backgrounds, 1);
    EXPECT_FALSE(GetUpdateRect(Memo(), nullptr, FALSE));
    EXPECT_EQ(TTestPicture::PixelsOf(dc.get(), client), composed);
  }
}

TEST_F(MemoTest, EveryChangeOfTheTextShowsAtOnce) {
  const RECT client = Client();
  const tk::WindowDC dc(Memo());
  const std::vector<COLORREF> empty = TTestPicture::PixelsOf(dc.get(), client);
  memo_->SetText(L"WWWWWWWW\r\nWWWWWWWW");
  // No message was processed in between: the change itself painted.
  EXPECT_NE(TTestPicture::PixelsOf(dc.get(), client), empty);
  EXPECT_EQ(changes_, 1);
  memo_->SetText(L"");
  EXPECT_EQ(TTestPicture::PixelsOf(dc.get(), client), empty);
  EXPECT_EQ(changes_, 2);
}

TEST_F(MemoTest, AHiddenMemoComposesNothingAndShowsItsTextWhenShown) {
  const std::wstring text = L"WWWWWWWW\r\nWWWWWWWW";
  memo_->SetText(text);
  // Showing a form gives its first control the focus, and a focused memo
  // shows a caret: the pictures compared are of a memo without the focus.
  const auto settle_unfocused = [this] {
    SetFocus(nullptr);
    Settle();
  };
  settle_unfocused();
  const RECT client = Client();
  const tk::WindowDC dc(Memo());
  const std::vector<COLORREF> shown = TTestPicture::PixelsOf(dc.get(), client);
  memo_->SetText(L"");
  Settle();
  // Hidden with its form, as at start-up, then on its own.
  struct Case {
    const char* name;
    TWinControl* hidden;
  };
  for (const Case& c : {Case{"form", shared_form_}, Case{"memo", memo_}}) {
    SCOPED_TRACE(c.name);
    c.hidden->SetVisible(false);
    memo_->backgrounds = 0;
    changes_ = 0;
    memo_->SetText(text);
    EXPECT_EQ(memo_->backgrounds, 0);
    EXPECT_EQ(changes_, 1);
    c.hidden->SetVisible(true);
    settle_unfocused();
    EXPECT_EQ(TTestPicture::PixelsOf(dc.get(), client), shown);
    memo_->SetText(L"");
    Settle();
  }
}

TEST_F(MemoTest, TheStateFollowsEnabledTheMouseAndTheFocus) {
  struct Case {
    const char* what;
    bool disabled, hot, focused;
    TteMemoDrawState state;
  };
  const Case cases[] = {
      {"nothing", false, false, false, kmdsNormal},
      {"the mouse over it", false, true, false, kmdsHot},
      {"the focus", false, false, true, kmdsFocused},
      {"the mouse over the focused memo", false, true, true, kmdsHot},
      {"disabled under the mouse", true, true, false, kmdsDisabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true);
    if (c.focused) memo_->SetFocus();
    if (c.hot) memo_->Perform(CM_MOUSEENTER);
    if (c.disabled) memo_->SetEnabled(false);
    EXPECT_EQ(memo_->DrawState(), c.state);
    if (c.hot) {
      memo_->Perform(CM_MOUSELEAVE);
      EXPECT_EQ(memo_->DrawState(), c.disabled ? kmdsDisabled : (c.focused ? kmdsFocused : kmdsNormal));
    }
  }
}

// A memo image that lets the frame show through draws nothing here: where
// it does not draw, the system's own frame shows, as around a plain memo.
class SeeThroughMemoTheme : public TteTheme {
 public:
  bool IsMemoDefined(TteMemoSubclass, Name) override { return true; }
  bool IsMemoTransparent(TteMemoSubclass, Name) override { return true; }
  void MemoDraw(TteMemoSubclass, TCanvas&, const TteMemoInfo&, Name) override {}
};

TEST_F(MemoTest, WhereTheThemesImageLetsItShowTheFrameIsTheSystems) {
  link_->SetTheme(std::make_unique<SeeThroughMemoTheme>());
  ASSERT_TRUE(memo_->Themed());
  Settle();
  // The frame's top and left strips; the bar covers the right one.
  const RECT strips[] = {{0, 0, kWidth - 20, 2}, {0, 0, 2, kHeight}, {0, kHeight - 2, kWidth - 20, kHeight}};
  std::vector<std::vector<COLORREF>> skinned;
  {
    const HDC dc = GetWindowDC(Memo());
    for (const RECT& strip : strips) skinned.push_back(TTestPicture::PixelsOf(dc, strip));
    ReleaseDC(Memo(), dc);
  }
  // A plain memo in its place.
  memo_->SetVisible(false);
  TMemo plain(shared_form_);
  plain.SetScrollBars(ssVertical);
  plain.SetReadOnly(true);
  plain.SetBounds(10, 10, kWidth, kHeight);
  plain.SetParent(shared_form_);
  Settle();
  const HDC dc = GetWindowDC(plain.Handle());
  for (std::size_t i = 0; i < std::size(strips); ++i)
    EXPECT_EQ(skinned[i], TTestPicture::PixelsOf(dc, strips[i])) << "strip " << i;
  ReleaseDC(plain.Handle(), dc);
}

TEST_F(MemoTest, ThemeChangesRepaintFrameAndClientOthersNothing) {
  struct Case {
    WPARAM code;
    bool repaints;
  };
  const Case cases[] = {{SMP_CHANGETHEME, true},   {SMP_BEFORECHANGE, false}, {SMP_AFTERCHANGE, false},
                        {SMP_APPLYTHEME, true},    {SMP_REMOVETHEME, true},   {SMP_REPAINT, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    ValidateRect(Memo(), nullptr);
    memo_->Perform(SNM_THEMEMESSAGE, c.code, 0);
    EXPECT_EQ(GetUpdateRect(Memo(), nullptr, FALSE) != FALSE, c.repaints);
  }
}

TEST_F(MemoTest, SettingTheSameThemeObjectRepaintsNothing) {
  ValidateRect(Memo(), nullptr);
  memo_->SetThemeObject("default");
  EXPECT_FALSE(GetUpdateRect(Memo(), nullptr, FALSE));
  memo_->SetThemeObject("Edit");
  EXPECT_TRUE(GetUpdateRect(Memo(), nullptr, FALSE));
}

TEST_F(MemoTest, WithoutAThemeTheBackgroundIsTheMemosColour) {
  Build(false);
  ASSERT_FALSE(memo_->Themed());
  if (UseThemes()) GTEST_SKIP() << "the platform draws with visual styles here";
  const tk::WindowDC dc(Memo());
  EXPECT_EQ(GetPixel(dc.get(), Client().right - 3, Client().bottom - 3), RGB(255, 0, 0));
}

TEST_F(MemoTest, ItsSkinnedBarLivesInItsParentAndGoesWithIt) {
  TTeInplaceScrollBar* bar = &memo_->ScrollBarPair().Vertical();
  EXPECT_EQ(bar->Parent(), shared_form_);
  EXPECT_TRUE(IsWindowVisible(bar->Handle()));
  const HWND barWindow = bar->Handle();
  delete memo_;
  memo_ = nullptr;
  EXPECT_FALSE(IsWindow(barWindow));
  for (TControl* child : shared_form_->Controls()) EXPECT_EQ(dynamic_cast<TTeInplaceScrollBar*>(child), nullptr);
}

TEST_F(MemoTest, ItsSkinnedBarHidesWithItAndIsDisabledWithIt) {
  TTeInplaceScrollBar& bar = memo_->ScrollBarPair().Vertical();
  memo_->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(bar.Handle()));
  memo_->SetVisible(true);
  Settle();
  EXPECT_TRUE(IsWindowVisible(bar.Handle()));
  memo_->SetEnabled(false);
  Settle();
  EXPECT_FALSE(bar.Bar().Enabled());
  memo_->SetEnabled(true);
  Settle();
  EXPECT_TRUE(bar.Bar().Enabled());
}

}  // namespace

// The in-place scroll bars over a real memo's system scroll bar: the
// skinned vertical bar takes the system bar's place, range, page, position
// and visibility; clicks, drags and the wheel on it scroll the memo through
// the memo's own scroll messages; the bars stay above the memo and leave
// with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/te_sub_scroll_bar.h"
#include "theme/background_painters.h"
#include "toolkit/win/handles.h"
#include "shared_form.h"
#include "toolkit/win/form.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/subclass.h"
#include "toolkit/win/win_rect.h"

namespace {

constexpr int kLines = 60;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

std::wstring Numbered(int lines) {
  std::wstring text;
  for (int i = 0; i < lines; ++i) text += L"line " + std::to_wstring(i) + L"\r\n";
  return text;
}

// A memo with a vertical system scroll bar on a shown form, its messages
// handed to a pair of in-place bars first, as a skinned memo does.
class InplaceScrollBarTest : public TSharedFormTest<300, 260> {
 public:
  void SetUp() override {
    memo_ = new TMemo(shared_form_);
    memo_->SetScrollBars(ssVertical);
    memo_->SetReadOnly(true);
    memo_->SetBounds(10, 10, 200, 120);
    pair_ = std::make_unique<TTeSubScrollBar>(memo_, nullptr, nullptr);
    memo_->SetParent(shared_form_);
    pair_->SetParent(shared_form_);
    hook_ = tk::Subclass::Install(memo_->Handle(), [this](tk::SubclassCall& call) {
      if (pair_ != nullptr) pair_->SubWndProc(call.Message());
      call.CallNext();
    });
    memo_->SetText(Numbered(kLines));
    Settle();
  }
  void TearDown() override {
    hook_.Remove();
    pair_.reset();
    delete memo_;
    if (GetCapture() != nullptr) ReleaseCapture();
    Pump();
  }

  // Paints what is pending, so the bars catch up with the system's.
  void Settle() {
    RedrawWindow(shared_form_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }
  HWND Memo() { return memo_->Handle(); }
  TTeInplaceScrollBar& Bar() { return pair_->Vertical(); }
  int FirstLine() { return static_cast<int>(SendMessageW(Memo(), EM_GETFIRSTVISIBLELINE, 0, 0)); }
  SCROLLINFO System() {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(Memo(), SB_VERT, &si);
    return si;
  }
  // A mouse message of the in-place window at a point of its bar, the
  // pointer put there too: the moves the system makes up while the bar
  // holds the mouse come from where the pointer is.
  void Mouse(UINT msg, POINT p, WPARAM keys) {
    POINT screen = p;
    ClientToScreen(Bar().Handle(), &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(Bar().Handle(), msg, keys, MAKELPARAM(p.x, p.y));
  }
  static POINT Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  TMemo* memo_ = nullptr;
  std::unique_ptr<TTeSubScrollBar> pair_;
  tk::Subclass hook_;
};

TEST_F(InplaceScrollBarTest, TheVerticalBarCoversTheSystemBarAndCopiesItsRange) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetScrollBarInfo(Memo(), OBJID_VSCROLL, &info));
  RECT system = info.rcScrollBar;
  MapWindowPoints(nullptr, shared_form_->Handle(), reinterpret_cast<POINT*>(&system), 2);
  const RECT bar = ToRECT(Bar().BoundsRect());
  EXPECT_TRUE(EqualRect(&bar, &system));
  EXPECT_TRUE(IsWindowVisible(Bar().Handle()));
  EXPECT_EQ(Bar().Bar().Width(), system.right - system.left);
  EXPECT_EQ(Bar().Bar().Height(), system.bottom - system.top);
  const SCROLLINFO si = System();
  EXPECT_EQ(Bar().Bar().Min(), si.nMin);
  EXPECT_EQ(Bar().Bar().Max(), si.nMax);
  EXPECT_EQ(Bar().Bar().PageSize(), static_cast<int>(si.nPage));
  EXPECT_EQ(Bar().Bar().Position(), si.nPos);
  EXPECT_EQ(Bar().Bar().Max(), kLines);  // the empty line after the last break counts too
  // The memo has no horizontal system bar.
  EXPECT_FALSE(pair_->Horizontal().Visible());
}

TEST_F(InplaceScrollBarTest, TheBarHidesWithTheSystemBarAndComesBackWithIt) {
  ShowScrollBar(Memo(), SB_VERT, FALSE);
  Settle();
  EXPECT_FALSE(Bar().Visible());
  EXPECT_FALSE(IsWindowVisible(Bar().Handle()));
  ShowScrollBar(Memo(), SB_VERT, TRUE);
  Settle();
  EXPECT_TRUE(Bar().Visible());
  EXPECT_TRUE(IsWindowVisible(Bar().Handle()));
}

TEST_F(InplaceScrollBarTest, TheMemoScrollingByItselfMovesTheBar) {
  SendMessageW(Memo(), WM_VSCROLL, SB_PAGEDOWN, 0);
  Settle();
  EXPECT_GT(FirstLine(), 0);
  EXPECT_EQ(Bar().Bar().Position(), FirstLine());
  SendMessageW(Memo(), EM_LINESCROLL, 0, 3);
  Settle();
  EXPECT_EQ(Bar().Bar().Position(), FirstLine());
}

TEST_F(InplaceScrollBarTest, ActionsOnTheSkinnedBarScrollTheMemo) {
  struct Case {
    const char* what;
    int expectedFirstLine;  // -1: the last page
  };
  // Each case starts at the top.
  const auto downArrow = [this] { return Centre(Bar().Bar().Geometry().GetRightBottomBtnRect()); };
  {
    SCOPED_TRACE("a click on the down arrow: one line");
    Mouse(WM_LBUTTONDOWN, downArrow(), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, downArrow(), 0);
    Settle();
    EXPECT_EQ(FirstLine(), 1);
    EXPECT_EQ(Bar().Bar().Position(), 1);
  }
  {
    SCOPED_TRACE("a click on the track below the slider: one page");
    const TRect below = Bar().Bar().Geometry().GetRightBottomTrackRect();
    const POINT p{(below.Left + below.Right) / 2, below.Bottom - 2};
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p, 0);
    Settle();
    EXPECT_EQ(FirstLine(), 1 + static_cast<int>(System().nPage));
    EXPECT_EQ(Bar().Bar().Position(), FirstLine());
  }
  {
    SCOPED_TRACE("the slider dragged to the bottom: the last page");
    const POINT grab = Centre(Bar().Bar().Geometry().GetSliderRect());
    Mouse(WM_LBUTTONDOWN, grab, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, {grab.x, grab.y + 2000}, MK_LBUTTON);
    Settle();
    const SCROLLINFO si = System();
    const int last = si.nMax - static_cast<int>(si.nPage) + 1;
    EXPECT_EQ(FirstLine(), last);
    // While held, the bar stays where the mouse put it.
    EXPECT_EQ(Bar().Bar().Position(), last);
    Mouse(WM_LBUTTONUP, {grab.x, grab.y + 2000}, 0);
    Settle();
    EXPECT_EQ(FirstLine(), last);
    EXPECT_EQ(Bar().Bar().Position(), last);
  }
}

// The system's edit control does not move its own bar while the thumb is
// tracked: without this the slider jumped back under the mouse, and the
// release scrolled the memo back to where the drag began.
TEST_F(InplaceScrollBarTest, ADragIsNotUndoneByTheSystemBarLaggingBehindIt) {
  const POINT grab = Centre(Bar().Bar().Geometry().GetSliderRect());
  Mouse(WM_LBUTTONDOWN, grab, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, {grab.x, grab.y + 2000}, MK_LBUTTON);
  const int dragged = Bar().Bar().Position();
  ASSERT_GT(dragged, 0);
  SetScrollPos(Memo(), SB_VERT, 0, FALSE);
  Settle();
  EXPECT_EQ(Bar().Bar().Position(), dragged);
  Mouse(WM_LBUTTONUP, {grab.x, grab.y + 2000}, 0);
  Settle();
  EXPECT_EQ(FirstLine(), dragged);
}

TEST_F(InplaceScrollBarTest, TheWheelOverTheSkinnedBarScrollsTheMemo) {
  RECT r{};
  GetWindowRect(Bar().Handle(), &r);
  SendMessageW(Bar().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
               MAKELPARAM(r.left + 5, r.top + 40));
  Settle();
  EXPECT_GT(FirstLine(), 0);
  EXPECT_EQ(Bar().Bar().Position(), FirstLine());
}

// Else the memo's own bar would show through the skinned one.
TEST_F(InplaceScrollBarTest, TheBarsStayAboveTheMemo) {
  const auto barAbove = [this] {
    for (HWND w = GetWindow(shared_form_->Handle(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == Bar().Handle()) return true;
      if (w == Memo()) return false;
    }
    return false;
  };
  EXPECT_TRUE(barAbove()) << "once shown";
  SetWindowPos(Memo(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(barAbove()) << "after the memo came to the top";
}

TEST_F(InplaceScrollBarTest, APairWithoutItsControlLeavesTheParentAndIgnoresMessages) {
  pair_->SetControl(nullptr);
  EXPECT_TRUE(pair_->Dead());
  EXPECT_EQ(Bar().Parent(), nullptr);
  EXPECT_EQ(pair_->Horizontal().Parent(), nullptr);
  SendMessageW(Memo(), WM_VSCROLL, SB_PAGEDOWN, 0);
  Settle();
  EXPECT_EQ(Bar().Bar().Position(), 0);
}

TEST_F(InplaceScrollBarTest, BehindItsBarTheInPlaceBarShowsWhatLiesBehindItself) {
  const TColor before = shared_form_->Color();
  shared_form_->SetColor(clRed);
  const tk::WindowDC screen(nullptr);
  const tk::MemoryDC dc(CreateCompatibleDC(screen.get()));
  const tk::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 40, 200));
  const tk::SelectScope select(dc.get(), bitmap.get());
  const RECT all{0, 0, 40, 200};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawControlBackground(&Bar().Bar(), dc.get());
  EXPECT_EQ(GetPixel(dc.get(), 5, 30), RGB(255, 0, 0));
  shared_form_->SetColor(before);
}

}  // namespace

// What a scroll by one line of the updater's log memo makes the system
// repaint, counted in pixels of the invalidated area (not in time), over
// the whole chain of paints it sets off: the memo paints, and its paint
// brings the skinned bar up to date. Goal: nothing outside the memo and
// its bar. The window is the updater's own, read from its form resource
// with the stored Aqua skin.
//   scroll_repaint_bench
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "controls/te_memo.h"
#include "repaint_area.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "updater_bench_form.h"

namespace {

// The first window under wnd (wnd included) that waits for a paint.
HWND FirstPending(HWND wnd) {
  if (GetUpdateRect(wnd, nullptr, FALSE)) return wnd;
  for (HWND child = GetWindow(wnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (const HWND pending = FirstPending(child)) return pending;
  return nullptr;
}

// Collects what is asked to be repainted, paints one window, and goes on
// while paints ask for more: the union of every request. One window at a
// time, so that what a paint asks of a window already painted in the same
// pass is counted too.
void CollectPaintChain(HWND wnd, HRGN all) {
  for (int round = 0; round < 50 && CollectUpdate(wnd, all); ++round) UpdateWindow(FirstPending(wnd));
}

long long Area(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

}  // namespace

int wmain() {
  TUpdaterBenchWindow updater;
  TBenchForm& form = updater.Form();
  auto* memo = dynamic_cast<TTeMemo*>(form.FindComponent("mReceive"));
  if (memo == nullptr) {
    std::fprintf(stderr, "scroll_repaint_bench: the window has no skinned memo\n");
    return 1;
  }
  form.Show();
  const HWND wnd = form.Handle();
  Settle(wnd);
  const HWND memoWindow = memo->Handle();
  TTeInplaceScrollBar& bar = memo->ScrollBarPair().Vertical();
  const HWND barWindow = bar.Handle();
  if (!IsWindowVisible(barWindow)) {
    std::fprintf(stderr, "scroll_repaint_bench: the memo's skinned bar does not show\n");
    return 1;
  }
  RECT memoRect{};
  RECT barRect{};
  GetWindowRect(memoWindow, &memoRect);
  GetWindowRect(barWindow, &barRect);
  const tk::Region allowed(CreateRectRgnIndirect(&memoRect));
  const tk::Region barRegion(CreateRectRgnIndirect(&barRect));
  CombineRgn(allowed.get(), allowed.get(), barRegion.get(), RGN_OR);
  const long long own = RegionPixels(allowed.get());

  const auto clickDownArrow = [&] {
    const TRect arrow = bar.Bar().Geometry().GetRightBottomBtnRect();
    const LPARAM at = MAKELPARAM((arrow.Left + arrow.Right) / 2, (arrow.Top + arrow.Bottom) / 2);
    SendMessageW(barWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(barWindow, WM_LBUTTONUP, 0, at);
  };
  struct Case {
    std::string name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"one line down by the memo's own scroll", [&] { SendMessageW(memoWindow, WM_VSCROLL, SB_LINEDOWN, 0); }},
      {"one line up by the memo's own scroll", [&] { SendMessageW(memoWindow, WM_VSCROLL, SB_LINEUP, 0); }},
      {"a click on the skinned down arrow", clickDownArrow},
  };
  std::printf("pixels of the area the system is asked to repaint, over the paints a scroll sets off;\n"
              "the memo has %lld, its bar %lld (inside the memo's window), the window's client %lld\n",
              Area(memoRect), Area(barRect), static_cast<long long>(form.ClientWidth()) * form.ClientHeight());
  std::printf("%-42s %12s %12s %8s %s\n", "scroll", "invalidated", "of others", "ratio", "goal");
  int status = 0;
  for (const Case& c : cases) {
    Settle(wnd);
    const int before = static_cast<int>(SendMessageW(memoWindow, EM_GETFIRSTVISIBLELINE, 0, 0));
    c.change();
    const tk::Region all(CreateRectRgn(0, 0, 0, 0));
    CollectPaintChain(wnd, all.get());
    const int after = static_cast<int>(SendMessageW(memoWindow, EM_GETFIRSTVISIBLELINE, 0, 0));
    const long long invalidated = RegionPixels(all.get());
    const tk::Region others(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(others.get(), all.get(), allowed.get(), RGN_DIFF);
    const long long outside = RegionPixels(others.get());
    const bool scrolled = after - before == 1 || before - after == 1;
    const bool missed = outside > 0 || invalidated == 0 || !scrolled;
    if (missed) status = 1;
    std::printf("%-42s %12lld %12lld %8.2f %s%s\n", c.name.c_str(), invalidated, outside,
                static_cast<double>(invalidated) / static_cast<double>(own), "<= 1, none of others",
                missed ? (scrolled ? "  MISSED" : "  MISSED (did not scroll one line)") : "");
  }
  return status;
}

// What a hover change on one of the updater's skinned buttons makes the
// system repaint, counted in pixels of the invalidated area (not in time):
// the mouse coming onto the update button and going again. Goal: only that
// button's own pixels, nothing of the form, the memo or the other button.
// The window is the updater's own, read from its form resource with the
// stored Aqua skin.
//   hover_repaint_bench
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "controls/te_button.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "repaint_area.h"
#include "updater_bench_form.h"

int wmain() {
  TUpdaterBenchWindow updater;
  TBenchForm& form = updater.Form();
  auto* button = dynamic_cast<TTeButton*>(form.FindComponent("Button_Download"));
  if (button == nullptr) {
    std::fprintf(stderr, "hover_repaint_bench: the window has no skinned update button\n");
    return 1;
  }
  form.Show();
  const HWND wnd = form.Handle();
  const HWND target = button->Handle();
  RECT bounds{};
  GetWindowRect(target, &bounds);
  const long long own = static_cast<long long>(bounds.right - bounds.left) * (bounds.bottom - bounds.top);

  struct Case {
    std::string name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the mouse comes onto the update button", [&] { SendMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20)); }},
      {"the mouse leaves it", [&] { SendMessageW(target, WM_MOUSELEAVE, 0, 0); }},
  };
  std::printf("pixels of the area the system is asked to repaint; the button has %lld\n", own);
  std::printf("%-42s %12s %12s %8s %s\n", "hover change", "invalidated", "of others", "ratio", "goal");
  int status = 0;
  for (const Case& c : cases) {
    Settle(wnd);
    c.change();
    const tk::Region all(CreateRectRgn(0, 0, 0, 0));
    CollectUpdate(wnd, all.get());
    const long long invalidated = RegionPixels(all.get());
    const tk::Region others(CreateRectRgn(0, 0, 0, 0));
    const tk::Region mine(CreateRectRgnIndirect(&bounds));
    CombineRgn(others.get(), all.get(), mine.get(), RGN_DIFF);
    const long long outside = RegionPixels(others.get());
    const bool missed = outside > 0 || invalidated > own || invalidated == 0;
    if (missed) status = 1;
    std::printf("%-42s %12lld %12lld %8.2f %s%s\n", c.name.c_str(), invalidated, outside,
                static_cast<double>(invalidated) / static_cast<double>(own), "<= 1, none of others",
                missed ? "  MISSED" : "");
  }
  return status;
}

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
#include <vector>

#include "controls/te_button.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/form_reader.h"
#include "toolkit/win/handles.h"
#include "updater/library_modules.h"
#include "updater_bench_form.h"

namespace {

long long Pixels(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (size == 0) return 0;
  std::vector<char> bytes(size);
  auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
  GetRegionData(region, size, data);
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  long long total = 0;
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    total += static_cast<long long>(rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
  return total;
}

// Adds the update region of wnd and of its descendants, in screen
// coordinates, to all.
void CollectUpdate(HWND wnd, HRGN all) {
  const tk::Region region(CreateRectRgn(0, 0, 0, 0));
  if (GetUpdateRgn(wnd, region.get(), FALSE) > NULLREGION) {
    POINT origin{0, 0};
    ClientToScreen(wnd, &origin);
    OffsetRgn(region.get(), origin.x, origin.y);
    CombineRgn(all, all, region.get(), RGN_OR);
  }
  for (HWND child = GetWindow(wnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    CollectUpdate(child, all);
}

// Paints whatever is pending, so the next change starts from nothing.
void Settle(HWND wnd) {
  RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  RedrawWindow(wnd, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN | RDW_NOFRAME);
}

}  // namespace

int wmain() {
  const TLibraryModules modules;
  TApplication application;
  Application = &application;
  application.Initialize();
  TBenchForm form;
  form.ReadForm(LoadFormResource(L"TFORM1"));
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
    const long long invalidated = Pixels(all.get());
    const tk::Region others(CreateRectRgn(0, 0, 0, 0));
    const tk::Region mine(CreateRectRgnIndirect(&bounds));
    CombineRgn(others.get(), all.get(), mine.get(), RGN_DIFF);
    const long long outside = Pixels(others.get());
    const bool missed = outside > 0 || invalidated > own || invalidated == 0;
    if (missed) status = 1;
    std::printf("%-42s %12lld %12lld %8.2f %s%s\n", c.name.c_str(), invalidated, outside,
                static_cast<double>(invalidated) / static_cast<double>(own), "<= 1, none of others",
                missed ? "  MISSED" : "");
  }
  return status;
}

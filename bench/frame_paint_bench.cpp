// A full repaint of the updater's skinned window into a memory DC, against
// one BitBlt of the whole window between two memory DCs, measured in turn in
// the same run. The window is the updater's own, read from its form resource
// with the stored Aqua skin: frame, caption, client background, the labels
// and every control window. Goal: at most 5 times the BitBlt, for what the
// skinned form paints and for the whole window. The rows without a goal
// show the parts: what the skin takes to draw the frame and the client
// again (once per change of their look), and the controls.
//   frame_paint_bench
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bitmap/te_bitmap.h"
#include "controls/control_messages.h"
#include "controls/te_form.h"
#include "toolkit/win/form.h"
#include "updater_bench_form.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
  double op;
  double baseline;
};

// The best of many single runs of each, taken in turn (see bitmap_bench).
Timing BestInTurn(const std::function<void()>& op, const std::function<void()>& baseline) {
  const auto seconds = [](const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    GdiFlush();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  op();
  baseline();
  Timing best{1e30, 1e30};
  const auto until = Clock::now() + std::chrono::milliseconds(3000);
  for (int trial = 0; trial < 400 && (trial < 30 || Clock::now() < until); ++trial) {
    best.baseline = std::min(best.baseline, seconds(baseline));
    best.op = std::min(best.op, seconds(op));
  }
  return best;
}

// A 32-bit memory DC of the window's size.
struct MemoryCanvas {
  MemoryCanvas(HDC screen, int width, int height)
      : dc(CreateCompatibleDC(screen)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap.reset(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    old = SelectObject(dc.get(), bitmap.get());
  }
  ~MemoryCanvas() { SelectObject(dc.get(), old); }
  tk::MemoryDC dc;
  tk::Bitmap bitmap;
  HGDIOBJ old = nullptr;
};

std::wstring ClassOf(HWND wnd) {
  wchar_t name[64] = {};
  GetClassNameW(wnd, name, 64);
  return name;
}

// Every child window (of the class named, when one is), printed where it
// lies in the window.
void PrintChildren(HWND parent, HDC dc, POINT clientOrigin, const std::wstring& only = {}) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!only.empty() && ClassOf(child) != only) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    const int saved = SaveDC(dc);
    SetWindowOrgEx(dc, -(clientOrigin.x + r.left), -(clientOrigin.y + r.top), nullptr);
    IntersectClipRect(dc, 0, 0, r.right - r.left, r.bottom - r.top);
    SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    RestoreDC(dc, saved);
  }
}

}  // namespace

int wmain() {
  TUpdaterBenchWindow updater;
  TBenchForm& form = updater.Form();
  auto* frame = dynamic_cast<TTeForm*>(form.FindComponent("TeForm1"));
  if (frame == nullptr || frame->FrameTheme() == nullptr) {
    std::fprintf(stderr, "frame_paint_bench: the window is not skinned\n");
    return 1;
  }
  const HWND wnd = form.Handle();
  RECT window{};
  GetWindowRect(wnd, &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  const RECT client = frame->GetClientBounds();

  const HDC screen = GetDC(nullptr);
  MemoryCanvas target(screen, width, height), source(screen, width, height);
  ReleaseDC(nullptr, screen);

  const auto frameOnly = [&] { SendMessageW(wnd, CM_PAINTTOBITMAP, 0, reinterpret_cast<LPARAM>(target.dc.get())); };
  // What a change of the frame's look costs: the skin draws it all again.
  TteBitmap drawn;
  drawn.SetSize(width, height);
  const auto ncOnly = [&] { frame->PaintNonClientArea(drawn.GetCanvas()); };
  const auto clientOnly = [&] { frame->PaintClientArea(drawn.GetCanvas()); };
  const auto labels = [&] { SendMessageW(wnd, WM_PAINT, reinterpret_cast<WPARAM>(target.dc.get()), 0); };
  const auto children = [&] { PrintChildren(wnd, target.dc.get(), {client.left, client.top}); };
  const auto whole = [&] {
    frameOnly();
    // The labels: the form paints its windowless controls into a DC it is given.
    const int saved = SaveDC(target.dc.get());
    SetWindowOrgEx(target.dc.get(), -client.left, -client.top, nullptr);
    SendMessageW(wnd, WM_PAINT, reinterpret_cast<WPARAM>(target.dc.get()), 0);
    RestoreDC(target.dc.get(), saved);
    PrintChildren(wnd, target.dc.get(), {client.left, client.top});
  };
  const auto blit = [&] { BitBlt(target.dc.get(), 0, 0, width, height, source.dc.get(), 0, 0, SRCCOPY); };

  std::printf("the updater's window, %d x %d, into a 32-bit memory DC; each timed in turn with one BitBlt of it\n",
              width, height);
  std::printf("%-44s %10s %10s %8s %6s\n", "repaint", "us", "BitBlt us", "ratio", "goal");
  struct Case {
    std::string name;
    double goal;
    std::function<void()> op;
  };
  std::vector<Case> cases = {{"frame drawn again by the skin", 0, ncOnly},
                             {"client background drawn again by the skin", 0, clientOnly},
                             {"frame and client background", 5, frameOnly},
                             {"labels", 0, labels},
                             {"control windows", 0, children}};
  std::vector<std::wstring> classes;
  for (HWND child = GetWindow(wnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (std::find(classes.begin(), classes.end(), ClassOf(child)) == classes.end()) classes.push_back(ClassOf(child));
  for (const std::wstring& cls : classes) {
    cases.push_back({"  of class " + std::string(cls.begin(), cls.end()), 0,
                     [&, cls] { PrintChildren(wnd, target.dc.get(), {client.left, client.top}, cls); }});
  }
  cases.push_back({"whole window with its controls", 5, whole});
  int status = 0;
  for (const Case& c : cases) {
    const Timing t = BestInTurn(c.op, blit);
    const double ratio = t.op / t.baseline;
    const bool missed = c.goal > 0 && ratio > c.goal;
    if (missed) status = 1;
    std::printf("%-44s %10.1f %10.1f %8.2f %6s%s\n", c.name.c_str(), t.op * 1e6, t.baseline * 1e6, ratio,
                c.goal > 0 ? "<= 5" : "", missed ? "  MISSED" : "");
  }
  return status;
}

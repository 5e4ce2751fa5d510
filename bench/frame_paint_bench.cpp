// Repaints of the updater's skinned window beside the same repaints of the
// same controls shown by plain Win32 (the start-up benchmark's floor
// window, same_controls.h), and one BitBlt of the whole window between two
// memory DCs: the three are measured in turn in the same run. The skinned
// window is the updater's own, read from its form resource with the stored
// Aqua skin. Both windows are on the screen side by side; a repaint
// invalidates a window whole, frame included, and paints it at once, as
// the system does when a window is uncovered. Goals: the kept frame
// picture at most 5 times the BitBlt, and the whole window and each
// skinned control at most its plain counterpart (the skinned button
// against a system button, the in-place bar against the system's bar in
// its holder, the skinned memo against a plain edit), the control found
// by where it stands; the progress bar, the same control on both windows,
// is shown without a goal. The rows without a
// plain counterpart show the skin's parts, into memory: the frame and the
// client drawn again (once per change of their look) and the kept picture
// of both that a repaint copies.
//   frame_paint_bench [FOLDER]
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
#include "toolkit/win/progress_bar.h"
#include "bench/repaint_area.h"
#include "bench/same_controls.h"
#include "updater_bench_form.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
  double skinned;
  double plain;
  double baseline;
};

// The best of many single runs of each, the three taken in turn (see
// bitmap_bench). A row without a plain counterpart times none.
Timing BestInTurn(const std::function<void()>& skinned, const std::function<void()>& plain,
                  const std::function<void()>& baseline) {
  const auto seconds = [](const std::function<void()>& f) {
    if (!f) return 0.0;
    const auto start = Clock::now();
    f();
    GdiFlush();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  seconds(skinned);
  seconds(plain);
  seconds(baseline);
  Timing best{1e30, 1e30, 1e30};
  const auto until = Clock::now() + std::chrono::milliseconds(3000);
  for (int trial = 0; trial < 400 && (trial < 30 || Clock::now() < until); ++trial) {
    best.baseline = std::min(best.baseline, seconds(baseline));
    best.skinned = std::min(best.skinned, seconds(skinned));
    best.plain = std::min(best.plain, seconds(plain));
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
    bitmap.reset(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    old = SelectObject(dc.get(), bitmap.get());
  }
  ~MemoryCanvas() { SelectObject(dc.get(), old); }
  // The picture as a top-down 32-bit bitmap file (a negative height).
  bool Save(const std::wstring& path) const {
    BITMAP shape{};
    GetObjectW(bitmap.get(), sizeof shape, &shape);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = shape.bmWidth;
    header.biHeight = -shape.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    const DWORD size = static_cast<DWORD>(shape.bmWidth) * static_cast<DWORD>(shape.bmHeight) * 4;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + size;
    GdiFlush();
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&header, sizeof header, 1, out) == 1 &&
                         std::fwrite(bits, size, 1, out) == 1;
    return std::fclose(out) == 0 && written;
  }
  void* bits = nullptr;
  tk::MemoryDC dc;
  tk::Bitmap bitmap;
  HGDIOBJ old = nullptr;
};

std::wstring ClassOf(HWND wnd) {
  wchar_t name[64] = {};
  GetClassNameW(wnd, name, 64);
  return name;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// Where a child lies in its parent's client area.
RECT PlaceOf(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// How much two rectangles are one: their overlap over what they cover
// together.
double Likeness(const RECT& a, const RECT& b) {
  const auto area = [](const RECT& r) { return static_cast<double>(r.right - r.left) * (r.bottom - r.top); };
  RECT both{};
  if (!IntersectRect(&both, &a, &b)) return 0;
  return area(both) / (area(a) + area(b) - area(both));
}

// The window among candidates that stands most nearly where child does:
// the plain window's controls stand where the skinned window's do.
HWND CounterpartOf(HWND child, const std::vector<HWND>& candidates) {
  HWND best = nullptr;
  double most = 0;
  for (HWND candidate : candidates) {
    const double likeness = Likeness(PlaceOf(child), PlaceOf(candidate));
    if (likeness > most) {
      most = likeness;
      best = candidate;
    }
  }
  return best;
}

enum TRepaintReach : UINT {
  kWindowAlone = RDW_NOCHILDREN,
  kWithChildren = RDW_ALLCHILDREN,
};

// The windows given, invalidated whole, frame included, and repainted on
// the screen at once, as the system repaints a window uncovered; then
// whatever the paints left to do.
void Repaint(const std::vector<HWND>& windows, TRepaintReach reach) {
  for (HWND wnd : windows)
    RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | reach);
  PumpMessages();
}

// What a window shows on the screen, into dc.
void CopyFromScreen(HWND wnd, HDC dc) {
  RECT r{};
  GetWindowRect(wnd, &r);
  const HDC screen = GetDC(nullptr);
  BitBlt(dc, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
}

// The form's windowless controls: the form paints them into a DC it is
// given with WM_PAINT, and so does the plain window.
void PaintLabels(HWND wnd, HDC dc, POINT clientOrigin) {
  const int saved = SaveDC(dc);
  SetWindowOrgEx(dc, -clientOrigin.x, -clientOrigin.y, nullptr);
  SendMessageW(wnd, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  RestoreDC(dc, saved);
}

// Where the client area starts in the window's own rectangle.
POINT ClientOrigin(HWND wnd) {
  RECT window{};
  GetWindowRect(wnd, &window);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  return {origin.x - window.left, origin.y - window.top};
}

struct Case {
  std::string name;
  double blits_goal;  // at most this many BitBlts, when not 0
  bool plain_goal;    // at most its plain counterpart
  std::function<void()> skinned;
  std::function<void()> plain;
};

}  // namespace

// With a folder named, the two whole windows' pictures are written there
// (skinned.bmp, plain.bmp) after the timings, to see what was painted.
int wmain(int argc, wchar_t** argv) {
  TUpdaterBenchWindow updater;
  TBenchForm& form = updater.Form();
  auto* frame = dynamic_cast<TTeForm*>(form.FindComponent("TeForm1"));
  if (frame == nullptr || frame->FrameTheme() == nullptr) {
    std::fprintf(stderr, "frame_paint_bench: the window is not skinned\n");
    return 1;
  }
  const auto plainWindow = TSameControlsWindow::Make(GetModuleHandleW(nullptr));
  if (plainWindow == nullptr) {
    std::fprintf(stderr, "frame_paint_bench: the plain window could not be made\n");
    return 1;
  }
  const HWND wnd = form.Handle();
  const HWND plain = plainWindow->Handle();
  // Both on the screen, side by side, neither covering the other.
  form.Show();
  RECT shown{};
  GetWindowRect(wnd, &shown);
  SetWindowPos(plain, nullptr, shown.right + 10, shown.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(plain, SW_SHOWNOACTIVATE);
  Settle(wnd);
  Settle(plain);
  RECT window{};
  GetWindowRect(wnd, &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  RECT plainRect{};
  GetWindowRect(plain, &plainRect);
  const RECT client = frame->GetClientBounds();
  const POINT skinnedOrigin{client.left, client.top};
  const POINT plainOrigin = ClientOrigin(plain);

  const HDC screen = GetDC(nullptr);
  MemoryCanvas target(screen, width, height), source(screen, width, height);
  MemoryCanvas plainTarget(screen, plainRect.right - plainRect.left, plainRect.bottom - plainRect.top);
  ReleaseDC(nullptr, screen);
  const HDC skinnedDC = target.dc.get();
  const HDC plainDC = plainTarget.dc.get();

  const auto frameOnly = [&] { SendMessageW(wnd, CM_PAINTTOBITMAP, 0, reinterpret_cast<LPARAM>(skinnedDC)); };
  // What a change of the frame's look costs: the skin draws it all again.
  TteBitmap drawn;
  drawn.SetSize(width, height);
  const auto ncOnly = [&] { frame->PaintNonClientArea(drawn.GetCanvas()); };
  const auto clientOnly = [&] { frame->PaintClientArea(drawn.GetCanvas()); };
  const std::vector<HWND> skinnedChildren = ChildrenOf(wnd), plainChildren = ChildrenOf(plain);
  const auto blit = [&] { BitBlt(skinnedDC, 0, 0, width, height, source.dc.get(), 0, 0, SRCCOPY); };

  std::vector<Case> cases = {
      {"frame drawn again by the skin", 0, false, ncOnly, nullptr},
      {"client background drawn again by the skin", 0, false, clientOnly, nullptr},
      {"frame and client background, kept picture", 5, false, frameOnly, nullptr},
      {"labels", 0, false, [&] { PaintLabels(wnd, skinnedDC, skinnedOrigin); },
       [&] { PaintLabels(plain, plainDC, plainOrigin); }},
      {"window without its control windows", 0, true, [&] { Repaint({wnd}, kWindowAlone); },
       [&] { Repaint({plain}, kWindowAlone); }},
      {"control windows", 0, true, [&] { Repaint(skinnedChildren, kWithChildren); },
       [&] { Repaint(plainChildren, kWithChildren); }}};
  // One row for each class of control, beside the plain windows that stand
  // where its windows do.
  std::vector<std::wstring> classes;
  for (HWND child : skinnedChildren)
    if (std::find(classes.begin(), classes.end(), ClassOf(child)) == classes.end()) classes.push_back(ClassOf(child));
  for (const std::wstring& cls : classes) {
    std::vector<HWND> ofClass, counterparts;
    for (HWND child : skinnedChildren) {
      if (ClassOf(child) != cls) continue;
      ofClass.push_back(child);
      if (HWND other = CounterpartOf(child, plainChildren); other != nullptr) counterparts.push_back(other);
    }
    const std::wstring plainClass = counterparts.empty() ? L"none" : ClassOf(counterparts.front());
    // The progress bar is the system's own control on both windows, not a
    // skinned one: it is shown for its cost, with no goal, since the two
    // figures differ only by noise.
    const bool skinned = !counterparts.empty() && dynamic_cast<TProgressBar*>(TWinControl::FromHandle(ofClass.front())) == nullptr;
    cases.push_back({"  " + Narrow(cls) + " / " + Narrow(plainClass), 0, skinned,
                     [ofClass] { Repaint(ofClass, kWithChildren); },
                     counterparts.empty() ? std::function<void()>()
                                          : [counterparts] { Repaint(counterparts, kWithChildren); }});
  }
  // On the screen the whole window costs far more than one memory BitBlt on
  // both sides; its goal is the plain window's repaint.
  cases.push_back({"whole window with its controls", 0, true, [&] { Repaint({wnd}, kWithChildren); },
                   [&] { Repaint({plain}, kWithChildren); }});

  std::printf("the updater's window, %d x %d, and the same controls shown by plain Win32, %ld x %ld, into 32-bit\n"
              "memory DCs; each timed in turn with the other and with one BitBlt of the skinned window\n",
              width, height, plainRect.right - plainRect.left, plainRect.bottom - plainRect.top);
  std::printf("%-44s %10s %10s %10s %8s %8s %s\n", "repaint (skinned class / plain class)", "skinned us",
              "plain us", "BitBlt us", "BitBlts", "x plain", "goals");
  int status = 0;
  for (const Case& c : cases) {
    const Timing t = BestInTurn(c.skinned, c.plain, blit);
    const double blits = t.skinned / t.baseline;
    const double ofPlain = c.plain ? t.skinned / t.plain : 0;
    std::string goals, missed;
    if (c.blits_goal > 0) {
      goals += "<= " + std::to_string(static_cast<int>(c.blits_goal)) + " BitBlts ";
      if (blits > c.blits_goal) missed += " BitBlts";
    }
    if (c.plain_goal) {
      goals += "<= plain";
      if (ofPlain > 1) missed += " plain";
    }
    if (!missed.empty()) status = 1;
    char plainUs[16] = "", ofPlainText[16] = "";
    if (c.plain) {
      std::snprintf(plainUs, sizeof plainUs, "%.1f", t.plain * 1e6);
      std::snprintf(ofPlainText, sizeof ofPlainText, "%.2f", ofPlain);
    }
    std::printf("%-44s %10.1f %10s %10.1f %8.2f %8s %s%s\n", c.name.c_str(), t.skinned * 1e6, plainUs,
                t.baseline * 1e6, blits, ofPlainText, goals.c_str(), missed.empty() ? "" : ("  MISSED" + missed).c_str());
  }
  if (argc > 1) {
    CopyFromScreen(wnd, skinnedDC);
    CopyFromScreen(plain, plainDC);
    const std::wstring folder = argv[1];
    if (!target.Save(folder + L"\\skinned.bmp") || !plainTarget.Save(folder + L"\\plain.bmp")) {
      std::fprintf(stderr, "frame_paint_bench: the pictures could not be written\n");
      return 1;
    }
  }
  return status;
}

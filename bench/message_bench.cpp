// What one message to a toolkit window costs: an empty SendMessage (WM_NULL)
// to a form of the toolkit's own class, to a memo of the system's edit class
// made through the toolkit, and to both kinds of window with one subclassing
// installed that passes everything on (as the skinned form's hooks do), and
// to the updater's own skinned window read from its form resource, against
// the same message to a bare window whose procedure is DefWindowProc,
// measured in the same run. The goals hold what hooks add to a toolkit
// window, which every message of a skinned window pays for: a hooked form or
// memo at most twice the same window without hooks, the updater's window
// (hooked by its skin and its buttons) at most three times a plain form. A
// hooked foreign window is shown for comparison only.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <vector>

#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/subclass.h"
#include "updater_bench_form.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMessages = 20000;
constexpr int kRounds = 7;

// Microseconds per message, the median of the rounds.
double PerMessage(HWND wnd) {
  std::vector<double> rounds;
  for (int r = 0; r < kRounds; ++r) {
    const auto start = Clock::now();
    for (int i = 0; i < kMessages; ++i) SendMessageW(wnd, WM_NULL, 0, 0);
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    rounds.push_back(spent.count() / kMessages);
  }
  std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
  return rounds[kRounds / 2];
}

tk::Window BareWindow(const wchar_t* className) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  return tk::Window(CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                    nullptr, wc.hInstance, nullptr));
}

tk::Subclass PassingOn(HWND wnd) {
  return tk::Subclass::Install(wnd, [](tk::SubclassCall& call) { call.CallNext(); });
}

}  // namespace

int wmain() {
  TUpdaterBenchWindow updater;
  updater.Form().Show();
  const tk::Window bare = BareWindow(L"MessageBenchBare");
  TForm form;
  form.SetBounds(0, 0, 200, 100);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(0, 0, 100, 50);
  TForm hookedForm;
  hookedForm.SetBounds(0, 0, 200, 100);
  auto* hookedMemo = new TMemo(&hookedForm);
  hookedMemo->SetParent(&hookedForm);
  hookedMemo->SetBounds(0, 0, 100, 50);
  const tk::Window foreign = BareWindow(L"MessageBenchForeign");
  const tk::Subclass hooks[] = {PassingOn(hookedForm.Handle()), PassingOn(hookedMemo->Handle()),
                                PassingOn(foreign.get())};
  for (const tk::Subclass& hook : hooks) {
    if (!hook.Attached()) {
      std::fprintf(stderr, "message_bench: a subclassing could not be installed\n");
      return 1;
    }
  }

  // Each row against a bare window and against the same kind of window
  // without hooks (the foreign window's class is a bare one of its own).
  enum { kBare, kForm, kMemo };
  struct Row {
    const char* name;
    HWND wnd;
    int unhooked;  // row of the same window without hooks; -1: none
    double goal;   // times that at most; 0: shown for comparison only
  } const rows[] = {
      {"bare window", bare.get(), -1, 0},
      {"toolkit form", form.Handle(), -1, 0},
      {"toolkit memo", memo->Handle(), -1, 0},
      {"hooked toolkit form", hookedForm.Handle(), kForm, 2.0},
      {"hooked toolkit memo", hookedMemo->Handle(), kMemo, 2.0},
      {"hooked foreign window", foreign.get(), kBare, 0},
      {"the updater's skinned window", updater.Form().Handle(), kForm, 3.0},  // hooked several times
  };
  std::printf("%-30s %8s %8s %10s %6s\n", "empty message", "us", "x bare", "x unhooked", "goal");
  double us[std::size(rows)] = {};
  int status = 0;
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    const Row& row = rows[i];
    us[i] = PerMessage(row.wnd);
    const double againstUnhooked = row.unhooked >= 0 ? us[i] / us[row.unhooked] : 0;
    char ratio[16] = "";
    if (row.unhooked >= 0) std::snprintf(ratio, sizeof ratio, "%.2f", againstUnhooked);
    char goal[16] = "-";
    if (row.goal > 0) std::snprintf(goal, sizeof goal, "<= %.1f", row.goal);
    const bool missed = row.goal > 0 && againstUnhooked > row.goal;
    if (missed) status = 1;
    std::printf("%-30s %8.2f %8.2f %10s %6s%s\n", row.name, us[i], us[i] / us[kBare], ratio, goal,
                missed ? "  MISSED" : "");
  }
  return status;
}

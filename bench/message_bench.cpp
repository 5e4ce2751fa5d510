// What one message to a toolkit window costs: an empty SendMessage (WM_NULL)
// to a form of the toolkit's own class and to a memo of the system's edit
// class made through the toolkit, against the same message to a bare window
// whose procedure is DefWindowProc, measured in the same run. No goal: the
// figures show what finding the window's object costs per message.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "toolkit/win/form.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/handles.h"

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

tk::Window BareWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"MessageBenchBare";
  RegisterClassW(&wc);
  return tk::Window(CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                    nullptr, wc.hInstance, nullptr));
}

}  // namespace

int wmain() {
  const tk::Window bare = BareWindow();
  TForm form;
  form.SetBounds(0, 0, 200, 100);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(0, 0, 100, 50);
  const double bareUs = PerMessage(bare.get());
  const double formUs = PerMessage(form.Handle());
  const double memoUs = PerMessage(memo->Handle());
  std::printf("empty message, bare window      %.2f us\n", bareUs);
  std::printf("empty message, toolkit form     %.2f us  (%.2f x bare)\n", formUs, formUs / bareUs);
  std::printf("empty message, toolkit memo     %.2f us  (%.2f x bare)\n", memoUs, memoUs / bareUs);
  return 0;
}

// Starts programs as a user's shell would (CreateProcess, in a given folder)
// and times each from the call to its first visible top-level window, then
// to the first message that window answers: a program answers between the
// messages of its loop, so by then the window and its controls are painted
// (showing a window paints it at once) and it takes input. The programs take
// turns, the order swapped every round, so that a slow spell of a loaded
// machine falls on both alike. Driven by startup_bench.py, which judges the
// figures; each start prints one line:
//   program=NAME visible_ms=T answers_ms=T client=WxH
// Usage: startup_bench ROUNDS FOLDER PROGRAM...
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "toolkit/win/handles.h"

namespace {

// Kernel handles whose "none" value is null (processes, threads).
struct KernelHandleTraits {
  using handle_type = HANDLE;
  static HANDLE null() { return nullptr; }
  static void close(HANDLE h) { CloseHandle(h); }
};
using KernelHandle = tk::UniqueHandle<KernelHandleTraits>;

constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 10000;
// Between two starts, so that the last one's exit is not timed with the next.
constexpr DWORD kSettleMs = 300;

class Stopwatch {
 public:
  Stopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  double Milliseconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{};
  LARGE_INTEGER start_{};
};

struct Search {
  DWORD process_id;
  HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.process_id || !IsWindowVisible(window)) return TRUE;
  search.found = window;
  return FALSE;
}

struct Start {
  double visible_ms = -1;
  double answers_ms = -1;
  RECT client{};
  std::string error;
};

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

std::wstring FileName(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Ends the program as its user would, by closing its window; a program that
// does not go in time is ended by force.
void EndProgram(HANDLE process, HWND window) {
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (!window || WaitForSingleObject(process, kExitTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kExitTimeoutMs);
  }
}

Start TimeOneStart(const std::wstring& folder, const std::wstring& program) {
  Start start;
  std::wstring command_line = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const Stopwatch clock;
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    start.error = "cannot start (error " + std::to_string(GetLastError()) + ")";
    return start;
  }
  const KernelHandle process(info.hProcess);
  const KernelHandle thread(info.hThread);

  Search search{info.dwProcessId, nullptr};
  while (!search.found) {
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) break;
    if (WaitForSingleObject(process.get(), 1) == WAIT_OBJECT_0) {
      start.error = "ended before it showed a window";
      return start;
    }
    if (clock.Milliseconds() > kWindowTimeoutMs) {
      start.error = "no window in time";
      EndProgram(process.get(), nullptr);
      return start;
    }
  }
  start.visible_ms = clock.Milliseconds();
  DWORD_PTR ignored = 0;
  if (SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &ignored))
    start.answers_ms = clock.Milliseconds();
  GetClientRect(search.found, &start.client);
  EndProgram(process.get(), search.found);
  return start;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench ROUNDS FOLDER PROGRAM...\n");
    return 2;
  }
  const long rounds = std::wcstol(argv[1], nullptr, 10);
  const std::wstring folder = argv[2];
  const std::vector<std::wstring> programs(argv + 3, argv + argc);
  bool all_shown = true;
  for (long round = 0; round < rounds; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t index = round % 2 == 0 ? turn : programs.size() - 1 - turn;
      const Start start = TimeOneStart(folder, programs[index]);
      const std::string name = Narrow(FileName(programs[index]));
      if (!start.error.empty()) {
        std::printf("program=%s error=\"%s\"\n", name.c_str(), start.error.c_str());
        all_shown = false;
      } else {
        std::printf("program=%s visible_ms=%.1f answers_ms=%.1f client=%ldx%ld\n", name.c_str(),
                    start.visible_ms, start.answers_ms, start.client.right - start.client.left,
                    start.client.bottom - start.client.top);
      }
      std::fflush(stdout);
      Sleep(kSettleMs);
    }
  }
  return all_shown ? 0 : 1;
}

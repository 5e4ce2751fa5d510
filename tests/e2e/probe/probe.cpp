// Reads what the updater's windows show, for the end-to-end tests: the
// harness runs it beside the updater in the same Wine prefix and parses its
// output (one JSON object per line, UTF-8).
//   probe windows            top-level windows of other processes
//   probe children HWND      child windows, recursively
//   probe close HWND         posts WM_CLOSE, as the window's close box does
//   probe restore HWND       posts WM_SYSCOMMAND SC_RESTORE, as a click on a
//                            minimized window's task bar button does
//   probe hittest HWND X Y   what WM_NCHITTEST answers at screen point X, Y
//   probe region HWND        the rectangles of the window's region (window
//                            coordinates); {"region":null} without one
//   probe memo HWND          an edit control's lines: the first visible one,
//                            how many there are, their height in pixels
//                            and where the last one with text lies
//                            (client y)
//   probe focus HWND         the control that has the keyboard focus in
//                            the window's thread, and its selection when it
//                            is an edit control
//   probe foreground SECONDS shows a small window of its own at (900, 40),
//                            makes it the foreground window and keeps it so
//                            for SECONDS
//   probe answer HWND MS FILE  sends the window WM_NULL every MS ms until it
//                            is gone, and appends how long each took to be
//                            answered (ms, one per line) to FILE
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                      nullptr);
  return s;
}

std::string Json(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::wstring WindowText(HWND wnd) {
  // WM_GETTEXT reaches edit controls of other processes too.
  const LRESULT len = SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
  const LRESULT got = SendMessageW(wnd, WM_GETTEXT, static_cast<WPARAM>(len + 1),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(got));
  return text;
}

void Print(HWND wnd, int depth) {
  wchar_t cls[256] = {};
  GetClassNameW(wnd, cls, 256);
  RECT r{};
  GetWindowRect(wnd, &r);
  RECT client{};
  GetClientRect(wnd, &client);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  // A progress bar's position and range (-1 for other windows).
  const bool bar = lstrcmpiW(cls, PROGRESS_CLASSW) == 0 || wcsstr(cls, L"progress") != nullptr ||
                   wcsstr(cls, L"PROGRESS") != nullptr;
  const long long position = bar ? static_cast<long long>(SendMessageW(wnd, PBM_GETPOS, 0, 0)) : -1;
  const long long maximum =
      bar ? static_cast<long long>(SendMessageW(wnd, PBM_GETRANGE, FALSE, 0)) : -1;
  std::printf(
      "{\"hwnd\":%llu,\"depth\":%d,\"pid\":%lu,\"class\":%s,\"text\":%s,\"visible\":%s,"
      "\"enabled\":%s,\"rect\":[%ld,%ld,%ld,%ld],\"client\":[%ld,%ld,%ld,%ld],\"id\":%lld,"
      "\"style\":%lu,\"owner\":%llu,\"position\":%lld,\"maximum\":%lld,\"iconic\":%s}\n",
      static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(wnd)), depth, pid,
      Json(Utf8(cls)).c_str(), Json(Utf8(WindowText(wnd))).c_str(),
      IsWindowVisible(wnd) ? "true" : "false", IsWindowEnabled(wnd) ? "true" : "false", r.left,
      r.top, r.right, r.bottom, origin.x, origin.y, origin.x + client.right,
      origin.y + client.bottom, static_cast<long long>(GetDlgCtrlID(wnd)),
      static_cast<unsigned long>(GetWindowLongW(wnd, GWL_STYLE)),
      static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetWindow(wnd, GW_OWNER))),
      position, maximum, IsIconic(wnd) ? "true" : "false");
}

BOOL CALLBACK PrintTopLevel(HWND wnd, LPARAM) {
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (pid != GetCurrentProcessId()) Print(wnd, 0);
  return TRUE;
}

struct ChildWalk {
  HWND parent;
  int depth;
};

BOOL CALLBACK PrintChild(HWND wnd, LPARAM param) {
  const auto* walk = reinterpret_cast<const ChildWalk*>(param);
  if (GetParent(wnd) != walk->parent) return TRUE;  // grandchildren come from their parent
  Print(wnd, walk->depth);
  ChildWalk inner{wnd, walk->depth + 1};
  EnumChildWindows(wnd, PrintChild, reinterpret_cast<LPARAM>(&inner));
  return TRUE;
}

HWND ArgWindow(const char* arg) {
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(arg, nullptr, 10)));
}

int PrintRegion(HWND wnd) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(wnd, region) == ERROR) {
    std::printf("{\"region\":null}\n");
    DeleteObject(region);
    return 0;
  }
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::string buffer(size, '\0');
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  GetRegionData(region, size, data);
  DeleteObject(region);
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  std::printf("{\"region\":[");
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    std::printf("%s[%ld,%ld,%ld,%ld]", i ? "," : "", rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
  std::printf("]}\n");
  return 0;
}

// Only messages without pointers: they reach an edit control of another
// process as they are.
int PrintMemo(HWND wnd) {
  const auto first = static_cast<long long>(SendMessageW(wnd, EM_GETFIRSTVISIBLELINE, 0, 0));
  const auto lines = static_cast<long long>(SendMessageW(wnd, EM_GETLINECOUNT, 0, 0));
  const auto lineY = [wnd](long long line) {
    const LRESULT index = SendMessageW(wnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    const LRESULT pos = SendMessageW(wnd, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    return static_cast<long long>(static_cast<short>(HIWORD(pos)));
  };
  const long long height = lines > 1 ? lineY(first + 1) - lineY(first) : 0;
  // The last line that holds text: a text ending in a line break has an
  // empty line after it, which has no character to ask about.
  long long last = lines - 1;
  if (last > 0 && SendMessageW(wnd, EM_LINELENGTH, static_cast<WPARAM>(SendMessageW(wnd, EM_LINEINDEX, static_cast<WPARAM>(last), 0)), 0) == 0)
    --last;
  RECT client{};
  GetClientRect(wnd, &client);
  std::printf("{\"first\":%lld,\"lines\":%lld,\"line_height\":%lld,\"last_y\":%lld,\"client_height\":%ld}\n",
              first, lines, height, lineY(last), client.bottom);
  return 0;
}

// The control of the window's thread that has the keyboard focus, and its
// selection when it is an edit control (EM_GETSEL with null pointers answers
// in its result, so it crosses processes).
int PrintFocus(HWND wnd) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info)) return 1;
  const HWND focus = info.hwndFocus;
  wchar_t cls[64] = L"";
  if (focus != nullptr) GetClassNameW(focus, cls, 64);
  long long start = -1, end = -1;
  if (focus != nullptr && wcsstr(cls, L"EDIT") != nullptr) {
    const auto sel = static_cast<DWORD>(SendMessageW(focus, EM_GETSEL, 0, 0));
    start = LOWORD(sel);
    end = HIWORD(sel);
  }
  std::printf("{\"focus\":%llu,\"selection\":[%lld,%lld]}\n",
              static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(focus)), start, end);
  return 0;
}

LRESULT CALLBACK ForegroundProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_TIMER) PostQuitMessage(0);
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

// Takes the foreground from the updater, as another program would.
int HoldForeground(int seconds) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ForegroundProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ProbeForeground";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassW(&wc);
  const HWND wnd = CreateWindowExW(0, wc.lpszClassName, L"probe", WS_POPUP | WS_BORDER, 900, 40, 200, 100, nullptr,
                                   nullptr, wc.hInstance, nullptr);
  ShowWindow(wnd, SW_SHOW);
  SetForegroundWindow(wnd);
  SetActiveWindow(wnd);
  SetTimer(wnd, 1, static_cast<UINT>(seconds) * 1000u, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  DestroyWindow(wnd);
  return 0;
}

// How long the window takes to answer a message, again and again: a window
// whose thread is busy answers late. Each figure is written out at once, so
// that the reader can tell when it was taken.
int MeasureAnswers(HWND wnd, int period_ms, const char* path) {
  FILE* out = std::fopen(path, "a");
  if (!out) return 1;
  LARGE_INTEGER frequency, before, after;
  QueryPerformanceFrequency(&frequency);
  DWORD next = GetTickCount();
  while (IsWindow(wnd)) {
    DWORD_PTR result = 0;
    QueryPerformanceCounter(&before);
    const LRESULT answered = SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
    QueryPerformanceCounter(&after);
    // A window that is gone ends the figures; one that does not answer
    // within the limit is hung, and that is the figure the reader must see.
    if (!answered && GetLastError() != ERROR_TIMEOUT) break;
    const double ms = 1000.0 * static_cast<double>(after.QuadPart - before.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    std::fprintf(out, "%.3f\n", ms);
    std::fflush(out);
    if (!answered) break;
    next += static_cast<DWORD>(period_ms);
    const DWORD now = GetTickCount();
    if (static_cast<LONG>(next - now) > 0) {
      Sleep(next - now);
    } else {
      next = now;  // late already: the next one goes at once
    }
  }
  std::fclose(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Tells the harness that Wine did start the probe: a failed run without
  // this line is Wine's failure, which the harness retries.
  std::fputs("probe: started\n", stderr);
  std::fflush(stderr);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "windows") {
    EnumWindows(PrintTopLevel, 0);
    return 0;
  }
  if (command == "children" && argc > 2) {
    const auto wnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[2], nullptr, 10)));
    ChildWalk walk{wnd, 1};
    EnumChildWindows(wnd, PrintChild, reinterpret_cast<LPARAM>(&walk));
    return 0;
  }
  if (command == "close" && argc > 2) {
    const auto wnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[2], nullptr, 10)));
    return PostMessageW(wnd, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (command == "restore" && argc > 2) {
    return PostMessageW(ArgWindow(argv[2]), WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  }
  if (command == "hittest" && argc > 4) {
    const POINT p{std::atoi(argv[3]), std::atoi(argv[4])};
    const LRESULT code = SendMessageW(ArgWindow(argv[2]), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    std::printf("{\"hittest\":%lld}\n", static_cast<long long>(code));
    return 0;
  }
  if (command == "region" && argc > 2) return PrintRegion(ArgWindow(argv[2]));
  if (command == "memo" && argc > 2) return PrintMemo(ArgWindow(argv[2]));
  if (command == "focus" && argc > 2) return PrintFocus(ArgWindow(argv[2]));
  if (command == "foreground" && argc > 2) return HoldForeground(std::atoi(argv[2]));
  if (command == "answer" && argc > 4) return MeasureAnswers(ArgWindow(argv[2]), std::atoi(argv[3]), argv[4]);
  std::fprintf(stderr,
               "usage: probe windows | children HWND | close HWND | restore HWND | hittest HWND X Y | region HWND |"
               " memo HWND | focus HWND | foreground SECONDS | answer HWND MS FILE\n");
  return 2;
}

/*
 * Runs a background thread that looks, every 20 ms until the time limit, for a visible
 * dialog-class window belonging to this process. When it finds one, it copies the text of the
 * box's message control, posts an IDOK command to dismiss the box, and ends. Text() and the
 * destructor both join that thread, so text_ is read only after the search has ended.
 */
#include "tests/serial/message_box_closer.h"

#include <windows.h>

#include <chrono>

namespace {

// The control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;

struct Search {
  DWORD process;
  HWND found;
};

// Returning FALSE ends the enumeration at the first visible window of this process whose class is
// the standard dialog class. Every other window returns TRUE to keep the search going.
BOOL CALLBACK FindBox(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  wchar_t class_name[16] = {};
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (GetClassNameW(window, class_name, 16) == 0 || std::wstring(class_name) != L"#32770")
    return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

MessageBoxCloser::MessageBoxCloser(unsigned limit_ms) : thread_([this, limit_ms] { Run(limit_ms); }) {}

MessageBoxCloser::~MessageBoxCloser() {
  if (thread_.joinable()) thread_.join();
}

const std::wstring& MessageBoxCloser::Text() {
  if (thread_.joinable()) thread_.join();
  return text_;
}

void MessageBoxCloser::Run(unsigned limit_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    Search search{GetCurrentProcessId(), nullptr};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      wchar_t text[256] = {};
      GetDlgItemTextW(search.found, kMessageTextId, text, 256);
      text_ = text;
      // Posting instead of sending lets this thread return without waiting on the box's modal
      // loop.
      PostMessageW(search.found, WM_COMMAND, IDOK, 0);
      return;
    }
    Sleep(20);
  }
}

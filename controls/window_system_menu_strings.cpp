#include "controls/window_system_menu_strings.h"

#include <windows.h>

namespace {

std::wstring LoadResourceString(HINSTANCE module, unsigned id) {
  // A zero buffer size asks for a pointer to the string inside the loaded
  // resource instead of a copy; it is not terminated.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 && text != nullptr ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace

TSystemMenuStrings LoadSystemMenuStrings() {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  return {
      .Restore = LoadResourceString(program, ksmsRestore),
      .Minimize = LoadResourceString(program, ksmsMinimize),
      .Maximize = LoadResourceString(program, ksmsMaximize),
      .Rollup = LoadResourceString(program, ksmsRollup),
      .MinToTray = LoadResourceString(program, ksmsMinToTray),
      .Close = LoadResourceString(program, ksmsClose),
  };
}

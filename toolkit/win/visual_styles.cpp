#include "toolkit/win/visual_styles.h"

#include <shlwapi.h>

namespace {

// Styles draw nothing for a program on the old common controls, whatever
// the system says.
bool RunsOnCommonControlsSix() {
  const HMODULE comctl = GetModuleHandleW(L"comctl32.dll");
  if (comctl == nullptr) return false;
  // GetProcAddress hands back a generic pointer; the cast names its type.
  const auto get_version =
      reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion")));
  if (get_version == nullptr) return false;
  DLLVERSIONINFO info{};
  info.cbSize = sizeof info;
  return SUCCEEDED(get_version(&info)) && info.dwMajorVersion >= 6;
}

bool Find() { return IsThemeActive() && IsAppThemed() && RunsOnCommonControlsSix(); }

bool& Flag() {
  static bool in_use = Find();
  return in_use;
}

}  // namespace

bool UseThemes() { return Flag(); }

void RefreshUseThemes() { Flag() = Find(); }

namespace tk {

VisualStyle OpenVisualStyle(HWND wnd, const wchar_t* class_list) {
  if (!UseThemes()) return VisualStyle();
  return VisualStyle(OpenThemeData(wnd, class_list));
}

}  // namespace tk

#pragma once
// The platform's visual styles, for the looks drawn when a theme has no
// picture for a control: whether they are in use, and their parts.
#include <windows.h>
#include <uxtheme.h>

#include "toolkit/win/handles.h"

// True while the platform draws this program's controls with visual styles:
// styles are on, the program is themed, and it runs with version 6 of the
// common controls. Found out once; RefreshUseThemes finds out again (after
// WM_THEMECHANGED).
bool UseThemes();
void RefreshUseThemes();

namespace tk {

struct VisualStyleTraits {
  using handle_type = HTHEME;
  static HTHEME null() { return nullptr; }
  static void close(HTHEME h) { CloseThemeData(h); }
};
using VisualStyle = UniqueHandle<VisualStyleTraits>;

// The visual style of a class of controls ("Edit", "Button", "Window") for
// drawing its parts; none when visual styles are not in use.
VisualStyle OpenVisualStyle(HWND wnd, const wchar_t* class_list);

}  // namespace tk

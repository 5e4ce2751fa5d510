/*
 * Builds a plain Win32 copy of a skinned window. Make registers two window classes and creates a
 * hidden popup helper first. It then makes the fonts and the main window, and hands WindowProc a
 * pointer to the fonts through the window's user data so WM_PAINT can draw two text labels. Child
 * creates the memo, the progress bar, the scroll cover and the buttons. Any failure returns null,
 * and the unique_ptr frees whatever was already made.
 */
#include "bench/same_controls.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <string>

#include "bench/memo_text.h"

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT | WS_EX_LAYERED;
constexpr int kClientWidth = 377;
constexpr int kClientHeight = 394;
constexpr wchar_t kWindowClass[] = L"SameControlsWindow";
constexpr wchar_t kPlainClass[] = L"SameControlsPlain";

// A negative height asks for that character height in logical units, not cell height.
tk::Font MakeFont(int height, BYTE charset, const wchar_t* face) {
  return tk::Font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

TSameControlsFonts MakeFonts() {
  // The buttons' font is the form's, ten points larger, as the updater's
  // buttons draw their captions.
  return {MakeFont(-11, DEFAULT_CHARSET, L"MS Sans Serif"), MakeFont(-23, DEFAULT_CHARSET, L"MS Sans Serif"),
          MakeFont(-12, CHINESEBIG5_CHARSET, L"華康粗圓體"), MakeFont(-12, CHINESEBIG5_CHARSET, L"華康細圓體")};
}

void PaintLabels(HDC dc, const TSameControlsFonts& fonts) {
  // Saving and restoring keeps the caller's font and background mode intact, which matters when
  // WM_PRINTCLIENT lends its DC.
  const int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  // Unlike Child's rectangles, these are true left, top, right, bottom edges for DrawTextW.
  RECT status{7, 358, 57, 377};
  RECT memo{0, 0, 96, 13};
  SelectObject(dc, fonts.status_label.get());
  DrawTextW(dc, L"執行狀態   ", -1, &status, DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, fonts.memo_label.get());
  DrawTextW(dc, L"使用說明及訊息", -1, &memo, DT_LEFT | DT_NOPREFIX);
  RestoreDC(dc, saved);
}

// The window's fonts ride in its user data, set before it is shown. A DC
// given with WM_PAINT is painted into, as the toolkit's windows do.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // User data stays null until Make sets it, so earlier paints fall through to DefWindowProcW.
      if (const auto* fonts = reinterpret_cast<const TSameControlsFonts*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        if (wparam != 0) {
          PaintLabels(reinterpret_cast<HDC>(wparam), *fonts);
        } else {
          const tk::PaintDC paint(window);
          PaintLabels(paint.get(), *fonts);
        }
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

std::wstring Wide(const char* utf8) {
  // Passing -1 makes the count include the terminating null; for "ab" length is 3, and the resize
  // drops the null to leave 2 characters.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
  text.resize(static_cast<std::size_t>(length - 1));
  return text;
}

HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, RECT r, HFONT font,
           DWORD ex_style = 0) {
  // The rectangle's right and bottom are passed as width and height.
  const HWND child = CreateWindowExW(ex_style, cls, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                     r.left, r.top, r.right, r.bottom, parent, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  if (child && font) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

bool Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}

}  // namespace

std::unique_ptr<TSameControlsWindow> TSameControlsWindow::Make(HINSTANCE instance) {
  // The progress class must be registered before PROGRESS_CLASSW children can be created.
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  if (!InitCommonControlsEx(&controls)) return nullptr;
  IsThemeActive();
  if (!LoadLibraryW(L"msimg32.dll")) return nullptr;
  // COLOR_BTNFACE + 1 is the system-color brush convention. The plain class has no background and
  // only default handling.
  if (!Register(instance, kWindowClass, WindowProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) ||
      !Register(instance, kPlainClass, DefWindowProcW, nullptr))
    return nullptr;

  // make_unique cannot reach the private constructor.
  std::unique_ptr<TSameControlsWindow> made(new TSameControlsWindow);
  // Hidden, and the process's first window, as the updater's helper window is.
  made->helper_ = tk::Window(CreateWindowExW(WS_EX_TOOLWINDOW, kPlainClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                             nullptr, instance, nullptr));
  if (!made->helper_.valid()) return nullptr;

  // fonts_ is declared before helper_ and window_, so it is destroyed after them and stays valid
  // for every paint.
  made->fonts_ = MakeFonts();
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // This grows the client rectangle to the outer frame; the width passed is right minus left.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  made->window_ = tk::Window(CreateWindowExW(kExStyle, kWindowClass, L"Orva V562 軟體更新程式", kStyle, 370, 116,
                                             frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                             instance, nullptr));
  const HWND window = made->window_.get();
  if (!window) return nullptr;
  // The window is still hidden, so no paint is lost before the fonts pointer is set.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&made->fonts_));
  // A layered window shows nothing until its attributes are set; alpha 255 makes it fully opaque.
  SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);

  // Child rectangles are left, top, width, height, as the form stores them.
  const HWND bar = Child(window, PROGRESS_CLASSW, L"", 0, {8, 376, 360, 18}, nullptr);
  // This sets the bar's range to 0 through 100.
  SendMessageW(bar, PBM_SETRANGE32, 0, 100);
  const HWND memo = Child(window, L"EDIT", L"",
                          ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_READONLY | WS_VSCROLL | WS_TABSTOP,
                          {8, 17, 369, 288}, made->fonts_.memo.get(), WS_EX_CLIENTEDGE);
  SetWindowTextW(memo, Wide(kMemoText).c_str());
  // Over the memo's own scroll bar: a holder and the bar in it.
  const int bar_width = GetSystemMetrics(SM_CXVSCROLL);
  // The holder sits 2 pixels inside the memo's right border and its top and bottom borders. With a
  // 17-pixel bar, x = 8 + 369 - 2 - 17 = 358, y = 17 + 2, and height = 288 - 4.
  const HWND holder = Child(window, kPlainClass, L"", 0, {8 + 369 - 2 - bar_width, 19, bar_width, 284}, nullptr);
  // The coordinates are relative to the holder, so the bar fills it exactly.
  Child(holder, L"SCROLLBAR", L"", SBS_VERT, {0, 0, bar_width, 284}, nullptr);
  Child(window, L"BUTTON", L"更新韌體", BS_PUSHBUTTON | WS_TABSTOP, {8, 313, 169, 41}, made->fonts_.buttons.get());
  // The first button spans 8 to 177, so this one leaves a 22-pixel gap.
  Child(window, L"BUTTON", L"結束程式", BS_PUSHBUTTON | WS_TABSTOP, {199, 313, 170, 41}, made->fonts_.buttons.get());
  return made;
}

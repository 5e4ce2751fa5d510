// Text through GDI on the bitmap's own device context (or the screen's, for
// measuring during layout), system colours through the platform.
#include <windows.h>

#include "skin/skin_platform.h"
#include "toolkit/win/application.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"

namespace {

// Column is Align % 3 and row is Align / 3. For example, 5, the last of the middle row, gives
// DT_RIGHT | DT_VCENTER.
UINT FormatOf(TSeTextPlacement placement) {
  static constexpr UINT kHorizontal[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  static constexpr UINT kVertical[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
  const int a = placement.Align;
  UINT format = DT_SINGLELINE | DT_NOPREFIX | kHorizontal[a % 3] | kVertical[a / 3];
  // taTopLeft..taTopRight, taLeft..taRight, taBottomLeft..: rows of three.
  if (placement.RightToLeftReading) format |= DT_RTLREADING;
  return format;
}

}  // namespace

int SkinTextWidth(const TFont& font, const std::wstring& text) {
  if (text.empty()) return 0;
  // Measures on the screen's device context when no bitmap is given; a context that cannot be had
  // measures 0.
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 0;
  int width = 0;
  {
    // The canvas is scoped so that it is destroyed before the device context it wraps is released.
    TCanvas canvas(screen);
    canvas.Font().Assign(font);
    width = canvas.TextWidth(text);
  }
  ReleaseDC(nullptr, screen);
  return width;
}

int SkinTextWidth(TteBitmap& bitmap, const TFont& font, const std::wstring& text) {
  // An empty bitmap has no context of its own to measure on, so the screen is used instead.
  if (text.empty() || bitmap.Empty()) return SkinTextWidth(font, text);
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.Font().Assign(font);
  return canvas.TextWidth(text);
}

void SkinDrawText(TteBitmap& bitmap, const TFont& font, TColor color, const std::wstring& text,
                  const TRect& r, TSeTextPlacement placement) {
  if (text.empty() || bitmap.Empty()) return;
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.Font().Assign(font);
  canvas.Font().SetColor(color);
  // A clear brush leaves the bitmap's pixels behind the glyphs untouched.
  canvas.Brush().SetStyle(bsClear);
  TRect rect = r;
  canvas.DrawText(text, rect, FormatOf(placement));
  // Flushes GDI's batch so the text is in the bitmap when the call returns.
  GdiFlush();
}

bool SkinSystemIsRightToLeft() {
  // The system reads right to left when its default UI language does.
  const LANGID lang = PRIMARYLANGID(GetUserDefaultUILanguage());
  return lang == LANG_ARABIC || lang == LANG_HEBREW || lang == LANG_FARSI || lang == LANG_URDU;
}

std::optional<TteColor> ResolveSkinColor(TColor color) { return teColor(color, 255); }

namespace {

HICON IconOf(TWinControl* control) {
  // Only a form with a window is asked for its icons: the small icon, then the big one, then its
  // window class's small icon.
  if (auto* form = dynamic_cast<TCustomForm*>(control); form != nullptr && form->WindowHandle() != nullptr) {
    const HWND wnd = form->WindowHandle();
    if (auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_SMALL, 0))) return icon;
    if (auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_BIG, 0))) return icon;
    if (auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(wnd, GCLP_HICONSM))) return icon;
  }
  // The application's icon is the first icon group of the exe.
  if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))) return icon;
  return LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
}

}  // namespace

void DrawSkinSystemIcon(TteBitmap& canvas, TWinControl* control, int x, int y) {
  // Only forms carry a system icon, so any other control draws nothing.
  if (canvas.Empty() || dynamic_cast<TCustomForm*>(control) == nullptr) return;
  int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  // Falls back to the caption button size when the small-icon metrics are 0.
  if (cx == 0 || cy == 0) {
    cx = GetSystemMetrics(SM_CXSIZE);
    cy = GetSystemMetrics(SM_CYSIZE);
  }
  if (HICON icon = IconOf(control)) {
    DrawIconEx(canvas.DC(), x, y, icon, cx, cy, 0, nullptr, DI_NORMAL);
    GdiFlush();
  }
}

void ProcessPendingSkinMessages() {
  if (Application != nullptr) Application->ProcessMessages();
}

const TAnsiCodec& SkinTextCodec() { return SystemCodePageCodec(); }

std::string SkinProgramDirectory() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut short, so it is treated as unknown, as is a failed
  // call.
  if (n == 0 || n >= MAX_PATH) return {};
  const std::string file(path, n);
  // Both separators are accepted, because a module path may use either.
  const std::size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// How the skinned memo paints: the theme's memo image as its frame and as
// the background under the system's text, lined up with each other; the
// platform's edit look without a theme object.
#include "controls/te_memo.h"
#include "theme/theme_link.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/visual_styles.h"
#include "toolkit/win/win_rect.h"

namespace {

// The width of the system's sunken frame around the client area.
constexpr int kFrame = 2;
// The corner between two system scroll bars, filled in the classic look.
constexpr int kCorner = 25;
constexpr int kEditPart = 1;

// One-pixel edge: left and top in topLeft, right and bottom in bottomRight.
void Edge(TCanvas& canvas, const RECT& r, TColor topLeft, TColor bottomRight) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(topLeft);
  canvas.FillRect({r.left, r.top, r.right, r.top + 1});
  canvas.FillRect({r.left, r.top, r.left + 1, r.bottom});
  canvas.Brush().SetColor(bottomRight);
  canvas.FillRect({r.right - 1, r.top, r.right, r.bottom});
  canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom});
}

int EditStyleState(TteMemoDrawState state) {
  switch (state) {
    case kmdsDisabled: return 4;
    case kmdsFocused: return 3;
    case kmdsHot: return 2;
    default: return 1;
  }
}

// A flag raised for the length of a scope.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

// Hides the caret and marks the memo as composing for the length of a
// scope, whatever happens in it.
class TComposing {
 public:
  TComposing(HWND wnd, bool& painting) : wnd_(wnd), painting_(painting) { HideCaret(wnd_); }
  ~TComposing() { ShowCaret(wnd_); }
  TComposing(const TComposing&) = delete;
  TComposing& operator=(const TComposing&) = delete;

 private:
  HWND wnd_;
  TFlagScope painting_;  // raised before the caret hides, lowered after it shows
};

}  // namespace

// The theme's memo image on rect, or without it the platform's edit look
// when visual styles are in use; false when neither drew.
bool TTeMemo::PaintThemeImage(TCanvas& canvas, const RECT& rect) {
  TteTheme* theme = GetThemeLink(theme_link_);
  if (Themed() && theme != nullptr) {
    theme->MemoDraw(kmscMemo, canvas, MemoInfo(ToTRect(rect), DrawState()), theme_object_);
    return true;
  }
  if (const tk::VisualStyle style = tk::OpenVisualStyle(WindowHandle(), L"Edit"); style.valid()) {
    RECT r = rect;
    DrawThemeBackground(style.get(), canvas.Handle(), kEditPart, EditStyleState(DrawState()), &r, nullptr);
    return true;
  }
  return false;
}

void TTeMemo::PaintBorder(TCanvas& canvas, const RECT& rect) {
  if (PaintThemeImage(canvas, rect)) return;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect({rect.right - kCorner, rect.bottom - kCorner, rect.right, rect.bottom});
  RECT r = rect;
  Edge(canvas, r, clBtnShadow, clBtnHighlight);
  InflateRect(&r, -1, -1);
  Edge(canvas, r, cl3DDkShadow, clBtnFace);
}

void TTeMemo::PaintBuffer(TCanvas& canvas, const RECT& rect) {
  if (PaintThemeImage(canvas, rect)) return;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ToTRect(rect));
}

// True when the theme's image covers every pixel of the frame.
bool TTeMemo::ThemeCoversFrame() {
  TteTheme* theme = GetThemeLink(theme_link_);
  return Themed() && theme != nullptr && !theme->IsMemoTransparent(kmscMemo, theme_object_);
}

// The theme's image covers the frame, the client area left out. The system
// paints its own frame and scroll bars first only where they can show
// through: an opaque image hides all of its frame, and the skinned bars lie
// over its bars. (Its frame and bars are the slowest part of showing the
// memo, drawn with the visual styles.)
void TTeMemo::WMNCPaint(TWMNCPaint& m) {
  if (!ThemeCoversFrame()) DefaultHandler(m.Message);
  const tk::WindowDC dc(WindowHandle(), tk::WindowDC::Whole);
  if (dc.get() == nullptr) return;
  RECT window{};
  GetWindowRect(WindowHandle(), &window);
  RECT rect{0, 0, window.right - window.left, window.bottom - window.top};
  // Without a frame the image's frame lies outside the window: only the
  // scroll bars' strip shows it.
  if (BorderStyle() == bsNone) InflateRect(&rect, kFrame, kFrame);
  ExcludeClipRect(dc.get(), rect.left + kFrame, rect.top + kFrame, rect.left + kFrame + ClientWidth(),
                  rect.top + kFrame + ClientHeight());
  TCanvas canvas;
  const tk::BorrowedCanvas borrowed(canvas, dc.get());
  PaintBorder(canvas, rect);
  m.SetResult(0);
}

// The background starts where the frame does, two pixels before the
// client area, so the two line up.
// The screen is left alone while a paint is due: that paint composes the
// background and the text together over the whole client area.
void TTeMemo::WMEraseBkgnd(TWMEraseBkgnd& m) {
  m.SetResult(1);
  if (m.DC == nullptr) return;
  const HWND wnd = WindowHandle();
  if (!painting_ && WindowFromDC(m.DC) == wnd && (validating_ || GetUpdateRect(wnd, nullptr, FALSE))) return;
  TCanvas canvas;
  const tk::BorrowedCanvas borrowed(canvas, m.DC);
  PaintBuffer(canvas, {-kFrame, -kFrame, Width() + kFrame, Height() + kFrame});
}

// The system paints the text into the DC of a picture being composed. A
// paint of the window itself is composed whole and copied over all of the
// client area, so the system's own paint of the screen, covered at once,
// is left out: the update region is only validated.
void TTeMemo::WMPaint(TWMPaint& m) {
  if (m.DC != nullptr || painting_) {
    DefaultHandler(m.Message);
    return;
  }
  {
    // Its erasing, if any, is for the paint that follows.
    const TFlagScope validating(validating_);
    const tk::PaintDC validated(WindowHandle());
  }
  DoPaint();
}

void TTeMemo::DoPaint() {
  if (Parent() == nullptr || !HandleAllocated()) return;
  const HWND wnd = WindowHandle();
  const int width = ClientWidth();
  const int height = ClientHeight();
  if (width <= 0 || height <= 0) return;
  const TComposing composing(wnd, painting_);
  const tk::WindowDC client(wnd);
  // The picture covers the client area and the frame around it.
  const tk::MemoryDC memory(CreateCompatibleDC(client.get()));
  const tk::Bitmap bitmap(CreateCompatibleBitmap(client.get(), width + 2 * kFrame, height + 2 * kFrame));
  if (!memory.valid() || !bitmap.valid()) {
    // No memory for the picture: background and text straight on the screen.
    SendMessageW(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(client.get()), 0);
    SendMessageW(wnd, WM_PAINT, reinterpret_cast<WPARAM>(client.get()), 0);
    return;
  }
  const tk::SelectScope select(memory.get(), bitmap.get());
  {
    const tk::SavedDC saved(memory.get());
    SetViewportOrgEx(memory.get(), kFrame, kFrame, nullptr);
    SendMessageW(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.get()), 0);
    SendMessageW(wnd, WM_PAINT, reinterpret_cast<WPARAM>(memory.get()), 0);
  }
  BitBlt(client.get(), 0, 0, width, height, memory.get(), kFrame, kFrame, SRCCOPY);
}

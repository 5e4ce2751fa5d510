// The base theme's window frame: a 4-pixel border, a 22-pixel title band
// and 22-pixel caption buttons laid out from the right.
#include <array>

#include "bitmap/te_bitmap.h"
#include "bitmap/te_color.h"
#include "theme/theme.h"
#include "theme/theme_paint.h"
#include "toolkit/win/canvas.h"

using namespace theme_paint;

namespace {

constexpr int kBorder = 4;
constexpr int kTitle = 22;
constexpr int kButton = 22;

bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The caption buttons from the right edge inwards; each pair is a button and
// its restore form, which take the same place.
constexpr std::array<std::array<TteWindowButtonClass, 2>, 6> kRightToLeft{{
    {kwbClose, kwbClose},
    {kwbMax, kwbMaxRestore},
    {kwbMin, kwbMinRestore},
    {kwbRoll, kwbRollRestore},
    {kwbTray, kwbTray},
    {kwbHelp, kwbHelp},
}};

bool Present(TteWindowButtons buttons, const std::array<TteWindowButtonClass, 2>& slot) {
  return buttons.Contains(slot[0]) || buttons.Contains(slot[1]);
}

}  // namespace

bool TteTheme::IsWindowDefined(TteWindowSubclass, Name) { return false; }

HRGN TteTheme::WindowGetRegion(TteWindowSubclass, const RECT&, Name) { return nullptr; }

RECT TteTheme::WindowGetClientRect(TteWindowSubclass, const RECT& rect, Name) {
  return {rect.left + kBorder, rect.top + kTitle, rect.right - kBorder, rect.bottom - kBorder};
}

RECT TteTheme::WindowGetTitleRect(TteWindowSubclass sc, const TteWindowInfo& info, Name objectName) {
  RECT title = WindowGetClientRect(sc, info.Rect, objectName);
  title.bottom = title.top;
  title.top = 3;
  return title;
}

RECT TteTheme::WindowGetButtonRect(TteWindowSubclass sc, const TteWindowInfo& info, TteWindowButtonClass button,
                                   Name objectName) {
  const RECT client = WindowGetClientRect(sc, info.Rect, objectName);
  const int top = 4;
  const int bottom = client.top - 1;
  if (button == kwbSysMenu)
    return info.Buttons.Contains(kwbSysMenu) ? RECT{client.left, top, client.left + kButton, bottom} : RECT{};
  // An absent button gets no rectangle, so hit testing cannot find it where
  // a present one is drawn.
  int shift = 0;
  for (const auto& slot : kRightToLeft) {
    const bool present = Present(info.Buttons, slot);
    if (slot[0] == button || slot[1] == button) {
      if (!present) return {};
      return {client.right - 23 - shift, top, client.right - 1 - shift, bottom};
    }
    if (present) shift += kButton;
  }
  return {};
}

TteWindowHitTest TteTheme::WindowGetHitTest(TteWindowSubclass sc, const TteWindowInfo& info, int x, int y,
                                            Name objectName) {
  if (sc != kwscStandard && sc != kwscDialog && sc != kwscBorder && sc != kwscToolWindow) return kwhtClient;
  const RECT& r = info.Rect;
  const RECT client = WindowGetClientRect(sc, r, objectName);
  const RECT title = WindowGetTitleRect(sc, info, objectName);
  if (!Contains(r, x, y)) return kwhtClient;
  const bool left = x < client.left;
  const bool right = x >= client.right;
  const bool top = y < title.top;
  const bool bottom = y >= client.bottom;
  if (top && left) return kwhtTopLeft;
  if (top && right) return kwhtTopRight;
  if (bottom && left) return kwhtBottomLeft;
  if (bottom && right) return kwhtBottomRight;
  if (left) return kwhtLeft;
  if (right) return kwhtRight;
  if (top) return kwhtTop;
  if (bottom) return kwhtBottom;
  // The buttons lie inside the title band, so they are asked first.
  for (int b = kwbSysMenu; b <= kwbCustom; ++b) {
    const auto button = static_cast<TteWindowButtonClass>(b);
    if (Contains(WindowGetButtonRect(sc, info, button, objectName), x, y)) return WindowButtonToHitTest(button);
  }
  if (Contains(title, x, y)) return kwhtCaption;
  return kwhtClient;
}

void TteTheme::WindowDraw(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, Name objectName) {
  const RECT& r = info.Rect;
  Frame(canvas, r, clBlack);
  const TColor face = Colors().GetColor(ktcButtonNormal);
  Edge(canvas, Shrink(r, 1, 1), StdChangeColor(face, 100), StdChangeColor(face, -100));
  const RECT inner = Shrink(r, 2, 2);
  const RECT client = WindowGetClientRect(sc, r, objectName);
  const TColor border = Colors().GetColor(ktcWindowBorder);
  Fill(canvas, {inner.left, inner.top, client.left, inner.bottom}, border);
  Fill(canvas, {client.right, inner.top, inner.right, inner.bottom}, border);
  Fill(canvas, {client.left, inner.top, client.right, client.top}, border);
  Fill(canvas, {client.left, client.bottom, client.right, inner.bottom}, border);
  const TColor caption =
      Colors().GetColor(info.DrawState.Contains(kwdsActive) ? ktcCaptionNormal : ktcCaptionInactive);
  Fill(canvas, WindowGetTitleRect(sc, info, objectName), caption);
}

void TteTheme::WindowDrawClient(TteWindowSubclass, TCanvas& canvas, const RECT& rect, Name) {
  Fill(canvas, rect, Colors().GetColor(ktcWindow));
}

void TteTheme::WindowDrawText(TteWindowSubclass, TCanvas& canvas, const TteWindowInfo& info, const RECT& rect,
                              Name objectName) {
  const TteThemeFont font = info.DrawState.Contains(kwdsActive) ? ktfCaptionTextNormal : ktfCaptionTextInactive;
  canvas.Font().Assign(Fonts().GetFontForObject(font, objectName));
  DrawThemeText(canvas, TextInfo(rect, info.Caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

void TteTheme::WindowDrawButton(TteWindowSubclass, TCanvas& canvas, const TteWindowButtonInfo& button, Name) {
  const RECT& r = button.Rect;
  Fill(canvas, r, Colors().GetColor(button.DrawState == kwbdsHot ? ktcButtonHot : ktcButtonNormal));
  const bool pressed = button.DrawState == kwbdsPressed;
  if (pressed) SunkenEdge(canvas, r); else RaisedEdge(canvas, r);
  UINT glyph = 0;
  switch (button.ButtonClass) {
    case kwbClose: glyph = DFCS_CAPTIONCLOSE; break;
    case kwbHelp: glyph = DFCS_CAPTIONHELP; break;
    case kwbMin: glyph = DFCS_CAPTIONMIN; break;
    case kwbMax: glyph = DFCS_CAPTIONMAX; break;
    case kwbMinRestore:
    case kwbMaxRestore: glyph = DFCS_CAPTIONRESTORE; break;
    default: break;
  }
  if (glyph != 0) {
    RECT g = Shrink(r, 2, 2);
    DrawFrameControl(canvas.Handle(), &g, DFC_CAPTION, glyph | (pressed ? DFCS_PUSHED : 0u));
    return;
  }
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  if (button.ButtonClass == kwbSysMenu && button.Bitmap != nullptr) {
    button.Bitmap->Draw(canvas, cx - button.Bitmap->Width() / 2, cy - button.Bitmap->Height() / 2);
  } else if (button.ButtonClass == kwbRoll || button.ButtonClass == kwbRollRestore) {
    // Up for roll, down for unroll.
    const int dir = button.ButtonClass == kwbRoll ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
      canvas.Pen().SetColor(clBlack);
      canvas.MoveTo(cx - 3 + i, cy + dir * (i - 1));
      canvas.LineTo(cx + 4 - i, cy + dir * (i - 1));
    }
  } else if (button.ButtonClass == kwbTray) {
    Fill(canvas, {cx - 1, cy - 1, cx + 2, cy + 2}, clBlack);
  }
}

void TteTheme::WindowDrawGripper(TteWindowSubclass, TCanvas& canvas, const TteWindowGripperInfo& gripper, Name) {
  const RECT& r = gripper.Rect;
  Fill(canvas, r, Colors().GetColor(ktcWindowBorder));
  if (!gripper.Gripper) return;
  // Three diagonal ridges in the bottom-right corner.
  for (int i = 0; i < 3; ++i) {
    const int d = 4 + i * 4;
    canvas.Pen().SetColor(clBlack);
    canvas.MoveTo(r.right - d - 1, r.bottom - 1);
    canvas.LineTo(r.right, r.bottom - d - 2);
    canvas.Pen().SetColor(0x808080);
    canvas.MoveTo(r.right - d, r.bottom - 1);
    canvas.LineTo(r.right, r.bottom - d - 1);
  }
}

// The base theme's window frame: a 4-pixel border, a 22-pixel title band
// and 22-pixel caption buttons laid out from the right.
#include <array>

#include "bitmap/te_bitmap.h"
#include "bitmap/te_color.h"
#include "theme/theme.h"
#include "theme/theme_paint.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/win_rect.h"

using namespace theme_paint;

namespace {

// Width of the left, right and bottom frame. The 22-pixel title band includes the top border, so
// the client area starts 22 pixels below the window's top.
constexpr int kBorder = 4;
constexpr int kTitle = 22;
constexpr int kButton = 22;

// Half-open test: the Right column and Bottom row lie outside, so an empty TRect{} contains no
// point at all.
bool Contains(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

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

// A slot is present if either its normal button or its restore form is in the set.
bool Present(TteWindowButtons buttons, const std::array<TteWindowButtonClass, 2>& slot) {
  return buttons.Contains(slot[0]) || buttons.Contains(slot[1]);
}

}  // namespace

bool TteTheme::IsWindowDefined(TteWindowSubclass, Name) { return false; }

tk::Region TteTheme::WindowGetRegion(TteWindowSubclass, const TRect&, Name) { return {}; }

// For a 100x80 window at the origin the client is {4, 22, 96, 76}.
TRect TteTheme::WindowGetClientRect(TteWindowSubclass, const TRect& rect, Name) {
  return {rect.Left + kBorder, rect.Top + kTitle, rect.Right - kBorder, rect.Bottom - kBorder};
}

// The band between the top edge and the client area, at {4, 3, 96, 22} for that window. Top is the
// constant 3 whatever rect.Top is.
TRect TteTheme::WindowGetTitleRect(TteWindowSubclass sc, const TteWindowInfo& info, Name objectName) {
  TRect title = WindowGetClientRect(sc, info.Rect, objectName);
  title.Bottom = title.Top;
  title.Top = 3;
  return title;
}

// Buttons run from row 4 to one row above the client top, which is row 21 for a window at row 0.
// The system menu sits at the client's left, and all others are placed from the right in the order
// of kRightToLeft.
TRect TteTheme::WindowGetButtonRect(TteWindowSubclass sc, const TteWindowInfo& info, TteWindowButtonClass button,
                                   Name objectName) {
  const TRect client = WindowGetClientRect(sc, info.Rect, objectName);
  const int top = 4;
  const int bottom = client.Top - 1;
  if (button == kwbSysMenu)
    return info.Buttons.Contains(kwbSysMenu) ? TRect{client.Left, top, client.Left + kButton, bottom} : TRect{};
  // An absent button gets no rectangle, so hit testing cannot find it where
  // a present one is drawn.
  int shift = 0;
  // shift grows by 22 for each present slot to the right of the one asked for. With client.Right
  // 96, close is {73, 4, 95, 21}, and minimize with maximize absent is {51, 4, 73, 21}, because an
  // absent maximize takes no room.
  for (const auto& slot : kRightToLeft) {
    const bool present = Present(info.Buttons, slot);
    if (slot[0] == button || slot[1] == button) {
      if (!present) return {};
      return {client.Right - 23 - shift, top, client.Right - 1 - shift, bottom};
    }
    if (present) shift += kButton;
  }
  // A button in no slot, such as kwbCustom, gets no rectangle.
  return {};
}

TteWindowHitTest TteTheme::WindowGetHitTest(TteWindowSubclass sc, const TteWindowInfo& info, int x, int y,
                                            Name objectName) {
  // Any other subclass is treated as all client area.
  if (sc != kwscStandard && sc != kwscDialog && sc != kwscBorder && sc != kwscToolWindow) return kwhtClient;
  const TRect& r = info.Rect;
  const TRect client = WindowGetClientRect(sc, r, objectName);
  const TRect title = WindowGetTitleRect(sc, info, objectName);
  // A point outside the window is reported as client rather than as a frame part.
  if (!Contains(r, x, y)) return kwhtClient;
  const bool left = x < client.Left;
  const bool right = x >= client.Right;
  // Only rows above 3 count as the top edge; the title band begins at row 3.
  const bool top = y < title.Top;
  const bool bottom = y >= client.Bottom;
  // Corners are tested first, so a point lying in two bands resizes diagonally.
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
    // Every value from kwbSysMenu to kwbCustom is tried in order, and the first rectangle holding
    // the point wins. Absent buttons have empty rectangles, so they never match.
    const auto button = static_cast<TteWindowButtonClass>(b);
    if (Contains(WindowGetButtonRect(sc, info, button, objectName), x, y)) return WindowButtonToHitTest(button);
  }
  // The rest of the band, from row 3 down to the client top, is the caption.
  if (Contains(title, x, y)) return kwhtCaption;
  return kwhtClient;
}

// Paints from the outside in: a black one-pixel frame, then a one-pixel edge made from the button
// face, then the border colour on the four strips around the client. The title band is painted
// last and covers all of the top strip except row 2. The client itself is left to
// WindowDrawClient.
void TteTheme::WindowDraw(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, Name objectName) {
  const TRect& r = info.Rect;
  Frame(canvas, r, clBlack);
  const TColor face = Colors().GetColor(ktcButtonNormal);
  // The face colour is shifted by +100 for one side of the edge and by -100 for the other.
  Edge(canvas, Shrink(r, 1, 1), StdChangeColor(face, 100), StdChangeColor(face, -100));
  const TRect inner = Shrink(r, 2, 2);
  const TRect client = WindowGetClientRect(sc, r, objectName);
  const TColor border = Colors().GetColor(ktcWindowBorder);
  // The left and right strips span the full inner height, while the top and bottom strips span
  // only the client width, so each corner is filled once.
  Fill(canvas, {inner.Left, inner.Top, client.Left, inner.Bottom}, border);
  Fill(canvas, {client.Right, inner.Top, inner.Right, inner.Bottom}, border);
  Fill(canvas, {client.Left, inner.Top, client.Right, client.Top}, border);
  Fill(canvas, {client.Left, client.Bottom, client.Right, inner.Bottom}, border);
  const TColor caption =
      Colors().GetColor(info.DrawState.Contains(kwdsActive) ? ktcCaptionNormal : ktcCaptionInactive);
  Fill(canvas, WindowGetTitleRect(sc, info, objectName), caption);
}

void TteTheme::WindowDrawClient(TteWindowSubclass, TCanvas& canvas, const TRect& rect, Name) {
  Fill(canvas, rect, Colors().GetColor(ktcWindow));
}

void TteTheme::WindowDrawText(TteWindowSubclass, TCanvas& canvas, const TteWindowInfo& info, const TRect& rect,
                              Name objectName) {
  // The caption font follows the active state, as the caption colour does in WindowDraw.
  const TteThemeFont font = info.DrawState.Contains(kwdsActive) ? ktfCaptionTextNormal : ktfCaptionTextInactive;
  canvas.Font().Assign(Fonts().GetFontForObject(font, objectName));
  DrawThemeText(canvas, TextInfo(rect, info.Caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

void TteTheme::WindowDrawButton(TteWindowSubclass, TCanvas& canvas, const TteWindowButtonInfo& button, Name) {
  const TRect& r = button.Rect;
  // Only hot changes the face colour. Pressed shows only in the sunken edge and in the glyph's
  // pushed state.
  Fill(canvas, r, Colors().GetColor(button.DrawState == kwbdsHot ? ktcButtonHot : ktcButtonNormal));
  const bool pressed = button.DrawState == kwbdsPressed;
  if (pressed) SunkenEdge(canvas, r); else RaisedEdge(canvas, r);
  // Buttons with a system glyph are drawn by the platform inside a 2-pixel margin; the others are
  // drawn by hand below.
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
    RECT g = ToRECT(Shrink(r, 2, 2));
    DrawFrameControl(canvas.Handle(), &g, DFC_CAPTION, glyph | (pressed ? DFCS_PUSHED : 0u));
    return;
  }
  const int cx = (r.Left + r.Right) / 2;
  const int cy = (r.Top + r.Bottom) / 2;
  // The system menu draws its bitmap centred, and draws nothing when it has none.
  if (button.ButtonClass == kwbSysMenu && button.Bitmap != nullptr) {
    button.Bitmap->Draw(canvas, cx - button.Bitmap->Width() / 2, cy - button.Bitmap->Height() / 2);
  } else if (button.ButtonClass == kwbRoll || button.ButtonClass == kwbRollRestore) {
    // Up for roll, down for unroll.
    const int dir = button.ButtonClass == kwbRoll ? -1 : 1;
    // Four lines of 7, 5, 3 and 1 pixels (LineTo leaves out its end pixel), each one row further
    // on. With dir -1 the widest line is at cy+1 and the narrowest at cy-2, giving a triangle that
    // points up; restore mirrors it.
    for (int i = 0; i < 4; ++i) {
      canvas.Pen().SetColor(clBlack);
      canvas.MoveTo(cx - 3 + i, cy + dir * (i - 1));
      canvas.LineTo(cx + 4 - i, cy + dir * (i - 1));
    }
  } else if (button.ButtonClass == kwbTray) {
    // A 3x3 black square centred on the button.
    Fill(canvas, {cx - 1, cy - 1, cx + 2, cy + 2}, clBlack);
  }
}

void TteTheme::WindowDrawGripper(TteWindowSubclass, TCanvas& canvas, const TteWindowGripperInfo& gripper, Name) {
  const TRect& r = gripper.Rect;
  Fill(canvas, r, Colors().GetColor(ktcWindowBorder));
  // Without a grip the corner is only filled.
  if (!gripper.Gripper) return;
  // Three diagonal ridges in the bottom-right corner.
  for (int i = 0; i < 3; ++i) {
    // Ridges lie 4, 8 and 12 pixels from the corner. Each is a black 45-degree line with a grey
    // one a pixel nearer the corner.
    const int d = 4 + i * 4;
    canvas.Pen().SetColor(clBlack);
    canvas.MoveTo(r.Right - d - 1, r.Bottom - 1);
    canvas.LineTo(r.Right, r.Bottom - d - 2);
    canvas.Pen().SetColor(0x808080);
    canvas.MoveTo(r.Right - d, r.Bottom - 1);
    canvas.LineTo(r.Right, r.Bottom - d - 1);
  }
}

/*
 * Paints a theme's miniature window in a double-buffered control and turns a click, Space or Enter
 * into OnClick. PaintBuffer fills the margin with the highlight when Checked and draws the
 * miniature through the linked theme. With no theme or no room, it draws a plain window-coloured
 * square instead. PaintMiniature composes the miniature in two off-screen bitmaps.
 */
#include "controls/te_theme_preview.h"

#include <algorithm>

#include "bitmap/te_bitmap.h"
#include "controls/control_messages.h"
#include "theme/theme_info.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/dialog_messages.h"
#include "toolkit/win/message_types.h"
#include "toolkit/win/win_rect.h"

namespace {

// The room around the miniature, where the selection and focus show.
constexpr int kMargin = 4;
// The miniature's caption buttons, right to left.
constexpr TteWindowButtonClass kButtons[] = {kwbClose, kwbMax, kwbMin};

TteWindowButtons MiniatureButtons() {
  TteWindowButtons buttons;
  for (const TteWindowButtonClass b : kButtons) buttons.Include(b);
  return buttons;
}

}  // namespace

const TClassInfo& TTeThemePreview::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemePreview, TTeControl>("TTeThemePreview", [](auto& c) {
    c.Component("ThemeLink", &TTeThemePreview::ThemeLink, &TTeThemePreview::SetThemeLink);
    c.Boolean("Checked", &TTeThemePreview::Checked, &TTeThemePreview::SetChecked).WithDefault(false);
    c.Event("OnClick", &TTeThemePreview::OnClick);
  });
  return info;
}

// Gets a tab stop so the keyboard reaches it. The default 100 by 100 size leaves a 92 by 92
// miniature inside the margin.
TTeThemePreview::TTeThemePreview(TComponent* owner) : TTeControl(owner) {
  SetTabStop(true);
  SetPerformance(kspDoubleBuffer);
  SetBounds(Left(), Top(), 100, 100);
  AddThemeNotification(this);
}

TTeThemePreview::~TTeThemePreview() { RemoveThemeNotification(this); }

// The old link's free notice is dropped before the new one registers, so only the current link can
// clear theme_link_ through Notification.
void TTeThemePreview::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  Invalidate();
}

void TTeThemePreview::Notification(TComponent* component, TOperation operation) {
  TTeControl::Notification(component, operation);
  if (operation == opRemove && component != nullptr && component == theme_link_) {
    theme_link_ = nullptr;
    Invalidate();
  }
}

void TTeThemePreview::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Invalidate();
}

void TTeThemePreview::PaintBuffer(TCanvas& canvas) {
  const int w = CachedWidth(), h = CachedHeight();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(checked_ ? clHighlight : Color());
  canvas.FillRect({0, 0, w, h});
  // The control less kMargin on each side. This leaves a 4-pixel band for the selection colour and
  // room for the focus rectangle, which sits one pixel in.
  RECT inner{kMargin, kMargin, w - kMargin, h - kMargin};
  if (TteTheme* theme = GetThemeLink(theme_link_); theme != nullptr && !IsRectEmpty(&inner)) {
    PaintMiniature(canvas, *theme, inner);
  } else {
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(ToTRect(inner));
  }
  if (HasFocusFlag()) {
    RECT focus{1, 1, w - 1, h - 1};
    DrawFocusRect(canvas.Handle(), &focus);
  }
}

// The theme draws into one of the library's bitmaps, as it does for a frame;
// the bitmap then goes to the canvas.
void TTeThemePreview::PaintMiniature(TCanvas& canvas, TteTheme& theme, const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  TteBitmap picture;
  picture.SetSize(w, h);
  TCanvas& target = picture.GetCanvas();
  // Copies the canvas under the miniature in first, so anything the theme leaves unpainted shows
  // the preview's own background.
  BitBlt(picture.DC(), 0, 0, w, h, canvas.Handle(), r.left, r.top, SRCCOPY);
  const TRect whole{0, 0, w, h};
  const std::string object = "default";
  if (theme.IsWindowDefined(kwscStandard, object)) {
    TteWindowDrawStates states;
    states.Include(kwdsActive);
    // The caption is too short for a title: the theme's name goes inside.
    const TteWindowInfo info = WindowInfo(whole, states, {}, MiniatureButtons(), L"", false);
    theme.WindowDraw(kwscStandard, target, info, object);
    for (const TteWindowButtonClass b : kButtons) {
      const TRect br = theme.WindowGetButtonRect(kwscStandard, info, b, object);
      theme.WindowDrawButton(kwscStandard, target, WindowButtonInfo(br, b, kwbdsNormal, nullptr), object);
    }
  }
  const TRect client = theme.IsWindowDefined(kwscStandard, object)
                           ? theme.WindowGetClientRect(kwscStandard, whole, object)
                           : whole;
  const int cw = client.Right - client.Left, ch = client.Bottom - client.Top;
  if (cw > 0 && ch > 0) {
    TteBitmap inside;
    inside.SetSize(cw, ch);
    theme.WindowDrawClient(kwscStandard, inside.GetCanvas(), {0, 0, cw, ch}, object);
    // A button in the client's lower half, as wide as the room allows.
    const int bw = std::min(cw - 8, 60), bh = std::min(ch / 2, 18);
    if (bw > 8 && bh > 6 && theme.IsButtonDefined(kbscButton, object)) {
      const TRect face{(cw - bw) / 2, ch - bh - 4, (cw + bw) / 2, ch - 4};
      theme.ButtonDraw(kbscButton, inside.GetCanvas(), ButtonInfo(face, kbdsNormal), object);
    }
    TCanvas& text = inside.GetCanvas();
    // The name is drawn in the control's font with the theme's static-text colour and no
    // background, so the client painting shows through.
    text.Font().Assign(Font());
    text.Font().SetColor(theme.Fonts().GetFont(ktfStaticTextNormal).Color());
    SetBkMode(text.Handle(), TRANSPARENT);
    text.Brush().SetStyle(bsClear);
    TRect name{2, 2, cw - 2, ch - bh - 4};
    text.DrawText(Caption(), name, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    BitBlt(picture.DC(), client.Left, client.Top, cw, ch, inside.DC(), 0, 0, SRCCOPY);
  }
  BitBlt(canvas.Handle(), r.left, r.top, w, h, picture.DC(), 0, 0, SRCCOPY);
}

const MessageTable& TTeThemePreview::Messages() {
  static const MessageTable table = MessageTable::Of<TTeThemePreview, TTeControl>(
      On<WM_KEYDOWN, &TTeThemePreview::WMKey>(), On<WM_GETDLGCODE, &TTeThemePreview::WMGetDlgCode>(),
      On<WM_LBUTTONDOWN, &TTeThemePreview::WMMouse>(), On<WM_LBUTTONUP, &TTeThemePreview::WMMouse>(),
      On<WM_CAPTURECHANGED, &TTeThemePreview::WMCaptureChanged>());
  return table;
}

// Space and Enter choose the theme, as a click does.
void TTeThemePreview::WMKey(TWMKey& m) {
  // A held key's repeats are ignored, so one press chooses once.
  if ((m.CharCode == VK_SPACE || m.CharCode == VK_RETURN) && !m.Repeated()) {
    Click();
    return;
  }
  DefaultHandler(m.Message);
}

void TTeThemePreview::WMGetDlgCode(TWMGetDlgCode& m) {
  UINT code = DLGC_WANTCHARS;
  // A pending Enter gets DLGC_WANTMESSAGE, so the dialog passes the key on for WMKey to handle.
  // Tab and the arrows stay with the dialog's navigation.
  if (m.PendingKeyDown() == VK_RETURN) code |= DLGC_WANTMESSAGE;
  m.SetCode(code);
}

// A press takes the focus; its release over the control chooses.
void TTeThemePreview::WMMouse(TWMMouse& m) {
  if (m.Msg() == WM_LBUTTONDOWN) {
    if (IsWindowVisible(Handle()) && IsWindowEnabled(Handle())) SetFocus();
    SetCapture(Handle());
    pressed_ = true;
    return;
  }
  // A release counts only when this control saw the press and the release point lies within its
  // bounds.
  const bool chosen = pressed_ && m.Pos.x >= 0 && m.Pos.y >= 0 && m.Pos.x < Width() && m.Pos.y < Height();
  pressed_ = false;
  if (GetCapture() == Handle()) ReleaseCapture();
  if (chosen) Click();
}

// Losing the capture cancels the press, so a later release does not choose.
void TTeThemePreview::WMCaptureChanged(TWMCaptureChanged&) { pressed_ = false; }

/*
 * Shows a pop-up menu in a top-most tool window that never takes activation, and drives it through
 * the mouse capture and a keyboard hook on the thread. Popup keeps the visible items, maps them
 * back to the caller's indexes, lays them out and starts a TMenuTracking; each mouse message and
 * key then goes through the tracking, and Respond applies its answer by redrawing, closing or
 * posting the choice. The choice comes back as WM_MENUCHOICE stamped with the showing_ count, so
 * OnChoose runs only after the menu has closed and only for the latest showing. Drawing uses the
 * theme's menu objects when the theme defines them, else system colours and edges.
 */
#include "controls/popup_menu_window.h"

#include <algorithm>

#include "bitmap/te_bitmap.h"
#include "controls/system_menu_images.h"
#include "theme/theme.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/win_rect.h"

namespace {

// The frame's width on every side without a theme.
constexpr int kFallbackFrame = 3;
// The theme's frame is measured on a menu of this size; its widths do not
// depend on the size.
constexpr int kProbeSize = 200;

// Maps virtual keys to the tracking's keys: all three Alt codes count as Alt, and any key not
// listed counts as Other.
TMenuKey MenuKeyOf(UINT key) {
  switch (key) {
    case VK_UP: return TMenuKey::Up;
    case VK_DOWN: return TMenuKey::Down;
    case VK_LEFT: return TMenuKey::Left;
    case VK_RIGHT: return TMenuKey::Right;
    case VK_RETURN: return TMenuKey::Enter;
    case VK_ESCAPE: return TMenuKey::Escape;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return TMenuKey::Alt;
    case VK_F10: return TMenuKey::F10;
    case VK_TAB: return TMenuKey::Tab;
    case VK_SPACE: return TMenuKey::Space;
    default: return TMenuKey::Other;
  }
}

// The character a key types, as the keyboard layout has it; 0 for none.
wchar_t KeyCharacter(UINT key) {
  // MAPVK_VK_TO_CHAR gives the unshifted character in the low word.
  const UINT mapped = MapVirtualKeyW(key, MAPVK_VK_TO_CHAR);
  // The top bit marks a dead key, which types nothing by itself.
  if (mapped == 0 || (mapped & 0x80000000u) != 0) return 0;
  return static_cast<wchar_t>(mapped & 0xFFFFu);
}

// Any state not listed here, separators included, uses the normal item font.
TteThemeFont ItemFont(TteMenuItemDrawState state) {
  switch (state) {
    case kmidsHot: return ktfPopupMenuItemTextHot;
    case kmidsSelected: return ktfPopupMenuItemTextSelected;
    case kmidsDisabled: return ktfPopupMenuItemTextDisabled;
    default: return ktfPopupMenuItemTextNormal;
  }
}

// With a theme, the font comes from the item object; without one, the system's menu font is used
// when it has a face name, with a system colour chosen by state.
void SetItemFont(TCanvas& canvas, TteTheme* theme, TteMenuItemDrawState state, const std::string& itemObject) {
  if (theme != nullptr) {
    theme->SetFontForObject(canvas.Font(), ItemFont(state), itemObject);
    return;
  }
  const LOGFONTW font = SystemMenuFont();
  // An empty face name leaves the canvas's font as it is, and only its colour is set.
  if (font.lfFaceName[0] != L'\0') {
    canvas.Font().SetName(font.lfFaceName);
    canvas.Font().SetHeight(font.lfHeight);
  }
  canvas.Font().SetColor(state == kmidsDisabled ? clGrayText : state == kmidsSelected ? clHighlightText : clMenuText);
}

// Alt in any of its three codes, or F10: KeyEvent tracks their press and release apart from other
// keys.
bool IsMenuKey(UINT key) { return MenuKeyOf(key) == TMenuKey::Alt || key == VK_F10; }

// Carries the menu that was found out of the window enumeration in KeyboardHook.
struct TFinder {
  TTePopupWindow* found = nullptr;
};

}  // namespace

const TClassInfo& TTePopupWindow::StaticClass() {
  static const TClassInfo info = DeclareClass<TTePopupWindow, TWinControl>("TTePopupWindow");
  return info;
}

// Starts hidden with no owner, and registers for theme notifications.
TTePopupWindow::TTePopupWindow() : TWinControl(nullptr) {
  SetVisible(false);
  AddThemeNotification(this);
}

// open_ is cleared and the hook dropped, so that no key reaches a menu being destroyed.
TTePopupWindow::~TTePopupWindow() {
  RemoveThemeNotification(this);
  open_ = false;
  keyboard_.reset();
}

// A top-level pop-up with no parent, kept above other windows; the tool-window style keeps it off
// the taskbar.
void TTePopupWindow::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = L"TTePopupWindow";
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  params.WndParent = nullptr;
}

// Returns the current theme only when it defines the pop-up menu for look_.MenuObject, else null;
// measuring and painting then fall back to system metrics and colours.
TteTheme* TTePopupWindow::MenuTheme() const {
  TteTheme* theme = CurrentTheme();
  return theme != nullptr && theme->IsMenuDefined(kmscPopupMenu, look_.MenuObject) ? theme : nullptr;
}

// The frame is found from the client rectangle of a probe menu: a client of 2, 3, 197, 196 gives
// widths 2, 3, 3, 4.
TRect TTePopupWindow::FrameWidths(TteTheme* theme) const {
  if (theme == nullptr) return {kFallbackFrame, kFallbackFrame, kFallbackFrame, kFallbackFrame};
  TteMenuInfo info;
  info.Rect = {0, 0, kProbeSize, kProbeSize};
  const TRect client = theme->MenuGetClientRect(kmscPopupMenu, info, look_.MenuObject);
  return {client.Left, client.Top, kProbeSize - client.Right, kProbeSize - client.Bottom};
}

void TTePopupWindow::Measure(TMenuMetrics& metrics, std::vector<TMenuItemMeasure>& measures) {
  metrics.MenuHeight = SystemMenuHeight();
  // Without an image list the picture size stays 0, as LayOut resets metrics_ before this call.
  if (images_ != nullptr) ImageList_GetIconSize(images_, &metrics.ImageWidth, &metrics.ImageHeight);
  // Captions and shortcuts are measured on a screen DC in the normal item font; separators get no
  // text widths.
  const tk::WindowDC screen(nullptr);
  TCanvas canvas(screen.get());
  SetItemFont(canvas, MenuTheme(), kmidsNormal, look_.ItemObject);
  for (const TPopupMenuItem& item : items_) {
    const bool separator = item.IsSeparator();
    measures.push_back({.Separator = separator,
                        .CaptionWidth = separator ? 0 : canvas.TextWidth(item.Caption),
                        .ShortCutWidth = item.ShortCut.empty() ? 0 : canvas.TextWidth(item.ShortCut)});
  }
}

void TTePopupWindow::Popup(const std::vector<TPopupMenuItem>& items, HIMAGELIST images, POINT at, bool foreground,
                           const TPopupMenuLook& look) {
  CloseMenu();
  look_ = look;
  items_.clear();
  indexes_.clear();
  // Hidden items are dropped; indexes_ records where each kept item stood in items, so that a
  // choice is reported in the caller's numbering.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].Visible) continue;
    items_.push_back(items[i]);
    indexes_.push_back(static_cast<int>(i));
  }
  // With nothing visible, no window is shown and showing_ stays as it was.
  if (items_.empty()) return;
  // Each showing gets a new number that WM_MENUCHOICE carries, so a choice posted during an
  // earlier showing is ignored.
  ++showing_;
  images_ = images;
  std::vector<TTrackedItem> tracked;
  for (const TPopupMenuItem& item : items_)
    tracked.push_back({.Caption = item.Caption, .Separator = item.IsSeparator(), .Enabled = item.Enabled});
  tracking_ = std::make_unique<TMenuTracking>(std::move(tracked));

  // LayOut places the window at at_, so it has to be set before LayOut runs.
  at_ = at;
  LayOut();
  const HWND wnd = Handle();
  // Shown without being activated: the form keeps the focus.
  SetWindowPos(wnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (foreground) SetForegroundWindow(wnd);
  // open_ is set before the hook is installed, so the hook takes the first key it sees for this
  // menu.
  open_ = true;
  // No menu key press is pending at the start of a showing.
  menu_key_down_ = 0;
  // keyboard_ holds the hook for this thread; CloseMenu and KeyEvent remove the hook by resetting
  // it.
  keyboard_.reset(SetWindowsHookExW(WH_KEYBOARD, &TTePopupWindow::KeyboardHook, nullptr, GetCurrentThreadId()));
  // The capture brings every mouse message to the menu, including presses outside it, which is how
  // a click elsewhere closes it.
  SetCapture(wnd);
  // The menu is painted at once rather than at the next idle moment.
  RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Measures the items in the current theme's font and frame and places the
// window at the point it was asked for, kept on its monitor.
void TTePopupWindow::LayOut() {
  std::vector<TMenuItemMeasure> measures;
  metrics_ = {};
  Measure(metrics_, measures);
  // The frame widths come from the theme, or are 3 on each side without one.
  layout_ = LayoutMenu(measures, metrics_, FrameWidths(MenuTheme()));
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // The nearest monitor is used, so a point that lies off every monitor still gets one.
  GetMonitorInfoW(MonitorFromPoint(at_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& m = monitor.rcMonitor;
  const TPoint place = PlaceMenu({at_.x, at_.y}, layout_.Width, layout_.Height, {m.left, m.top, m.right, m.bottom});
  SetBounds(place.X, place.Y, layout_.Width, layout_.Height);
}

// A new theme while the menu is open: its font and frame may differ, so the
// menu is measured again before it is drawn in the new look.
void TTePopupWindow::SNMThemeMessage(TSNMThemeMessage& m) {
  // Nothing is laid out again while the menu is closed or before its window exists.
  if (!open_ || WindowHandle() == nullptr) return;
  // Only theme changes and repaint requests lead to a new layout.
  if (m.Code != SMP_CHANGETHEME && m.Code != SMP_APPLYTHEME && m.Code != SMP_REMOVETHEME && m.Code != SMP_REPAINT)
    return;
  LayOut();
  RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TTePopupWindow::CloseMenu() {
  if (!open_) return;
  // open_ drops first: ReleaseCapture below sends WM_CAPTURECHANGED, and its handler then finds
  // the menu already closed instead of closing it again.
  open_ = false;
  // An Alt or F10 still held keeps the hook until it comes up: its release
  // would otherwise open the system menu again.
  if (menu_key_down_ == 0) keyboard_.reset();
  const HWND wnd = WindowHandle();
  if (wnd == nullptr) return;
  // The capture is released only while this window still holds it, so a capture another window has
  // taken is left alone.
  if (GetCapture() == wnd) ReleaseCapture();
  // The window is hidden without activation or a change of z-order; it stays alive for the next
  // Popup.
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

// --- the keyboard -----------------------------------------------------------------

// The hook sees the thread's keys before any message loop hands them out
// (the program's, an update's pumping, a dialog's): while a menu is open
// they are its own.
LRESULT CALLBACK TTePopupWindow::KeyboardHook(int code, WPARAM key, LPARAM flags) {
  // Only HC_ACTION carries a key to act on; other codes pass straight on.
  if (code == HC_ACTION) {
    TFinder finder;
    // The hook is static, so the menu is found as the thread's window whose hook is set; returning
    // FALSE stops at the first one found.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND wnd, LPARAM data) -> BOOL {
          auto* menu = dynamic_cast<TTePopupWindow*>(TWinControl::FromHandle(wnd));
          if (menu == nullptr || !menu->keyboard_.valid()) return TRUE;
          reinterpret_cast<TFinder*>(data)->found = menu;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&finder));
    if (finder.found != nullptr) {
      // Bit 31 of the flags is the transition state, which is set on a release.
      const bool released = (static_cast<DWORD_PTR>(flags) & 0x80000000u) != 0;
      // While the menu is open every key is taken; after it has closed, only the release of the
      // menu key pressed during it is taken. Returning 1 keeps these keys from the window with the
      // focus.
      if (finder.found->open_ || (released && static_cast<UINT>(key) == finder.found->menu_key_down_)) {
        finder.found->KeyEvent(static_cast<UINT>(key), released);
        return 1;
      }
    }
  }
  // Every other key goes on down the hook chain.
  return CallNextHookEx(nullptr, code, key, flags);
}

void TTePopupWindow::KeyEvent(UINT key, bool released) {
  if (IsMenuKey(key)) {
    if (!released) {
      // A press is only remembered; the menu acts on the release.
      menu_key_down_ = key;
      return;
    }
    // A release whose press came before this showing began does not match, because Popup cleared
    // menu_key_down_.
    const bool wentDownHere = key == menu_key_down_;
    menu_key_down_ = 0;
    // Once the menu has closed, this release was the only key still kept for it, so the hook goes
    // now.
    if (!open_) {
      keyboard_.reset();
      return;
    }
    // Alt and F10 reach the tracking, which closes the menu.
    if (wentDownHere) Respond(tracking_->Key(MenuKeyOf(key), 0, false));
    return;
  }
  // All other keys act on their press only, and only while the menu is open.
  if (released || !open_) return;
  // A negative GetKeyState result means the button is held.
  const bool leftHeld = GetKeyState(VK_LBUTTON) < 0;
  const TMenuKey menuKey = MenuKeyOf(key);
  // Only keys with no menu meaning look up a typed character, for the access keys.
  Respond(tracking_->Key(menuKey, menuKey == TMenuKey::Other ? KeyCharacter(key) : 0, leftHeld));
}

void TTePopupWindow::Respond(const TMenuResponse& response) {
  const HWND wnd = WindowHandle();
  // The menu is repainted at once, so that the new selection shows before anything else runs.
  if (response.Redraw && wnd != nullptr) RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (response.Close) CloseMenu();
  // The choice is posted rather than carried out here, so that OnChoose runs after the menu has
  // closed. It is sent in the caller's numbering through indexes_, with the showing count as
  // lParam.
  if (response.Chosen >= 0 && wnd != nullptr) {
    PostMessageW(wnd, WM_MENUCHOICE, static_cast<WPARAM>(indexes_[static_cast<std::size_t>(response.Chosen)]),
                 static_cast<LPARAM>(showing_));
  }
}

// --- messages ---------------------------------------------------------------------

const MessageTable& TTePopupWindow::Messages() {
  // Double clicks and the right and middle button releases map to a handler that does nothing.
  static const MessageTable table = MessageTable::Of<TTePopupWindow, TWinControl>(
      On<WM_PAINT, &TTePopupWindow::WMPaint>(), On<WM_ERASEBKGND, &TTePopupWindow::WMEraseBkgnd>(),
      On<WM_MOUSEMOVE, &TTePopupWindow::WMMouseMove>(), On<WM_LBUTTONDOWN, &TTePopupWindow::WMButtonDown>(),
      On<WM_RBUTTONDOWN, &TTePopupWindow::WMButtonDown>(), On<WM_MBUTTONDOWN, &TTePopupWindow::WMButtonDown>(),
      On<WM_LBUTTONUP, &TTePopupWindow::WMLButtonUp>(), On<WM_LBUTTONDBLCLK, &TTePopupWindow::WMSwallowedMouse>(),
      On<WM_RBUTTONUP, &TTePopupWindow::WMSwallowedMouse>(), On<WM_RBUTTONDBLCLK, &TTePopupWindow::WMSwallowedMouse>(),
      On<WM_MBUTTONUP, &TTePopupWindow::WMSwallowedMouse>(), On<WM_MBUTTONDBLCLK, &TTePopupWindow::WMSwallowedMouse>(),
      On<WM_MOUSEACTIVATE, &TTePopupWindow::WMMouseActivate>(),
      On<WM_CAPTURECHANGED, &TTePopupWindow::WMCaptureChanged>(), On<WM_CANCELMODE, &TTePopupWindow::WMCancelMode>(),
      On<WM_ACTIVATEAPP, &TTePopupWindow::WMActivateApp>(), On<WM_MENUCHOICE, &TTePopupWindow::WMMenuChoice>(),
      On<SNM_THEMEMESSAGE, &TTePopupWindow::SNMThemeMessage>());
  return table;
}

void TTePopupWindow::WMPaint(TWMPaint&) {
  const tk::PaintDC paint(WindowHandle());
  // The whole menu is painted into a bitmap of the window's size and copied to the screen in one
  // go.
  TteBitmap buffer;
  buffer.SetSize(layout_.Width, layout_.Height);
  Paint(buffer.GetCanvas());
  BitBlt(paint.get(), 0, 0, layout_.Width, layout_.Height, buffer.DC(), 0, 0, SRCCOPY);
}

// A nonzero result tells the system the background is handled, because Paint fills the whole
// window.
void TTePopupWindow::WMEraseBkgnd(TWMEraseBkgnd& m) { m.SetResult(1); }

void TTePopupWindow::WMMouseMove(TWMMouse& m) {
  if (open_) Respond(tracking_->MouseMove(MenuItemAt(layout_, {m.Pos.x, m.Pos.y})));
}

void TTePopupWindow::WMButtonDown(TWMMouse& m) {
  if (!open_) return;
  // A middle press counts as one outside the items, so it closes the menu.
  const int item = m.Msg() == WM_MBUTTONDOWN ? -1 : MenuItemAt(layout_, {m.Pos.x, m.Pos.y});
  // Because the window holds the capture, a press elsewhere arrives with coordinates beyond the
  // client area.
  const bool outside = m.Pos.x < 0 || m.Pos.y < 0 || m.Pos.x >= layout_.Width || m.Pos.y >= layout_.Height;
  Respond(tracking_->Press(item));
  // OnOutsidePress hears of the press in screen coordinates, and only once the menu has closed.
  if (outside && !open_ && OnOutsidePress) {
    POINT screen = m.Pos;
    ClientToScreen(WindowHandle(), &screen);
    OnOutsidePress(screen);
  }
}

void TTePopupWindow::WMLButtonUp(TWMMouse& m) {
  if (open_) Respond(tracking_->LeftRelease(MenuItemAt(layout_, {m.Pos.x, m.Pos.y})));
}

void TTePopupWindow::WMSwallowedMouse(TWMMouse&) {}

// Clicks never activate the menu, so the form keeps the focus.
void TTePopupWindow::WMMouseActivate(TWMMouseActivate& m) { m.SetResult(MA_NOACTIVATE); }

void TTePopupWindow::WMCaptureChanged(TWMCaptureChanged& m) {
  // Losing the capture to another window closes the menu; a capture change to this window itself
  // does not.
  if (open_ && m.NewCapture != WindowHandle()) CloseMenu();
}

void TTePopupWindow::WMCancelMode(TWMNoParams&) { CloseMenu(); }

void TTePopupWindow::WMActivateApp(TWMActivateApp& m) {
  // Switching to another application closes the menu.
  if (!m.Active) CloseMenu();
}

void TTePopupWindow::WMMenuChoice(TWMMenuChoice& m) {
  // Only the latest showing's choice goes to OnChoose, and only once the menu is closed.
  if (m.Showing == showing_ && !open_ && OnChoose) OnChoose(m.Item);
}

// --- painting ---------------------------------------------------------------------

void TTePopupWindow::Paint(TCanvas& canvas) {
  TteTheme* theme = MenuTheme();
  const TRect all{0, 0, layout_.Width, layout_.Height};
  if (theme != nullptr) {
    TteMenuInfo info;
    info.Rect = all;
    theme->MenuDraw(kmscPopupMenu, canvas, info, look_.MenuObject);
  } else {
    // Without a theme, the menu gets the menu colour and a raised edge.
    canvas.Brush().SetColor(clMenu);
    canvas.FillRect(all);
    RECT edge = ToRECT(all);
    DrawEdge(canvas.Handle(), &edge, EDGE_RAISED, BF_RECT);
  }
  for (std::size_t i = 0; i < items_.size(); ++i) PaintItem(canvas, theme, static_cast<int>(i));
}

void TTePopupWindow::PaintItem(TCanvas& canvas, TteTheme* theme, int index) {
  const TPopupMenuItem& item = items_[static_cast<std::size_t>(index)];
  const TRect r = layout_.Items[static_cast<std::size_t>(index)];
  const bool separator = item.IsSeparator();
  // Separators always draw as normal, and a disabled item draws as disabled even while it is
  // selected.
  const TteMenuItemDrawState state =
      !item.Enabled && !separator ? kmidsDisabled : index == Selected() && !separator ? kmidsSelected : kmidsNormal;
  TteMenuItemInfo info;
  info.Rect = r;
  info.ButtonClass = separator ? kmicSeparator : kmicNormal;
  info.DrawState = state;
  if (theme != nullptr) {
    theme->MenuDrawItem(kmscPopupMenu, canvas, info, look_.ItemObject);
  } else if (separator) {
    // Without a theme, a separator is an etched line drawn on a 2-pixel strip across the item's
    // middle.
    RECT line{r.Left + 1, (r.Top + r.Bottom) / 2 - 1, r.Right - 1, (r.Top + r.Bottom) / 2 + 1};
    DrawEdge(canvas.Handle(), &line, EDGE_ETCHED, BF_TOP);
  } else if (state == kmidsSelected) {
    // Only the selected item gets the highlight background; the other items keep the menu colour
    // painted behind them.
    canvas.Brush().SetColor(clHighlight);
    canvas.FillRect(r);
  }
  if (separator) return;

  // The font is set for each item, because the item's state picks it.
  SetItemFont(canvas, theme, state, look_.ItemObject);
  const int glyph = MenuGlyphWidth(metrics_);
  const TRect glyphRect{r.Left, r.Top, r.Left + glyph, r.Bottom};
  if (images_ != nullptr && item.ImageIndex >= 0) {
    // The image is centred in the glyph column: a 22-wide column with 16-wide images gives x =
    // r.Left + 3.
    const int x = (glyphRect.Left + glyphRect.Right - metrics_.ImageWidth) / 2;
    const int y = (glyphRect.Top + glyphRect.Bottom - metrics_.ImageHeight) / 2;
    // Images of disabled items are blended at half strength.
    ImageList_Draw(images_, item.ImageIndex, canvas.Handle(), x, y,
                   item.Enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
  } else if (item.Checked && theme != nullptr) {
    // A check mark shows only with a theme, and only when the item draws no image.
    theme->MenuDrawItemGlyph(kmscPopupMenu, canvas, info, MenuGlyphInfo(glyphRect, kmgCheckGlyph), look_.ItemObject);
  }
  TRect text = r;
  // The caption starts past the glyph column and its indent; the shortcut is aligned right, 22
  // pixels in from the item's right edge.
  text.Left += glyph + kMenuCaptionIndent;
  TRect shortcut = r;
  shortcut.Right -= kMenuShortCutIndent;
  if (theme != nullptr) {
    theme->MenuDrawItemText(kmscPopupMenu, canvas, info, TextInfo(text, item.Caption, DT_VCENTER | DT_SINGLELINE),
                            look_.ItemObject);
    if (!item.ShortCut.empty()) {
      theme->MenuDrawItemText(kmscPopupMenu, canvas, info,
                              TextInfo(shortcut, item.ShortCut, DT_RIGHT | DT_VCENTER | DT_SINGLELINE), look_.ItemObject);
    }
    return;
  }
  // The text goes over the item's background: the canvas fills behind text
  // with its brush unless the brush is clear (a selected item left it the
  // highlight colour).
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText(item.Caption, text, DT_VCENTER | DT_SINGLELINE);
  if (!item.ShortCut.empty()) canvas.DrawText(item.ShortCut, shortcut, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

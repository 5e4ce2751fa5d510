#include "toolkit/win/form.h"

#include <algorithm>

#include "toolkit/win/application.h"
#include "toolkit/win/form_reader.h"

TCustomForm::TCustomForm() : TWinControl(nullptr) { SetVisible(false); }

TCustomForm::~TCustomForm() = default;

void TCustomForm::CreateFromResource() {
  std::wstring resource_name;
  for (const char c : ClassName())
    resource_name += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  ReadForm(LoadFormResource(resource_name));
  BindComponents();
  if (OnCreate) OnCreate(this);
}

void TCustomForm::ReadForm(const std::vector<std::uint8_t>& bytes) { ReadFormStream(*this, bytes); }

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  if (AutoSize()) {
    // The client area just holds the controls.
    int right = 0, bottom = 0;
    for (const TControl* child : Controls()) {
      right = std::max(right, child->Left() + child->Width());
      bottom = std::max(bottom, child->Top() + child->Height());
    }
    client_width_ = right;
    client_height_ = bottom;
  }
  ApplyClientSize();
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = L"TkForm";
  params.ClassIcon = true;
  params.Style = WS_CLIPCHILDREN;
  params.ExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
  switch (border_style_) {
    case bsNone:
      params.Style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      params.Style |= WS_CAPTION;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  if (border_style_ == bsToolWindow || border_style_ == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
  const auto has = [this](TBorderIcon icon) { return (border_icons_ & (1u << icon)) != 0; };
  // Without a system menu the system shows no caption buttons at all.
  if (border_style_ != bsNone && has(biSystemMenu)) {
    params.Style |= WS_SYSMENU;
    const bool boxes = border_style_ == bsSingle || border_style_ == bsSizeable;
    if (boxes && has(biMinimize)) params.Style |= WS_MINIMIZEBOX;
    if (boxes && has(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
    // The system shows the help button only where there are no boxes.
    if (has(biHelp) && !(params.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) params.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (alpha_blend_) params.ExStyle |= WS_EX_LAYERED;
  // Only a modal form has an owner: the window it keeps disabled, above
  // which it stays.
  params.WndParent = modal_owner_;
}

void TCustomForm::WindowCreated() { ApplyAlpha(); }

void TCustomForm::ApplyAlpha() {
  if (alpha_blend_ && HandleAllocated())
    SetLayeredWindowAttributes(WindowHandle(), 0, static_cast<BYTE>(std::clamp(alpha_value_, 0, 255)), LWA_ALPHA);
}

// The frame changes around the client area: what the form shows keeps its
// room, the window grows or shrinks.
void TCustomForm::ApplyStyles() {
  if (!HandleAllocated()) return;
  const HWND wnd = WindowHandle();
  const int client_width = ClientWidth();
  const int client_height = ClientHeight();
  TCreateParams params;
  CreateParams(params);
  // What the window is doing now is not the properties' business.
  constexpr DWORD kState = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_STYLE));
  SetWindowLongPtrW(wnd, GWL_STYLE, static_cast<LONG_PTR>((style & kState) | (params.Style & ~kState)));
  SetWindowLongPtrW(wnd, GWL_EXSTYLE, static_cast<LONG_PTR>(params.ExStyle));
  Reframe(client_width, client_height);
  ApplyAlpha();
}

void TCustomForm::Reframe() {
  if (HandleAllocated()) Reframe(ClientWidth(), ClientHeight());
}

void TCustomForm::Reframe(int client_width, int client_height) {
  const HWND wnd = WindowHandle();
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int dw = client_width - ClientWidth();
  const int dh = client_height - ClientHeight();
  if ((dw != 0 || dh != 0) && !IsIconic(wnd) && !IsZoomed(wnd)) SetBounds(Left(), Top(), Width() + dw, Height() + dh);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == border_style_) return;
  border_style_ = style;
  ApplyStyles();
}

void TCustomForm::SetBorderIcons(unsigned icons) {
  if (icons == border_icons_) return;
  border_icons_ = icons;
  ApplyStyles();
}

void TCustomForm::SetAlphaBlend(bool v) {
  if (v == alpha_blend_) return;
  alpha_blend_ = v;
  ApplyStyles();
}

void TCustomForm::SetAlphaBlendValue(int v) {
  alpha_value_ = v;
  ApplyAlpha();
}

void TCustomForm::ApplyClientSize() {
  if (client_width_ <= 0 && client_height_ <= 0) return;
  TCreateParams params;
  CreateParams(params);
  RECT r{0, 0, client_width_, client_height_};
  AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
  SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

int TCustomForm::ClientWidth() const {
  return HandleAllocated() ? TWinControl::ClientWidth() : client_width_;
}

int TCustomForm::ClientHeight() const {
  return HandleAllocated() ? TWinControl::ClientHeight() : client_height_;
}

void TCustomForm::SetClientWidth(int v) {
  client_width_ = v;
  if (!ComponentState().Contains(csLoading)) ApplyClientSize();
}

void TCustomForm::SetClientHeight(int v) {
  client_height_ = v;
  if (!ComponentState().Contains(csLoading)) ApplyClientSize();
}

void TCustomForm::Show() {
  SetVisible(true);
  ShowWindow(Handle(), SW_SHOWNORMAL);
  UpdateWindow(Handle());
}

const MessageTable& TCustomForm::Messages() {
  static const MessageTable table = MessageTable::Of<TCustomForm, TWinControl>(
      On<WM_CLOSE, &TCustomForm::WMClose>(), On<WM_GETMINMAXINFO, &TCustomForm::WMGetMinMaxInfo>(),
      On<WM_PAINT, &TCustomForm::WMPaint>(),
      On<WM_ERASEBKGND, &TCustomForm::WMEraseBkgnd>(), On<WM_ACTIVATE, &TCustomForm::WMActivate>(),
      On<WM_SETFOCUS, &TCustomForm::WMSetFocus>(), On<WM_COMMAND, &TCustomForm::WMCommand>());
  return table;
}

void TCustomForm::WMClose(TWMNoParams&) { Close(); }

void TCustomForm::WMGetMinMaxInfo(TWMGetMinMaxInfo& m) {
  if (m.Info != nullptr) constraints_.Apply(*m.Info);
}

// With the focus on a control that does not take them, the dialog
// navigation turns Enter into the form's IDOK command and Escape into its
// IDCANCEL, from the form's control of that number if it has one.
void TCustomForm::WMCommand(TWMCommand& m) {
  const bool dialogKey = m.NotifyCode == 0 && (m.ItemID == IDOK || m.ItemID == IDCANCEL) &&
                         m.Control == GetDlgItem(WindowHandle(), m.ItemID);
  if (dialogKey && dialog_buttons_.Key(m.ItemID == IDOK ? VK_RETURN : VK_ESCAPE)) {
    m.SetResult(0);
    return;
  }
  TWinControl::WMCommand(m);
}

HWND TCustomForm::FocusTarget() const {
  const HWND wnd = WindowHandle();
  const HWND last = last_focused_;
  if (last != nullptr && IsChild(wnd, last) && IsWindowVisible(last) && IsWindowEnabled(last)) return last;
  // The system's own search: the first visible, enabled tab stop.
  const HWND first = GetNextDlgTabItem(wnd, nullptr, FALSE);
  return first != wnd ? first : nullptr;
}

// The system gives an activated window the focus itself, which leaves every
// control without it and the keyboard with nowhere to go; a form hands it to
// its control as a dialog does, and keeps the control when it is left.
void TCustomForm::WMActivate(TWMActivate& m) {
  const HWND wnd = WindowHandle();
  if (m.Active == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(wnd, focus)) last_focused_ = focus;
  } else if (!m.Minimized) {
    if (const HWND target = FocusTarget()) {
      ::SetFocus(target);
      return;
    }
  }
  DefaultHandler(m.Message);
}

void TCustomForm::WMSetFocus(TWMFocus& m) {
  if (const HWND target = FocusTarget()) {
    ::SetFocus(target);
    return;
  }
  DefaultHandler(m.Message);
}

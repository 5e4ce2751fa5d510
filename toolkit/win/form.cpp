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
  params.Style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
  if (border_icons_ & (1u << biSystemMenu)) {
    // Without a system menu the system shows no caption buttons at all.
    params.Style |= WS_SYSMENU;
    if (border_icons_ & (1u << biMinimize)) params.Style |= WS_MINIMIZEBOX;
    if (border_icons_ & (1u << biMaximize)) params.Style |= WS_MAXIMIZEBOX;
  }
  params.ExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
  if (alpha_blend_) params.ExStyle |= WS_EX_LAYERED;
  params.WndParent = nullptr;
}

void TCustomForm::WindowCreated() {
  if (alpha_blend_)
    SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(std::clamp(alpha_value_, 0, 255)),
                               LWA_ALPHA);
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

void TCustomForm::Close() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    SetVisible(false);
  }
}

const MessageTable& TCustomForm::Messages() {
  static const MessageTable table = MessageTable::Of<TCustomForm, TWinControl>(
      On<WM_CLOSE, &TCustomForm::WMClose>(), On<WM_PAINT, &TCustomForm::WMPaint>(),
      On<WM_ERASEBKGND, &TCustomForm::WMEraseBkgnd>());
  return table;
}

void TCustomForm::WMClose(TWMNoParams&) { Close(); }

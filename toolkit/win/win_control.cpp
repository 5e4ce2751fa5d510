#include <algorithm>
#include <map>

#include "toolkit/win/application.h"
#include "toolkit/win/buffered_paint.h"
#include "toolkit/win/control.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/graphic_control.h"
#include "toolkit/win/win_rect.h"
#include "toolkit/win/window_slots.h"

namespace {

TWinControl* BoundControl(HWND wnd) { return static_cast<TWinControl*>(tk::ReadSlot(wnd, tk::WindowSlot::Control)); }

void Bind(HWND wnd, TWinControl* control) { tk::WriteSlot(wnd, tk::WindowSlot::Control, control); }

// The control whose window is being created: bound to the HWND by the first
// message that window receives, before anything else can reach it.
thread_local TWinControl* creating_control = nullptr;

// Registers the window class once and returns the procedure that does the
// default handling: the system class's own for a superclass, else
// DefWindowProcW.
WNDPROC RegisterWindowClass(const TCreateParams& params) {
  static std::map<std::wstring, WNDPROC> registered;
  const auto found = registered.find(params.WinClassName);
  if (found != registered.end()) return found->second;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  WNDPROC default_proc = DefWindowProcW;
  if (!params.BaseClassName.empty()) {
    // A system class, or one the program registered itself.
    if (!GetClassInfoExW(nullptr, params.BaseClassName.c_str(), &wc) &&
        !GetClassInfoExW(instance, params.BaseClassName.c_str(), &wc))
      throw Exception("Cannot find the window class of a control");
    default_proc = wc.lpfnWndProc;
    wc.cbSize = sizeof wc;
  } else {
    wc.style = CS_DBLCLKS;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    if (params.ClassIcon) wc.hIcon = LoadIconW(instance, L"MAINICON");
  }
  wc.lpfnWndProc = TWinControl::WindowProc;
  wc.cbWndExtra += tk::kWindowSlotBytes;  // behind a system class's own
  wc.hInstance = instance;
  wc.lpszClassName = params.WinClassName.c_str();
  wc.hbrBackground = nullptr;
  if (!RegisterClassExW(&wc)) throw Exception("Cannot register a window class");
  registered.emplace(params.WinClassName, default_proc);
  return default_proc;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

void TWinControl::BeforeDestruction() {
  TControl::BeforeDestruction();
  DestroyHandle();
}

TWinControl::~TWinControl() {
  // Children that are still ours (not owned by us) must not point here.
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
  // Only a control that was not deleted (one on the stack or inside another
  // object) still has its window here; only this class's handlers see it go.
  DestroyHandle();
}

TWinControl* TWinControl::FromHandle(HWND wnd) {
  // Other windows' bytes are theirs.
  return tk::HasToolkitSlots(wnd) ? BoundControl(wnd) : nullptr;
}

HWND TWinControl::Handle() {
  if (!window_.valid() && !ComponentState().Contains(csDestroying)) CreateWnd();
  return window_.get();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Caption();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  if (tab_stop_) params.Style |= WS_TABSTOP;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  if (Parent()) params.WndParent = Parent()->Handle();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if (params.WinClassName.empty())
    params.WinClassName = params.BaseClassName.empty() ? L"TkWindow" : L"Tk" + params.BaseClassName;
  if ((params.Style & WS_CHILD) && !params.WndParent) return;  // no parent window yet
  // Making the parent's window made the children's, this one's among them.
  if (window_.valid()) return;
  default_proc_ = RegisterWindowClass(params);
  creating_control = this;
  const HWND wnd = CreateWindowExW(params.ExStyle, params.WinClassName.c_str(),
                                   params.Caption.c_str(), params.Style, params.X, params.Y,
                                   params.Width, params.Height, params.WndParent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  creating_control = nullptr;
  if (!wnd) throw Exception("Cannot create a window");
  // The system may have placed or sized it otherwise (a frame's smallest size).
  UpdateBounds();
  SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), FALSE);
  WindowCreated();
  for (TControl* child : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(child)) win->HandleNeeded();
  }
  UpdateTabOrder();
}

void TWinControl::DestroyHandle() { window_.Destroy(); }

LRESULT CALLBACK TWinControl::WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Only windows of the toolkit's classes come here.
  TWinControl* self = BoundControl(wnd);
  if (!self && creating_control) {
    self = creating_control;
    creating_control = nullptr;
    self->window_ = tk::Window(wnd);
    Bind(wnd, self);
  }
  if (!self) return DefWindowProcW(wnd, msg, wparam, lparam);
  TMessage message{msg, wparam, lparam, 0};
  try {
    self->Dispatch(message);
  } catch (const std::exception& error) {
    // Nothing may travel through the system's own code.
    if (Application) Application->ShowException(error);
  }
  if (msg == WM_NCDESTROY) {
    Bind(wnd, nullptr);
    self->window_.release();
  }
  return message.Result;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!window_.valid() || tk::IsPrivateMessage(message.Msg)) {
    message.Result = 0;
    return;
  }
  message.Result = CallWindowProcW(default_proc_, window_.get(), message.Msg, message.WParam, message.LParam);
}

const MessageTable& TWinControl::Messages() {
  using W = TWinControl;
  static const MessageTable table = MessageTable::Of<W, TControl>(
      On<WM_COMMAND, &W::WMCommand>(), On<WM_NOTIFY, &W::WMNotify>(), On<WM_HSCROLL, &W::WMScroll>(),
      On<WM_VSCROLL, &W::WMScroll>(), On<WM_DRAWITEM, &W::WMDrawItem>(),
      On<WM_WINDOWPOSCHANGED, &W::WMWindowPosChanged>(),
      On<WM_CTLCOLORMSGBOX, &W::WMCtlColor>(), On<WM_CTLCOLOREDIT, &W::WMCtlColor>(),
      On<WM_CTLCOLORLISTBOX, &W::WMCtlColor>(), On<WM_CTLCOLORBTN, &W::WMCtlColor>(),
      On<WM_CTLCOLORDLG, &W::WMCtlColor>(), On<WM_CTLCOLORSCROLLBAR, &W::WMCtlColor>(),
      On<WM_CTLCOLORSTATIC, &W::WMCtlColor>(), On<CN_CTLCOLORMSGBOX, &W::CNCtlColor>(),
      On<CN_CTLCOLOREDIT, &W::CNCtlColor>(), On<CN_CTLCOLORLISTBOX, &W::CNCtlColor>(),
      On<CN_CTLCOLORBTN, &W::CNCtlColor>(), On<CN_CTLCOLORDLG, &W::CNCtlColor>(),
      On<CN_CTLCOLORSCROLLBAR, &W::CNCtlColor>(), On<CN_CTLCOLORSTATIC, &W::CNCtlColor>(),
      On<CM_TEXTCOLOR, &W::CMTextColor>());
  return table;
}

void TWinControl::WMWindowPosChanged(TWMWindowPos& message) {
  if (message.Moved() || message.Sized()) UpdateBounds();
  DefaultHandler(message.Message);  // WM_MOVE and WM_SIZE come from here
}

void TWinControl::UpdateBounds() {
  const HWND wnd = window_.get();
  RECT r{};
  if (IsIconic(wnd)) {
    // A minimized window sits off screen; its place is where it comes back.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(wnd, &placement);
    r = placement.rcNormalPosition;
  } else {
    GetWindowRect(wnd, &r);
  }
  if (const HWND parent = GetParent(wnd); parent != nullptr && (GetWindowLongPtrW(wnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  UpdateBoundsRect(ToTRect(r));
}

bool TWinControl::Reflect(TDecodedMessage& message, HWND concerned) {
  TWinControl* control = concerned != nullptr ? FromHandle(concerned) : nullptr;
  if (control == nullptr || control == this) return false;
  message.SetResult(control->Perform(CN_BASE + message.Msg(), message.Message.WParam, message.Message.LParam));
  return true;
}

void TWinControl::WMCommand(TWMCommand& message) {
  if (!Reflect(message, message.Control)) DefaultHandler(message.Message);
}

void TWinControl::WMNotify(TWMNotify& message) {
  if (!Reflect(message, message.Header != nullptr ? message.Header->hwndFrom : nullptr))
    DefaultHandler(message.Message);
}

void TWinControl::WMCtlColor(TWMCtlColor& message) {
  if (!Reflect(message, message.Control)) DefaultHandler(message.Message);
}

void TWinControl::WMScroll(TWMScroll& message) {
  // A window's own scroll bars (no control) stay with the window.
  if (!Reflect(message, message.ScrollBar)) DefaultHandler(message.Message);
}

void TWinControl::WMDrawItem(TWMDrawItem& message) {
  // A menu item's "window" is the menu.
  const bool of_control = message.Item != nullptr && message.Item->CtlType != ODT_MENU;
  if (!Reflect(message, of_control ? message.Item->hwndItem : nullptr)) DefaultHandler(message.Message);
}

void TWinControl::CMTextColor(TCMTextColor& message) {
  if (Parent() != nullptr && Parent()->HandleAllocated())
    SendMessageW(Parent()->WindowHandle(), CM_TEXTCOLOR, 0, reinterpret_cast<LPARAM>(message.Query));
}

void TWinControl::CNCtlColor(TWMCtlColor& message) {
  SetTextColor(message.DC, ColorToRGB(Font().Color()));
  SetBkColor(message.DC, ColorToRGB(Color()));
  message.SetBrush(BackgroundBrush());
}

void TWinControl::WMPaint(TWMPaint& message) {
  if (message.DC) {
    PaintWindow(message.DC);
    return;
  }
  const tk::PaintDC screen(window_.get());
  if (double_buffered_) {
    const tk::BufferedPaint buffer(screen.get(), screen.dirty());
    if (buffer.valid()) {
      if (!ControlStyle().Contains(csOpaque)) PaintBackground(buffer.dc());
      PaintWindow(buffer.dc());
      return;
    }
  }
  PaintWindow(screen.get());
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& message) {
  // A buffered or opaque window paints its background with everything else;
  // erasing the screen first would only flicker. A child asking for what
  // lies behind it still gets it.
  if (message.BackgroundRequest || !(double_buffered_ || ControlStyle().Contains(csOpaque)))
    PaintBackground(message.DC);
  message.SetErased(true);
}

void TWinControl::PaintBackground(HDC dc) {
  const RECT r{0, 0, ClientWidth(), ClientHeight()};
  FillRect(dc, &r, BackgroundBrush());
}

HBRUSH TWinControl::BackgroundBrush() {
  if (!background_.valid() || background_color_ != Color()) {
    background_.reset(CreateSolidBrush(ColorToRGB(Color())));
    background_color_ = Color();
  }
  return background_.get();
}

void TWinControl::PaintControls(HDC dc) {
  RECT dirty{};
  GetClipBox(dc, &dirty);
  for (TControl* child : controls_) {
    auto* graphic = dynamic_cast<TGraphicControl*>(child);
    if (graphic == nullptr) continue;
    // Painting what lies behind a windowless control: it and those above
    // it are not. (All of them lie below a windowed one.)
    if (child->ControlState().Contains(csPaintCopy)) break;
    if (!child->Visible()) continue;
    const RECT bounds = ToRECT(child->BoundsRect());
    RECT overlap{};
    if (IntersectRect(&overlap, &bounds, &dirty)) graphic->PaintIn(dc);
  }
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (window_.valid()) {
    if (auto* win = dynamic_cast<TWinControl*>(control)) win->HandleNeeded();
    control->Invalidate();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  if (mouse_control_ == control) mouse_control_ = nullptr;
  if (capture_control_ == control) CaptureFor(control, false);
  control->Invalidate();
  if (auto* win = dynamic_cast<TWinControl*>(control)) win->DestroyHandle();
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::SetTabOrder(int order) {
  tab_order_ = order;
  if (Parent()) Parent()->UpdateTabOrder();
}

// Dialog navigation follows the window order: put the children in tab order.
void TWinControl::UpdateTabOrder() {
  if (!window_.valid()) return;
  std::vector<TWinControl*> windows;
  for (TControl* child : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(child); win && win->HandleAllocated())
      windows.push_back(win);
  }
  std::stable_sort(windows.begin(), windows.end(),
                   [](const TWinControl* a, const TWinControl* b) {
                     return a->tab_order_ < b->tab_order_;
                   });
  HWND after = HWND_TOP;
  for (TWinControl* win : windows) {
    SetWindowPos(win->window_.get(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = win->window_.get();
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  if (!window_.valid()) return;
  MoveWindow(window_.get(), left, top, width, height, TRUE);
  // A window whose limits refused the size keeps its own, and says nothing
  // of it: the bounds are those it took.
  UpdateBounds();
}

void TWinControl::SetVisible(bool v) {
  TControl::SetVisible(v);
  if (window_.valid()) ShowWindow(window_.get(), v ? SW_SHOW : SW_HIDE);
}

void TWinControl::Invalidate() {
  if (window_.valid()) InvalidateRect(window_.get(), nullptr, TRUE);
}

std::wstring TWinControl::Text() const {
  if (!window_.valid()) return TControl::Text();
  const int length = GetWindowTextLengthW(window_.get());
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window_.get(), text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

int TWinControl::ClientWidth() const {
  if (!window_.valid()) return Width();
  RECT r{};
  GetClientRect(window_.get(), &r);
  return r.right;
}

int TWinControl::ClientHeight() const {
  if (!window_.valid()) return Height();
  RECT r{};
  GetClientRect(window_.get(), &r);
  return r.bottom;
}

void TWinControl::SetFocus() {
  if (Handle()) ::SetFocus(window_.get());
}

bool TWinControl::Focused() const { return window_.valid() && GetFocus() == window_.get(); }

void TWinControl::FontChanged() {
  TControl::FontChanged();
  if (window_.valid()) SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), TRUE);
}

void TWinControl::TextChanged() {
  if (window_.valid()) SetWindowTextW(window_.get(), Caption().c_str());
}

void TWinControl::EnabledChanged() {
  if (!window_.valid()) return;
  const HWND wnd = window_.get();
  // A disabled window loses the focus to no one, and then no key reaches
  // the form at all: the focus moves on to the next control that takes it.
  const HWND focus = GetFocus();
  const bool had_focus = !Enabled() && focus != nullptr && (focus == wnd || IsChild(wnd, focus));
  const HWND root = had_focus ? GetAncestor(wnd, GA_ROOT) : nullptr;
  EnableWindow(wnd, Enabled());
  if (root == nullptr || root == wnd) return;
  const HWND next = GetNextDlgTabItem(root, wnd, FALSE);
  if (next != nullptr && next != wnd && GetFocus() == nullptr) ::SetFocus(next);
}

// The skinned form's life: construction, loading onto its owner form,
// re-laying out the frame, caption buttons under the mouse, and the look
// without a theme.
#include "controls/te_form.h"

#include <algorithm>

#include "controls/child_form_parent.h"
#include "controls/form_window_manager.h"
#include "controls/paint_pipeline.h"
#include "controls/theme_frame_geometry.h"
#include "controls/window_drag.h"
#include "toolkit/win/form.h"
#include "toolkit/win/window_region.h"
#include "toolkit/win/win_rect.h"

namespace {


BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    auto& list = *reinterpret_cast<std::vector<TMonitorArea>*>(data);
    const auto toRect = [](const RECT& r) { return TRect{r.left, r.top, r.right, r.bottom}; };
    const TMonitorArea area{toRect(info.rcMonitor), toRect(info.rcWork)};
    // The primary monitor first.
    if (info.dwFlags & MONITORINFOF_PRIMARY) {
      list.insert(list.begin(), area);
    } else {
      list.push_back(area);
    }
  }
  return TRUE;
}

// Limits that fix the window's size would keep it from the size that keeps
// its client area while the frame changes: for that long their least is 10.
class TLoosenedFixedSize {
 public:
  explicit TLoosenedFixedSize(TSizeConstraints& limits)
      : limits_(limits),
        min_width_(limits.MinWidth),
        min_height_(limits.MinHeight),
        loosened_(limits.FixWidth() || limits.FixHeight()) {
    if (!loosened_) return;
    limits_.MinWidth = 10;
    limits_.MinHeight = 10;
  }
  ~TLoosenedFixedSize() {
    if (!loosened_) return;
    limits_.MinWidth = min_width_;
    limits_.MinHeight = min_height_;
  }
  TLoosenedFixedSize(const TLoosenedFixedSize&) = delete;
  TLoosenedFixedSize& operator=(const TLoosenedFixedSize&) = delete;

 private:
  TSizeConstraints& limits_;
  int min_width_, min_height_;
  bool loosened_;
};

}  // namespace

TTeDefaultForm::TTeDefaultForm(TComponent* owner)
    : TManagedFrame(owner),
      window_manager_(std::make_unique<TFormWindowManager>(*this)),
      caption_buttons_(
          [this]() -> std::optional<TteWindowHitTest> {
            if (!HasWindow() || Loading()) return std::nullopt;
            POINT cursor{};
            GetCursorPos(&cursor);
            const POINT p = ToWindow(cursor);
            return GetHitTest(p.x, p.y);
          },
          [this] { FrameChanged(TFrameChange::Look); }),
      picture_([this] { return GetClientBounds(); }) {
  ReadFallbackMetrics();
  if (auto* form = dynamic_cast<TCustomForm*>(owner)) {
    // No system menu on the form's own window: the system then draws no
    // caption buttons and no menu of its own; the frame is ours.
    form->SetBorderIcons((1u << biMinimize) | (1u << biMaximize));
    form->SetAutoScroll(false);
    constraints_.Assign(form->Constraints());
  }
}

TTeDefaultForm::~TTeDefaultForm() = default;

void TTeDefaultForm::ReadFallbackMetrics() {
  fallback_ = TFallbackGeometry({.FrameWidth = GetSystemMetrics(SM_CXFRAME),
                                 .CaptionHeight = GetSystemMetrics(SM_CYCAPTION),
                                 .SmallCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION)});
}

// The window's text once it has a window (also a text set on the window
// itself), as last seen: every repaint asks for it, and the hook sees
// every change.
std::wstring TTeDefaultForm::GetCaption() const {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  if (form == nullptr) return {};
  if (!HasWindow()) return form->Caption();
  if (!window_text_) window_text_ = form->Text();
  return *window_text_;
}

void TTeDefaultForm::SetCaption(const std::wstring& caption) {
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) form->SetCaption(caption);
  FrameChanged(TFrameChange::Look);
}

void TTeDefaultForm::SetBorderIcons(TTeBorderIcons value) {
  border_icons_ = value;
  FrameChanged(TFrameChange::Look);
}

void TTeDefaultForm::SetBorderStyle(TTeBorderStyle value) {
  border_style_ = value;
  ForgetImages();
  if (value == kbsDialog) dragging_.Sizeable = false;
  if (!Loading()) FrameChanged(TFrameChange::Layout);
}

void TTeDefaultForm::SetDisabledNCArea(bool value) {
  if (value == disabled_nc_area_) return;
  disabled_nc_area_ = value;
  ForgetImages();
  if (!Loading()) FrameChanged(TFrameChange::Layout);
}

void TTeDefaultForm::SetActive(bool value) {
  TTeHook::SetActive(value);
  window_text_.reset();  // unhooked, the window's text may change unseen
  if (!Loading() && HasWindow()) FrameChanged(TFrameChange::Layout);
}

void TTeDefaultForm::Loaded() {
  TTeHook::Loaded();
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  // Hooking makes the form's window, and no window owns a form's window:
  // made with its system menu, it needs no change of style and frame after.
  const unsigned read_icons = form != nullptr ? form->BorderIcons() : 0;
  const bool made_here = form != nullptr && Active() && !form->HandleAllocated();
  if (made_here) form->SetBorderIcons(read_icons | (1u << biSystemMenu));
  if (form != nullptr) SetWinControl(form);
  // Not made after all: the form keeps the icons it was read with.
  if (made_here && !HasWindow()) form->SetBorderIcons(read_icons);
  if (dragging_.DragMode == kfdmSystemSettings) {
    BOOL full = TRUE;
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
    dragging_.DragMode = ResolveDragMode(dragging_.DragMode, full != FALSE);
  }
  if (form != nullptr) {
    // A window no other window owns keeps a system menu.
    const unsigned icons = form->BorderIcons();
    if (HasWindow() && GetWindowLongPtrW(GetHandle(), GWLP_HWNDPARENT) == 0)
      form->SetBorderIcons(icons | (1u << biSystemMenu));
    // Only a region made while reframing counts below.
    region_size_.reset();
    bool reframed = HasWindow() && form->BorderIcons() != icons;
    if (made_here && HasWindow() && !reframed) {
      form->Reframe();
      reframed = true;
    }
    window_manager_->Loaded();
    if (reframed) {
      // The frame change asked for the skinned frame and kept the client
      // size, which sized the window and made its region: only the picture
      // is left, and the region when that size made none.
      ForgetImages();
      if (region_size_ != std::pair{width_, height_}) ChangeSize();
      RedrawWindow(GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else {
      FrameChanged(TFrameChange::Layout);
    }
  }
  OnCreate(this);
}

void TTeDefaultForm::DoBeforeDestruction() {
  window_manager_->WindowGoing();
  window_text_.reset();
  // A window made again in its place keeps this client size.
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) lost_client_ = SIZE{form->ClientWidth(), form->ClientHeight()};
}

// A new window has the system's frame and no region: both come again, with
// the client size the window had before.
void TTeDefaultForm::Rehooked() {
  width_ = height_ = 0;
  const std::optional<SIZE> lost = std::exchange(lost_client_, std::nullopt);
  Relayout(lost);
  // A new window is not on top until it is told.
  if (stay_on_top_) SetStayOnTop(true);
}

void TTeDefaultForm::FrameChanged(TFrameChange change) {
  switch (change) {
    case TFrameChange::Look: PaintFrameNow(); break;
    case TFrameChange::Picture:
      ForgetImages();
      PaintFrameNow();
      InvalidateNow();
      break;
    case TFrameChange::Layout: {
      const TLoosenedFixedSize loosened(constraints_);
      Relayout(std::nullopt);
      break;
    }
  }
}

void TTeDefaultForm::Relayout(std::optional<SIZE> keep) {
  ForgetImages();
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  if (form == nullptr || !HasWindow() || Loading()) return;
  const int clientWidth = keep ? static_cast<int>(keep->cx) : form->ClientWidth();
  const int clientHeight = keep ? static_cast<int>(keep->cy) : form->ClientHeight();
  // One pixel and back makes the system ask for the frame again.
  form->SetHeight(form->Height() + 1);
  form->SetHeight(form->Height() - 1);
  if (!keep && WindowState() == kwsMaximized) {
    // A maximized window keeps to the maximized bounds of its new frame,
    // not to its client size.
    window_manager_->Remaximize();
    RedrawWindow(GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return;
  }
  const int dw = clientWidth - form->ClientWidth();
  const int dh = clientHeight - form->ClientHeight();
  if (dw != 0 || dh != 0) form->SetBounds(form->Left(), form->Top(), form->Width() + dw, form->Height() + dh);
  RedrawWindow(GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TTeDefaultForm::InvalidateNow() {
  if (!HasWindow()) return;
  InvalidateRect(GetHandle(), nullptr, TRUE);
  DispatchPendingPaints();
}

HICON TTeDefaultForm::GetIcon() {
  small_icon_.reset();
  const HWND wnd = GetHandle();
  if (wnd == nullptr) return nullptr;
  auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(GetClassLongPtrW(wnd, GCLP_HICONSM));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(GetClassLongPtrW(wnd, GCLP_HICON));
  if (icon == nullptr) return nullptr;
  // Our own copy at the small size: the window's icons are not ours to keep.
  small_icon_.reset(static_cast<HICON>(CopyImage(icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0)));
  return small_icon_.get();
}

HICON TTeDefaultForm::GetIconFast() { return small_icon_.valid() ? small_icon_.get() : GetIcon(); }

TFrameFacts TTeDefaultForm::FrameFacts() const {
  return {.Width = width_,
          .Height = height_,
          .State = WindowState(),
          .Style = border_style_,
          .Icons = border_icons_,
          .DisabledNCArea = disabled_nc_area_,
          .Active = active_look_,
          .Caption = GetCaption()};
}

TteWindowInfo TTeDefaultForm::WindowInfoRecord() const { return FrameWindowInfo(FrameFacts()); }

TteWindowButtonDrawState TTeDefaultForm::ButtonDrawState(TteWindowHitTest button) const {
  return CaptionButtonState(button, caption_buttons_.Mouse(IsDragging(), active_look_));
}

TWindowSurroundings TTeDefaultForm::Surroundings() const {
  if (HeldSurroundings()) return *HeldSurroundings();
  TWindowSurroundings around;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&around.Monitors));
  const RECT client = picture_.ClientBounds(width_, height_);
  around.FrameHeight = height_ - (client.bottom - client.top);
  around.ClientLeftInset = client.left;
  around.MinimizedWidth = GetSystemMetrics(SM_CXMINIMIZED);
  if (const std::optional<TRect> parent = ParentClientOnScreen(GetHandle())) {
    around.HasParent = true;
    around.ParentClient = *parent;
  }
  // The size limits and the maximized bounds follow the frame that is
  // drawn and where the window stays.
  const auto* themed = dynamic_cast<const TTeForm*>(this);
  around.ThemedFrame = themed != nullptr && themed->FrameTheme() != nullptr;
  around.StayOnTop = stay_on_top_;
  around.Constraints = {.MinWidth = constraints_.MinWidth,
                        .MinHeight = constraints_.MinHeight,
                        .MaxWidth = constraints_.MaxWidth,
                        .MaxHeight = constraints_.MaxHeight};
  return around;
}

TWindowSize TTeDefaultForm::GetMaxTrackSize() {
  RECT r{};
  if (HasWindow()) GetWindowRect(GetHandle(), &r);
  return ::GetMaxTrackSize({r.left, r.top, r.right, r.bottom}, Surroundings());
}

TWindowSize TTeDefaultForm::GetMinTrackSize() { return ::GetMinTrackSize(Surroundings()); }

// --- the caption buttons under the mouse ----------------------------------------

POINT TTeDefaultForm::ToWindow(POINT screen) const {
  RECT r{};
  GetWindowRect(GetHandle(), &r);
  return {screen.x - r.left, screen.y - r.top};
}

void TTeDefaultForm::NCMouseDown(bool left, bool, int x, int y) {
  if (!left) return;
  const TteWindowHitTest pressed = GetHitTest(x, y);
  caption_buttons_.Press(pressed);
  FrameChanged(TFrameChange::Look);
  // The caption, the edges and the corners move and size the window with
  // our own capture, never in the system's modal loop.
  window_manager_->PressStarted(pressed, {x, y});
  SetCapture(GetHandle());
}

void TTeDefaultForm::NCMouseMove(int x, int y) {
  if (caption_buttons_.LeftPress() && window_manager_->DragMoved({x, y})) return;
  caption_buttons_.SetHot(GetHitTest(x, y));
}

void TTeDefaultForm::NCMouseUp(bool left, bool doubleClick, int x, int y) {
  TteWindowHitTest pressed = kwhtClient;
  if (left) {
    window_manager_->DragEnded({x, y});
    pressed = caption_buttons_.EndPress();
    if (GetCapture() == GetHandle()) ReleaseCapture();
  }
  FrameChanged(TFrameChange::Look);
  // Where the window stands once a drag has ended.
  window_manager_->Released(left, doubleClick, pressed, GetHitTest(x, y), {x, y});
}

// --- the look without a theme ---------------------------------------------------

RECT TTeDefaultForm::GetCaptionButtonRect(TTeBorderIcon icon) {
  return ToRECT(TFrameModel(FrameFacts(), fallback_).CaptionButtonRect(icon));
}

RECT TTeDefaultForm::GetClientBounds() { return ToRECT(TFrameModel(FrameFacts(), fallback_).ClientBounds()); }

TteWindowHitTest TTeDefaultForm::GetHitTest(int x, int y) {
  return TFrameModel(FrameFacts(), fallback_).HitTest({x, y});
}

void TTeDefaultForm::ChangeSize() {
  if (!HasWindow()) return;
  DisableDrawing();
  tk::SetWindowRegion(GetHandle(), GetRegion(), true);
  region_size_ = std::pair{width_, height_};
  EnableDrawing();
  OnResize(this);
}

tk::Region TTeDefaultForm::GetRegion() { return tk::Region(CreateRectRgn(0, 0, width_, height_)); }

// --- GetParentKsForm ------------------------------------------------------------

TTeForm* GetParentKsForm(TControl* control) {
  TControl* top = control;
  while (top != nullptr && top->Parent() != nullptr) top = top->Parent();
  auto* form = dynamic_cast<TCustomForm*>(top);
  if (form == nullptr) return nullptr;
  for (TComponent* component : form->Components()) {
    auto* frame = dynamic_cast<TTeDefaultForm*>(component);
    if (frame != nullptr && frame->Active()) return dynamic_cast<TTeForm*>(frame);
  }
  return nullptr;
}

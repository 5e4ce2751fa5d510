// Painting the skinned form: the frame into the window (straight, or
// through one of the buffers), the client background, the look without a
// theme, and the whole window into a DC of the caller's.
#include <algorithm>

#include "controls/dc_scopes.h"
#include "controls/shared_buffer.h"
#include "controls/te_form.h"
#include "toolkit/win/form.h"

namespace {

// The frame around client, in four strips, from a buffer to the window.
void CopyFrameStrips(HDC to, HDC from, const RECT& client, int width, int height) {
  const RECT strips[] = {{0, 0, width, client.top},
                         {client.left, client.bottom, client.right, height},
                         {0, client.top, client.left, height},
                         {client.right, client.top, width, height}};
  for (const RECT& s : strips) {
    if (s.right > s.left && s.bottom > s.top)
      BitBlt(to, s.left, s.top, s.right - s.left, s.bottom - s.top, from, s.left, s.top, SRCCOPY);
  }
}

// A window DC for the length of a scope.
class FrameDC {
 public:
  FrameDC(HWND wnd, bool clientOnly) : wnd_(wnd), dc_(clientOnly ? GetDC(wnd) : GetWindowDC(wnd)) {}
  ~FrameDC() {
    if (dc_ != nullptr) ReleaseDC(wnd_, dc_);
  }
  FrameDC(const FrameDC&) = delete;
  FrameDC& operator=(const FrameDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND wnd_;
  HDC dc_;
};

}  // namespace

TteBitmap* TTeDefaultForm::FrameBuffer(std::unique_ptr<TteBitmap>& temporary, int width, int height) {
  switch (performance_) {
    case ksfpNoBuffer: return nullptr;
    case ksfpSharedBuffer: return &SharedBuffer(width, height);
    case ksfpPersistentBuffer:
      if (!persistent_buffer_) persistent_buffer_ = std::make_unique<TteBitmap>();
      if (persistent_buffer_->Width() < width || persistent_buffer_->Height() < height)
        persistent_buffer_->SetSize(width, height);
      return persistent_buffer_.get();
    case ksfpDoubleBuffer:
      temporary = std::make_unique<TteBitmap>();
      temporary->SetSize(width, height);
      return temporary.get();
  }
  return nullptr;
}

void TTeDefaultForm::UpdateNonClientArea() {
  if (!HasWindow() || width_ <= 0 || height_ <= 0) return;
  const RECT client = GetClientBounds();
  // No frame to paint.
  if (client.left == 0 && client.top == 0 && !Shadow().Enabled()) {
    RECT r{};
    GetClientRect(GetHandle(), &r);
    if (client.right - client.left == r.right && client.bottom - client.top == r.bottom) return;
  }
  if (!drawing_enabled_) return;
  std::unique_ptr<TteBitmap> temporary;
  TteBitmap* buffer = FrameBuffer(temporary, width_, height_);
  if (buffer == nullptr) {
    const FrameDC dc(GetHandle(), disabled_nc_area_);
    if (dc.get() == nullptr) return;  // nothing this time
    const TSavedDC saved(dc.get());
    ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
    TCanvas canvas(dc.get());
    PaintNonClientArea(canvas);
    canvas.SetHandle(nullptr);
    return;
  }
  {
    const TSavedDC saved(buffer->DC());
    ExcludeClipRect(buffer->DC(), client.left, client.top, client.right, client.bottom);
    TCanvas canvas(buffer->DC());
    PaintNonClientArea(canvas);
    canvas.SetHandle(nullptr);
  }
  const FrameDC dc(GetHandle(), disabled_nc_area_);
  if (dc.get() != nullptr) CopyFrameStrips(dc.get(), buffer->DC(), client, width_, height_);
}

void TTeDefaultForm::PaintNonClientArea(TCanvas& canvas) { PaintFallbackFrame(canvas); }

// The platform's classic frame: edges, the caption in the system's caption
// colours with icon and text, and the standard caption buttons.
void TTeDefaultForm::PaintFallbackFrame(TCanvas& canvas) {
  const HDC dc = canvas.Handle();
  const RECT window = WindowRect();
  const RECT client = GetClientBounds();
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RECT frame = window;
  FillRect(dc, &frame, face);
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  if (client.top > frame_width_) {
    RECT caption{client.left, frame_width_, client.right, client.top - 1};
    UINT flags = DC_TEXT | DC_GRADIENT | (active_look_ ? DC_ACTIVE : 0u);
    if (border_style_ == kbsToolWindow) flags |= DC_SMALLCAP;
    if (border_icons_.Contains(kbiSystemMenu)) flags |= DC_ICON;
    if (HasWindow()) {
      DrawCaption(GetHandle(), dc, &caption, flags);
    } else {
      FillRect(dc, &caption, GetSysColorBrush(active_look_ ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    }
  }
  struct Glyph {
    TTeBorderIcon icon;
    UINT state;
  };
  const Glyph glyphs[] = {
      {kbiClose, DFCS_CAPTIONCLOSE},
      {kbiMaximize, window_state_ == kwsMaximized ? UINT{DFCS_CAPTIONRESTORE} : UINT{DFCS_CAPTIONMAX}},
      {kbiMinimize, window_state_ == kwsMinimized ? UINT{DFCS_CAPTIONRESTORE} : UINT{DFCS_CAPTIONMIN}},
      {kbiHelp, DFCS_CAPTIONHELP},
      {kbiRollup, DFCS_BUTTONPUSH},
      {kbiTray, DFCS_BUTTONPUSH},
  };
  for (const Glyph& g : glyphs) {
    RECT r = GetCaptionButtonRect(g.icon);
    if (IsRectEmpty(&r)) continue;
    const std::optional<TteWindowButtonClass> cls = CaptionButtonClass(g.icon, window_state_);
    const TteWindowButtonDrawState state = cls ? ButtonDrawState(WindowButtonToHitTest(*cls)) : kwbdsNormal;
    UINT flags = g.state;
    if (state == kwbdsPressed) flags |= DFCS_PUSHED;
    if (state == kwbdsInactive) flags |= DFCS_INACTIVE;
    DrawFrameControl(dc, &r, g.state == DFCS_BUTTONPUSH ? DFC_BUTTON : DFC_CAPTION, flags);
  }
}

void TTeDefaultForm::PaintClientArea(TCanvas& canvas) {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  const RECT client = GetClientBounds();
  const RECT r{0, 0, client.right - client.left, client.bottom - client.top};
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(form != nullptr ? form->Color() : clBtnFace);
  canvas.FillRect(r);
}

// The client background into dc (client coordinates): the form's OnPaint
// when it has one, else PaintClientArea; through the frame's buffer when it
// has one, copying only the requested rectangle back when there is one.
void TTeDefaultForm::PaintBackground(HDC dc, const RECT* requested) {
  const RECT client = GetClientBounds();
  const int w = client.right - client.left, h = client.bottom - client.top;
  if (w <= 0 || h <= 0) return;
  const auto paint = [this](HDC target) {
    const TBorrowedCanvas borrowed(window_canvas_, target);
    if (OnPaint && !Loading()) {
      OnPaint(this);
    } else {
      PaintClientArea(window_canvas_);
    }
  };
  std::unique_ptr<TteBitmap> temporary;
  TteBitmap* buffer = FrameBuffer(temporary, w, h);
  if (buffer == nullptr) {
    paint(dc);
    return;
  }
  paint(buffer->DC());
  const RECT r = requested != nullptr ? *requested : RECT{0, 0, w, h};
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer->DC(), r.left, r.top, SRCCOPY);
}

void TTeDefaultForm::PaintWindowInto(HDC dc, POINT offset) {
  if (width_ <= 0 || height_ <= 0) return;
  const bool wasActive = std::exchange(active_look_, true);
  {
    const TSavedDC saved(dc);
    OffsetWindowOrgEx(dc, -offset.x, -offset.y, nullptr);
    const RECT client = GetClientBounds();
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    TCanvas canvas(dc);
    PaintNonClientArea(canvas);
    canvas.SetHandle(nullptr);
  }
  {
    const TSavedDC saved(dc);
    const RECT client = GetClientBounds();
    OffsetWindowOrgEx(dc, -(offset.x + client.left), -(offset.y + client.top), nullptr);
    IntersectClipRect(dc, 0, 0, client.right - client.left, client.bottom - client.top);
    TCanvas canvas(dc);
    PaintClientArea(canvas);
    canvas.SetHandle(nullptr);
  }
  active_look_ = wasActive;
}

bool TTeDefaultForm::PaintChildBackground(HDC dc, const RECT& bounds) {
  if (!drawing_enabled_ || dc == nullptr) return false;
  background_clip_ = true;
  background_rect_ = bounds;
  PaintBackground(dc, &background_rect_);
  background_clip_ = false;
  return true;
}

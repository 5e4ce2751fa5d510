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
  if (performance_ == ksfpSharedBuffer) return &SharedBuffer(width, height);
  temporary = std::make_unique<TteBitmap>();
  temporary->SetSize(width, height);
  return temporary.get();
}

// --- the images kept between paints ---------------------------------------------

TTeDefaultForm::TFrameLook TTeDefaultForm::CurrentLook(bool active) {
  return {width_,        height_,      active,       pressed_,           hot_,
          left_press_,   window_state_, border_icons_, border_style_,     disabled_nc_area_,
          GetCaption(),  GetIconFast()};
}

const TteBitmap& TTeDefaultForm::FrameImage(bool active) {
  TFrameLook look = CurrentLook(active);
  if (!frame_look_ || !(*frame_look_ == look)) {
    if (frame_image_.Width() != width_ || frame_image_.Height() != height_) frame_image_.SetSize(width_, height_);
    frame_image_.Clear(0);
    const bool wasActive = std::exchange(active_look_, active);
    PaintNonClientArea(frame_image_.GetCanvas());
    active_look_ = wasActive;
    frame_look_ = std::move(look);
  }
  return frame_image_;
}

const TteBitmap& TTeDefaultForm::ClientImage() {
  const RECT client = ClientBounds();
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  const TClientLook look{client.right - client.left, client.bottom - client.top,
                         form != nullptr ? form->Color() : clBtnFace};
  if (!client_look_ || !(*client_look_ == look)) {
    if (client_image_.Width() != look.Width || client_image_.Height() != look.Height)
      client_image_.SetSize(look.Width, look.Height);
    client_image_.Clear(0);
    PaintClientArea(client_image_.GetCanvas());
    client_look_ = look;
  }
  return client_image_;
}

void TTeDefaultForm::ForgetImages() {
  frame_look_.reset();
  client_look_.reset();
  client_bounds_.reset();
}

RECT TTeDefaultForm::ClientBounds() {
  if (!client_bounds_ || client_bounds_->Width != width_ || client_bounds_->Height != height_)
    client_bounds_ = TMeasuredBounds{width_, height_, GetClientBounds()};
  return client_bounds_->Bounds;
}

void TTeDefaultForm::UpdateNonClientArea() {
  if (!HasWindow() || width_ <= 0 || height_ <= 0) return;
  const RECT client = ClientBounds();
  // No frame to paint.
  if (client.left == 0 && client.top == 0 && !Shadow().Enabled()) {
    RECT r{};
    GetClientRect(GetHandle(), &r);
    if (client.right - client.left == r.right && client.bottom - client.top == r.bottom) return;
  }
  if (!drawing_enabled_) return;
  if (KeepsImages()) {
    const TteBitmap& image = FrameImage(active_look_);
    const FrameDC dc(GetHandle(), disabled_nc_area_);
    if (dc.get() != nullptr) CopyFrameStrips(dc.get(), image.DC(), client, width_, height_);
    return;
  }
  std::unique_ptr<TteBitmap> temporary;
  TteBitmap* buffer = FrameBuffer(temporary, width_, height_);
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
  const RECT client = ClientBounds();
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
  const RECT client = ClientBounds();
  const TRect r{0, 0, client.right - client.left, client.bottom - client.top};
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(form != nullptr ? form->Color() : clBtnFace);
  canvas.FillRect(r);
}

// The client background into dc (client coordinates), or of the requested
// part of it: the form's OnPaint when it has one, else the client image.
void TTeDefaultForm::PaintBackground(HDC dc, const RECT* requested) {
  const RECT client = ClientBounds();
  const int w = client.right - client.left, h = client.bottom - client.top;
  if (w <= 0 || h <= 0) return;
  const RECT r = requested != nullptr ? *requested : RECT{0, 0, w, h};
  if (OnPaint && !Loading()) {
    std::unique_ptr<TteBitmap> temporary;
    TteBitmap* buffer = KeepsImages() ? nullptr : FrameBuffer(temporary, w, h);
    const TBorrowedCanvas borrowed(window_canvas_, buffer != nullptr ? buffer->DC() : dc);
    OnPaint(this);
    if (buffer != nullptr)
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer->DC(), r.left, r.top, SRCCOPY);
    return;
  }
  const TteBitmap& image = ClientImage();
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, image.DC(), r.left, r.top, SRCCOPY);
}

void TTeDefaultForm::PaintWindowInto(HDC dc, POINT offset) {
  if (width_ <= 0 || height_ <= 0) return;
  const RECT client = ClientBounds();
  const TteBitmap& frame = FrameImage(true);
  const TSavedDC saved(dc);
  OffsetWindowOrgEx(dc, -offset.x, -offset.y, nullptr);
  {
    const TSavedDC clipped(dc);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    BitBlt(dc, 0, 0, width_, height_, frame.DC(), 0, 0, SRCCOPY);
  }
  const TteBitmap& image = ClientImage();
  BitBlt(dc, client.left, client.top, image.Width(), image.Height(), image.DC(), 0, 0, SRCCOPY);
}

bool TTeDefaultForm::PaintChildBackground(HDC dc, const RECT& bounds) {
  if (!drawing_enabled_ || dc == nullptr) return false;
  background_clip_ = true;
  background_rect_ = bounds;
  PaintBackground(dc, &background_rect_);
  background_clip_ = false;
  return true;
}

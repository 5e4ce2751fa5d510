// Painting the skinned form: the frame into the window (straight, or
// through one of the buffers), the client background, the look without a
// theme, and the whole window into a DC of the caller's.
#include <algorithm>

#include "controls/shared_buffer.h"
#include "controls/te_form.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"

namespace {

// The frame around client, in four strips, from a buffer to the window.
void CopyFrameStrips(HDC to, HDC from, const RECT& client, int width, int height) {
  // Four strips cover everything outside client with no overlap. The top strip spans the full
  // width above client. The bottom strip spans only client's width below it, since the side strips
  // run down to height and take the bottom corners. For width 200, height 150 and client
  // {4,24,196,146}: top {0,0,200,24}, bottom {4,146,196,150}, left {0,24,4,150}, right
  // {196,24,200,150}.
  const RECT strips[] = {{0, 0, width, client.top},
                         {client.left, client.bottom, client.right, height},
                         {0, client.top, client.left, height},
                         {client.right, client.top, width, height}};
  for (const RECT& s : strips) {
    // A strip of zero width or height is skipped, as for a frame with no caption where client.top
    // is 0.
    if (s.right > s.left && s.bottom > s.top)
      BitBlt(to, s.left, s.top, s.right - s.left, s.bottom - s.top, from, s.left, s.top, SRCCOPY);
  }
}

}  // namespace

// The shared buffer is returned and temporary is left alone. Every other mode makes a fresh bitmap
// that the caller's temporary owns and frees when it goes out of scope.
TteBitmap* TTeDefaultForm::FrameBuffer(std::unique_ptr<TteBitmap>& temporary, int width, int height) {
  if (performance_ == ksfpSharedBuffer) return &SharedBuffer(width, height);
  temporary = std::make_unique<TteBitmap>();
  temporary->SetSize(width, height);
  return temporary.get();
}

// --- the images kept between paints ---------------------------------------------

TFrameLook TTeDefaultForm::CurrentLook(bool active) {
  // This record is everything that changes how the frame looks: the caption button states, the
  // window state, the icons, the style, the caption text and the icon. It is what the kept frame
  // picture is checked against.
  return {.Width = width_,
          .Height = height_,
          .Active = active,
          .Pressed = caption_buttons_.Pressed(),
          .Hot = caption_buttons_.Hot(),
          .LeftPress = caption_buttons_.LeftPress(),
          .Dragging = IsDragging(),
          .State = WindowState(),
          .Icons = border_icons_,
          .Style = border_style_,
          .DisabledNCArea = disabled_nc_area_,
          .Caption = GetCaption(),
          .Icon = GetIconFast()};
}

const TteBitmap& TTeDefaultForm::FrameImage(bool active) {
  return picture_.Frame(CurrentLook(active), [&](TCanvas& canvas) {
    // PaintNonClientArea reads active_look_, so it is set to the requested look for the paint. It
    // is put back afterwards so the window's real activation look is untouched, even when
    // PaintWindowInto asks for the active one.
    const bool wasActive = std::exchange(active_look_, active);
    PaintNonClientArea(canvas);
    active_look_ = wasActive;
  });
}

const TteBitmap& TTeDefaultForm::ClientImage() {
  const RECT client = picture_.ClientBounds(width_, height_);
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  // The client image is keyed by the client size and the form's colour. clBtnFace is used when the
  // owner is not a TCustomForm.
  const TClientLook look{.Width = static_cast<int>(client.right - client.left),
                         .Height = static_cast<int>(client.bottom - client.top),
                         .Color = form != nullptr ? form->Color() : clBtnFace};
  return picture_.Client(look, [&](TCanvas& canvas) { PaintClientArea(canvas); });
}

void TTeDefaultForm::ForgetImages() {
  picture_.Forget();
}

void TTeDefaultForm::PaintFrameNow() {
  if (!HasWindow() || width_ <= 0 || height_ <= 0) return;
  const RECT client = picture_.ClientBounds(width_, height_);
  // No frame to paint.
  if (client.left == 0 && client.top == 0 && !Shadow().Enabled()) {
    RECT r{};
    GetClientRect(GetHandle(), &r);
    if (client.right - client.left == r.right && client.bottom - client.top == r.bottom) return;
  }
  // This is checked only after the early return, so a frameless window returns the same way
  // whether drawing is on or off.
  if (!drawing_enabled_) return;
  if (KeepsImages()) {
    const TteBitmap& image = FrameImage(active_look_);
    // Kept images are copied strip by strip straight to the window; nothing is painted here.
    const tk::WindowDC dc(GetHandle(), disabled_nc_area_ ? tk::WindowDC::Client : tk::WindowDC::Whole);
    if (dc.get() != nullptr) CopyFrameStrips(dc.get(), image.DC(), client, width_, height_);
    return;
  }
  std::unique_ptr<TteBitmap> temporary;
  TteBitmap* buffer = FrameBuffer(temporary, width_, height_);
  {
    // The saved DC state is restored at the end of the block, so the excluded client area does not
    // stay in the buffer's clip for its next use.
    const tk::SavedDC saved(buffer->DC());
    // Only the frame strips are copied out, so painting the client part of the buffer would be
    // wasted.
    ExcludeClipRect(buffer->DC(), client.left, client.top, client.right, client.bottom);
    TCanvas canvas;
    const tk::BorrowedCanvas borrowed(canvas, buffer->DC());
    PaintNonClientArea(canvas);
  }
  const tk::WindowDC dc(GetHandle(), disabled_nc_area_ ? tk::WindowDC::Client : tk::WindowDC::Whole);
  if (dc.get() != nullptr) CopyFrameStrips(dc.get(), buffer->DC(), client, width_, height_);
}

// Without a theme, the frame is the fallback look.
void TTeDefaultForm::PaintNonClientArea(TCanvas& canvas) { PaintFallbackFrame(canvas); }

// The platform's classic frame: edges, the caption in the system's caption
// colours with icon and text, and the standard caption buttons.
void TTeDefaultForm::PaintFallbackFrame(TCanvas& canvas) {
  const HDC dc = canvas.Handle();
  const RECT window = WindowRect();
  const RECT client = picture_.ClientBounds(width_, height_);
  // The whole window is filled with the button face colour and then given a raised edge; the
  // caption and buttons go over that.
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RECT frame = window;
  FillRect(dc, &frame, face);
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  const int frameWidth = fallback_.Metrics().FrameWidth;
  // A caption is drawn only when the client starts below the frame edge. It spans the client's
  // width and ends one pixel above the client.
  if (client.top > frameWidth) {
    RECT caption{client.left, frameWidth, client.right, client.top - 1};
    UINT flags = DC_TEXT | DC_GRADIENT | (active_look_ ? DC_ACTIVE : 0u);
    if (border_style_ == kbsToolWindow) flags |= DC_SMALLCAP;
    if (border_icons_.Contains(kbiSystemMenu)) flags |= DC_ICON;
    // DrawCaption needs a window. Before there is one, the caption is only its active or inactive
    // colour.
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
  // Maximize and minimize show the restore glyph when the window is already in that state. Rollup
  // and tray have no caption glyph and are drawn as plain push buttons.
  const Glyph glyphs[] = {
      {kbiClose, DFCS_CAPTIONCLOSE},
      {kbiMaximize, WindowState() == kwsMaximized ? UINT{DFCS_CAPTIONRESTORE} : UINT{DFCS_CAPTIONMAX}},
      {kbiMinimize, WindowState() == kwsMinimized ? UINT{DFCS_CAPTIONRESTORE} : UINT{DFCS_CAPTIONMIN}},
      {kbiHelp, DFCS_CAPTIONHELP},
      {kbiRollup, DFCS_BUTTONPUSH},
      {kbiTray, DFCS_BUTTONPUSH},
  };
  for (const Glyph& g : glyphs) {
    RECT r = GetCaptionButtonRect(g.icon);
    // A button the layout does not place has an empty rectangle and is skipped.
    if (IsRectEmpty(&r)) continue;
    const std::optional<TteWindowButtonClass> cls = CaptionButtonClass(g.icon, WindowState());
    // Only a button with a caption button class gets its tracked state (pressed, inactive); any
    // other is drawn normal.
    const TteWindowButtonDrawState state = cls ? ButtonDrawState(WindowButtonToHitTest(*cls)) : kwbdsNormal;
    UINT flags = g.state;
    if (state == kwbdsPressed) flags |= DFCS_PUSHED;
    if (state == kwbdsInactive) flags |= DFCS_INACTIVE;
    DrawFrameControl(dc, &r, g.state == DFCS_BUTTONPUSH ? DFC_BUTTON : DFC_CAPTION, flags);
  }
}

void TTeDefaultForm::PaintClientArea(TCanvas& canvas) {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  const RECT client = picture_.ClientBounds(width_, height_);
  // The canvas is in client coordinates, so the fill starts at 0,0.
  const TRect r{0, 0, client.right - client.left, client.bottom - client.top};
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(form != nullptr ? form->Color() : clBtnFace);
  canvas.FillRect(r);
}

// The client background into dc (client coordinates), or of the requested
// part of it: the form's OnPaint when it has one, else the client image.
void TTeDefaultForm::PaintBackground(HDC dc, const RECT* requested) {
  const RECT client = picture_.ClientBounds(width_, height_);
  const int w = client.right - client.left, h = client.bottom - client.top;
  // An empty client area, such as a rolled-up window, paints nothing.
  if (w <= 0 || h <= 0) return;
  const RECT r = requested != nullptr ? *requested : RECT{0, 0, w, h};
  // The OnPaint handler replaces the image but is not called while loading. It draws on
  // window_canvas_, which is borrowed onto the target for the length of the call.
  if (OnPaint && !Loading()) {
    std::unique_ptr<TteBitmap> temporary;
    // In the modes that keep images, the handler draws straight into dc. Otherwise it draws into a
    // client-sized buffer, and only the requested part is copied out.
    TteBitmap* buffer = KeepsImages() ? nullptr : FrameBuffer(temporary, w, h);
    const tk::BorrowedCanvas borrowed(window_canvas_, buffer != nullptr ? buffer->DC() : dc);
    OnPaint(this);
    if (buffer != nullptr)
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer->DC(), r.left, r.top, SRCCOPY);
    return;
  }
  const TteBitmap& image = ClientImage();
  // The image covers the whole client area, so the requested part is copied at the same
  // coordinates.
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, image.DC(), r.left, r.top, SRCCOPY);
}

void TTeDefaultForm::PaintWindowInto(HDC dc, POINT offset) {
  if (width_ <= 0 || height_ <= 0) return;
  const RECT client = picture_.ClientBounds(width_, height_);
  const TteBitmap& frame = FrameImage(true);
  const tk::SavedDC saved(dc);
  // Moving the origin by minus offset puts window point 0,0 at offset in dc. With offset (10,20),
  // the window's top-left corner lands at 10,20.
  OffsetWindowOrgEx(dc, -offset.x, -offset.y, nullptr);
  {
    // The inner saved state drops the exclusion before the client image is copied in.
    const tk::SavedDC clipped(dc);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    BitBlt(dc, 0, 0, width_, height_, frame.DC(), 0, 0, SRCCOPY);
  }
  const TteBitmap& image = ClientImage();
  BitBlt(dc, client.left, client.top, image.Width(), image.Height(), image.DC(), 0, 0, SRCCOPY);
}

bool TTeDefaultForm::PaintChildBackground(HDC dc, const RECT& bounds) {
  if (!drawing_enabled_ || dc == nullptr) return false;
  // The flag and rectangle stay set for the length of the call, so an erase that happens during it
  // (WMEraseBkgnd) paints only the child's part, not the frame.
  background_clip_ = true;
  background_rect_ = bounds;
  PaintBackground(dc, &background_rect_);
  background_clip_ = false;
  return true;
}

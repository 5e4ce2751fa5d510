#include "controls/paint_pipeline.h"

#include <memory>
#include <optional>

#include "bitmap/te_bitmap.h"
#include "controls/shared_buffer.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/handles.h"

namespace {

constexpr TteColor kKeyFill = 0x7F007F;

// The off-screen surface of one paint: the shared buffer, the kept double
// buffer, a bitmap of its own (a paint nested in another's), or none.
class PaintBuffer {
 public:
  PaintBuffer(TTePerformance performance, int width, int height) {
    if (performance == kspSharedBuffer) {
      shared_ = &SharedBuffer(width, height);
      shared_->FillRect({0, 0, width, height}, kKeyFill);
      dc_ = shared_->DC();
    } else if (performance == kspDoubleBuffer) {
      // The library's own 32-bit surface where the screen has as many
      // bits; elsewhere one the screen takes without conversion.
      if (ScreenBitsPerPixel() >= 24) {
        kept_.emplace(width, height);
        if (kept_->Get() != nullptr) {
          dc_ = kept_->Get()->DC();
          return;
        }
        own_ = std::make_unique<TteBitmap>();
        own_->SetSize(width, height);
        dc_ = own_->DC();
      } else {
        device_ = std::make_unique<TBitmap>();
        device_->SetSize(width, height);
        dc_ = device_->Canvas().Handle();
      }
    }
  }
  HDC DC() const { return dc_; }
  void CopyTo(HDC target, int width, int height) const {
    if (dc_ != nullptr) BitBlt(target, 0, 0, width, height, dc_, 0, 0, SRCCOPY);
  }

 private:
  TteBitmap* shared_ = nullptr;
  std::optional<TKeptDoubleBuffer> kept_;
  std::unique_ptr<TteBitmap> own_;
  std::unique_ptr<TBitmap> device_;
  HDC dc_ = nullptr;
};

}  // namespace

int ScreenBitsPerPixel() {
  static const int bits = [] {
    const HDC screen = GetDC(nullptr);
    const int b = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    return b;
  }();
  return bits;
}

void RunPaintPipeline(TCanvas& canvas, TTePerformance performance, const TPaintSteps& steps) {
  if (steps.Width <= 0 || steps.Height <= 0) return;
  const HDC target = canvas.Handle();
  const PaintBuffer buffer(performance, steps.Width, steps.Height);
  {
    const tk::BorrowedCanvas borrowed(canvas, buffer.DC() != nullptr ? buffer.DC() : target);
    const HDC dc = canvas.Handle();
    if (steps.Border) {
      const tk::SavedDC saved(dc);
      const RECT& r = steps.BorderRect;
      ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
      steps.Border(canvas);
    }
    {
      const tk::SavedDC saved(dc);
      if (steps.ContentClip) {
        const RECT& r = *steps.ContentClip;
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
      }
      if (steps.Content) steps.Content(canvas);
    }
    // The children (a control's own scroll bars among them) may lie outside
    // the content's clip.
    if (steps.Children) steps.Children(dc);
  }
  buffer.CopyTo(target, steps.Width, steps.Height);
}

void DispatchPendingPaints() {
  MSG msg{};
  while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    DispatchMessageW(&msg);
  }
}

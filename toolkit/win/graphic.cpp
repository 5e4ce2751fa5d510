/*
 * TBitmap keeps its pixels in a top-down DIB section selected into a memory DC, owned by Surface.
 * Changing the size or pixel format rebuilds that surface, copies the overlapping pixels and moves
 * the canvas to the new DC. A size of zero leaves no surface at all. TPicture holds one graphic
 * and turns it into a bitmap when a bitmap is asked for.
 */
#include "toolkit/win/graphic.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

namespace {

// pf32bit gives 32 bits and every other format gives 24.
int BitsPerPixel(TPixelFormat format) { return format == pf32bit ? 32 : 24; }

// Rows of a DIB are padded to whole 32-bit words.
std::ptrdiff_t RowBytes(int width, TPixelFormat format) {
  // For example, a width of 10 at 24 bits gives 240 bits. Adding 31 makes 271, which is 8 words,
  // or 32 bytes.
  return ((static_cast<std::ptrdiff_t>(width) * BitsPerPixel(format) + 31) / 32) * 4;
}

}  // namespace

// The DIB section selected into its memory DC. Members go in reverse: the
// DIB is selected out, then deleted, then the DC.
class TBitmap::Surface {
 public:
  Surface(int width, int height, TPixelFormat format) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // With a negative height, row 0 is the top row, which lets ScanLine count rows from the start
    // of the bits.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(BitsPerPixel(format));
    info.bmiHeader.biCompression = BI_RGB;
    dc_.reset(CreateCompatibleDC(nullptr));
    if (!dc_.valid()) throw EInvalidGraphicOperation("Out of system resources");
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    if (!bitmap_.valid() || bits_ == nullptr) throw EInvalidGraphicOperation("Out of system resources");
    // The selection is declared last, so it is undone first.
    selection_ = std::make_unique<tk::SelectScope>(dc_.get(), bitmap_.get());
  }
  HDC Dc() const { return dc_.get(); }
  HBITMAP Handle() const { return bitmap_.get(); }
  std::uint8_t* Bits() const { return static_cast<std::uint8_t*>(bits_); }

 private:
  tk::MemoryDC dc_;
  tk::Bitmap bitmap_;
  void* bits_ = nullptr;
  std::unique_ptr<tk::SelectScope> selection_;
};

const TClassInfo& TGraphic::StaticClass() {
  static const TClassInfo info = DeclareClass<TGraphic, TPersistent>("TGraphic");
  return info;
}

const TClassInfo& TBitmap::StaticClass() {
  static const TClassInfo info = DeclareClass<TBitmap, TGraphic>("TBitmap");
  return info;
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  if (canvas_) canvas_->SetHandle(nullptr);  // off the DC before the DC goes
}

HBITMAP TBitmap::Handle() const { return surface_ ? surface_->Handle() : nullptr; }

TCanvas& TBitmap::Canvas() {
  // With no surface yet, the canvas starts without a DC, and Rebuild gives it one later.
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(surface_ ? surface_->Dc() : nullptr);
  return *canvas_;
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format != format_) Rebuild(width_, height_, format);
}

void TBitmap::SetSize(int width, int height) {
  // Negative sizes become 0. A zero width or height leaves no surface, and Handle then returns
  // null.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width != width_ || height != height_) Rebuild(width, height, format_);
}

void TBitmap::Rebuild(int width, int height, TPixelFormat format) {
  std::unique_ptr<Surface> fresh;
  if (width > 0 && height > 0) {
    fresh = std::make_unique<Surface>(width, height, format);  // may throw; nothing changed yet
    if (surface_) {
      // Pending GDI drawing is flushed on both sides of the copy, so the old pixels are complete
      // and the new ones are written.
      GdiFlush();
      // Only the overlap is copied. Going from 100x50 to 80x60 copies 80x50.
      BitBlt(fresh->Dc(), 0, 0, std::min(width, width_), std::min(height, height_), surface_->Dc(), 0, 0, SRCCOPY);
      GdiFlush();
    }
  }
  // The canvas leaves the old DC before the assignment below destroys the old surface.
  if (canvas_) canvas_->SetHandle(nullptr);
  surface_ = std::move(fresh);
  if (canvas_) canvas_->SetHandle(surface_ ? surface_->Dc() : nullptr);
  width_ = width;
  height_ = height;
  format_ = format;
}

void* TBitmap::ScanLine(int y) const {
  // Rows run from 0 to height - 1, and a bitmap with no surface has no rows.
  if (!surface_ || y < 0 || y >= height_) throw EInvalidGraphicOperation("Scan line index out of range");
  GdiFlush();  // GDI may still be writing into the pixels
  // For example, row 3 of a 10-pixel 24-bit bitmap starts 3 * 32 = 96 bytes in.
  return surface_->Bits() + RowBytes(width_, format_) * y;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const {
  const HDC target = canvas.Handle();
  if (!surface_ || target == nullptr) return;
  // Shrinking keeps whole pixels instead of the default's AND of rows.
  const int oldMode = SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, surface_->Dc(), 0, 0, width_, height_,
             SRCCOPY);
  // A return of 0 means the mode was not read, so there is nothing to restore.
  if (oldMode != 0) SetStretchBltMode(target, oldMode);
  GdiFlush();
}

const TClassInfo& TPicture::StaticClass() {
  static const TClassInfo info = DeclareClass<TPicture, TPersistent>("TPicture");
  return info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

TBitmap& TPicture::Bitmap() {
  // An existing bitmap is returned as it is. Any other graphic is replaced by an empty bitmap.
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return *bitmap;
  graphic_ = std::make_unique<TBitmap>();
  return static_cast<TBitmap&>(*graphic_);
}

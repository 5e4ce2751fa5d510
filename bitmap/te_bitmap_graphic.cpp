// TteBitmap to and from the toolkit's graphics: TBitmap, TPicture and any
// other TGraphic.
#include <windows.h>

#include <cstdint>

#include "bitmap/te_bitmap.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/graphic.h"

namespace {

// What DrawGraphic fills its scratch bitmap with: pixels still of this colour
// afterwards are those the graphic did not paint.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);
constexpr TteColor kUnpaintedPixel = 0x00FF00FFu;

// Pixel x of a 32-bit row (blue, green, red, alpha) as a TteColor.
TteColor PixelOf32(const std::uint8_t* row, int x) {
  const std::uint8_t* p = row + 4 * x;
  return TteColor{p[0]} | TteColor{p[1]} << 8 | TteColor{p[2]} << 16 | TteColor{p[3]} << 24;
}

const std::uint8_t* Row32(const TBitmap& bitmap, int y) { return static_cast<const std::uint8_t*>(bitmap.ScanLine(y)); }

}  // namespace

bool TteBitmap::AssignGraphic(const TPersistent& source) {
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
    AssignToolkitBitmap(*bitmap, bitmap->PixelFormat() == pf32bit);
    return true;
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) {
    AssignOtherGraphic(*graphic);
    return true;
  }
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) {
    // A picture's bitmap goes through GDI even when it has an alpha channel.
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(picture->Graphic())) {
      AssignToolkitBitmap(*bitmap, false);
    } else if (const TGraphic* graphic = picture->Graphic()) {
      AssignOtherGraphic(*graphic);
    }
    return true;
  }
  return false;
}

void TteBitmap::AssignToolkitBitmap(const TBitmap& source, bool keepAlpha) {
  SetSize(source.Width(), source.Height());
  if (Empty()) return;
  // An empty source has nothing to copy; the surface keeps its pixels.
  const bool sameSize = source.Width() == width_ && source.Height() == height_;
  if (keepAlpha) {
    if (sameSize) {
      for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = Row32(source, y);
        for (int x = 0; x < width_; ++x) *GetPixelPtr(x, y) = PixelOf32(row, x);
      }
    }
    CheckingAlphaBlend();
    return;
  }
  if (sameSize) {
    GetCanvas().Draw(0, 0, source);
    GdiFlush();
  }
  SetAlpha(255);
}

void TteBitmap::AssignOtherGraphic(const TGraphic& source) {
  SetSize(source.Width(), source.Height());
  if (Empty()) return;
  DrawGraphic(source, TRect{0, 0, width_, height_});
  SetAlpha(255);
}

void TteBitmap::DrawGraphic(const TGraphic& g, const TRect& r) {
  if (Empty()) return;
  TBitmap scratch;
  scratch.SetPixelFormat(pf32bit);
  scratch.SetSize(width_, height_);
  TCanvas& canvas = scratch.Canvas();
  canvas.Brush().SetColor(static_cast<TColor>(kUnpainted));
  canvas.FillRect(TRect{-1, -1, width_ + 1, height_ + 1});
  canvas.StretchDraw(r, g);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = Row32(scratch, y);
    for (int x = 0; x < width_; ++x) {
      const TteColor pixel = PixelOf32(row, x);
      if ((pixel & 0x00FFFFFFu) != kUnpaintedPixel) SetPixel(x, y, pixel);
    }
  }
}

void TteBitmap::AssignTo(TPersistent& dest) const {
  TBitmap* bitmap = dynamic_cast<TBitmap*>(&dest);
  if (auto* picture = dynamic_cast<TPicture*>(&dest)) bitmap = &picture->Bitmap();
  if (bitmap == nullptr) return TPersistent::AssignTo(dest);
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(width_, height_);
  Draw(bitmap->Canvas(), 0, 0);
  GdiFlush();
}

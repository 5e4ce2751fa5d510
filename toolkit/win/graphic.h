#pragma once
// Pictures that can be drawn onto a canvas: TGraphic is any of them, TBitmap
// a DIB section with its own canvas, TPicture a holder of one graphic.
#include <windows.h>

#include <memory>

#include "toolkit/core/exception.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/rect.h"

class TCanvas;

// A bitmap that the platform refuses to make, or a scan line that does not
// exist.
class EInvalidGraphicOperation : public Exception {
 public:
  using Exception::Exception;
};

class TGraphic : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  // Renders the graphic stretched into r of the canvas. Callers go through
  // TCanvas::Draw and TCanvas::StretchDraw.
  virtual void Draw(TCanvas& canvas, const TRect& r) const = 0;

 protected:
  TGraphic() = default;
};

enum TPixelFormat { pf24bit, pf32bit };

// Always a top-down DIB section selected into a memory DC of its own; the
// canvas draws into it. A 0 x 0 bitmap has neither.
class TBitmap : public TGraphic {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Empty() const override { return width_ == 0 || height_ == 0; }
  void Draw(TCanvas& canvas, const TRect& r) const override;

  TPixelFormat PixelFormat() const { return format_; }
  // Both keep the image where old and new overlap; new pixels are black.
  // Negative sizes count as 0. Throws EInvalidGraphicOperation when the
  // platform has no room for the bitmap, leaving it as it was.
  void SetPixelFormat(TPixelFormat format);
  void SetSize(int width, int height);

  HBITMAP Handle() const;
  // The canvas over the bitmap's DC; it follows the DC through changes.
  TCanvas& Canvas();
  // First byte of row y (0 = top): 3 or 4 bytes a pixel in blue, green, red
  // (, alpha) order. Throws EInvalidGraphicOperation outside 0..Height-1.
  void* ScanLine(int y) const;

 private:
  class Surface;
  void Rebuild(int width, int height, TPixelFormat format);

  std::unique_ptr<Surface> surface_;
  std::unique_ptr<TCanvas> canvas_;
  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = pf24bit;
};

// Holds at most one graphic and owns it.
class TPicture : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic) { graphic_ = std::move(graphic); }
  // The graphic as a bitmap; a graphic of another kind (or none) is replaced
  // by a new empty bitmap first.
  TBitmap& Bitmap();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

 private:
  std::unique_ptr<TGraphic> graphic_;
};

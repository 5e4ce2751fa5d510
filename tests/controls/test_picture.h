#pragma once
// A picture to paint into and read back, for the tests of what controls and
// the theme draw: a screen-compatible bitmap in a memory DC, filled at first
// with a colour that nothing draws.
#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

class TTestPicture {
 public:
  explicit TTestPicture(int width, int height, TColor fill = clFuchsia) {
    const tk::WindowDC screen(nullptr);
    dc_.reset(CreateCompatibleDC(screen.get()));
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
    select_ = std::make_unique<tk::SelectScope>(dc_.get(), bitmap_.get());
    canvas_ = std::make_unique<TCanvas>(dc_.get());
    canvas_->Brush().SetStyle(bsSolid);
    canvas_->Brush().SetColor(fill);
    canvas_->FillRect({0, 0, width, height});
  }
  ~TTestPicture() { canvas_->SetHandle(nullptr); }
  TTestPicture(const TTestPicture&) = delete;
  TTestPicture& operator=(const TTestPicture&) = delete;

  TCanvas& Canvas() { return *canvas_; }
  HDC DC() const { return dc_.get(); }
  std::vector<COLORREF> Pixels(const RECT& r) const { return PixelsOf(dc_.get(), r); }

  // What a DC shows in r, row by row.
  static std::vector<COLORREF> PixelsOf(HDC dc, const RECT& r) {
    std::vector<COLORREF> out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(GetPixel(dc, x, y));
    return out;
  }

 private:
  tk::MemoryDC dc_;
  tk::Bitmap bitmap_;
  std::unique_ptr<tk::SelectScope> select_;
  std::unique_ptr<TCanvas> canvas_;
};

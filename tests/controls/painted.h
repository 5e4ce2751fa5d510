#pragma once
// A control's pixels as it paints them now, through its own WM_PAINT.
#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/win/control.h"
#include "toolkit/win/handles.h"

class TPainted {
 public:
  TPainted(TWinControl& control, int width, int height) : width_(width) {
    const tk::WindowDC screen(nullptr);
    dc_.reset(CreateCompatibleDC(screen.get()));
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
    select_ = std::make_unique<tk::SelectScope>(dc_.get(), bitmap_.get());
    SendMessageW(control.Handle(), WM_PAINT, reinterpret_cast<WPARAM>(dc_.get()), 0);
  }
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  // The top rows, where no caption lies.
  std::vector<COLORREF> TopBand(int rows) const {
    std::vector<COLORREF> band;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width_; ++x) band.push_back(Pixel(x, y));
    return band;
  }

 private:
  int width_;
  tk::MemoryDC dc_;
  tk::Bitmap bitmap_;
  std::unique_ptr<tk::SelectScope> select_;
};


#pragma once
// Where a TteBitmap's pixel memory comes from. On Windows it is a DIB section
// selected into a memory DC; the plain C++ build (tools, fuzzing) keeps the
// pixels on the heap and has no DC. This is the one platform seam of the
// surface class.
#include <memory>

#include "bitmap/te_color.h"

// The platform's handle types, declared the way <windows.h> declares them so
// that pure code can carry them without including it.
struct HDC__;
struct HBITMAP__;

class TteSurfaceBacking {
 public:
  virtual ~TteSurfaceBacking() = default;
  virtual TteColor* Bits() const = 0;
  virtual HDC__* Dc() const = 0;
  virtual HBITMAP__* Handle() const = 0;
};

// All-zero top-down 32-bit pixels, width * height of them. Throws
// EteBitmapError when the platform refuses a resource.
std::unique_ptr<TteSurfaceBacking> CreateSurfaceBacking(int width, int height);

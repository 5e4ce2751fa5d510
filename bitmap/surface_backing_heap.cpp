// Pixel memory on the heap, for the build without a windowing platform.
#include <vector>

#include "bitmap/bitmap_errors.h"
#include "bitmap/surface_backing.h"

namespace {

class HeapBacking final : public TteSurfaceBacking {
 public:
  explicit HeapBacking(std::size_t pixels) : pixels_(pixels, 0) {}
  TteColor* Bits() const override { return pixels_.data(); }
  HDC__* Dc() const override { return nullptr; }
  HBITMAP__* Handle() const override { return nullptr; }

 private:
  mutable std::vector<TteColor> pixels_;  // the surface hands out writable pixels
};

}  // namespace

std::unique_ptr<TteSurfaceBacking> CreateSurfaceBacking(int width, int height) {
  try {
    return std::make_unique<HeapBacking>(static_cast<std::size_t>(width) *
                                         static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    throw EteBitmapError("Can't allocate the DIB handle");
  }
}

/*
 * Backs a surface with a top-down 32-bit DIB section selected into its own memory DC.
 * CreateDibBacking creates the section, then the DC, then selects the section into the DC, and
 * throws EteBitmapError at the first step that fails. It makes every GDI call through the
 * TteDibApi it is given; CreateSurfaceBacking passes a default-built one. DibBacking holds both
 * handles, the pixel pointer and the object the DC held before, and selects that object back when
 * destroyed.
 */
#include "bitmap/bitmap_errors.h"
#include "bitmap/dib_backing.h"
#include "bitmap/gdi_handles.h"

namespace {

class DibBacking final : public TteSurfaceBacking {
 public:
  DibBacking(te::UniqueBitmap dib, te::UniqueDc dc, HGDIOBJ previous, TteColor* bits)
      : dib_(std::move(dib)), dc_(std::move(dc)), previous_(previous), bits_(bits) {}
  ~DibBacking() override {
    // Put the DC's own bitmap back so the section is free to be deleted
    // (the DC goes first, then the section, by member order).
    SelectObject(dc_.get(), previous_);
  }
  DibBacking(const DibBacking&) = delete;
  DibBacking& operator=(const DibBacking&) = delete;

  TteColor* Bits() const override { return bits_; }
  HDC__* Dc() const override { return dc_.get(); }
  HBITMAP__* Handle() const override { return dib_.get(); }

 private:
  te::UniqueBitmap dib_;
  te::UniqueDc dc_;
  HGDIOBJ previous_;
  TteColor* bits_;
};

// SelectObject's failure value (HGDI_ERROR), spelt without the macro's
// sign-changing cast.
const HGDIOBJ kGdiError = reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(-1));

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

std::unique_ptr<TteSurfaceBacking> CreateDibBacking(int width, int height, const TteDibApi& api) {
  const BITMAPINFO info = TopDownInfo(width, height);
  void* bits = nullptr;
  // With no file-mapping section, GDI allocates the pixel memory itself and returns its address
  // through bits.
  te::UniqueBitmap dib(api.createDibSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // A null bits pointer counts as a failure too, because the surface reads and writes pixels
  // directly through it.
  if (!dib || bits == nullptr) throw EteBitmapError("Can't allocate the DIB handle");
  // A null argument makes the memory DC compatible with the screen.
  te::UniqueDc dc(api.createCompatibleDc(nullptr));
  if (!dc) throw EteBitmapError("Can't create compatible DC");
  const HGDIOBJ previous = api.selectObject(dc.get(), dib.get());
  // Both null and kGdiError are treated as a failed selection, and nothing is returned.
  if (previous == nullptr || previous == kGdiError) throw EteBitmapError("Can't select an object into DC");
  return std::make_unique<DibBacking>(std::move(dib), std::move(dc), previous, static_cast<TteColor*>(bits));
}

std::unique_ptr<TteSurfaceBacking> CreateSurfaceBacking(int width, int height) {
  return CreateDibBacking(width, height, TteDibApi{});
}

// TteBitmap: lifetime, sizing, the live-bitmap registry, pixel access, the
// flag checks and the whole-surface colour operations.
#include "bitmap/te_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/rect_ops.h"
#include "toolkit/core/class_builder.h"

bool EnableDibOperation = true;

namespace {

// Every TteBitmap that owns pixel memory, in order of registration. Drawing
// onto a DC asks it whether the DC belongs to one of them. Never destroyed:
// bitmaps held by other statics (the current theme's, made after the theme
// manager) unregister while statics are torn down at exit, in whatever order
// that happens, and must still find the list there.
std::vector<TteBitmap*>& LiveBitmaps() {
  static auto* const list = new std::vector<TteBitmap*>;
  return *list;
}

void Register(TteBitmap* b) { LiveBitmaps().push_back(b); }

// Removes every entry equal to b. If b is not in the list, nothing changes.
void Unregister(TteBitmap* b) {
  auto& list = LiveBitmaps();
  list.erase(std::remove(list.begin(), list.end(), b), list.end());
}

// r limited to the surface's 0..w x 0..h.
TRect ClampToSurface(const TRect& r, int w, int h) {
  return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, w), std::min(r.Bottom, h)};
}

// Alpha is ignored. Each of red, green and blue must be within 5 of the key's value, so a key red
// of 200 accepts reds 195 to 205.
bool IsKeyLike(TteColor pixel, TteColor key) {
  return std::abs(RedOf(pixel) - RedOf(key)) < 6 && std::abs(GreenOf(pixel) - GreenOf(key)) < 6 &&
         std::abs(BlueOf(pixel) - BlueOf(key)) < 6;
}

}  // namespace

// Searches the registered bitmaps in order. A null DC returns at once, so a heap-backed bitmap,
// whose DC is null, can never be matched.
TteBitmap* FindBitmapByDC(HDC__* dc) {
  if (dc == nullptr) return nullptr;
  for (TteBitmap* b : LiveBitmaps()) {
    if (b->DC() == dc) return b;
  }
  return nullptr;
}

const TClassInfo& TteBitmap::StaticClass() {
  static const TClassInfo info = DeclareClass<TteBitmap, TPersistent>("TteBitmap");
  return info;
}

TteBitmap::TteBitmap() = default;

TteBitmap::~TteBitmap() {
  canvas_.reset();  // off the DC before the DC goes
  ReleaseSurface();
}

HBITMAP__* TteBitmap::Handle() const { return backing_ ? backing_->Handle() : nullptr; }

HDC__* TteBitmap::DC() const { return backing_ ? backing_->Dc() : nullptr; }

void TteBitmap::ReleaseSurface() {
  // Only a bitmap that has a backing is in the registry, so only then is it removed.
  if (backing_) Unregister(this);
  backing_.reset();
  bits_ = nullptr;
}

// Sizes count by magnitude, and a zero dimension is ignored. The same size on a non-empty surface
// keeps the pixels. Otherwise the canvas is detached first, because the old DC goes with the old
// surface. If CreateSurfaceBacking throws, the surface is already released, the canvas stays
// detached and width_ and height_ still hold the old size.
void TteBitmap::SetSize(int width, int height) {
  const int w = std::abs(width), h = std::abs(height);
  if (w == 0 || h == 0 || (w == width_ && h == height_ && !Empty())) return;
  if (canvas_) AttachCanvas(*canvas_, nullptr);
  ReleaseSurface();
  backing_ = CreateSurfaceBacking(w, h);  // throws, leaving the surface empty
  bits_ = backing_->Bits();
  Register(this);
  if (canvas_) AttachCanvas(*canvas_, DC());
  width_ = w;
  height_ = h;
}

// There is no bounds check: y must lie in 0..height-1 of a non-empty surface. Rows are width_
// pixels apart.
TteColor* TteBitmap::GetScanLine(int y) const {
  return bits_ + static_cast<std::ptrdiff_t>(y) * width_;
}

TteColor* TteBitmap::GetPixelPtr(int x, int y) const { return GetScanLine(y) + x; }

TteColor TteBitmap::GetPixel(int x, int y) const {
  // Reading from an empty surface or outside it gives 0.
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return *GetPixelPtr(x, y);
}

void TteBitmap::SetPixel(int x, int y, TteColor c) {
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  *GetPixelPtr(x, y) = c;
}

void TteBitmap::Clear(TteColor c) {
  if (!Empty()) FillLongwordFunc(bits_, width_ * height_, c);
}

void TteBitmap::SetAlpha(std::uint8_t alpha) {
  if (!Empty()) FillAlphaFunc(bits_, width_ * height_, alpha);
}

void TteBitmap::SetAlpha(std::uint8_t alpha, const TRect& r) {
  // A rectangle of zero width or height does nothing. The clamped rectangle is passed with
  // inclusive bottom and right, so r (2, 3, 10, 8) changes rows 3 to 7 and columns 2 to 9.
  if (Empty() || te::Width(r) == 0 || te::Height(r) == 0) return;
  const TRect c = ClampToSurface(r, width_, height_);
  if (te::IsEmpty(c)) return;
  FillAlphaRectFunc(bits_, width_, height_, alpha, c.Bottom - 1, c.Right - 1, c.Top, c.Left);
}

void TteBitmap::FillRect(const TRect& r, TteColor c) {
  if (Empty()) return;
  const TRect f = ClampToSurface(r, width_, height_);
  if (te::IsEmpty(f)) return;
  if (AlphaBlend) {
    // c is composited by its own alpha: 0 leaves the pixels, 255 replaces them.
    const TArrayOfteColor row(static_cast<std::size_t>(te::Width(f)), c);
    for (int y = f.Top; y < f.Bottom; ++y) LineAlphaBlendFunc(row.data(), GetPixelPtr(f.Left, y), te::Width(f));
  } else {
    // The bottom and right are passed as inclusive, which is how FillLongwordRect takes them.
    FillLongwordRectFunc(bits_, width_, height_, c, f.Bottom - 1, f.Right - 1, f.Top, f.Left);
  }
}

// Swaps row y with row height-1-y for the top half of the rows. The middle row of an odd height
// stays where it is.
void TteBitmap::FlipHorz() {
  if (Empty()) return;
  TArrayOfteColor row(static_cast<std::size_t>(width_));
  for (int y = 0; y < height_ / 2; ++y) {
    TteColor* top = GetScanLine(y);
    TteColor* bottom = GetScanLine(height_ - 1 - y);
    std::copy_n(top, width_, row.data());
    std::copy_n(bottom, width_, top);
    std::copy_n(row.data(), width_, bottom);
  }
}

void TteBitmap::CheckingAlphaBlend() { CheckingAlphaBlend(TRect{0, 0, width_, height_}); }

void TteBitmap::CheckingAlphaBlend(const TRect& r) {
  // AlphaBlend is set only if some pixel in the clamped r has an alpha strictly between 0 and 255.
  // Alphas of only 0 and 255 leave it false. The scan stops at the first such pixel.
  AlphaBlend = false;
  if (Empty()) return;
  const TRect c = ClampToSurface(r, width_, height_);
  for (int y = c.Top; y < c.Bottom; ++y) {
    for (int x = c.Left; x < c.Right; ++x) {
      const std::uint8_t a = AlphaOf(*GetPixelPtr(x, y));
      if (a > 0 && a < 255) {
        AlphaBlend = true;
        return;
      }
    }
  }
}

void TteBitmap::CheckingTransparent(TteColor key) { CheckingTransparent(key, TRect{0, 0, width_, height_}); }

void TteBitmap::CheckingTransparent(TteColor key, const TRect& r) {
  // Besides setting Transparent, this rewrites every key-like pixel in r to teTransparentVar.
  Transparent = false;
  if (Empty()) return;
  const TRect c = ClampToSurface(r, width_, height_);
  for (int y = c.Top; y < c.Bottom; ++y) {
    for (int x = c.Left; x < c.Right; ++x) {
      TteColor& p = *GetPixelPtr(x, y);
      if (IsKeyLike(p, key)) {
        p = teTransparentVar;
        Transparent = true;
      }
    }
  }
}

// Pixels with alpha 0 are left as they are. Every other pixel takes the colour bits shift returns
// and keeps its own alpha, whatever alpha shift gives back.
void TteBitmap::ForEachVisiblePixel(TteColor (*shift)(TteColor, int), int amount) {
  if (Empty()) return;
  TteColor* end = bits_ + static_cast<std::ptrdiff_t>(width_) * height_;
  for (TteColor* p = bits_; p != end; ++p) {
    const TteColor alpha = *p & 0xFF000000u;
    if (alpha != 0) *p = (shift(*p, amount) & 0x00FFFFFFu) | alpha;
  }
}

void TteBitmap::ChangeBitmapBrightness(int delta) {
  // A delta of 0 skips the pass; SetBitmapHue runs the pass for any hue.
  if (delta != 0) ForEachVisiblePixel(ChangeBrightness, delta);
}

void TteBitmap::ChangeBitmapHue(int delta) {
  if (delta != 0) ForEachVisiblePixel(ChangeHue, delta);
}

void TteBitmap::ChangeBitmapSat(int delta) {
  if (delta != 0) ForEachVisiblePixel(ChangeSat, delta);
}

void TteBitmap::SetBitmapHue(int hue) { ForEachVisiblePixel(SetHue, hue); }

void TteBitmap::Assign(const TPersistent& source) {
  // A TteBitmap source is copied pixel by pixel. On Windows other graphics are tried through
  // AssignGraphic, and anything left goes to TPersistent::Assign.
  if (const auto* bitmap = dynamic_cast<const TteBitmap*>(&source)) return AssignBitmap(*bitmap);
#ifdef _WIN32
  if (AssignGraphic(source)) return;
#endif
  TPersistent::Assign(source);
}

void TteBitmap::AssignBitmap(const TteBitmap& source) {
  if (&source == this) return;
  // SetSize ignores a zero dimension, so an empty source leaves the target's size and pixels as
  // they were. Name and the two flags are still copied unless the target is empty.
  SetSize(source.Width(), source.Height());
  if (Empty()) return;
  // An empty source has no pixels to copy: the target keeps its own.
  if (!source.Empty() && source.Width() == width_ && source.Height() == height_)
    std::copy_n(source.Bits(), static_cast<std::ptrdiff_t>(width_) * height_, bits_);
  Name = source.Name;
  Transparent = source.Transparent;
  AlphaBlend = source.AlphaBlend;
}

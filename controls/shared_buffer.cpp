/*
 * Keeps two process-wide bitmaps in function-local statics. SharedBuffer hands out one of them,
 * sized to the screen plus a margin on first use and grown when a request exceeds it.
 * TKeptDoubleBuffer lends the other to one scope at a time: the constructor sets the lent flag and
 * the destructor clears it, so a constructor nested inside that scope finds the flag set and
 * leaves Get() null. FreeSharedBuffer drops both bitmaps; a later call makes them anew.
 */
#include "controls/shared_buffer.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "bitmap/te_bitmap.h"

namespace {

// Room beyond the screen, for windows that reach past its edges.
constexpr int kMargin = 500;

std::unique_ptr<TteBitmap>& Buffer() {
  static std::unique_ptr<TteBitmap> buffer;
  return buffer;
}

std::unique_ptr<TteBitmap>& DoubleBuffer() {
  static std::unique_ptr<TteBitmap> buffer;
  return buffer;
}

bool& DoubleBufferLent() {
  static bool lent = false;
  return lent;
}

}  // namespace

TteBitmap& SharedBuffer(int width, int height) {
  auto& buffer = Buffer();
  if (!buffer) buffer = std::make_unique<TteBitmap>();
  if (buffer->Empty()) {
    // With a 1920x1080 screen and a 2000x300 request: max(2420, 2000) = 2420 wide, max(1580, 300)
    // = 1580 high.
    buffer->SetSize(std::max(GetSystemMetrics(SM_CXSCREEN) + kMargin, width),
                    std::max(GetSystemMetrics(SM_CYSCREEN) + kMargin, height));
  } else if (buffer->Width() < width || buffer->Height() < height) {
    buffer->SetSize(std::max(buffer->Width(), width), std::max(buffer->Height(), height));
  }
  // Both flags are reset on every hand-out, so a previous user's settings do not carry over.
  buffer->AlphaBlend = false;
  buffer->Transparent = false;
  return *buffer;
}

TKeptDoubleBuffer::TKeptDoubleBuffer(int width, int height) {
  // While the buffer is lent, lent_ stays null and the destructor does nothing.
  if (DoubleBufferLent()) return;
  auto& buffer = DoubleBuffer();
  if (!buffer) buffer = std::make_unique<TteBitmap>();
  // It only grows: controls of different sizes paint in turn.
  if (buffer->Empty() || buffer->Width() < width || buffer->Height() < height)
    buffer->SetSize(std::max(buffer->Width(), width), std::max(buffer->Height(), height));
  GdiFlush();  // the last paint's drawing lands before the pixels are cleared
  // Only the requested area is cleared; the clip set below keeps drawing out of the stale rest.
  for (int y = 0; y < height; ++y)
    std::fill_n(buffer->GetScanLine(y), width, TteColor{0});
  // The destructor restores this state, which undoes the clip and anything the paint selected.
  saved_ = SaveDC(buffer->DC());
  IntersectClipRect(buffer->DC(), 0, 0, width, height);
  lent_ = buffer.get();
  DoubleBufferLent() = true;
}

TKeptDoubleBuffer::~TKeptDoubleBuffer() {
  if (lent_ == nullptr) return;
  RestoreDC(lent_->DC(), saved_);
  DoubleBufferLent() = false;
}

void FreeSharedBuffer() {
  Buffer().reset();
  DoubleBuffer().reset();
}

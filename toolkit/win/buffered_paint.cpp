/*
 * Builds an off-screen DC and an area-sized bitmap on construction and blits them to the target on
 * destruction; any failed step leaves it invalid.
 */
#include "toolkit/win/buffered_paint.h"

namespace tk {

BufferedPaint::BufferedPaint(HDC target, const RECT& area) : target_(target), area_(area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // An empty or inverted area gets no buffer.
  if (width <= 0 || height <= 0) return;
  dc_.reset(CreateCompatibleDC(target));
  if (!dc_.valid()) return;
  bitmap_.reset(CreateCompatibleBitmap(target, width, height));
  if (!bitmap_.valid()) return;
  replaced_ = SelectObject(dc_.get(), bitmap_.get());
  // The bitmap's first pixel stands for the area's corner.
  SetWindowOrgEx(dc_.get(), area.left, area.top, nullptr);
}

BufferedPaint::~BufferedPaint() {
  if (!valid()) return;
  BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc_.get(), area_.left,
         area_.top, SRCCOPY);
  // Puts the DC's own bitmap back so bitmap_ can be deleted.
  SelectObject(dc_.get(), replaced_);
}

}  // namespace tk

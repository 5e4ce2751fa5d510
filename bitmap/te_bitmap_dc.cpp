// TteBitmap drawn onto device contexts. A DC that belongs to another
// TteBitmap, or that holds a bottom-up 32-bit DIB, is written directly so that
// off-screen composition never round-trips through the platform.
#include <windows.h>

#include "bitmap/pixel_loops.h"
#include "bitmap/pixel_loops_dc.h"
#include "bitmap/rect_ops.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/tile_layout.h"

namespace {

POINT WindowOrigin(HDC dc) {
  // Stays {0, 0} if GetWindowOrgEx fails.
  POINT origin{};
  GetWindowOrgEx(dc, &origin);
  return origin;
}

// Turns logical coordinates into the target bitmap's pixels: origin (10, 5) maps dst (10, 5, 30,
// 25) to (0, 0, 20, 20).
TRect ToDeviceOrigin(const TRect& r, POINT origin) { return te::Offset(r, -origin.x, -origin.y); }

TStretchToDCFunc ToDcEntry(const TteBitmap& b) {
  // AlphaBlend is tested first, so it wins over Transparent, as in DrawKeyed.
  if (b.AlphaBlend) return StretchToDCAlphaBlendFunc;
  if (b.Transparent) return StretchToDCTransparentFunc;
  return StretchToDCOpaqueFunc;
}

TStretchToDibFunc ToDibEntry(const TteBitmap& b) {
  if (b.AlphaBlend) return StretchToDibAlphaBlendFunc;
  if (b.Transparent) return StretchToDibTransparentFunc;
  return StretchToDibOpaqueFunc;
}

void CallToDc(const TteBitmap& b, HDC dc, const TRect& dst, const TRect& src) {
  // The rectangles go out as origin and size; a dst larger than src stretches.
  ToDcEntry(b)(dc, dst.Left, dst.Top, te::Width(dst), te::Height(dst), src.Left, src.Top, te::Width(src),
               te::Height(src), b);
}

}  // namespace

// The whole image at (x, y), unscaled.
void TteBitmap::Draw(HDC__* dc, int x, int y) const { Draw(dc, TRect{x, y, x + width_, y + height_}, TRect{0, 0, width_, height_}); }

void TteBitmap::Draw(HDC__* dc, int x, int y, const TRect& src) const {
  // dst takes src's size, so nothing is stretched.
  Draw(dc, TRect{x, y, x + te::Width(src), y + te::Height(src)}, src);
}

void TteBitmap::Draw(HDC__* dc, const TRect& dst) const { Draw(dc, dst, TRect{0, 0, width_, height_}); }

void TteBitmap::Draw(HDC__* dc, const TRect& dst, const TRect& src) const {
  // A DC of a registered TteBitmap is written as memory, skipping GDI.
  if (TteBitmap* target = FindBitmapByDC(dc)) {
    GdiFlush();  // earlier GDI drawing on that DC must land first
    Draw(*target, ToDeviceOrigin(dst, WindowOrigin(dc)), src);
    return;
  }
  CallToDc(*this, dc, dst, src);
}

void TteBitmap::Tile(HDC__* dc, const TRect& dst, const TRect& src) const {
  // An empty source has no tile to repeat.
  if (te::Width(src) == 0 || te::Height(src) == 0) return;
  TteBitmap* target = FindBitmapByDC(dc);
  // The DIB is looked up only when the DC is not a TteBitmap's.
  const TteDibBits dib = target ? TteDibBits{} : GetBitsFromDCFunc(dc);
  // Needs the global switch, 32-bit pixels and a positive height; any other DIB falls back to GDI
  // per tile.
  const bool direct = EnableDibOperation && dib.bits != nullptr && dib.bitsPerPixel == 32 && dib.height > 0;
  // The origin and the flush matter only on the two paths that write memory.
  const POINT origin = target || direct ? WindowOrigin(dc) : POINT{};
  if (target || direct) GdiFlush();
  te::ForEachTile(dst, src, [&](const TRect& cell, const TRect& part) {
    if (target) {
      Draw(*target, ToDeviceOrigin(cell, origin), part);
    } else if (direct) {
      const TRect at = ToDeviceOrigin(cell, origin);
      // The DIB's height and width are passed so the loop can address its rows.
      ToDibEntry(*this)(dib.bits, at, at, part, *this, dib.height, dib.width);
    } else {
      CallToDc(*this, dc, cell, part);
    }
  });
}

void TteBitmap::TileClip(HDC__* dc, const TRect& dst, const TRect& src, const TRect& clip) const {
  // An empty clip draws every tile.
  const bool clipped = !te::IsEmpty(clip);
  te::ForEachTile(dst, src, [&](const TRect& cell, const TRect& part) {
    // A tile touching the clip is drawn whole; each one goes through Draw, which looks the DC up
    // again.
    if (!clipped || !te::IsEmpty(te::Intersect(cell, clip))) Draw(dc, cell, part);
  });
}

#include "bitmap/pixel_loops_dc.h"

#include "toolkit/win/handles.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_winapi.h"

namespace {

// Whether device row 0 of the DIB selected into dc is the last row in
// memory. GetObject cannot be trusted with this: the DIBSECTION it fills in
// may carry a positive height for a top-down section, and writing a top-down
// DIB as if it were bottom-up would draw everything upside down. So ask GDI:
// mark the first and the last memory row, read device pixel (0, 0), and put
// both pixels back.
bool RowsRunBottomUp(HDC dc, TteColor* bits, int width, int height) {
  if (height <= 1) return true;
  TteColor& first = bits[0];
  TteColor& last = bits[static_cast<std::ptrdiff_t>(height - 1) * width];
  const TteColor savedFirst = first, savedLast = last;
  GdiFlush();
  first = 0x00000000;
  last = 0x00FFFFFF;
  const int state = SaveDC(dc);
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SelectClipRgn(dc, nullptr);
  const COLORREF topLeft = GetPixel(dc, 0, 0);
  RestoreDC(dc, state);
  first = savedFirst;
  last = savedLast;
  return topLeft == RGB(255, 255, 255);
}

TteDibBits GetBitsFromDC(HDC dc) {
  const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  DIBSECTION section{};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof section, &section) != sizeof section) return {};
  auto* bits = static_cast<TteColor*>(section.dsBm.bmBits);
  const int width = section.dsBmih.biWidth;
  const int bitsPerPixel = section.dsBmih.biBitCount;
  int height = section.dsBmih.biHeight;
  // Only 32-bit rows can be probed pixel by pixel; others keep the sign given.
  if (bits != nullptr && bitsPerPixel == 32 && width > 0 && height != 0) {
    const int rows = height < 0 ? -height : height;
    height = RowsRunBottomUp(dc, bits, width, rows) ? rows : -rows;
  }
  return {bits, width, height, bitsPerPixel};
}

}  // namespace

// Choosing loads msimg32 and asks the screen's DC: done when first needed
// rather than before main, where every start paid for it.
TStretchToDCFunc ChosenStretchToDCTransparent() {
  static const TStretchToDCFunc chosen =
      IsMsImg() && ScreenColourDepth() >= 24 ? StretchToDCTransparentBlt : StretchToDCThroughCopy;
  return chosen;
}

void StretchToDCTransparentChosen(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                  int sh, const TteBitmap& src) {
  ChosenStretchToDCTransparent()(dc, dx, dy, dw, dh, sx, sy, sw, sh, src);
}

int ScreenColourDepth() {
  const tk::WindowDC screen(nullptr);
  if (screen.get() == nullptr) return 0;
  return GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
}

void StretchToDCOpaque(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                       const TteBitmap& src) {
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, dx, dy, dw, dh, src.DC(), sx, sy, sw, sh, SRCCOPY);
}

void StretchToDCThroughCopy(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                            const TteBitmap& src) {
  if (dw <= 0 || dh <= 0) return;
  TteBitmap scratch;
  scratch.SetSize(dw, dh);
  BitBlt(scratch.DC(), 0, 0, dw, dh, dc, dx, dy, SRCCOPY);
  GdiFlush();  // the blit must have landed before the pixels are touched
  src.Draw(scratch, TRect{0, 0, dw, dh}, TRect{sx, sy, sx + sw, sy + sh});
  BitBlt(dc, dx, dy, dw, dh, scratch.DC(), 0, 0, SRCCOPY);
}

void StretchToDCTransparentBlt(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                               int sh, const TteBitmap& src) {
  const TTransparentBlt transparentBlt = TransparentBltFunc();
  if (transparentBlt == nullptr) return StretchToDCThroughCopy(dc, dx, dy, dw, dh, sx, sy, sw, sh, src);
  transparentBlt(dc, dx, dy, dw, dh, src.DC(), sx, sy, sw, sh, RGB(127, 0, 127));
}

TStretchToDCFunc StretchToDCOpaqueFunc = StretchToDCOpaque;
TStretchToDCFunc StretchToDCAlphaBlendFunc = StretchToDCThroughCopy;
TStretchToDCFunc StretchToDCTransparentFunc = StretchToDCTransparentChosen;
TGetBitsFromDCFunc GetBitsFromDCFunc = GetBitsFromDC;

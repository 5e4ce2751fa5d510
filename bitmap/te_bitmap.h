#pragma once
// TteBitmap: the skin library's one image type, a 32-bit top-down surface
// with straight alpha whose pixels are addressed directly (stride = Width).
// How it is drawn follows two flags: AlphaBlend (blend by each pixel's alpha)
// wins over Transparent (skip pixels of the RGB(127, 0, 127) key).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bitmap/surface_backing.h"
#include "bitmap/te_color.h"
#include "bitmap/toolkit_bridge.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/stream.h"

class TteBitmapLink;
class TGraphic;
class TBitmap;

class TteBitmap : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TteBitmap();
  ~TteBitmap() override;

  std::string Name;
  bool AlphaBlend = false;
  bool Transparent = false;

  TteColor* Bits() const { return bits_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The DIB section and the memory DC holding it; null while empty (and
  // always null where there is no windowing platform).
  HBITMAP__* Handle() const;
  HDC__* DC() const;
  bool Empty() const { return bits_ == nullptr; }

  // Sizes are taken as absolute values; a zero or unchanged size does
  // nothing. New pixels are all zero; the flags are kept. Throws
  // EteBitmapError when the platform refuses the surface, leaving it empty.
  void SetSize(int width, int height);

  // Unchecked.
  TteColor* GetScanLine(int y) const;
  TteColor* GetPixelPtr(int x, int y) const;
  // Checked: 0 (or no write) outside the surface.
  TteColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TteColor c);

  void Clear(TteColor c);
  void SetAlpha(std::uint8_t alpha);
  void SetAlpha(std::uint8_t alpha, const TRect& r);
  void FillRect(const TRect& r, TteColor c);
  // Mirrors the image top to bottom.
  void FlipHorz();

  void CheckingAlphaBlend();
  void CheckingAlphaBlend(const TRect& r);
  void CheckingTransparent(TteColor key);
  void CheckingTransparent(TteColor key, const TRect& r);

  // Per-pixel colour shifts; pixels of alpha 0 are skipped and every
  // pixel keeps its alpha.
  void ChangeBitmapBrightness(int delta);
  void ChangeBitmapHue(int delta);
  void ChangeBitmapSat(int delta);
  void SetBitmapHue(int hue);

  // New links on this bitmap, owned by the caller.
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const TRect& r);
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& rectText);

  void SaveToStream(TStream& stream) const;
  void LoadFromStream(TStream& stream);
  // Single-plane 8-bit PCX; the pixels come out opaque.
  void LoadFromPcxStream(TStream& stream);

  // From another TteBitmap: size, pixels, Name and both flags. On Windows
  // also from the toolkit's TBitmap (a 32-bit one keeps its alpha and sets
  // AlphaBlend by it; others come out opaque), any other TGraphic (opaque)
  // and TPicture (its graphic, a bitmap of it always opaque). Anything else
  // is refused with the toolkit's EConvertError.
  void Assign(const TPersistent& source) override;

  void Draw(TteBitmap& target, int x, int y) const;
  void Draw(TteBitmap& target, int x, int y, const TRect& src) const;
  void Draw(TteBitmap& target, const TRect& dst) const;
  void Draw(TteBitmap& target, const TRect& dst, const TRect& src) const;
  void Tile(TteBitmap& target, const TRect& dst, const TRect& src) const;
  // The same with the key skipped or not as keyed says instead of by
  // Transparent (AlphaBlend still wins), so that a surface shared by several
  // drawers is drawn each one's way without being changed.
  void DrawKeyed(TteBitmap& target, const TRect& dst, const TRect& src, bool keyed) const;
  void TileKeyed(TteBitmap& target, const TRect& dst, const TRect& src, bool keyed) const;
  void TileClip(TteBitmap& target, const TRect& dst, const TRect& src, const TRect& clip) const;
  // Shows source's pixels through this surface wherever it is not opaque.
  void MergeDraw(const TteBitmap& source, int x, int y, TRect src);

  // Canvas-shaped calls that leave the surface as it is, so that code written
  // against a canvas can be handed a TteBitmap. Lines, shapes and text go
  // onto a TteBitmap through GetCanvas() instead.
  void DrawBevel(const TRect& r, TteColor light, TteColor shadow, int width);
  void DrawEdge(const TRect& r, TteColor light, TteColor shadow);
  void DrawEllipse(const TRect& r, TteColor c);
  void DrawFocusRect(const TRect& r, TteColor c);
  void DrawLine(int x1, int y1, int x2, int y2, TteColor c);
  void DrawPolygon(std::span<const TPoint> points, TteColor c);
  void DrawRect(const TRect& r, TteColor c);
  void DrawRoundRect(const TRect& r, int radius, TteColor c);
  void FillEllipse(const TRect& r, TteColor c);
  void FillGradientRect(const TRect& r, TteColor from, TteColor to, bool vertical);
  void FillHalftonePolygon(std::span<const TPoint> points, TteColor c1, TteColor c2);
  void FillHalftoneRect(const TRect& r, TteColor c1, TteColor c2);
  void FillPolygon(std::span<const TPoint> points, TteColor c);
  void FillRadialGradientRect(const TRect& r, TteColor inner, TteColor outer);
  void FillRoundRect(const TRect& r, int radius, TteColor c);
  void MoveTo(int x, int y);
  void LineTo(int x, int y, TteColor c);
  void DrawText(const std::wstring& text, int x, int y, TteColor c);
  void DrawText(const std::wstring& text, const TRect& r, unsigned format, TteColor c);
  void DrawVerticalText(const std::wstring& text, const TRect& r, TteColor c);
  int TextWidth(const std::wstring& text) const;
  int TextHeight(const std::wstring& text) const;

#ifdef _WIN32
  // The canvas over DC, made on first use; it follows the DC through resizes.
  TCanvas& GetCanvas();

  // Drawing onto a device context. When dc is another TteBitmap's DC the
  // pixels go straight into that bitmap, honouring the DC's window origin.
  void Draw(HDC__* dc, int x, int y) const;
  void Draw(HDC__* dc, int x, int y, const TRect& src) const;
  void Draw(HDC__* dc, const TRect& dst) const;
  void Draw(HDC__* dc, const TRect& dst, const TRect& src) const;
  void Tile(HDC__* dc, const TRect& dst, const TRect& src) const;
  void TileClip(HDC__* dc, const TRect& dst, const TRect& src, const TRect& clip) const;
  // ... and onto a canvas, through its DC.
  void Draw(TCanvas& canvas, int x, int y) const;
  void Draw(TCanvas& canvas, int x, int y, const TRect& src) const;
  void Draw(TCanvas& canvas, const TRect& dst) const;
  void Draw(TCanvas& canvas, const TRect& dst, const TRect& src) const;
  void Tile(TCanvas& canvas, const TRect& dst, const TRect& src) const;
  void TileClip(TCanvas& canvas, const TRect& dst, const TRect& src, const TRect& clip) const;

  // Bitmap resource name of module file (loaded as data). 32-bit images keep
  // their alpha and set AlphaBlend by it; others become opaque. A missing
  // module or resource changes nothing.
  void LoadFromResource(const std::string& file, const std::string& name);

  // Renders g stretched into r. Only the pixels g paints change; they take
  // whatever alpha the platform leaves, so callers usually set it after.
  void DrawGraphic(const TGraphic& g, const TRect& r);

 protected:
  // Into a TBitmap or a TPicture's bitmap: made 32-bit and this surface's
  // size, then this surface is drawn over what it held.
  void AssignTo(TPersistent& dest) const override;
#endif

 private:
  void ReleaseSurface();
  void AssignBitmap(const TteBitmap& source);
#ifdef _WIN32
  // The toolkit graphics Assign takes; false for anything else.
  bool AssignGraphic(const TPersistent& source);
  void AssignToolkitBitmap(const TBitmap& source, bool keepAlpha);
  void AssignOtherGraphic(const TGraphic& source);
#endif
  void ForEachVisiblePixel(TteColor (*shift)(TteColor, int), int amount);

  std::unique_ptr<TteSurfaceBacking> backing_;
  std::unique_ptr<TCanvas, TteCanvasDeleter> canvas_;
  TteColor* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// The registered bitmap whose DC is dc (first in registration order), or
// null. Every bitmap that owns pixel memory is registered.
TteBitmap* FindBitmapByDC(HDC__* dc);

// Process-wide switch: when true, Tile may write straight into a 32-bit DIB
// selected into the target DC.
extern bool EnableDibOperation;

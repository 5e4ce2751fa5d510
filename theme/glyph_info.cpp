// Glyph records made from a toolkit graphic or a picture of an image list.
// The picture is converted into one shared TteBitmap that the next
// conversion replaces, so such a record is good for one drawing call.
#include <memory>

#include "bitmap/te_bitmap.h"
#include "theme/theme_info.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/image_list.h"

namespace {

std::unique_ptr<TteBitmap>& ConvertedGlyph() {
  static std::unique_ptr<TteBitmap> bitmap;
  return bitmap;
}

TteBitmap* Converted(std::unique_ptr<TteBitmap> bitmap) {
  ConvertedGlyph() = std::move(bitmap);
  return ConvertedGlyph().get();
}

// An image list's pictures are transparent where they are magenta.
constexpr TteColor kImageListMask = 0x00FF00FFu;

}  // namespace

TteBitmap* GraphicToBitmap(const TGraphic& graphic) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->Assign(graphic);
  return Converted(std::move(bitmap));
}

TteBitmap* ImagesToBitmap(const TCustomImageList& images, int index) {
  TBitmap picture;
  if (!images.GetBitmap(index, picture)) return Converted(nullptr);
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->Assign(picture);
  bool masked = false;
  for (int y = 0; y < bitmap->Height(); ++y) {
    for (int x = 0; x < bitmap->Width(); ++x) {
      TteColor* pixel = bitmap->GetPixelPtr(x, y);
      if ((*pixel & 0x00FFFFFFu) != kImageListMask) continue;
      *pixel = teTransparentKeyRgb;
      masked = true;
    }
  }
  bitmap->Transparent = masked;
  return Converted(std::move(bitmap));
}

TteGlyphInfo GlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  return GlyphInfo(rect, GraphicToBitmap(graphic), align);
}

TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  return MenuGlyphInfo(rect, GraphicToBitmap(graphic), align);
}

TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  return ToolGlyphInfo(rect, GraphicToBitmap(graphic), align);
}

TteGlyphInfo GlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align) {
  return GlyphInfo(rect, ImagesToBitmap(images, index), align);
}

TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align) {
  return MenuGlyphInfo(rect, ImagesToBitmap(images, index), align);
}

TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align) {
  return ToolGlyphInfo(rect, ImagesToBitmap(images, index), align);
}

// Glyph records made from a toolkit graphic. The graphic is converted into
// one shared TteBitmap that the next conversion replaces, so such a record
// is good for one drawing call.
#include <memory>

#include "bitmap/te_bitmap.h"
#include "theme/theme_info.h"
#include "toolkit/win/graphic.h"

namespace {

std::unique_ptr<TteBitmap>& ConvertedGlyph() {
  static std::unique_ptr<TteBitmap> bitmap;
  return bitmap;
}

}  // namespace

TteBitmap* GraphicToBitmap(const TGraphic& graphic) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->Assign(graphic);
  ConvertedGlyph() = std::move(bitmap);
  return ConvertedGlyph().get();
}

TteGlyphInfo GlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  return {rect, GraphicToBitmap(graphic), align};
}

TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  TteMenuGlyphInfo info;
  static_cast<TteGlyphInfo&>(info) = GlyphInfo(rect, graphic, align);
  info.Glyph = kmgGlyph;
  return info;
}

TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align) {
  TteToolGlyphInfo info;
  static_cast<TteGlyphInfo&>(info) = GlyphInfo(rect, graphic, align);
  info.Glyph = ktigGlyph;
  return info;
}

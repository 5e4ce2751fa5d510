// The skinned button's picture: which one it shows, its stock pictures,
// and how the cell of the current state is drawn.
#include <array>
#include <memory>

#include "bitmap/te_bitmap.h"
#include "controls/te_button.h"
#include "theme/theme_link.h"
#include "toolkit/win/bitmap_resource.h"
#include "toolkit/win/image_list.h"
#include "toolkit/win/win_rect.h"

namespace {

// Pictures in image lists are transparent where they are magenta.
constexpr TteColor kImageListTransparent = 0xFFFF00FF;

// Copies the bitmap into opaque colour values row by row, top to bottom. Each pixel's bytes are
// read as blue, green, red, and the top byte is forced to FF, so a 32-bit bitmap's own alpha is
// dropped. Any format other than pf32bit is read as 3 bytes per pixel.
TGlyphPixels ReadPixels(const TBitmap& bitmap) {
  TGlyphPixels pixels;
  pixels.Width = bitmap.Width();
  pixels.Height = bitmap.Height();
  pixels.Pixels.reserve(static_cast<std::size_t>(pixels.Width * pixels.Height));
  const int bytes = bitmap.PixelFormat() == pf32bit ? 4 : 3;
  for (int y = 0; y < pixels.Height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(bitmap.ScanLine(y));
    for (int x = 0; x < pixels.Width; ++x) {
      const std::uint8_t* p = row + x * bytes;
      pixels.Pixels.push_back(0xFF000000u | (TteColor{p[2]} << 16) | (TteColor{p[1]} << 8) | p[0]);
    }
  }
  return pixels;
}

}  // namespace

// The stock pictures are read from the program once, when a kind first
// asks for them.
TBitmap* StockPicture(TBitBtnKind kind) {
  // One slot per kind up to bkAll, indexed by the kind's value. Each slot is filled on first use
  // and kept for the rest of the program.
  static std::array<std::unique_ptr<TBitmap>, bkAll + 1> pictures;
  // bkCustom has no stock picture, and a value past bkAll would index beyond the array.
  if (kind == bkCustom || kind > bkAll) return nullptr;
  auto& picture = pictures[kind];
  if (!picture) {
    picture = std::make_unique<TBitmap>();
    tk::LoadBitmapResource(std::wstring(StockButton(kind).PictureName), *picture);
  }
  return picture.get();
}

TBitmap* TTeButton::GlyphPicture(TteColor& transparent) {
  if (!glyph_.Empty()) {
    // A glyph is transparent where it has the colour of its bottom-left
    // pixel.
    transparent = ReadPixels(glyph_).At(0, glyph_.Height() - 1);
    return &glyph_;
  }
  transparent = kImageListTransparent;
  // An image list's picture is copied into picture_, so the pointer returned is to that field and
  // its contents change on the next copy. Glyph wins over Images, and Images wins over the
  // action's list.
  if (images_ != nullptr && images_->GetBitmap(image_index_, picture_)) return &picture_;
  // Reached only when Images is unset or has no picture at image_index_.
  if (action_ != nullptr && action_->Images() != nullptr && action_->Images()->GetBitmap(action_->ImageIndex(), picture_))
    return &picture_;
  return nullptr;
}

TGlyphSize TTeButton::GlyphSize() {
  TteColor transparent = 0;
  const TBitmap* picture = GlyphPicture(transparent);
  if (picture == nullptr) return {};
  // The size of one cell: a 60 x 20 picture with NumGlyphs 3 gives 20 x 20.
  return {picture->Width() / num_glyphs_, picture->Height()};
}

void TTeButton::PaintGlyph(TCanvas& canvas) {
  TteColor transparent = 0;
  const TBitmap* picture = GlyphPicture(transparent);
  if (picture == nullptr) return;
  const bool enabled = Enabled();
  // The cell is chosen from the enabled and pressed state, and the tone from BlackAndWhiteGlyph,
  // Hot and Enabled; the transparent colour found above is handed on with them.
  const TGlyphPixels cell =
      GlyphCellPixels(ReadPixels(*picture), num_glyphs_, GlyphCell(num_glyphs_, enabled, model_.Pressed()),
                      transparent, GlyphTone(black_and_white_, Hot(), enabled, num_glyphs_));
  if (cell.Pixels.empty()) return;
  TteBitmap bitmap;
  bitmap.SetSize(cell.Width, cell.Height);
  for (int y = 0; y < cell.Height; ++y)
    for (int x = 0; x < cell.Width; ++x) bitmap.SetPixel(x, y, cell.At(x, y));
  bitmap.Transparent = true;
  const RECT area = GetGlyphRect();
  // Centred in the glyph rectangle, truncating: a 16-pixel cell in a 21-pixel area starts 2 pixels
  // in.
  const int left = area.left + (area.right - area.left - cell.Width) / 2;
  const int top = area.top + (area.bottom - area.top - cell.Height) / 2;
  const TRect place{left, top, left + cell.Width, top + cell.Height};
  TteTheme* theme = GetThemeLink(theme_link_);
  // With a theme the cell goes through the theme's glyph drawing with the current face; otherwise
  // it is drawn directly, relying on the Transparent flag set above.
  if (Themed() && theme != nullptr) {
    theme->ButtonDrawGlyph(kbscButton, canvas, ButtonInfo(place, Look().Face),
                           GlyphInfo(place, &bitmap, kgfaCenter), theme_object_);
  } else {
    bitmap.Draw(canvas, left, top);
  }
}

#pragma once
// The skinned button's picture, without a window: where the caption block,
// the caption and the picture lie for a layout, how many cells a picture
// holds, which cell a state shows and how its pixels are toned.
#include <cstdint>
#include <vector>

#include "bitmap/te_color.h"
#include "toolkit/core/rect.h"

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Where the caption block sits. Scoped: the skin's text alignment has
// members of the same names.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

struct TGlyphSize {
  int Width = 0, Height = 0;
};

// What the layout of a button's face depends on.
struct TGlyphLayout {
  int Width = 0, Height = 0;  // the button
  TGlyphSize Text;            // the measured caption
  TGlyphSize Glyph;           // one cell of the picture; empty without one
  int Spacing = 4;
  TButtonLayout Layout = blGlyphLeft;
  TAlignment Alignment = TAlignment::taCenter;
  bool Pressed = false;

  bool HasGlyph() const { return Glyph.Width > 0 && Glyph.Height > 0; }
  // The caption and the picture together, placed by Alignment, a pixel
  // right and down while pressed.
  TRect LayoutRect() const;
  // The layout rectangle less the picture's part, and the picture's part
  // (the picture and the spacing beside it).
  TRect CaptionRect() const;
  TRect GlyphRect() const;
};

// The cells a picture of this size holds when it is set as the glyph: its
// width divided by its height when that is a whole number below 5, else 1.
int DerivedNumGlyphs(int width, int height);

// The cell a state shows: the disabled cell (1) when there is one, the
// pressed cell (2) when there is one, else the first.
int GlyphCell(int numGlyphs, bool enabled, bool pressed);

// How the cell's pixels are toned.
enum class TGlyphTone : std::uint8_t { Colour, Grey, DimmedGrey };
TGlyphTone GlyphTone(bool blackAndWhite, bool hot, bool enabled, int numGlyphs);

// Pixels, top row first.
struct TGlyphPixels {
  int Width = 0, Height = 0;
  std::vector<TteColor> Pixels;
  TteColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// Cell `cell` of a picture of numGlyphs cells: the picture's pixels of
// that colour (alpha ignored) become the key colour 0x7F007F, the others
// are toned. An empty picture gives an empty cell.
TGlyphPixels GlyphCellPixels(const TGlyphPixels& picture, int numGlyphs, int cell, TteColor transparent,
                             TGlyphTone tone);

// The key colour of the skin's transparent bitmaps.
inline constexpr TteColor kGlyphKeyColour = 0xFF7F007F;

/*
 * Computes a skinned button's face geometry and glyph pixels without a window. LayoutRect sizes
 * the block of caption and picture and places it by Alignment. CaptionRect and GlyphRect both
 * start from that block and split it at the picture's side. DerivedNumGlyphs, GlyphCell and
 * GlyphTone choose the cell and tone for a state, and GlyphCellPixels copies that cell, putting
 * the key colour where the picture is transparent and toning the rest.
 */
#include "controls/button_glyph.h"

#include <algorithm>

namespace {

TRect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

std::uint8_t Lightness(TteColor c) {
  // Lightness is (max + min) / 2 of the channels: 0xFF204080 gives (128 + 32) / 2 = 80.
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return static_cast<std::uint8_t>((std::max({r, g, b}) + std::min({r, g, b})) / 2);
}

TteColor GreyOf(std::uint8_t level) {
  return 0xFF000000u | (TteColor{level} << 16) | (TteColor{level} << 8) | level;
}

TteColor Toned(TteColor c, TGlyphTone tone) {
  switch (tone) {
    case TGlyphTone::Grey: return GreyOf(Lightness(c));
    // Light and flat, as a disabled picture looks beside its caption.
    case TGlyphTone::DimmedGrey: return GreyOf(static_cast<std::uint8_t>(160 + Lightness(c) / 4));
    case TGlyphTone::Colour: break;
  }
  // The Colour tone keeps red, green and blue and forces alpha to opaque.
  return c | 0xFF000000u;
}

}  // namespace

TRect TGlyphLayout::LayoutRect() const {
  int w = Text.Width, h = Text.Height;
  if (HasGlyph()) {
    if (Layout == blGlyphTop || Layout == blGlyphBottom) {
      // Top and bottom layouts stack vertically. Left and right layouts place side by side: a
      // 40x12 caption with a 16x16 glyph and spacing 4 gives 60x16.
      h += Glyph.Height + Spacing;
    } else {
      w += Glyph.Width + Spacing;
    }
    w = std::max(w, Glyph.Width);
    h = std::max(h, Glyph.Height);
  }
  TRect r{};
  switch (Alignment) {
    // Left and right justification keep a 4-pixel margin, and every alignment centres vertically.
    case TAlignment::taLeftJustify: r = Sized(4, (Height - h) / 2, w, h); break;
    case TAlignment::taRightJustify: r = Sized(Width - w - 4, (Height - h) / 2, w, h); break;
    case TAlignment::taCenter: r = Sized((Width - w) / 2, (Height - h) / 2, w, h); break;
  }
  if (Pressed) {
    // Shifts the whole rectangle by one pixel, keeping its size.
    ++r.Left, ++r.Top, ++r.Right, ++r.Bottom;
  }
  return r;
}

TRect TGlyphLayout::CaptionRect() const {
  TRect r = LayoutRect();
  if (!HasGlyph()) return r;
  switch (Layout) {
    case blGlyphLeft: r.Left += Glyph.Width + Spacing; break;
    case blGlyphRight: r.Right -= Glyph.Width + Spacing; break;
    case blGlyphTop: r.Top += Glyph.Height + Spacing; break;
    case blGlyphBottom: r.Bottom -= Glyph.Height + Spacing; break;
  }
  return r;
}

TRect TGlyphLayout::GlyphRect() const {
  TRect r = LayoutRect();
  switch (Layout) {
    case blGlyphLeft: r.Right = r.Left + Glyph.Width + Spacing; break;
    case blGlyphRight: r.Left = r.Right - Glyph.Width - Spacing; break;
    case blGlyphTop: r.Bottom = r.Top + Glyph.Height + Spacing; break;
    case blGlyphBottom: r.Top = r.Bottom - Glyph.Height - Spacing; break;
  }
  return r;
}

int DerivedNumGlyphs(int width, int height) {
  // A 64x16 picture holds 4 cells; 80x16 (5 cells) and 50x16 (not whole) both give 1.
  if (width <= 0 || height <= 0 || width % height != 0) return 1;
  const int cells = width / height;
  return cells < 5 ? cells : 1;
}

int GlyphCell(int numGlyphs, bool enabled, bool pressed) {
  // Disabled wins over pressed: a disabled, pressed button with 3 cells shows cell 1.
  if (!enabled && numGlyphs > 1) return 1;
  if (pressed && numGlyphs > 2) return 2;
  return 0;
}

TGlyphTone GlyphTone(bool blackAndWhite, bool hot, bool enabled, int numGlyphs) {
  // A disabled button with its own disabled cell is not dimmed; that cell is shown in colour
  // unless black-and-white applies.
  if (!enabled && numGlyphs == 1) return TGlyphTone::DimmedGrey;
  if (blackAndWhite && !hot) return TGlyphTone::Grey;
  return TGlyphTone::Colour;
}

TGlyphPixels GlyphCellPixels(const TGlyphPixels& picture, int numGlyphs, int cell, TteColor transparent,
                             TGlyphTone tone) {
  TGlyphPixels out;
  if (picture.Width <= 0 || picture.Height <= 0 || numGlyphs < 1) return out;
  out.Width = picture.Width / numGlyphs;
  out.Height = picture.Height;
  // A cell outside 0..numGlyphs-1, or a picture narrower than numGlyphs, gives an empty result.
  if (out.Width <= 0 || cell < 0 || cell >= numGlyphs) return {};
  out.Pixels.assign(static_cast<std::size_t>(out.Width * out.Height), kGlyphKeyColour);
  // Alpha is dropped from the key, so a key pixel matches whatever its alpha.
  const TteColor key = transparent & 0x00FFFFFF;
  for (int y = 0; y < out.Height; ++y) {
    for (int x = 0; x < out.Width; ++x) {
      // Cell i starts at column i * out.Width, so leftover columns of a width that does not divide
      // evenly are never read.
      const TteColor c = picture.At(cell * out.Width + x, y);
      if ((c & 0x00FFFFFF) == key) continue;
      out.Pixels[static_cast<std::size_t>(y * out.Width + x)] = Toned(c, tone);
    }
  }
  return out;
}

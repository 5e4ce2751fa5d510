#pragma once
// TteBitmapLink: a named rectangle of a TteBitmap, with flags telling whether
// the piece (or, for nine-piece drawing, its corners, edges and centre) holds
// pixels that are not opaque. The link never owns its image.
#include <string>

#include "bitmap/te_bitmap.h"
#include "bitmap/toolkit_bridge.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/stream.h"

class TteBitmapLink : public TPersistent {
 public:
  // Published, stored in this order: Name, Left, Top, Right, Bottom.
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TteBitmap* Image = nullptr;
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  std::string Name;
  bool MaskedBorder = false;
  bool MaskedAngles = false;
  bool Masked = false;

  TRect Rect() const { return {Left, Top, Right, Bottom}; }
  void SetRect(const TRect& r);

  // From another link: the image reference, rectangle, name and flags.
  // Anything else is refused with the toolkit's EConvertError.
  void Assign(const TPersistent& source) override;
  // An image and a rectangle of positive area (a rectangle flipped on both
  // axes counts, though it draws nothing).
  bool GetAssigned() const;

  // Draws the rectangle of Image with its top-left corner at (x, y).
  void Draw(TteBitmap& target, int x, int y) const;
#ifdef _WIN32
  void Draw(HDC__* dc, int x, int y) const;
  void Draw(TCanvas& canvas, int x, int y) const;
#endif

  void CheckingMasked();
  // margins are the widths of the left and right columns and the heights of
  // the top and bottom rows of nine-piece drawing.
  void CheckingMasked(const TRect& margins);

  // Name and rectangle; Image and the flags are not stored.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  bool Drawable() const;
};

// "Left Top Right Bottom" as four integers, each ended by a blank, "(", ")",
// ",", ":", ";" or "="; "$" marks hexadecimal. Any unreadable number gives
// the empty rectangle.
TRect ParseRectText(const std::string& text);

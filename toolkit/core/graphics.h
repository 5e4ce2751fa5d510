#pragma once
// The state of fonts, brushes and pens. The Win32 side turns them into GDI
// objects and may keep those in handleCache, which every change empties.
#include <memory>
#include <string>

#include "toolkit/core/color.h"
#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/set.h"

// Whatever the platform keeps for a graphics object (an HFONT, ...). It is
// dropped whenever the object changes, so it never outlives the state it
// was made from.
class PlatformHandleCache {
 public:
  virtual ~PlatformHandleCache() = default;
};

class TGraphicsObject : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Called after every change, with the object as sender.
  TNotifyEvent OnChange;
  mutable std::unique_ptr<PlatformHandleCache> handleCache;

 protected:
  TGraphicsObject() = default;
  // Drops the platform's cache and calls OnChange.
  void Changed();
  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TFont : public TGraphicsObject {
 public:
  TFont() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Fonts are measured at 96 pixels per inch.
  static constexpr int PixelsPerInch = 96;

  // The face name stays wide from the resource to the font API, so a
  // Chinese face works whatever the system's code page.
  const std::wstring& Name() const { return name_; }
  void SetName(const std::wstring& name);
  // Negative: the character height in pixels; positive: the cell height.
  int Height() const { return height_; }
  void SetHeight(int height);
  // In points, derived from Height.
  int Size() const;
  void SetSize(int size);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);

  void Assign(const TPersistent& source) override;

 private:
  std::wstring name_ = L"MS Sans Serif";
  int height_ = -11;
  TFontCharset charset_ = 1;  // DEFAULT_CHARSET
  TColor color_ = clWindowText;
  TFontStyles style_;
  TFontPitch pitch_ = fpDefault;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
 public:
  TBrush() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);

  void Assign(const TPersistent& source) override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
 public:
  TPen() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);

  void Assign(const TPersistent& source) override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

namespace tk {
// a * b / c rounded to the nearest integer, halves away from zero (as the
// platform's MulDiv); -1 when c is 0 or the result does not fit.
int MulDiv(int a, int b, int c);
}  // namespace tk

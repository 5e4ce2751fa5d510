/*
 * Declares the published properties of the font, brush and pen objects through DeclareClass. Their
 * enumerations use the name tables below, listed in the order of the enum values. Each setter goes
 * through Change. Assign copies the fields directly and then calls Changed once, which drops the
 * cached handle and fires OnChange. tk::MulDiv converts between font height in pixels and size in
 * points.
 */
#include "toolkit/core/graphics.h"

#include <cstdint>
#include <limits>

#include "toolkit/core/class_builder.h"

namespace {

// These are indexed by enum value, so their order must match the enum declarations.
constexpr std::string_view kBrushStyles[] = {"bsSolid",    "bsClear",     "bsHorizontal",
                                             "bsVertical", "bsFDiagonal", "bsBDiagonal",
                                             "bsCross",    "bsDiagCross"};
constexpr std::string_view kPenStyles[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                           "psDashDotDot", "psClear", "psInsideFrame"};
constexpr std::string_view kPenModes[] = {
    "pmBlack",      "pmWhite",      "pmNop",         "pmNot",        "pmCopy",  "pmNotCopy",
    "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
    "pmMask",       "pmNotMask",    "pmXor",         "pmNotXor"};

}  // namespace

namespace tk {

int MulDiv(int a, int b, int c) {
  // A zero divisor gives -1.
  if (c == 0) return -1;
  int64_t multiplicand = a;
  int64_t divisor = c;
  // The divisor is made positive so that one rounding rule covers every sign.
  if (divisor < 0) {
    multiplicand = -multiplicand;
    divisor = -divisor;
  }
  const int64_t product = multiplicand * b;
  // Division truncates towards zero, so adding half the divisor away from
  // zero rounds halves away from zero.
  const bool positive = (multiplicand < 0) == (b < 0);
  // For example, MulDiv(1, 3, 2) gives (3 + 1) / 2 = 2, and MulDiv(-1, 3, 2) gives (-3 - 1) / 2 =
  // -2.
  const int64_t result = (positive ? product + divisor / 2 : product - divisor / 2) / divisor;
  // A result outside plus or minus INT_MAX, including INT_MIN, gives -1.
  if (result > std::numeric_limits<int>::max() || result < -std::numeric_limits<int>::max()) {
    return -1;
  }
  return static_cast<int>(result);
}

}  // namespace tk

const TClassInfo& TGraphicsObject::StaticClass() {
  static const TClassInfo info = DeclareClass<TGraphicsObject, TPersistent>("TGraphicsObject");
  return info;
}

void TGraphicsObject::Changed() {
  // The cached handle is dropped before listeners run, so anything OnChange asks for is built from
  // the new values.
  handleCache.reset();
  OnChange(this);
}

const TClassInfo& TFont::StaticClass() {
  static const TClassInfo info = DeclareClass<TFont, TGraphicsObject>("TFont", [](auto& c) {
    c.Charset("Charset", &TFont::Charset, &TFont::SetCharset);
    c.Color("Color", &TFont::Color, &TFont::SetColor);
    c.Integer("Height", &TFont::Height, &TFont::SetHeight);
    c.WideString("Name", &TFont::Name, &TFont::SetName).AsNarrowText();
    c.Enumeration("Pitch", {"fpDefault", "fpVariable", "fpFixed"}, &TFont::Pitch, &TFont::SetPitch)
        .WithDefault(fpDefault);
    // The height carries the size.
    c.Integer("Size", &TFont::Size, &TFont::SetSize).NotStored();
    c.Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &TFont::Style,
          &TFont::SetStyle);
  });
  return info;
}

void TFont::SetName(const std::wstring& name) { Change(name_, name); }
void TFont::SetHeight(int height) { Change(height_, height); }
// A negative height is the character height, so the result comes out positive. With PixelsPerInch
// at 96, height -16 gives MulDiv(-16, 72, 96) = (-1152 - 48) / 96 = -12, so the size is 12.
int TFont::Size() const { return -tk::MulDiv(height_, 72, PixelsPerInch); }
// With PixelsPerInch at 96, size 12 gives MulDiv(12, 96, 72) = (1152 + 36) / 72 = 16, so the
// height is -16.
void TFont::SetSize(int size) { SetHeight(-tk::MulDiv(size, PixelsPerInch, 72)); }
void TFont::SetCharset(TFontCharset charset) { Change(charset_, charset); }
void TFont::SetColor(TColor color) { Change(color_, color); }
void TFont::SetStyle(TFontStyles style) { Change(style_, style); }
void TFont::SetPitch(TFontPitch pitch) { Change(pitch_, pitch); }

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (font == nullptr) {
    // Any other source goes to the base class Assign.
    TGraphicsObject::Assign(source);
    return;
  }
  // Assigning a font to itself returns early and fires no OnChange.
  if (font == this) return;
  // Writing the fields directly instead of through the setters makes Changed run once for the
  // whole copy.
  name_ = font->name_;
  height_ = font->height_;
  charset_ = font->charset_;
  color_ = font->color_;
  style_ = font->style_;
  pitch_ = font->pitch_;
  Changed();
}

const TClassInfo& TBrush::StaticClass() {
  static const TClassInfo info = DeclareClass<TBrush, TGraphicsObject>("TBrush", [](auto& c) {
    c.Color("Color", &TBrush::Color, &TBrush::SetColor).WithDefault(clWhite);
    c.Enumeration("Style", kBrushStyles, &TBrush::Style, &TBrush::SetStyle).WithDefault(bsSolid);
  });
  return info;
}

void TBrush::SetColor(TColor color) { Change(color_, color); }
void TBrush::SetStyle(TBrushStyle style) { Change(style_, style); }

void TBrush::Assign(const TPersistent& source) {
  const auto* brush = dynamic_cast<const TBrush*>(&source);
  if (brush == nullptr) {
    TGraphicsObject::Assign(source);
    return;
  }
  // Assigning a brush to itself fires no OnChange.
  if (brush == this) return;
  color_ = brush->color_;
  style_ = brush->style_;
  Changed();
}

const TClassInfo& TPen::StaticClass() {
  static const TClassInfo info = DeclareClass<TPen, TGraphicsObject>("TPen", [](auto& c) {
    c.Color("Color", &TPen::Color, &TPen::SetColor).WithDefault(clBlack);
    c.Enumeration("Mode", kPenModes, &TPen::Mode, &TPen::SetMode).WithDefault(pmCopy);
    c.Enumeration("Style", kPenStyles, &TPen::Style, &TPen::SetStyle).WithDefault(psSolid);
    c.Integer("Width", &TPen::Width, &TPen::SetWidth).WithDefault(1);
  });
  return info;
}

void TPen::SetColor(TColor color) { Change(color_, color); }
// A negative width is stored as 0.
void TPen::SetWidth(int width) { Change(width_, width < 0 ? 0 : width); }
void TPen::SetStyle(TPenStyle style) { Change(style_, style); }
void TPen::SetMode(TPenMode mode) { Change(mode_, mode); }

void TPen::Assign(const TPersistent& source) {
  const auto* pen = dynamic_cast<const TPen*>(&source);
  if (pen == nullptr) {
    TGraphicsObject::Assign(source);
    return;
  }
  // Assigning a pen to itself fires no OnChange. Otherwise all four fields are copied before the
  // single Changed call.
  if (pen == this) return;
  color_ = pen->color_;
  width_ = pen->width_;
  style_ = pen->style_;
  mode_ = pen->mode_;
  Changed();
}

/*
 * Holds optional changes to a font, published with their defaults in StaticClass. Every setter
 * goes through Set, which stores the value and fires OnChange without comparing it to the old
 * value, so setting the same value still notifies. ApplyOptions turns the fields into changes on a
 * TFont. Assign copies every field and notifies once.
 */
#include "controls/font_options.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/core/graphics.h"

const TClassInfo& TTeFontOptions::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TTeFontOptions, TPersistent>("TTeFontOptions", [](auto& c) {
        c.Boolean("Bold", &TTeFontOptions::Bold, &TTeFontOptions::SetBold).WithDefault(false);
        c.Boolean("Italic", &TTeFontOptions::Italic, &TTeFontOptions::SetItalic)
            .WithDefault(false);
        c.Integer("SizeDelta", &TTeFontOptions::SizeDelta, &TTeFontOptions::SetSizeDelta)
            .WithDefault(0);
        c.WideString("FontName", &TTeFontOptions::FontName, &TTeFontOptions::SetFontName)
            .AsNarrowText();
        c.Color("FontColor", &TTeFontOptions::FontColor, &TTeFontOptions::SetFontColor)
            .WithDefault(clNone);
        c.Boolean("StrikeOut", &TTeFontOptions::StrikeOut, &TTeFontOptions::SetStrikeOut)
            .WithDefault(false);
        c.Boolean("Underline", &TTeFontOptions::Underline, &TTeFontOptions::SetUnderline)
            .WithDefault(false);
      });
  return info;
}

void TTeFontOptions::SetBold(bool value) { Set(bold_, value); }
void TTeFontOptions::SetItalic(bool value) { Set(italic_, value); }
void TTeFontOptions::SetUnderline(bool value) { Set(underline_, value); }
void TTeFontOptions::SetStrikeOut(bool value) { Set(strikeOut_, value); }
void TTeFontOptions::SetSizeDelta(int value) { Set(sizeDelta_, value); }
void TTeFontOptions::SetFontName(const std::wstring& value) { Set(fontName_, value); }
void TTeFontOptions::SetFontColor(TColor value) { Set(fontColor_, value); }

namespace {

// A negative size stands for a font given by its cell height; the delta
// grows or shrinks the magnitude either way, and never turns the size over
// to the other kind or to 0 (which would mean the system's default size).
int AdjustedSize(int size, int delta) {
  // Example: size 9 with delta 10 gives 19. Size -12 with delta -20 gives max(1, -8) = 1, so -1.
  // Size 5 with delta -5 gives 1, not 0.
  const int magnitude = std::max(1, (size < 0 ? -size : size) + delta);
  return size < 0 ? -magnitude : magnitude;
}

}  // namespace

void TTeFontOptions::ApplyOptions(TFont* font) const {
  if (font == nullptr) return;
  TFontStyles style = font->Style();
  if (bold_) style.Include(fsBold);
  if (italic_) style.Include(fsItalic);
  if (underline_) style.Include(fsUnderline);
  if (strikeOut_) style.Include(fsStrikeOut);
  font->SetStyle(style);
  if (sizeDelta_ != 0) font->SetSize(AdjustedSize(font->Size(), sizeDelta_));
  if (!fontName_.empty()) font->SetName(fontName_);
  if (fontColor_ != clNone) font->SetColor(fontColor_);
}

void TTeFontOptions::Assign(const TPersistent& source) {
  const auto* options = dynamic_cast<const TTeFontOptions*>(&source);
  if (options == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Assigning to itself returns before OnChange, so it fires no notification. A source of another
  // class goes to TPersistent::Assign.
  if (options == this) return;
  bold_ = options->bold_;
  italic_ = options->italic_;
  underline_ = options->underline_;
  strikeOut_ = options->strikeOut_;
  sizeDelta_ = options->sizeDelta_;
  fontName_ = options->fontName_;
  fontColor_ = options->fontColor_;
  // There is a single notification after all fields are copied, where the setters would fire one
  // each.
  OnChange(this);
}

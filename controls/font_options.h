#pragma once
// TTeFontOptions: adjustments a skinned control makes to the font it draws
// with (the theme's caption font, or its own). The program's buttons use
// SizeDelta 10 to draw their captions ten points larger than the skin says.
#include <string>

#include "toolkit/core/color.h"
#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

class TFont;

class TTeFontOptions : public TPersistent {
 public:
  TTeFontOptions() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  bool Bold() const { return bold_; }
  void SetBold(bool value);
  bool Italic() const { return italic_; }
  void SetItalic(bool value);
  bool Underline() const { return underline_; }
  void SetUnderline(bool value);
  bool StrikeOut() const { return strikeOut_; }
  void SetStrikeOut(bool value);
  // Points added to the font's size; negative shrinks it.
  int SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(int value);
  // Empty keeps the font's face.
  const std::wstring& FontName() const { return fontName_; }
  void SetFontName(const std::wstring& value);
  // clNone keeps the font's colour.
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor value);

  // Applies the options to font: styles are only ever added, the size
  // grows by SizeDelta points (an unchanged size is not rewritten, so a
  // height that is no whole number of points stays as it is), a name and a
  // colour replace the font's own when set. A null font is left alone.
  void ApplyOptions(TFont* font) const;

  // Every setter and Assign call this, with the options as sender; the
  // owning control repaints from it.
  TNotifyEvent OnChange;

  void Assign(const TPersistent& source) override;

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    field = value;
    OnChange(this);
  }

  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  int sizeDelta_ = 0;
  std::wstring fontName_;
  TColor fontColor_ = clNone;
};

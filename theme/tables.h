#pragma once
// The six small tables a theme owns: its colours, the system colours as it
// sees them, its fonts, window margins, two layout options and an empty
// drawing placeholder. Each keeps a back-reference to the theme (owner).
#include <array>
#include <memory>
#include <string>

#include "theme/tables_ids.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/stream.h"

// Implemented by the theme that owns the fonts: adjusts a copy of a font for
// a named skin object.
class TteFontForObject {
 public:
  virtual void SetFontForObject(TFont& font, TteThemeFont index, const std::string& objectName) = 0;

 protected:
  ~TteFontForObject() = default;
};

// A table that belongs to a theme.
class TteThemeTable : public TPersistent {
 public:
  TPersistent* GetOwner() const override { return owner_; }

 protected:
  explicit TteThemeTable(TPersistent* owner) : owner_(owner) {}

 private:
  TPersistent* owner_;
};

class TteThemeColors : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteThemeColors(TPersistent* owner = nullptr);

  TColor GetColor(TteThemeColor index) const { return colors_[index]; }
  void SetColor(TteThemeColor index, TColor color) { colors_[index] = color; }
  void Assign(const TPersistent& source) override;
  // Shifts of 0 change nothing; others resolve system colours on the way.
  void ChangeColorsHue(int hue);
  void ChangeColorsBrightness(int brightness);
  // The defaults of a theme reset (CaptionNormal blue, ...); Border is kept.
  void LoadDefaults();

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  std::array<TColor, kThemeColorCount> colors_{};
};

class TteThemeSysColors : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  // Every entry starts as the platform's current value of its identifier.
  explicit TteThemeSysColors(TPersistent* owner = nullptr);

  // The entry of the first row whose identifier is colour, or clNone
  // (0x1FFFFFFF) for a colour that is no row's.
  TColor GetColor(TColor identifier) const;
  void SetColor(TColor identifier, TColor color);
  TColor Entry(int row) const { return colors_[static_cast<std::size_t>(row)]; }
  void Assign(const TPersistent& source) override;
  void ChangeColorsHue(int hue);
  void ChangeColorsBrightness(int brightness);

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  std::array<TColor, kSysColorCount> colors_{};
};

class TteThemeFonts : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteThemeFonts(TPersistent* owner = nullptr);

  // The table's own font; the caller must not keep it past the table.
  TFont& GetFont(TteThemeFont index) { return *fonts_[index]; }
  void SetFont(TteThemeFont index, const TFont& font) { fonts_[index]->Assign(font); }
  // Entry index itself without an owner or for "default"; otherwise a copy
  // adjusted by the owning theme, valid until the next call.
  TFont& GetFontForObject(TteThemeFont index, const std::string& objectName);
  void Assign(const TPersistent& source) override;
  // Recolours every font, even for a shift of 0 (system colours resolve).
  void ChangeFontsHue(int hue);
  void ChangeFontsBrightness(int brightness);
  // The defaults of a theme reset; fonts it does not name are kept.
  void LoadDefaults();

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  std::array<std::unique_ptr<TFont>, kThemeFontCount> fonts_;
  TFont scratch_;
};

class TteThemeOptions : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteThemeOptions(TPersistent* owner = nullptr) : TteThemeTable(owner) {}

  bool GetOptions(TteThemeOption option) const { return options_[option]; }
  void SetOptions(TteThemeOption option, bool value) { options_[option] = value; }
  void Assign(const TPersistent& source) override;
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  std::array<bool, kThemeOptionCount> options_{};
};

// Window margins come from the current theme's window frame; the theme
// manager answers GetMargin (it needs the current theme).
class TteThemeMetrics : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteThemeMetrics(TPersistent* owner = nullptr) : TteThemeTable(owner) {}

  // Measured on the current theme's window frame, whichever theme owns this.
  TktlMargin GetMargin(TktlMarginId id) const;
};

class TteThemeDrawing : public TteThemeTable {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteThemeDrawing(TPersistent* owner = nullptr) : TteThemeTable(owner) {}
};

/*
 * Builds a theme from its six tables, each held in a unique_ptr and given the theme as owner.
 * Colours, system colours and fonts are recomputed whenever hue or brightness actually changes.
 * Copying goes through Assign, which takes the name, colours, system colours, fonts and options
 * but not hue, brightness, metrics or drawing. CreateCopy first creates a fresh instance of the
 * same registered theme class.
 */
#include "theme/theme.h"

#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"

const TClassInfo& TteTheme::StaticClass() {
  static const TClassInfo info = DeclareClass<TteTheme, TPersistent>("TteTheme");
  return info;
}

const TteThemeClassRec& TteTheme::StaticThemeClass() {
  static const TteThemeClassRec rec = MakeThemeClass<TteTheme>("TteTheme", nullptr);
  return rec;
}

TteTheme::TteTheme()
    : colors_(std::make_unique<TteThemeColors>(this)),
      fonts_(std::make_unique<TteThemeFonts>(this)),
      sys_colors_(std::make_unique<TteThemeSysColors>(this)),
      drawing_(std::make_unique<TteThemeDrawing>(this)),
      metrics_(std::make_unique<TteThemeMetrics>(this)),
      options_(std::make_unique<TteThemeOptions>(this)) {
  // Must come after all tables exist, since the reset reaches into three of them.
  ResetTheme();
}

TteTheme::~TteTheme() {
  options_.reset();
  metrics_.reset();
  drawing_.reset();
  fonts_.reset();
  sys_colors_.reset();
  colors_.reset();
}

void TteTheme::Assign(const TPersistent& source) {
  const auto* theme = dynamic_cast<const TteTheme*>(&source);
  if (theme == nullptr) return TPersistent::Assign(source);
  // Hue, brightness, metrics and drawing stay this theme's own.
  theme_name_ = theme->theme_name_;
  colors_->Assign(*theme->colors_);
  sys_colors_->Assign(*theme->sys_colors_);
  fonts_->Assign(*theme->fonts_);
  options_->Assign(*theme->options_);
}

std::unique_ptr<TteTheme> TteTheme::CreateCopy() const {
  const TteThemeClass cls = GetThemeClass(ThemeClass()->ClassName);
  // Null when the class name is not registered.
  if (cls == nullptr) return nullptr;
  std::unique_ptr<TteTheme> copy = cls->Create();
  copy->Assign(*this);
  return copy;
}

// Defaults are reloaded before shifting, so repeated resets do not stack shifts on colours.
void TteTheme::ResetThemeColors() {
  colors_->LoadDefaults();
  colors_->ChangeColorsHue(hue_);
  colors_->ChangeColorsBrightness(brightness_);
}

// There is no default reload here; the shifts act on whatever the table currently holds.
void TteTheme::ResetThemeSysColors() {
  sys_colors_->ChangeColorsHue(hue_);
  sys_colors_->ChangeColorsBrightness(brightness_);
}

void TteTheme::ResetThemeFonts() {
  fonts_->LoadDefaults();
  fonts_->ChangeFontsHue(hue_);
  fonts_->ChangeFontsBrightness(brightness_);
}

// The object name is ignored: every object gets a copy of the table's own font.
void TteTheme::SetFontForObject(TFont& font, TteThemeFont index, const std::string&) {
  font.Assign(fonts_->GetFont(index));
}

// The base theme does no storage; each of these reports failure with false.
bool TteTheme::LoadFromStream(TStream&) { return false; }
bool TteTheme::SaveToStream(TStream&) { return false; }
bool TteTheme::LoadFromFile(const std::string&) { return false; }
bool TteTheme::SaveToFile(const std::string&) { return false; }

void TteTheme::ResetTheme() {
  ResetThemeColors();
  ResetThemeSysColors();
  ResetThemeFonts();
}

void TteTheme::ChangeThemeHue(int hue) {
  // An unchanged value skips the whole reset.
  if (hue == hue_) return;
  hue_ = hue;
  ResetTheme();
}

void TteTheme::ChangeThemeBrightness(int brightness) {
  if (brightness == brightness_) return;
  brightness_ = brightness;
  ResetTheme();
}

void TteTheme::ChangeThemeHueAndBrightness(int hue, int brightness) {
  if (hue == hue_ && brightness == brightness_) return;
  hue_ = hue;
  brightness_ = brightness;
  ResetTheme();
}

// The base theme has no bounds and no custom colours.
TRect TteTheme::GetBounds(Name) { return {}; }
TColor TteTheme::CustomColor(Name) { return kNoCustomColor; }

/*
 * Implements class registration, copying, recolouring and default loading for the theme tables.
 * Recolouring sends each entry through a hue or brightness shift that first resolves system
 * colours to their current RGB, so a shifted entry is a plain colour that no longer follows the
 * platform. Assign copies only from a source of the same table type and otherwise falls back to
 * TPersistent::Assign. Default fonts are set through GetFont. GetFontForObject lets the owning
 * theme, when it implements TteFontForObject, adjust a scratch copy instead of the table's own
 * font.
 */
#include "theme/tables.h"

#include <algorithm>

#include "bitmap/te_color.h"
#include "theme/system_colors.h"
#include "toolkit/core/class_builder.h"

namespace {

// Opaque, with a system colour resolved to its current value.
TteColor Resolved(TColor c) { return FromRGB(static_cast<std::uint32_t>(ResolveSystemColor(c))); }

// Resolving first means a system colour such as clBtnFace is shifted from its current RGB value
// rather than from its identifier.
TColor RecolourHue(TColor c, int hue) { return teColorToColor(ChangeHue(Resolved(c), hue)); }

TColor RecolourBrightness(TColor c, int brightness) {
  return teColorToColor(ChangeBrightness(Resolved(c), brightness));
}

// A shift of 0 leaves a colour table as it is (system colours unresolved).
template <std::size_t N>
void Recolour(std::array<TColor, N>& colors, TColor (*shift)(TColor, int), int amount) {
  // Skipping a zero shift keeps system colour identifiers symbolic. Any other amount replaces
  // every entry with a resolved, shifted colour.
  if (amount == 0) return;
  for (TColor& c : colors) c = shift(c, amount);
}

// Null when source is another table type, which sends Assign to the TPersistent fallback.
template <typename Table>
const Table* SameTable(const TPersistent& source) {
  return dynamic_cast<const Table*>(&source);
}

}  // namespace

// --- colours ---------------------------------------------------------------

const TClassInfo& TteThemeColors::StaticClass() {
  // Built on the first call and then shared by ClassInfo of every instance; the other tables
  // register the same way.
  static const TClassInfo info = DeclareClass<TteThemeColors, TPersistent>("TteThemeColors");
  return info;
}

TteThemeColors::TteThemeColors(TPersistent* owner) : TteThemeTable(owner) {}

void TteThemeColors::Assign(const TPersistent& source) {
  const auto* colors = SameTable<TteThemeColors>(source);
  if (colors == nullptr) return TPersistent::Assign(source);
  // Copies the whole array as it stands, system identifiers unresolved.
  colors_ = colors->colors_;
}

void TteThemeColors::ChangeColorsHue(int hue) { Recolour(colors_, RecolourHue, hue); }

void TteThemeColors::ChangeColorsBrightness(int brightness) { Recolour(colors_, RecolourBrightness, brightness); }

// Only the entries named here are set. ktcBorder keeps what it held, which is zero from the member
// initialiser unless it was set or loaded.
void TteThemeColors::LoadDefaults() {
  // In 0x00BBGGRR form, 0x00FF0000 is pure blue.
  colors_[ktcCaptionNormal] = 0x00FF0000;
  colors_[ktcCaptionInactive] = 0x00C0C0C0;
  colors_[ktcWindowBorder] = 0x00808080;
  colors_[ktcWindow] = 0x00C0C0C0;
  // These stay symbolic system colours until a non-zero shift resolves them.
  for (TteThemeColor c : {ktcPanelNormal, ktcPanelDisabled, ktcButtonNormal, ktcButtonHot, ktcButtonPressed,
                          ktcButtonFocused, ktcButtonDisabled, ktcEditDisabled, ktcBarDock})
    colors_[c] = clBtnFace;
  for (TteThemeColor c : {ktcEditNormal, ktcEditHot, ktcEditFocused, ktcList, ktcTree, ktcGrid}) colors_[c] = clWindow;
  colors_[ktcEditSelection] = clHighlight;
  colors_[ktcHint] = clInfoBk;
}

// --- system colours ----------------------------------------------------------

const TClassInfo& TteThemeSysColors::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeSysColors, TPersistent>("TteThemeSysColors");
  return info;
}

// Takes one snapshot of each row's platform value at construction; rows whose value is clDefault
// keep clDefault rather than being resolved.
TteThemeSysColors::TteThemeSysColors(TPersistent* owner) : TteThemeTable(owner) {
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    const TColor value = kSysColorRows[i].value;
    colors_[i] = value == clDefault ? clDefault : ResolveSystemColor(value);
  }
}

// Linear search by identifier. Because clActiveCaption appears in two rows, find_if always stops
// at row 1, so row 10 is reachable only through Entry.
TColor TteThemeSysColors::GetColor(TColor identifier) const {
  const auto row = std::find_if(kSysColorRows.begin(), kSysColorRows.end(),
                                [identifier](const TteSysColorRow& r) { return r.value == identifier; });
  if (row == kSysColorRows.end()) return clNone;
  return colors_[static_cast<std::size_t>(row - kSysColorRows.begin())];
}

// An identifier that is no row's is ignored without error, and clActiveCaption only ever writes
// row 1.
void TteThemeSysColors::SetColor(TColor identifier, TColor color) {
  const auto row = std::find_if(kSysColorRows.begin(), kSysColorRows.end(),
                                [identifier](const TteSysColorRow& r) { return r.value == identifier; });
  if (row != kSysColorRows.end()) colors_[static_cast<std::size_t>(row - kSysColorRows.begin())] = color;
}

void TteThemeSysColors::Assign(const TPersistent& source) {
  const auto* colors = SameTable<TteThemeSysColors>(source);
  if (colors == nullptr) return TPersistent::Assign(source);
  colors_ = colors->colors_;
}

void TteThemeSysColors::ChangeColorsHue(int hue) { Recolour(colors_, RecolourHue, hue); }

void TteThemeSysColors::ChangeColorsBrightness(int brightness) { Recolour(colors_, RecolourBrightness, brightness); }

// --- fonts -------------------------------------------------------------------

const TClassInfo& TteThemeFonts::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeFonts, TPersistent>("TteThemeFonts");
  return info;
}

// Every slot is filled here. GetFont, Assign and LoadFromStream dereference the pointers without a
// check, so none may stay empty.
TteThemeFonts::TteThemeFonts(TPersistent* owner) : TteThemeTable(owner) {
  for (auto& font : fonts_) {
    font = std::make_unique<TFont>();
    font->SetName(L"Tahoma");
  }
}

TFont& TteThemeFonts::GetFontForObject(TteThemeFont index, const std::string& objectName) {
  // With no owner, or for "default", the table's own font is returned and can be edited in place.
  if (GetOwner() == nullptr || objectName == "default") return GetFont(index);
  scratch_.Assign(GetFont(index));
  // If the owner does not implement TteFontForObject, the unadjusted copy is returned. Either way
  // scratch_ is overwritten by the next call.
  if (auto* theme = dynamic_cast<TteFontForObject*>(GetOwner())) theme->SetFontForObject(scratch_, index, objectName);
  return scratch_;
}

void TteThemeFonts::Assign(const TPersistent& source) {
  const auto* fonts = SameTable<TteThemeFonts>(source);
  if (fonts == nullptr) return TPersistent::Assign(source);
  // Copies into the existing TFont objects, so references obtained from GetFont stay valid.
  for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i]->Assign(*fonts->fonts_[i]);
}

void TteThemeFonts::ChangeFontsHue(int hue) {
  // Recolours through RecolourHue directly, without the zero check that Recolour applies to colour
  // tables.
  for (auto& font : fonts_) font->SetColor(RecolourHue(font->Color(), hue));
}

void TteThemeFonts::ChangeFontsBrightness(int brightness) {
  for (auto& font : fonts_) font->SetColor(RecolourBrightness(font->Color(), brightness));
}

// The lambda also resets the name to Tahoma, so a renamed font named in the list below loses its
// face.
void TteThemeFonts::LoadDefaults() {
  const auto set = [this](TteThemeFont index, int size, TColor color, TFontStyles style) {
    TFont& f = GetFont(index);
    f.SetName(L"Tahoma");
    f.SetSize(size);
    f.SetColor(color);
    f.SetStyle(style);
  };
  // Only the caption fonts are bold; every other font set below gets an empty style.
  const TFontStyles bold{fsBold};
  set(ktfCaptionTextNormal, 10, 0x00FFFFFF, bold);
  set(ktfCaptionTextInactive, 10, 0x00C0C0C0, bold);
  set(ktfSmCaptionTextNormal, 8, 0x00FFFFFF, bold);
  set(ktfSmCaptionTextInactive, 8, 0x00C0C0C0, bold);
  for (TteThemeFont f : {ktfStaticTextNormal, ktfStaticTextHot, ktfStaticTextFocused, ktfStaticTextDisabled,
                         ktfButtonTextNormal, ktfButtonTextPressed, ktfButtonTextHot, ktfButtonTextFocused,
                         ktfWindowTextNormal, ktfEditBoxTextNormal, ktfEditBoxTextFocused, ktfEditBoxTextHot,
                         ktfHeaderSectionTextHot})
    set(f, 8, clBlack, {});
  // Relies on enum order: indexes 15 through 25 cover every CheckBox and RadioButton state plus
  // ktfGroupBoxTextNormal. Inserting a font in that span changes what this loop sets.
  for (int f = ktfCheckBoxTextNormal; f <= ktfGroupBoxTextNormal; ++f) set(static_cast<TteThemeFont>(f), 8, clBlack, {});
  // Disabled text starts as the clBtnShadow system colour; the recolouring that follows in
  // ResetThemeFonts resolves it.
  for (TteThemeFont f : {ktfButtonTextDisabled, ktfGroupBoxTextDisabled, ktfWindowTextDisabled,
                         ktfEditBoxTextDisabled, ktfMenuItemTextDisabled, ktfToolItemTextDisabled,
                         ktfPopupMenuItemTextDisabled})
    set(f, 8, clBtnShadow, {});
  set(ktfEditBoxTextSelected, 8, 0x00FFFFFF, {});
}

// --- options, metrics, drawing ------------------------------------------------

const TClassInfo& TteThemeOptions::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeOptions, TPersistent>("TteThemeOptions");
  return info;
}

// Copies both option flags.
void TteThemeOptions::Assign(const TPersistent& source) {
  const auto* options = SameTable<TteThemeOptions>(source);
  if (options == nullptr) return TPersistent::Assign(source);
  options_ = options->options_;
}

const TClassInfo& TteThemeMetrics::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeMetrics, TPersistent>("TteThemeMetrics");
  return info;
}

// TteThemeDrawing holds no data, so only its class information is defined.
const TClassInfo& TteThemeDrawing::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeDrawing, TPersistent>("TteThemeDrawing");
  return info;
}

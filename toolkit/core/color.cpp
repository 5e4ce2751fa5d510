/*
 * Translates between colour or character-set values and their identifier strings through two
 * constant tables of value and name pairs. NameOf finds a value's name by scanning in table order.
 * EntryNamed finds a name with tk::SameText and returns a pointer into the static table. The four
 * public lookups wrap these two helpers and return std::nullopt when nothing matches, so an
 * unknown value or name is never an error here.
 */
#include "toolkit/core/color.h"

#include <array>
#include <utility>

#include "toolkit/core/text_utils.h"

namespace {

// Name views a string literal with static storage, so a view returned from the table stays valid
// for the whole program.
struct ColorIdent {
  TColor Value;
  std::string_view Name;
};

// The declared size must equal the number of entries: fewer entries than the size would be padded
// with value-initialised entries, and more would not compile.
constexpr std::array<ColorIdent, 52> kColors{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};

struct CharsetIdent {
  int Value;
  std::string_view Name;
};

constexpr std::array<CharsetIdent, 18> kCharsets{{
    {0, "ANSI_CHARSET"},
    {1, "DEFAULT_CHARSET"},
    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},
    {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},
    {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},
    {162, "TURKISH_CHARSET"},
    {177, "HEBREW_CHARSET"},
    {178, "ARABIC_CHARSET"},
    {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
}};

// Returns the first entry in table order whose Value equals value, or std::nullopt. For example,
// 0x0000FF gives "clRed", while RGBColor(1, 2, 3) matches no entry.
template <typename Table, typename V>
std::optional<std::string_view> NameOf(const Table& table, V value) {
  for (const auto& entry : table) {
    if (entry.Value == value) return entry.Name;
  }
  return std::nullopt;
}

// Returns a pointer into the static table, or nullptr, so callers can read the entry's Value
// without copying the entry.
template <typename Table>
const auto* EntryNamed(const Table& table, std::string_view name) {
  for (const auto& entry : table) {
    if (tk::SameText(entry.Name, name)) return &entry;
  }
  // The cast gives the null result the same pointer type as &entry, so both returns deduce one
  // type for auto.
  return static_cast<decltype(&table[0])>(nullptr);
}

}  // namespace

std::optional<std::string_view> ColorToIdent(TColor color) { return NameOf(kColors, color); }

std::optional<TColor> IdentToColor(std::string_view ident) {
  const auto* entry = EntryNamed(kColors, ident);
  if (entry == nullptr) return std::nullopt;
  return entry->Value;
}

// The parameter is an int, so a value outside 0..255 simply finds no entry.
std::optional<std::string_view> CharsetToIdent(int charset) { return NameOf(kCharsets, charset); }

std::optional<TFontCharset> IdentToCharset(std::string_view ident) {
  const auto* entry = EntryNamed(kCharsets, ident);
  if (entry == nullptr) return std::nullopt;
  // Every table value lies in 0..255, so the narrowing to TFontCharset keeps the value unchanged.
  return static_cast<TFontCharset>(entry->Value);
}

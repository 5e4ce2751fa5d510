// The theme tables a skin source holds: copying them, and deriving them from
// the objects for content that carries none.
#include <initializer_list>

#include "skin/skin_source.h"

// Each table copies the other source's content through its own Assign, so fonts_, colors_ and
// sysColors_ keep pointing at this source's tables; objects and bitmaps are not touched here.
void TSeSkinSource::AssignTables(const TSeSkinSource& source) {
  fonts_->Assign(*source.fonts_);
  colors_->Assign(*source.colors_);
  sysColors_->Assign(*source.sysColors_);
}

namespace {

// One theme font entry and the object state whose font fills it; several rows may share one state,
// as the list-item rows do with ssNormal.
struct FontRow {
  TteThemeFont Entry;
  TSeState State;
};

// Looks up the named top-level object, then asks it for an object of the given kind; a miss at
// either step gives null, which the setColor and setFonts helpers skip.
TSeSkinObject* Below(const TSeSkinSource& source, const char* top, TSeKind kind) {
  TSeSkinObject* object = source.GetObjectByName(top);
  return object != nullptr ? object->FindObjectByKind(kind) : nullptr;
}

}  // namespace

// A missing object leaves its entries as they were, because both helpers return on null; only
// ktcBorder, ktcHint and the two window-text fonts always get a value.
void TSeSkinSource::FillColorsAndFonts() {
  // Every listed entry gets the same object Color; for example, one "button" object sets all five
  // button-state colours alike.
  const auto setColor = [this](TSeSkinObject* object, std::initializer_list<TteThemeColor> entries) {
    if (object == nullptr) return;
    for (TteThemeColor entry : entries) colors_->SetColor(entry, object->Color);
  };
  // Each row hands its table font, the object and the row's state to FillFont, which fills the
  // font in place.
  const auto setFonts = [this](TSeSkinObject* object, std::initializer_list<FontRow> rows) {
    if (object == nullptr) return;
    for (const FontRow& row : rows) FillFont(fonts_->GetFont(row.Entry), *object, row.State);
  };

  setColor(GetObjectByName("form"), {ktcWindow});
  // The title's single colour fills both the active and the inactive caption entries.
  setColor(Below(*this, "form", skTitle), {ktcCaptionNormal, ktcCaptionInactive});
  setColor(Below(*this, "form", skLeft), {ktcWindowBorder});
  setColor(GetObjectByName("listbox"), {ktcList, ktcTree});
  setColor(GetObjectByName("grid"), {ktcGrid});
  // The border colour is always 0, whatever the skin holds.
  colors_->SetColor(ktcBorder, 0);
  setColor(GetObjectByName("container"), {ktcPanelNormal, ktcPanelDisabled});
  setColor(GetObjectByName("button"),
           {ktcButtonNormal, ktcButtonHot, ktcButtonPressed, ktcButtonFocused, ktcButtonDisabled});
  // The selection colour becomes clHighlight only when an "edit" object exists; otherwise it keeps
  // its earlier value.
  if (TSeSkinObject* edit = GetObjectByName("edit")) {
    setColor(edit, {ktcEditNormal, ktcEditHot, ktcEditFocused, ktcEditDisabled});
    colors_->SetColor(ktcEditSelection, clHighlight);
  }
  // The hint entry is always set, to the hint object's colour or, without one, to clInfoBk.
  TSeSkinObject* hint = GetObjectByName("hint");
  colors_->SetColor(ktcHint, hint != nullptr ? hint->Color : clInfoBk);

  // The focused title state fills the active caption font, and the normal state fills the inactive
  // one.
  setFonts(Below(*this, "form", skTitle),
           {{ktfCaptionTextNormal, ssFocused}, {ktfCaptionTextInactive, ssNormal}});
  // Fills five entries from one object's five states, in the order normal, pressed, hot, focused,
  // disabled.
  const auto fiveStates = [&](const char* path, TteThemeFont normal, TteThemeFont pressed,
                              TteThemeFont hot, TteThemeFont focused, TteThemeFont disabled) {
    setFonts(GetObjectByName(path), {{normal, ssNormal},
                                     {pressed, ssPressed},
                                     {hot, ssHot},
                                     {focused, ssFocused},
                                     {disabled, ssDisabled}});
  };
  fiveStates("button\\text", ktfButtonTextNormal, ktfButtonTextPressed, ktfButtonTextHot,
             ktfButtonTextFocused, ktfButtonTextDisabled);
  fiveStates("checkbox\\text", ktfCheckBoxTextNormal, ktfCheckBoxTextPressed, ktfCheckBoxTextHot,
             ktfCheckBoxTextFocused, ktfCheckBoxTextDisabled);
  fiveStates("radiobutton\\text", ktfRadioButtonTextNormal, ktfRadioButtonTextPressed,
             ktfRadioButtonTextHot, ktfRadioButtonTextFocused, ktfRadioButtonTextDisabled);
  setFonts(GetObjectByName("groupbox\\caption"),
           {{ktfGroupBoxTextNormal, ssNormal}, {ktfGroupBoxTextDisabled, ssDisabled}});
  // The window-text fonts come from the skin's default font with colour 0 and no style, not from
  // any object.
  for (TteThemeFont entry : {ktfWindowTextNormal, ktfWindowTextDisabled}) {
    TFont& font = fonts_->GetFont(entry);
    SetSkinDefaultFont(font);
    font.SetColor(0);
    font.SetStyle({});
  }
  // The selected edit font takes the normal-state font first and is then given white; the colour
  // must come after setFonts, or the fill would replace it.
  if (TSeSkinObject* text = GetObjectByName("edit\\text")) {
    setFonts(text, {{ktfEditBoxTextNormal, ssNormal},
                    {ktfEditBoxTextFocused, ssFocused},
                    {ktfEditBoxTextHot, ssHot},
                    {ktfEditBoxTextDisabled, ssDisabled},
                    {ktfEditBoxTextSelected, ssNormal}});
    fonts_->GetFont(ktfEditBoxTextSelected).SetColor(0xFFFFFF);
  }
  // Hot and focused list items use the normal-state font; only the selected item uses the focused
  // one.
  setFonts(GetObjectByName("listbox\\item"), {{ktfListItemTextNormal, ssNormal},
                                              {ktfListItemTextHot, ssNormal},
                                              {ktfListItemTextSelected, ssFocused},
                                              {ktfListItemTextFocused, ssNormal},
                                              {ktfListItemTextDisabled, ssDisabled}});
  setFonts(GetObjectByName("menubar\\item"), {{ktfMenuItemTextNormal, ssNormal},
                                              {ktfMenuItemTextHot, ssHot},
                                              {ktfMenuItemTextSelected, ssFocused},
                                              {ktfMenuItemTextDisabled, ssDisabled}});
  setFonts(GetObjectByName("menubar\\toolbaritem"), {{ktfToolItemTextNormal, ssNormal},
                                                     {ktfToolItemTextHot, ssHot},
                                                     {ktfToolItemTextSelected, ssFocused},
                                                     {ktfToolItemTextDisabled, ssDisabled}});
  if (TSeSkinObject* item = GetObjectByName("popupmenu\\item")) {
    setFonts(item, {{ktfPopupMenuItemTextNormal, ssNormal},
                    {ktfPopupMenuItemTextHot, ssHot},
                    {ktfPopupMenuItemTextSelected, ssFocused},
                    {ktfPopupMenuItemTextDisabled, ssDisabled}});
    // Set after setFonts so that 0x808080 replaces whatever colour the disabled state supplied.
    fonts_->GetFont(ktfPopupMenuItemTextDisabled).SetColor(0x808080);
  }
}

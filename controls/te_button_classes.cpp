// The skinned button's published properties: what a form resource sets.
#include "controls/te_button.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/image_list.h"

// Registers TTeButton's published properties under its class name, with TTeControl as the parent
// class, so that a form resource reads and writes each one through its getter and setter. The
// builder runs once, on the first call, and fills a function-local static that every later call
// returns. Most WithDefault values match the initial values of the fields in the header: centre
// alignment, bkCustom, blGlyphLeft, ModalResult 0, NumGlyphs 1, Spacing 4. ImageIndex and
// ThemeObject ask a Stored function instead.
const TClassInfo& TTeButton::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeButton, TTeControl>("TTeButton", [](auto& c) {
    c.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TTeButton::Alignment,
                  &TTeButton::SetAlignment)
        .WithDefault(TAlignment::taCenter);
    c.Boolean("Cancel", &TTeButton::Cancel, &TTeButton::SetCancel).WithDefault(false);
    c.Boolean("Default", &TTeButton::Default, &TTeButton::SetDefault).WithDefault(false);
    // Bound to the field itself rather than to a getter and setter, so the stream works on the
    // button's own options object.
    c.Object("FontOptions", &TTeButton::font_options_);
    c.Component("Action", &TTeButton::Action, &TTeButton::SetAction);
    c.Boolean("BlackAndWhiteGlyph", &TTeButton::BlackAndWhiteGlyph, &TTeButton::SetBlackAndWhiteGlyph)
        .WithDefault(false);
    c.Component("Images", &TTeButton::Images, &TTeButton::SetImages);
    c.Integer("ImageIndex", &TTeButton::ImageIndex, &TTeButton::SetImageIndex).StoredWhen(&TTeButton::ImageIndexStored);
    c.Enumeration("Kind",
                  {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort", "bkRetry",
                   "bkIgnore", "bkAll"},
                  &TTeButton::Kind, &TTeButton::SetKind)
        .WithDefault(bkCustom);
    c.Enumeration("Layout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}, &TTeButton::Layout,
                  &TTeButton::SetLayout)
        .WithDefault(blGlyphLeft);
    c.Integer("ModalResult", &TTeButton::ModalResult, &TTeButton::SetModalResult).WithDefault(0);
    c.Integer("NumGlyphs", &TTeButton::NumGlyphs, &TTeButton::SetNumGlyphs).WithDefault(1);
    c.Integer("Spacing", &TTeButton::Spacing, &TTeButton::SetSpacing).WithDefault(4);
    c.Component("ThemeLink", &TTeButton::ThemeLink, &TTeButton::SetThemeLink);
    // Stored only when the name differs from "default", the name the button starts with.
    c.String("ThemeObject", &TTeButton::ThemeObject, &TTeButton::SetThemeObject)
        .StoredWhen(&TTeButton::ThemeObjectStored);
    c.Boolean("Transparent", &TTeButton::Transparent, &TTeButton::SetTransparent).WithDefault(false);
    c.Boolean("WordWrap", &TTeButton::WordWrap, &TTeButton::SetWordWrap).WithDefault(false);
  });
  return info;
}

// The skinned button's published properties: what a form resource sets.
#include "controls/te_button.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"

const TClassInfo& TTeButton::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeButton, TTeControl>("TTeButton", [](auto& c) {
    c.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TTeButton::Alignment,
                  &TTeButton::SetAlignment)
        .WithDefault(TAlignment::taCenter);
    c.Boolean("Cancel", &TTeButton::Cancel, &TTeButton::SetCancel).WithDefault(false);
    c.Boolean("Default", &TTeButton::Default, &TTeButton::SetDefault).WithDefault(false);
    c.Object("FontOptions", &TTeButton::font_options_);
    c.Integer("ImageIndex", &TTeButton::ImageIndex, &TTeButton::SetImageIndex).WithDefault(-1);
    c.Integer("ModalResult", &TTeButton::ModalResult, &TTeButton::SetModalResult).WithDefault(0);
    c.Integer("Spacing", &TTeButton::Spacing, &TTeButton::SetSpacing).WithDefault(4);
    c.Component("ThemeLink", &TTeButton::ThemeLink, &TTeButton::SetThemeLink);
    c.String("ThemeObject", &TTeButton::ThemeObject, &TTeButton::SetThemeObject)
        .StoredWhen(&TTeButton::ThemeObjectStored);
    c.Boolean("Transparent", &TTeButton::Transparent, &TTeButton::SetTransparent).WithDefault(false);
    c.Boolean("WordWrap", &TTeButton::WordWrap, &TTeButton::SetWordWrap).WithDefault(false);
  });
  return info;
}

// The skinned memo's published properties: what a form resource sets.
#include "controls/te_memo.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"

// Built once, on first call, as a function-local static, with TMemo as the base class.
const TClassInfo& TTeMemo::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeMemo, TMemo>("TTeMemo", [](auto& c) {
    c.Component("ThemeLink", &TTeMemo::ThemeLink, &TTeMemo::SetThemeLink);
    // ThemeObject is written only when ThemeObjectStored returns true.
    c.String("ThemeObject", &TTeMemo::ThemeObject, &TTeMemo::SetThemeObject)
        .StoredWhen(&TTeMemo::ThemeObjectStored);
    c.Event("OnChange", &TTeMemo::OnChange);
  });
  return info;
}

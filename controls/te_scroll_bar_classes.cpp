// The skinned scroll bar's published properties: what a form resource sets.
#include "controls/te_scroll_bar.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"

// Built once, on first call; values read from a resource go through the same setters as at run
// time, so a LargeChange of 0 becomes 1.
const TClassInfo& TTeScrollBar::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeScrollBar, TTeGraphicControl>("TTeScrollBar", [](auto& c) {
    c.Integer("BorderWidth", &TTeScrollBar::BorderWidth, &TTeScrollBar::SetBorderWidth).WithDefault(0);
    c.Integer("LargeChange", &TTeScrollBar::LargeChange, &TTeScrollBar::SetLargeChange).WithDefault(1);
    // Max, Min, PageSize and Position pass through the model and Apply when read, as they do when
    // set in code.
    c.Integer("Max", &TTeScrollBar::Max, &TTeScrollBar::SetMax).WithDefault(100);
    c.Integer("Min", &TTeScrollBar::Min, &TTeScrollBar::SetMin).WithDefault(0);
    c.Enumeration("Orientation", {"ksoHorizontal", "ksoVertical"}, &TTeScrollBar::Orientation,
                  &TTeScrollBar::SetOrientation)
        .WithDefault(ksoHorizontal);
    c.Integer("PageSize", &TTeScrollBar::PageSize, &TTeScrollBar::SetPageSize).WithDefault(0);
    c.Integer("Position", &TTeScrollBar::Position, &TTeScrollBar::SetPosition).WithDefault(0);
    c.Boolean("ShowButtons", &TTeScrollBar::ShowButtons, &TTeScrollBar::SetShowButtons).WithDefault(true);
    c.Integer("SmallChange", &TTeScrollBar::SmallChange, &TTeScrollBar::SetSmallChange).WithDefault(1);
    // The link is set through SetThemeLink, so a link read from a resource also gets the free
    // notification.
    c.Component("ThemeLink", &TTeScrollBar::ThemeLink, &TTeScrollBar::SetThemeLink);
    // ThemeObject is written only when it is not "default".
    c.String("ThemeObject", &TTeScrollBar::ThemeObject, &TTeScrollBar::SetThemeObject)
        .StoredWhen(&TTeScrollBar::ThemeObjectStored);
    c.Event("OnChange", &TTeScrollBar::OnChange);
    c.Event("OnScroll", &TTeScrollBar::OnScroll);
  });
  return info;
}

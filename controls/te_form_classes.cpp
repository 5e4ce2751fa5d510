// The skinned form's published properties: what a form resource sets.
#include "controls/te_form.h"
#include "theme/theme_link.h"
#include "toolkit/core/class_builder.h"

namespace {

// The names a form resource writes for the members of the BorderIcons set.
constexpr std::string_view kBorderIconNames[] = {"kbiClose", "kbiSystemMenu", "kbiMinimize",
                                                 "kbiMaximize", "kbiHelp", "kbiRollup",
                                                 "kbiTray", "kbiTop", "kbiCustom"};

}  // namespace

// Built once, on the first call, as a function-local static. It pairs each published name with its
// getter and, where there is one, its setter, so reading a form resource goes through the same
// setters code calls.
const TClassInfo& TTeDefaultForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeDefaultForm, TTeHook>("TTeDefaultForm", [](auto& c) {
    // An Object entry has only a getter: the resource's values go into the sub-object the form
    // already holds, and it is never replaced.
    c.Object("Animation", &TTeDefaultForm::Animation);
    c.Object("Blending", &TTeDefaultForm::Blending);
    c.Set("BorderIcons", kBorderIconNames, &TTeDefaultForm::BorderIcons, &TTeDefaultForm::SetBorderIcons)
        .WithDefault(kDefaultBorderIcons);
    c.Enumeration("BorderStyle", {"kbsNone", "kbsBorder", "kbsStandard", "kbsDialog", "kbsToolWindow"},
                  &TTeDefaultForm::BorderStyle, &TTeDefaultForm::SetBorderStyle)
        .WithDefault(kbsStandard);
    // NotStored because the text belongs to the owner form, which GetCaption reads each time.
    // Writing it here as well would save the caption twice.
    c.WideString("Caption", &TTeDefaultForm::GetCaption, &TTeDefaultForm::SetCaption).NotStored();
    c.Object("Constraints", &TTeDefaultForm::Constraints);
    c.Object("Dragging", &TTeDefaultForm::Dragging);
    c.Object("Gravitation", &TTeDefaultForm::Gravitation);
    c.Boolean("MinimizeApplication", &TTeDefaultForm::MinimizeApplication,
              &TTeDefaultForm::SetMinimizeApplication)
        .WithDefault(true);
    // Unlike most neighbouring entries, Performance is registered without a default.
    c.Enumeration("Performance", {"ksfpNoBuffer", "ksfpSharedBuffer", "ksfpPersistentBuffer", "ksfpDoubleBuffer"},
                  &TTeDefaultForm::Performance, &TTeDefaultForm::SetPerformance);
    c.Object("Shadow", &TTeDefaultForm::Shadow);
    c.Boolean("StayOnTop", &TTeDefaultForm::StayOnTop, &TTeDefaultForm::SetStayOnTop).WithDefault(false);
    c.Object("SystemMenuOptions", &TTeDefaultForm::SystemMenuOptions);
    c.Object("TrayMenuOptions", &TTeDefaultForm::TrayMenuOptions);
    // Component entries refer to other components of the resource rather than holding values of
    // their own.
    c.Component("SystemMenuLink", &TTeDefaultForm::SystemMenuLink, &TTeDefaultForm::SetSystemMenuLink);
    c.Component("TrayMenuLink", &TTeDefaultForm::TrayMenuLink, &TTeDefaultForm::SetTrayMenuLink);
    c.Boolean("SystemMenuLinkMerge", &TTeDefaultForm::SystemMenuLinkMerge,
              &TTeDefaultForm::SetSystemMenuLinkMerge);
    c.Boolean("SystemMenuLinkMergeAtFirst", &TTeDefaultForm::SystemMenuLinkMergeAtFirst,
              &TTeDefaultForm::SetSystemMenuLinkMergeAtFirst);
    // The setter runs in both phases. While loading it only records the state; outside loading the
    // same value starts the matching window action.
    c.Enumeration("WindowState", {"kwsNormal", "kwsMaximized", "kwsMinimized", "kwsRollup", "kwsTray"},
                  &TTeDefaultForm::WindowState, &TTeDefaultForm::SetWindowState)
        .WithDefault(kwsNormal);
    c.Boolean("DisabledNCArea", &TTeDefaultForm::DisabledNCArea, &TTeDefaultForm::SetDisabledNCArea)
        .WithDefault(false);
    c.Event("OnFormShown", &TTeDefaultForm::OnFormShown);
    c.Event("OnCreate", &TTeDefaultForm::OnCreate);
    c.Event("OnPaint", &TTeDefaultForm::OnPaint);
    c.Event("OnResize", &TTeDefaultForm::OnResize);
    c.Event("OnClose", &TTeDefaultForm::OnClose);
    c.Event("OnMaximize", &TTeDefaultForm::OnMaximize);
    c.Event("OnMinimize", &TTeDefaultForm::OnMinimize);
    c.Event("OnRollup", &TTeDefaultForm::OnRollup);
    c.Event("OnMinToTray", &TTeDefaultForm::OnMinToTray);
  });
  return info;
}

// Only the two theme properties are added here; all the others come from TTeDefaultForm, which is
// named as the base.
const TClassInfo& TTeForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeForm, TTeDefaultForm>("TTeForm", [](auto& c) {
    c.Component("ThemeLink", &TTeForm::ThemeLink, &TTeForm::SetThemeLink);
    // Stored only when it differs from "default", its initial value, so a form left at the default
    // writes nothing for it.
    c.String("ThemeObject", &TTeForm::ThemeObject, &TTeForm::SetThemeObject)
        .StoredWhen(&TTeForm::ThemeObjectStored);
  });
  return info;
}

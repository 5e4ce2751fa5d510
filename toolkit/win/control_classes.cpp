// Published properties of the toolkit's controls: what a form resource can
// set, by name.
#include "toolkit/core/class_builder.h"
#include "toolkit/win/action.h"
#include "toolkit/win/button.h"
#include "toolkit/win/form.h"
#include "toolkit/win/image_list.h"
#include "toolkit/win/label.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/progress_bar.h"
#include "toolkit/win/toolkit_classes.h"

// <windows.h> names a function RegisterClass too.
#undef RegisterClass

// The class info is built once, on the first call, and every later call returns it. Each entry
// publishes a property by name with its getter and setter, so a form resource can set it.
const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info = DeclareClass<TControl, TComponent>("TControl", [](auto& c) {
    c.Integer("Left", &TControl::Left, &TControl::SetLeft);
    c.Integer("Top", &TControl::Top, &TControl::SetTop);
    c.Integer("Width", &TControl::Width, &TControl::SetWidth);
    c.Integer("Height", &TControl::Height, &TControl::SetHeight);
    // The four names are the values the resource may list for Anchors.
    c.Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"}, &TControl::Anchors,
          &TControl::SetAnchors);
    c.Boolean("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize);
    c.WideString("Caption", &TControl::Caption, &TControl::SetCaption);
    c.Color("Color", &TControl::Color, &TControl::SetColor);
    c.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled);
    // Font is published by its field, with no setter, so reading it works on the control's
    // existing font object.
    c.Object("Font", &TControl::font_);
    c.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont);
    c.Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint);
    c.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    c.Boolean("Visible", &TControl::Visible, &TControl::SetVisible);
    c.Event("OnClick", &TControl::OnClick);
  });
  return info;
}

// TWinControl is declared with TControl as its base and adds only the tab properties.
const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TWinControl, TControl>("TWinControl", [](auto& c) {
        c.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
        c.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
      });
  return info;
}

const TClassInfo& TGraphicControl::StaticClass() {
  // There is no property lambda here, so the class is declared by name with nothing of its own.
  static const TClassInfo info = DeclareClass<TGraphicControl, TControl>("TGraphicControl");
  return info;
}

const TClassInfo& TCustomControl::StaticClass() {
  static const TClassInfo info = DeclareClass<TCustomControl, TWinControl>("TCustomControl");
  return info;
}

const TClassInfo& TLabel::StaticClass() {
  static const TClassInfo info = DeclareClass<TLabel, TGraphicControl>("TLabel", [](auto& c) {
    c.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent);
  });
  return info;
}

const TClassInfo& TProgressBar::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TProgressBar, TWinControl>("TProgressBar", [](auto& c) {
        c.Integer("Min", &TProgressBar::Min, &TProgressBar::SetMin);
        c.Integer("Max", &TProgressBar::Max, &TProgressBar::SetMax);
        c.Integer("Position", &TProgressBar::Position, &TProgressBar::SetPosition);
      });
  return info;
}

const TClassInfo& TMemo::StaticClass() {
  static const TClassInfo info = DeclareClass<TMemo, TWinControl>("TMemo", [](auto& c) {
    // bsSingle is marked as BorderStyle's default.
    c.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &TMemo::BorderStyle, &TMemo::SetBorderStyle)
        .WithDefault(bsSingle);
    c.Object("Lines", &TMemo::Lines);
    c.Boolean("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly);
    c.Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"},
                  &TMemo::ScrollBars, &TMemo::SetScrollBars);
    // WantReturns is the one boolean here marked with a default of true.
    c.Boolean("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).WithDefault(true);
    c.Boolean("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs);
  });
  return info;
}

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = DeclareClass<TButton, TWinControl>("TButton");
  return info;
}

const TClassInfo& TCustomForm::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TCustomForm, TWinControl>("TCustomForm", [](auto& c) {
        // The setter stores any integer for AlphaBlendValue. The form clamps it to 0..255 only
        // when it applies the value to the window.
        c.Boolean("AlphaBlend", &TCustomForm::AlphaBlend, &TCustomForm::SetAlphaBlend);
        c.Integer("AlphaBlendValue", &TCustomForm::AlphaBlendValue,
                  &TCustomForm::SetAlphaBlendValue);
        c.Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll);
        // The names follow TBorderIcon's order, which is the order of the bits the form tests with
        // 1u << icon.
        c.Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
              &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons);
        c.Enumeration("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
                      &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle);
        // Constraints has a const and a non-const overload, so the cast picks the non-const one.
        c.Object("Constraints", static_cast<TSizeConstraints& (TCustomForm::*)()>(&TCustomForm::Constraints));
        // While the resource is being read, these setters only store the size, and Loaded applies
        // it afterwards.
        c.Integer("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth);
        c.Integer("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight);
        // The three form events are published as data members, just as OnClick is for every
        // control.
        c.Event("OnCreate", &TCustomForm::OnCreate);
        c.Event("OnClose", &TCustomForm::OnClose);
        c.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
      });
  return info;
}

const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TForm, TCustomForm>("TForm");
  return info;
}

// Registers seven classes. Neither the base classes declared above nor TForm is among them.
void RegisterToolkitClasses() {
  RegisterClass<TLabel>();
  RegisterClass<TProgressBar>();
  RegisterClass<TMemo>();
  RegisterClass<TButton>();
  RegisterClass<TImageList>();
  RegisterClass<TActionList>();
  RegisterClass<TAction>();
}

/*
 * Fills in the test classes' property tables with DeclareClass, each built once in a
 * function-local static that ClassInfo returns. The reader and writer work from these tables: each
 * property is streamed by name, WithDefault values let the writer skip unchanged ones, and Method
 * entries let events bind to TTestForm handlers by name. The Loaded, GetChildren and Notification
 * overrides record what the tests check: load order in the form's Log, parent nesting, and Buddy
 * being cleared on removal.
 */
#include "tests/toolkit_core/test_classes.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TTestItem::StaticClass() {
  static const TClassInfo info = DeclareClass<TTestItem, TCollectionItem>("TTestItem", [](auto& c) {
    c.String("Title", &TTestItem::Title);
    // Value defaults to 0 and is skipped when 0; Title has no default.
    c.Integer("Value", &TTestItem::Value).WithDefault(0);
  });
  return info;
}

void TTestItem::DefineProperties(TFiler& filer) {
  // Data is stored through a setter and getter pair, not a table entry, and the last argument
  // makes the writer store it only when it is non-empty.
  filer.DefineBinaryProperty(
      "Data", [this](const TBytes& bytes) { Data = bytes; }, [this] { return Data; },
      !Data.empty());
}

TTestWidget::TTestWidget(TComponent* owner) : TComponent(owner) {}

const TClassInfo& TTestWidget::StaticClass() {
  static const TClassInfo info = DeclareClass<TTestWidget, TComponent>("TTestWidget", [](auto& c) {
    // Left binds through getter and setter; the other entries bind straight to fields.
    c.Integer("Left", &TTestWidget::Left, &TTestWidget::SetLeft);
    c.Integer("Width", &TTestWidget::Width).WithDefault(0);
    c.Int64("Big", &TTestWidget::Big).WithDefault(0);
    c.Boolean("Visible", &TTestWidget::Visible).WithDefault(true);
    // The names follow TTestAlign's order, so each stored name maps to the enumerator at the same
    // position.
    c.Enumeration("Align", {"talNone", "talLeft", "talClient"}, &TTestWidget::Align,
                  &TTestWidget::Align)
        .WithDefault(talNone);
    c.Set("Options", {"toFirst", "toSecond", "toThird"}, &TTestWidget::Options,
          &TTestWidget::Options);
    c.Color("Color", &TTestWidget::Color).WithDefault(clBtnFace);
    c.Charset("Charset", &TTestWidget::Charset).WithDefault(DEFAULT_CHARSET);
    c.String("Text", &TTestWidget::Text);
    c.WideString("Caption", &TTestWidget::Caption);
    c.Float("Ratio", &TTestWidget::Ratio);
    // Object entries stream their object's own properties under dotted names such as Font.Height.
    c.Object("Font", &TTestWidget::Font);
    c.Object("Brush", &TTestWidget::Brush);
    c.Object("Pen", &TTestWidget::Pen);
    c.Object("Lines", &TTestWidget::Lines);
    c.Collection("Items", &TTestWidget::Items);
    c.Component("Buddy", &TTestWidget::Buddy);
    c.Event("OnClick", &TTestWidget::OnClick);
    c.Event("OnClose", &TTestWidget::OnClose);
  });
  return info;
}

void TTestWidget::Loaded() {
  TComponent::Loaded();
  // Only a widget owned by a TTestForm logs, and that log is what the load order test compares.
  if (auto* form = dynamic_cast<TTestForm*>(Owner())) form->Log.push_back("Loaded " + Name());
}

void TTestWidget::GetChildren(const std::function<void(TComponent*)>& proc,
                              const TComponent* root) const {
  // Walks all of the root's components and passes only those whose parent is this widget, which is
  // how the nested button is written under First.
  for (TComponent* c : root->Components()) {
    if (c->GetParentComponent() == this) proc(c);
  }
}

void TTestWidget::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  Notifications.emplace_back(component, operation);
  // Clearing Buddy on removal keeps the field from naming a component that has been removed.
  if (operation == opRemove && component == Buddy) Buddy = nullptr;
}

const TClassInfo& TTestButton::StaticClass() {
  static const TClassInfo info = DeclareClass<TTestButton, TTestWidget>("TTestButton", [](auto& c) {
    // Only Default is added; the base class argument brings TTestWidget's entries first.
    c.Integer("Default", &TTestButton::Default);
  });
  return info;
}

const TClassInfo& TTestForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TTestForm, TComponent>("TTestForm", [](auto& c) {
    c.WideString("Caption", &TTestForm::Caption);
    c.Event("OnCreate", &TTestForm::OnCreate);
    // Event identifiers can name only methods listed here; any other name fails to read.
    c.Method("WidgetClick", &TTestForm::WidgetClick);
    c.Method("FormClose", &TTestForm::FormClose);
  });
  return info;
}

void TTestForm::WidgetClick(TObject* sender) {
  const auto* component = dynamic_cast<TComponent*>(sender);
  // Logs the sender's name, or "?" when the sender is not a component.
  Log.push_back("Click " + (component != nullptr ? component->Name() : std::string("?")));
}

void TTestForm::FormClose(TObject*, TCloseAction& action) {
  Log.push_back("Close");
  action = caFree;
}

void TTestForm::Loaded() {
  TComponent::Loaded();
  Log.push_back("Loaded " + Name());
}

void TTestForm::GetChildren(const std::function<void(TComponent*)>& proc,
                            const TComponent* root) const {
  for (TComponent* c : root->Components()) {
    // Components with no parent count as the form's own, so everything the root owns without a
    // parent is written at the top level.
    if (c->GetParentComponent() == nullptr || c->GetParentComponent() == this) proc(c);
  }
}

void RegisterTestClasses() {
  // Each class is registered by name so the reader can create it from a record's class name.
  RegisterClass<TTestWidget>();
  RegisterClass<TTestButton>();
  RegisterClass<TTestForm>();
  RegisterClass<TTestItem>();
}

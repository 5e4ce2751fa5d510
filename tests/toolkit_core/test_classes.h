/*
 * TTestWidget keeps its parent and the notifications it received in public fields the tests read
 * directly. TTestButton extends the widget's table, and TTestForm is the root whose methods events
 * bind to and whose Log gathers Loaded and handler calls in order.
 */
#pragma once
// A small class hierarchy with every kind of published property, for the
// reader and writer tests.
#include <string>
#include <vector>

#include "toolkit/core/collection.h"
#include "toolkit/core/component.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/strings.h"

// The enumerators keep the order of the names declared for Align and Options.
enum TTestAlign { talNone, talLeft, talClient };
enum TTestOption { toFirst, toSecond, toThird };
using TTestOptions = TSet<TTestOption>;

class TTestItem : public TCollectionItem {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  void DefineProperties(TFiler& filer) override;

  std::string Title;
  // Equals the declared default, so a new item writes no Value.
  int Value = 0;
  TBytes Data;  // the defined binary property "Data"
};

class TTestForm;

class TTestWidget : public TComponent {
 public:
  explicit TTestWidget(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Reached through a getter and setter pair, which the table binds in place of a field.
  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  int Width = 0;
  int64_t Big = 0;
  bool Visible = true;
  TTestAlign Align = talNone;
  TTestOptions Options;
  TColor Color = clBtnFace;
  TFontCharset Charset = DEFAULT_CHARSET;
  std::string Text;
  std::wstring Caption;
  double Ratio = 0;
  TFont Font;
  TBrush Brush;
  TPen Pen;
  TStringList Lines;
  // Owned by this widget and holding TTestItem objects, so the reader makes a TTestItem for each
  // stored item.
  TCollection Items{this, TCollection::ItemsOf<TTestItem>()};
  TTestWidget* Buddy = nullptr;
  TNotifyEvent OnClick;
  TCloseEvent OnClose;

  // Set by the reader through SetParentComponent; nullptr places the component directly under the
  // root.
  TComponent* Parent = nullptr;
  // Every notification received, in order, kept for tests to inspect.
  std::vector<std::pair<TComponent*, TOperation>> Notifications;

  void Loaded() override;
  void SetParentComponent(TComponent* parent) override { Parent = parent; }
  TComponent* GetParentComponent() const override { return Parent; }
  void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  int left_ = 0;
};

// A widget subclass, to check that a table continues its parent's.
class TTestButton : public TTestWidget {
 public:
  using TTestWidget::TTestWidget;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  int Default = 0;
};

class TTestForm : public TComponent {
 public:
  // A default null owner lets a form stand alone as a root.
  explicit TTestForm(TComponent* owner = nullptr) : TComponent(owner) {}
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  std::wstring Caption;
  TNotifyEvent OnCreate;
  std::vector<std::string> Log;  // Loaded calls and handler calls, in order

  void WidgetClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void Loaded() override;
  void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;
};

// Registers the classes above once per process.
void RegisterTestClasses();

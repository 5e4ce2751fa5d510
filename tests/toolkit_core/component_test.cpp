/*
 * Tests the component model. Owners hold and free their components, and free notifications tell a
 * component when one it refers to is freed. Names must be unique within an owner regardless of
 * case. Classes are registered and described by property tables. TTracked logs its own destruction
 * and whether its owner was being destroyed at that moment. TShadowBase and TShadowChild give a
 * child a property that reuses the parent's property name in other case and with another kind, so
 * lookups show which declaration wins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"

namespace {

// Counts destructions and records the owner's state while it goes.
class TTracked : public TComponent {
 public:
  // Holds the log by reference, so the log must outlive the component; the test declares it
  // outside the form's scope.
  TTracked(TComponent* owner, std::vector<std::string>& log, std::string name)
      : TComponent(owner), log_(log) {
    SetName(name);
  }
  ~TTracked() override {
    // The owner frees its components while it is itself being destroyed, so csDestroying is set
    // during that pass.
    const bool ownerDestroying = Owner() != nullptr && Owner()->ComponentState().Contains(csDestroying);
    log_.push_back("~" + Name() + (ownerDestroying ? " (owner destroying)" : ""));
  }

 private:
  std::vector<std::string>& log_;
};

// A parent and a child that declares a property of the parent's name again.
class TShadowBase : public TComponent {
 public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TShadowBase, TComponent>("TShadowBase", [](auto& c) {
      c.Integer("Width", &TShadowBase::Width);
      c.Integer("Margin", &TShadowBase::Margin);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  int Width = 0;
  int Margin = 0;
};

class TShadowChild : public TShadowBase {
 public:
  using TShadowBase::TShadowBase;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TShadowChild, TShadowBase>("TShadowChild", [](auto& c) {
      // Same name as the base's Margin but in other case and of Boolean kind, so a lookup through
      // the child finds this one first.
      c.Boolean("MARGIN", &TShadowChild::Wide);
      c.Integer("Zoom", &TShadowChild::Zoom);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  bool Wide = false;
  int Zoom = 0;
};

}  // namespace

TEST(Component, OwnerFreesItsComponentsLastFirst) {
  std::vector<std::string> log;
  {
    TTestForm form;
    new TTracked(&form, log, "A");
    new TTracked(&form, log, "B");
    EXPECT_EQ(form.ComponentCount(), 2);
  }
  // Components are freed in reverse order of insertion, B before A, each while the form is marked
  // csDestroying.
  EXPECT_EQ(log, (std::vector<std::string>{"~B (owner destroying)", "~A (owner destroying)"}));
}

TEST(Component, FreeingAComponentTakesItFromItsOwnerAndTellsTheOthers) {
  TTestForm form;
  auto* a = new TTestWidget(&form);
  auto* b = new TTestWidget(&form);
  a->Buddy = b;
  // The test expects assigning Buddy to give a an opInsert notification for b.
  EXPECT_EQ(a->Notifications.back(), std::make_pair(static_cast<TComponent*>(b), opInsert));
  // Deleting b takes it out of the form and sends opRemove to a, after which a's Buddy is null.
  delete b;
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(a->Notifications.back(), std::make_pair(static_cast<TComponent*>(b), opRemove));
  EXPECT_EQ(a->Buddy, nullptr);
}

TEST(Component, FreeNotificationReachesAcrossOwners) {
  TTestForm form1;
  auto* a = new TTestWidget(&form1);
  auto b = std::make_unique<TTestForm>();
  auto* target = new TTestWidget(b.get());
  a->Buddy = target;
  // target has a different owner, so a must ask explicitly to be told when target is freed.
  a->FreeNotification(target);
  b.reset();  // frees target with its owner
  EXPECT_EQ(a->Buddy, nullptr);

  // Once removed, nothing more is heard.
  auto* c = new TTestWidget(nullptr);
  a->FreeNotification(c);
  // Removing the subscription before deleting c means a logs nothing more.
  a->RemoveFreeNotification(c);
  const size_t heard = a->Notifications.size();
  delete c;
  EXPECT_EQ(a->Notifications.size(), heard);
}

TEST(Component, PartnerFreedFirstLeavesNoDanglingSubscription) {
  auto a = std::make_unique<TTestWidget>(nullptr);
  auto b = std::make_unique<TTestWidget>(nullptr);
  a->FreeNotification(b.get());
  a.reset();  // b hears of it and forgets a
  // The subscription works both ways: freeing a gives b exactly one notification.
  EXPECT_EQ(b->Notifications.size(), 1u);
  b.reset();  // must not touch the freed a
}

TEST(Component, NamesAreIdentifiersUniqueRegardlessOfCase) {
  TTestForm form;
  auto* a = new TTestWidget(&form);
  auto* b = new TTestWidget(&form);
  a->SetName("Button1");
  EXPECT_EQ(form.FindComponent("BUTTON1"), a);
  EXPECT_EQ(form.FindComponent(""), nullptr);
  // Each rejected name leaves b unnamed: a clash with a sibling differing only in case, a leading
  // digit and a space all throw.
  EXPECT_THROW(b->SetName("button1"), EComponentError);
  EXPECT_THROW(b->SetName("2nd"), EComponentError);
  EXPECT_THROW(b->SetName("a b"), EComponentError);
  EXPECT_EQ(b->Name(), "");
  a->SetName("BUTTON1");  // its own name in other case
  EXPECT_EQ(a->Name(), "BUTTON1");
  b->SetName("_x9");
  // Naming does not move a component: b keeps index 1, its insertion position.
  EXPECT_EQ(b->ComponentIndex(), 1);
  // Unnamed components do not clash.
  new TTestWidget(&form);
  new TTestWidget(&form);
  EXPECT_EQ(form.ComponentCount(), 4);
}

TEST(Component, OwnershipMovesAndCanBeGivenUp) {
  TTestForm first;
  TTestForm second;
  auto* w = new TTestWidget(&first);
  w->SetName("W");
  second.InsertComponent(w);
  EXPECT_EQ(w->Owner(), &second);
  EXPECT_EQ(first.ComponentCount(), 0);
  auto clash = std::make_unique<TTestWidget>(nullptr);
  clash->SetName("w");
  // InsertComponent checks names regardless of case before taking ownership, so the failed insert
  // leaves clash without an owner.
  EXPECT_THROW(second.InsertComponent(clash.get()), EComponentError);
  EXPECT_EQ(clash->Owner(), nullptr);

  // RemoveComponent gives up ownership without freeing w, so the unique_ptr must take over freeing
  // it.
  second.RemoveComponent(w);
  std::unique_ptr<TTestWidget> owned(w);
  EXPECT_EQ(w->Owner(), nullptr);
  EXPECT_EQ(second.ComponentCount(), 0);
}

TEST(Component, ClassRegistry) {
  RegisterTestClasses();
  RegisterTestClasses();  // again: nothing happens
  // Class names are found regardless of case; for an unknown name GetClass returns null where
  // FindClass throws.
  EXPECT_EQ(&FindClass("ttestwidget"), &TTestWidget::StaticClass());
  EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
  EXPECT_THROW(FindClass("TNoSuchClass"), EClassNotFound);
  // A different class declared under an already registered name; registering it is refused.
  static const TClassInfo impostor = DeclareClass<TTestButton, TTestWidget>("TTestWidget");
  EXPECT_THROW(RegisterClass(impostor), EComponentError);
  EXPECT_TRUE(TTestButton::StaticClass().InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TTestWidget::StaticClass().InheritsFrom(TTestButton::StaticClass()));

  TTestForm form;
  TComponent* made = FindClass("TTestButton").CreateComponent(&form);
  EXPECT_EQ(made->Owner(), &form);
  EXPECT_EQ(made->ClassName(), "TTestButton");
  // CreateComponent is empty for classes that are not components, such as collection items.
  EXPECT_FALSE(TCollectionItem::StaticClass().CreateComponent) << "not a component";
}

TEST(Component, PropertyTablesListTheParentsFirst) {
  std::vector<std::string> names;
  // AllProperties lists inherited properties first: TComponent's Tag, then the widget's Left, and
  // the button's own Default last.
  for (const TPropInfo* p : TTestButton::StaticClass().AllProperties()) names.push_back(p->Name);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "Tag");
  EXPECT_EQ(names[1], "Left");
  EXPECT_EQ(names.back(), "Default");
  EXPECT_NE(TTestButton::StaticClass().FindProperty("left"), nullptr);
  // Default is declared only on TTestButton, so the parent class does not find it.
  EXPECT_EQ(TTestWidget::StaticClass().FindProperty("Default"), nullptr);
}

TEST(Component, PropertyLookUpIgnoresCaseAndFindsTheNearestDeclaration) {
  const TClassInfo& child = TShadowChild::StaticClass();
  const TClassInfo& base = TShadowBase::StaticClass();
  struct Case {
    const char* name;
    const TClassInfo* declaredIn;  // null: not found
    const char* declaredAs;
  };
  // Only whole names match, in any case. Prefixes and extensions of a property name, an empty name
  // and Name are not found, and Margin resolves to the child's MARGIN.
  const Case cases[] = {
      {"Zoom", &child, "Zoom"},     {"zOOm", &child, "Zoom"},         {"Margin", &child, "MARGIN"},
      {"margin", &child, "MARGIN"}, {"WIDTH", &base, "Width"},        {"Tag", &TComponent::StaticClass(), "Tag"},
      {"Widt", nullptr, ""},        {"Widths", nullptr, ""},          {"", nullptr, ""},
      {"Zoo\xDF", nullptr, ""},    {"Name", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPropInfo* found = child.FindProperty(c.name);
    if (c.declaredIn == nullptr) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, c.declaredAs);
    const auto& own = c.declaredIn->Properties;
    // Checks that the result is the entry in the declaring class's own table, not a copy of it.
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const TPropInfo& p) { return &p == found; }));
  }
  // The parent's own table still answers with its own declaration.
  ASSERT_NE(base.FindProperty("margin"), nullptr);
  // From the base, the same name still finds the base's Integer Margin.
  EXPECT_EQ(base.FindProperty("margin")->Kind, TPropKind::Integer);
}

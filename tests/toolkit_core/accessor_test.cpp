// The forms of accessor a property table takes, as the controls write them:
// const and non-const overloads, setters by value, by reference and by view,
// sub-objects held by value, by pointer and by std::unique_ptr.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/writer.h"

namespace {

// Stored by the names given at registration, "kOne" and "kTwo", matched by position.
enum TKind { kOne, kTwo };

// A component with one property for each accessor form. StaticClass registers all of them, so
// reading and writing find them by name.
class TControlLike : public TComponent {
 public:
  explicit TControlLike(TComponent* owner) : TComponent(owner) {}
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TBrush* Brush() const { return brush_.get(); }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint) { hint_ = std::string(hint); }
  std::wstring Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption) { caption_ = caption; }
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  TKind Kind() const noexcept { return kind_; }
  void SetKind(TKind kind) noexcept { kind_ = kind; }
  unsigned Anchors() const { return anchors_; }
  void SetAnchors(unsigned anchors) { anchors_ = anchors; }
  TControlLike* Partner() const { return partner_; }
  void SetPartner(TControlLike* partner) { partner_ = partner; }
  TNotifyEvent& OnResize() { return onResize_; }

  // A public data member, registered by member pointer with no accessor.
  std::unique_ptr<TPen> Pen = std::make_unique<TPen>();

 private:
  TFont font_;
  std::unique_ptr<TBrush> brush_ = std::make_unique<TBrush>();
  std::string hint_;
  std::wstring caption_;
  float scale_ = 1;
  TKind kind_ = kOne;
  unsigned anchors_ = 0;
  TControlLike* partner_ = nullptr;
  TNotifyEvent onResize_;
};

const TClassInfo& TControlLike::StaticClass() {
  // Built once, on the first call, as a function-local static, with TComponent named as the parent
  // class.
  static const TClassInfo info = DeclareClass<TControlLike, TComponent>("TControlLike", [](auto& c) {
    c.Object("Font", &TControlLike::Font);
    c.Object("Brush", &TControlLike::Brush);
    c.Object("Pen", &TControlLike::Pen);
    c.String("Hint", &TControlLike::Hint, &TControlLike::SetHint);
    c.WideString("Caption", &TControlLike::Caption, &TControlLike::SetCaption);
    c.Float("Scale", &TControlLike::Scale, &TControlLike::SetScale);
    c.Enumeration("Kind", {"kOne", "kTwo"}, &TControlLike::Kind, &TControlLike::SetKind);
    // The names stand for bits by position, akLeft bit 0 through akBottom bit 3, so {"akRight",
    // "akBottom"} reads as 0b1100.
    c.Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"}, &TControlLike::Anchors,
          &TControlLike::SetAnchors);
    // The stored identifier is a component name. Here "C" names the control itself, so Partner
    // points back at it.
    c.Component("Partner", &TControlLike::Partner, &TControlLike::SetPartner);
    // The value names a handler on the form that reads it; calling OnResize with c must log "Click
    // C".
    c.Event("OnResize", &TControlLike::OnResize);
  });
  return info;
}

}  // namespace

// Both registrations must come before ReadComponent so the class names resolve. Dotted names reach
// into sub-objects, and the float Scale accepts the integer 2. The second half writes the form,
// reads the result into a fresh form and must get the same record when writing again.
TEST(Accessors, EveryFormOfAccessorReadsAndWrites) {
  RegisterTestClasses();
  RegisterClass<TControlLike>();
  TObjectRecord child;
  child.ClassName = "TControlLike";
  child.Name = "C";
  child.Properties = {
      {"Font.Height", TValue::Integer(-20)},
      {"Brush.Color", TValue::Ident("clRed")},
      {"Pen.Width", TValue::Integer(3)},
      {"Hint", TValue::AnsiString("tip")},
      {"Caption", TValue::WideString(u"cap")},
      {"Scale", TValue::Integer(2)},
      {"Kind", TValue::Ident("kTwo")},
      {"Anchors", TValue::Set({"akRight", "akBottom"})},
      {"Partner", TValue::Ident("C")},
      {"OnResize", TValue::Ident("WidgetClick")},
  };
  TObjectRecord root;
  root.ClassName = "TTestForm";
  root.Name = "F";
  root.Children = {child};
  TTestForm form;
  ReadComponent(form, root);
  auto* c = dynamic_cast<TControlLike*>(form.FindComponent("C"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Font().Height(), -20);
  EXPECT_EQ(c->Brush()->Color(), clRed);
  EXPECT_EQ(c->Pen->Width(), 3);
  EXPECT_EQ(c->Hint(), "tip");
  EXPECT_EQ(c->Caption(), L"cap");
  EXPECT_EQ(c->Scale(), 2.0f);
  EXPECT_EQ(c->Kind(), kTwo);
  EXPECT_EQ(c->Anchors(), 0b1100u);
  EXPECT_EQ(c->Partner(), c);
  c->OnResize()(c);
  EXPECT_EQ(form.Log.back(), "Click C");

  const TObjectRecord written = WriteComponent(form);
  ASSERT_EQ(written.Children.size(), 1u);
  TTestForm copy;
  ReadComponent(copy, written);
  EXPECT_EQ(WriteComponent(copy), written);
}

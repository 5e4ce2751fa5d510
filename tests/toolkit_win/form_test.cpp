/*
 * Reads a form resource built in memory into a TTestForm. The tests check the components,
 * properties and event handlers it yields, the windows made from them and the icons of their
 * window classes. They also cover errors on bad resources, the memo's dialog codes and focus moves
 * between forms and controls. TestFormBytes writes one record tree to binary, and each test reads
 * it afresh into its own form. The suite registers the toolkit's classes once beforehand, so the
 * reader can resolve TLabel, TMemo and the other class names in the resource.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/button.h"
#include "toolkit/win/form.h"
#include "toolkit/win/label.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/progress_bar.h"
#include "toolkit/win/toolkit_classes.h"

namespace {

// A small form with a handler and one component of each kind.
class TTestForm : public TForm {
 public:
  static const TClassInfo& StaticClass() {
    // Publishing ButtonClick and FormCreate by name lets the identifiers in OnClick and OnCreate
    // in the resource reach these methods.
    static const TClassInfo info = DeclareClass<TTestForm, TForm>("TTestForm", [](auto& c) {
      c.Method("ButtonClick", &TTestForm::ButtonClick);
      c.Method("FormCreate", &TTestForm::FormCreate);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Records which component raised the click, so a test can tell that the event reached this form.
  void ButtonClick(TObject* sender) { clicked_by = sender; }
  void FormCreate(TObject*) { ++created; }
  TObject* clicked_by = nullptr;
  int created = 0;
};

TPropertyRecord Prop(std::string name, TValue value) { return {std::move(name), std::move(value)}; }

TObjectRecord Child(std::string cls, std::string name, std::vector<TPropertyRecord> props) {
  TObjectRecord r;
  r.ClassName = std::move(cls);
  r.Name = std::move(name);
  r.Properties = std::move(props);
  return r;
}

TBytes TestFormBytes() {
  // The resource uses wide captions with CJK text and a dotted sub-property (Font.Height). It also
  // has a string list for the memo's lines, an enum identifier for ScrollBars and two events named
  // by method.
  TObjectRecord form = Child("TTestForm", "TestForm",
                             {Prop("Left", TValue::Integer(40)), Prop("Top", TValue::Integer(30)),
                              Prop("Caption", TValue::WideString(u"測試 form")),
                              Prop("ClientWidth", TValue::Integer(200)),
                              Prop("ClientHeight", TValue::Integer(120)),
                              Prop("OnCreate", TValue::Ident("FormCreate"))});
  form.Children.push_back(Child("TLabel", "Label1",
                                {Prop("Left", TValue::Integer(4)), Prop("Top", TValue::Integer(2)),
                                 Prop("Caption", TValue::WideString(u"標籤")),
                                 Prop("Font.Height", TValue::Integer(-12))}));
  form.Children.push_back(Child(
      "TMemo", "Memo1",
      {Prop("Left", TValue::Integer(4)), Prop("Top", TValue::Integer(20)),
       Prop("Width", TValue::Integer(150)), Prop("Height", TValue::Integer(60)),
       Prop("Lines.Strings", TValue::List({TValue::AnsiString("one"), TValue::AnsiString("two")})),
       Prop("ReadOnly", TValue::Boolean(true)), Prop("ScrollBars", TValue::Ident("ssVertical"))}));
  form.Children.push_back(Child("TProgressBar", "Bar",
                                {Prop("Left", TValue::Integer(4)), Prop("Top", TValue::Integer(84)),
                                 Prop("Max", TValue::Integer(50))}));
  form.Children.push_back(Child("TButton", "Button1",
                                {Prop("Left", TValue::Integer(160)), Prop("Top", TValue::Integer(90)),
                                 Prop("Caption", TValue::WideString(u"OK")),
                                 Prop("OnClick", TValue::Ident("ButtonClick"))}));
  return WriteObjectBinary(form);
}

class FormTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before the first test reads a resource.
  static void SetUpTestSuite() { RegisterToolkitClasses(); }
};

TEST_F(FormTest, ReadsComponentsPropertiesAndEvents) {
  TTestForm form;
  form.ReadForm(TestFormBytes());
  EXPECT_EQ(form.Caption(), L"測試 form");
  EXPECT_EQ(form.ClientWidth(), 200);
  // All four child records become controls of the form.
  ASSERT_EQ(form.Controls().size(), 4u);

  auto* label = dynamic_cast<TLabel*>(form.FindComponent("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), &form);
  EXPECT_EQ(label->Caption(), L"標籤");
  EXPECT_EQ(label->Font().Height(), -12);

  auto* memo = dynamic_cast<TMemo*>(form.FindComponent("memo1"));  // names ignore case
  ASSERT_NE(memo, nullptr);
  // Each list string becomes a memo line ending in CR LF, the last one included.
  EXPECT_EQ(memo->Text(), L"one\r\ntwo\r\n");
  EXPECT_EQ(memo->Lines().Count(), 2);
  EXPECT_TRUE(memo->ReadOnly());

  auto* bar = dynamic_cast<TProgressBar*>(form.FindComponent("Bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 50);

  auto* button = dynamic_cast<TButton*>(form.FindComponent("Button1"));
  ASSERT_NE(button, nullptr);
  // Click on the component object reaches ButtonClick with the button as the sender.
  button->Click();
  EXPECT_EQ(form.clicked_by, button);
}

TEST_F(FormTest, WindowsShowWhatWasRead) {
  TTestForm form;
  form.ReadForm(TestFormBytes());
  // Handle creates the window, and the client area must match ClientWidth and ClientHeight from
  // the resource.
  const HWND wnd = form.Handle();
  ASSERT_NE(wnd, nullptr);
  RECT client{};
  GetClientRect(wnd, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 120);
  auto* memo = dynamic_cast<TMemo*>(form.FindComponent("Memo1"));
  ASSERT_TRUE(memo->HandleAllocated());
  EXPECT_EQ(memo->Text(), L"one\r\ntwo\r\n");
  memo->SetText(memo->Text() + L"three\r\n");
  EXPECT_EQ(memo->Lines().Count(), 3);
  EXPECT_EQ(memo->Lines().Get(2), L"three");
  // A click on the real button window reaches the handler.
  auto* button = dynamic_cast<TButton*>(form.FindComponent("Button1"));
  SendMessageW(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form.clicked_by, button);
}

// The program's icon belongs to the form's class alone: a child's or a
// hidden helper window's class never shows it, and registering a class with
// an icon makes the system build a small copy of it for each class.
TEST_F(FormTest, OnlyTheFormsWindowClassCarriesTheProgramsIcon) {
  TTestForm form;
  form.ReadForm(TestFormBytes());
  auto* plain_child = new TWinControl(&form);
  plain_child->SetParent(&form);
  tk_test::TTopLevelControl top_level;
  struct Case {
    const char* window;
    HWND wnd;
    bool icon;
  };
  // The form is the only case expected to carry icons; every other window, the hidden top-level
  // one included, must have neither icon.
  const Case cases[] = {
      {"form", form.Handle(), true},
      {"plain child", plain_child->Handle(), false},
      {"hidden top-level control", top_level.Handle(), false},
      {"memo", dynamic_cast<TWinControl*>(form.FindComponent("Memo1"))->Handle(), false},
      {"progress bar", dynamic_cast<TWinControl*>(form.FindComponent("Bar"))->Handle(), false},
      {"button", dynamic_cast<TWinControl*>(form.FindComponent("Button1"))->Handle(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(c.wnd, nullptr);
    // GetClassLongPtrW reads the icon of the window's class, so this checks the class each control
    // registers.
    EXPECT_EQ(GetClassLongPtrW(c.wnd, GCLP_HICON) != 0, c.icon);
    EXPECT_EQ(GetClassLongPtrW(c.wnd, GCLP_HICONSM) != 0, c.icon);
  }
  // The small icon is the system's small size, for the caption and the task bar.
  ICONINFO info{};
  // GetIconInfo returns copies of the colour and mask bitmaps, which the test deletes at the end.
  ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(GetClassLongPtrW(form.Handle(), GCLP_HICONSM)), &info));
  BITMAP colour{};
  GetObjectW(info.hbmColor, sizeof colour, &colour);
  EXPECT_EQ(colour.bmWidth, GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(colour.bmHeight, GetSystemMetrics(SM_CYSMICON));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(FormTest, MalformedResourceFailsWithAReadError) {
  TBytes bytes = TestFormBytes();
  TTestForm truncated;
  // A resource cut off after 40 bytes must throw EReadError rather than build part of a form.
  EXPECT_THROW(truncated.ReadForm(TBytes(bytes.begin(), bytes.begin() + 40)), EReadError);
  TObjectRecord unknown = Child("TTestForm", "F", {Prop("NoSuchProperty", TValue::Integer(1))});
  TTestForm form;
  // A property that the form's class does not publish must throw, not be skipped.
  EXPECT_THROW(form.ReadForm(WriteObjectBinary(unknown)), EReadError);
}

// The dialog navigation asks the memo which keys it keeps: a log that keeps
// Tab traps the keyboard, one that asks to have its text selected when Tab
// enters it loses the reader's place.
TEST_F(FormTest, MemoKeepsTabAndEnterOnlyAsItsPropertiesSay) {
  TTestForm form;
  form.ReadForm(TestFormBytes());
  auto* memo = dynamic_cast<TMemo*>(form.FindComponent("Memo1"));
  struct Case {
    bool want_tabs, want_returns;
    UINT key;
    bool keeps_key;
  };
  // Tab is kept only with WantTabs, Enter only with WantReturns, and Escape never, whatever the
  // properties say.
  const Case cases[] = {
      {false, true, VK_TAB, false},    {true, true, VK_TAB, true},       {false, true, VK_RETURN, true},
      {false, false, VK_RETURN, false}, {false, true, VK_ESCAPE, false}, {true, true, VK_ESCAPE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tabs " << c.want_tabs << " returns " << c.want_returns << " key " << c.key);
    memo->SetWantTabs(c.want_tabs);
    memo->SetWantReturns(c.want_returns);
    MSG pending{memo->Handle(), WM_KEYDOWN, c.key, 0, 0, {}};
    // The pending key message goes in lParam, as the dialog manager sends it, so the memo answers
    // for that key.
    const auto code = static_cast<UINT>(SendMessageW(memo->Handle(), WM_GETDLGCODE, c.key, reinterpret_cast<LPARAM>(&pending)));
    // DLGC_WANTALLKEYS claims every key, while DLGC_WANTTAB claims only Tab, so it counts only
    // when the key is Tab.
    const bool keeps = (code & DLGC_WANTALLKEYS) != 0 || (c.key == VK_TAB && (code & DLGC_WANTTAB) != 0);
    EXPECT_EQ(keeps, c.keeps_key);
    EXPECT_EQ(code & DLGC_HASSETSEL, 0u);
    // Arrows and characters stay the memo's.
    EXPECT_NE(code & DLGC_WANTARROWS, 0u);
    EXPECT_NE(code & DLGC_WANTCHARS, 0u);
  }
}

// An activated form hands the focus to a control, and when it is activated
// again, to the one that had it; a control disabled with the focus passes it
// on, so the keyboard always has somewhere to go.
TEST_F(FormTest, FocusFollowsActivationAndLeavesADisabledControl) {
  TTestForm form;
  form.ReadForm(TestFormBytes());
  auto* memo = dynamic_cast<TMemo*>(form.FindComponent("Memo1"));
  auto* button = dynamic_cast<TButton*>(form.FindComponent("Button1"));
  TTestForm other;
  // A second form read from the same resource gives the activation somewhere to go and come back
  // from.
  other.ReadForm(TestFormBytes());
  form.Show();
  other.Show();
  SetActiveWindow(form.Handle());
  // The label and the progress bar take no focus, so the memo is the first tab stop and the button
  // follows it.
  EXPECT_EQ(GetFocus(), memo->Handle()) << "the first tab stop";
  button->SetFocus();
  SetActiveWindow(other.Handle());
  EXPECT_NE(GetFocus(), button->Handle());
  SetActiveWindow(form.Handle());
  EXPECT_EQ(GetFocus(), button->Handle()) << "the control that had it when the form was left";
  SetFocus(form.Handle());
  EXPECT_EQ(GetFocus(), button->Handle()) << "the form passes its own focus on";
  button->SetEnabled(false);
  // From the button the tab order wraps past the bar to the memo.
  EXPECT_EQ(GetFocus(), memo->Handle()) << "the next tab stop";
  button->SetEnabled(true);
  memo->SetEnabled(false);
  EXPECT_EQ(GetFocus(), button->Handle());
}

}  // namespace

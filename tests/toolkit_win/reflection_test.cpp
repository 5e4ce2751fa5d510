// Notifications that a child window sends its parent reach the child's own
// object as CN_* messages, with the parameters unchanged and the child's
// answer given back; notifications of other windows stay with the parent.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/memo.h"

namespace {

// A child control that writes down the reflected notifications it gets and
// answers each with 7.
class TReflectionProbe : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

  std::string seen;

 private:
  void Note(TDecodedMessage& m, const char* name) {
    seen += name;
    seen += " " + std::to_string(m.Message.WParam) + ";";
    m.SetResult(7);
  }
  void CNCommand(TWMCommand& m) { Note(m, "CN_COMMAND"); }
  void CNNotify(TWMNotify& m) { Note(m, "CN_NOTIFY"); }
  void CNScroll(TWMScroll& m) { Note(m, m.Msg() == CN_HSCROLL ? "CN_HSCROLL" : "CN_VSCROLL"); }
  void CNDrawItem(TWMDrawItem& m) { Note(m, "CN_DRAWITEM"); }
  void CNCtlColorEdit(TWMCtlColor& m) { Note(m, "CN_CTLCOLOREDIT"); }
};

const MessageTable& TReflectionProbe::Messages() {
  using P = TReflectionProbe;
  static const MessageTable table = MessageTable::Of<P, TWinControl>(
      On<CN_COMMAND, &P::CNCommand>(), On<CN_NOTIFY, &P::CNNotify>(), On<CN_HSCROLL, &P::CNScroll>(),
      On<CN_VSCROLL, &P::CNScroll>(), On<CN_DRAWITEM, &P::CNDrawItem>(),
      On<CN_CTLCOLOREDIT, &P::CNCtlColorEdit>());
  return table;
}

TEST(Reflection, ChildGetsItsNotificationsBackAndAnswersThem) {
  tk_test::TTopLevelControl parent;
  auto* child = new TReflectionProbe(&parent);
  child->SetParent(&parent);
  const HWND wnd = child->Handle();
  tk_test::ForeignWindow foreign;  // not a toolkit window: nobody to hand to

  NMHDR from_child{wnd, 3, 0};
  NMHDR from_foreign{foreign.get(), 3, 0};
  DRAWITEMSTRUCT button_item{};
  button_item.CtlType = ODT_BUTTON;
  button_item.hwndItem = wnd;
  DRAWITEMSTRUCT menu_item{};
  menu_item.CtlType = ODT_MENU;
  menu_item.hwndItem = wnd;  // for a menu item this is the menu, never a window
  const auto ptr = [](auto* p) { return reinterpret_cast<LPARAM>(p); };
  const auto handle = [](HWND h) { return reinterpret_cast<LPARAM>(h); };

  struct Case {
    const char* name;
    UINT msg;
    WPARAM wparam;
    LPARAM lparam;
    const char* child_saw;  // empty: not reflected
  };
  const Case cases[] = {
      {"command from the child", WM_COMMAND, MAKEWPARAM(3, BN_CLICKED), handle(wnd), "CN_COMMAND 3;"},
      {"command from a menu", WM_COMMAND, MAKEWPARAM(3, 0), 0, ""},
      {"command from a window of another kind", WM_COMMAND, 3, handle(foreign.get()), ""},
      {"notification from the child", WM_NOTIFY, 3, ptr(&from_child), "CN_NOTIFY 3;"},
      {"notification from a window of another kind", WM_NOTIFY, 3, ptr(&from_foreign), ""},
      {"scroll bar control", WM_HSCROLL, SB_LINEDOWN, handle(wnd), "CN_HSCROLL 1;"},
      {"scroll bar control, vertical", WM_VSCROLL, SB_PAGEUP, handle(wnd), "CN_VSCROLL 2;"},
      {"the window's own scroll bar", WM_VSCROLL, SB_PAGEUP, 0, ""},
      {"owner-drawn control", WM_DRAWITEM, 3, ptr(&button_item), "CN_DRAWITEM 3;"},
      {"owner-drawn menu item", WM_DRAWITEM, 0, ptr(&menu_item), ""},
      {"colours of the child", WM_CTLCOLOREDIT, 0x20, handle(wnd), "CN_CTLCOLOREDIT 32;"},
  };
  for (const Case& c : cases) {
    child->seen.clear();
    const LRESULT answer = SendMessageW(parent.Handle(), c.msg, c.wparam, c.lparam);
    EXPECT_EQ(child->seen, c.child_saw) << c.name;
    if (*c.child_saw != '\0') {
      EXPECT_EQ(answer, 7) << c.name;
    }
  }
}

TEST(Reflection, SystemControlGetsItsOwnColours) {
  tk_test::TTopLevelControl parent;
  auto* memo = new TMemo(&parent);
  memo->SetParent(&parent);
  memo->SetColor(clRed);
  memo->Font().SetColor(clBlue);
  memo->SetReadOnly(true);  // a read-only edit asks as a static control
  const tk::WindowDC dc(memo->Handle());
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      parent.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(memo->Handle())));
  LOGBRUSH colour{};
  ASSERT_EQ(GetObjectW(brush, sizeof colour, &colour), static_cast<int>(sizeof colour));
  EXPECT_EQ(colour.lbColor, RGB(255, 0, 0));
  EXPECT_EQ(GetBkColor(dc.get()), RGB(255, 0, 0));
  EXPECT_EQ(GetTextColor(dc.get()), RGB(0, 0, 255));
}

}  // namespace

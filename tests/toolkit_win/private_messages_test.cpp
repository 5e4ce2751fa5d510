// The program's own message numbers: each part has a range, and none of
// them reaches the procedure of a system control, which would take it for
// one of its own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/visual_styles.h"

namespace {

TEST(PrivateMessages, RangesEndWhereTheyShould) {
  struct Case {
    UINT msg;
    bool is_private;
  };
  const Case cases[] = {
      {0x056B, false}, {0x056C, true},  {0x056F, true},  {0x0570, false},       {0x07FF, false},
      {0x0800, true},  {0x0801, true},  {0x0810, false}, {0x0849, true},        {0x0850, false},
      {0x08B9, false}, {0x08BA, true},  {0x08BB, false}, {0x4513, false},       {0x4514, true},
      {0x4515, false},
      {WM_APP + 7, false}, {0xAFFF, false}, {CM_BASE, true}, {CM_MOUSELEAVE, true}, {0xB0DE, true},
      {0xB1C8, true},  {0xB200, false}, {0xB7FF, false}, {CN_COMMAND, true},    {CN_CTLCOLORSTATIC, true},
      {0xBFFF, true},  {0xC000, false},  // the system's registered messages start here
  };
  for (const Case& c : cases) EXPECT_EQ(tk::IsPrivateMessage(c.msg), c.is_private) << std::hex << c.msg;
}

// A window class of the "system": its procedure writes down every message
// from WM_USER up that reaches it.
std::string system_log;

LRESULT CALLBACK SystemProcedure(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg >= WM_USER) {
    std::ostringstream out;
    out << std::hex << "0x" << msg << ";";
    system_log += out.str();
  }
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

constexpr wchar_t kSystemClass[] = L"TkTestSystemControl";

// A toolkit control over that class, as the memo is over EDIT.
class TSystemControl : public TWinControl {
 public:
  explicit TSystemControl(TWinControl& parent) : TWinControl(&parent) {
    WNDCLASSW wc{};
    if (!GetClassInfoW(GetModuleHandleW(nullptr), kSystemClass, &wc)) {
      wc.lpfnWndProc = &SystemProcedure;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = kSystemClass;
      RegisterClassW(&wc);
    }
    SetParent(&parent);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.BaseClassName = kSystemClass;
  }
};

TEST(PrivateMessages, NeverReachASystemControlsProcedure) {
  tk_test::TTopLevelControl parent;
  auto* control = new TSystemControl(parent);
  const HWND wnd = control->Handle();
  for (const tk::MessageRange& range : tk::kPrivateMessages) {
    for (const UINT msg : {range.first, range.last}) {
      system_log.clear();
      control->Perform(msg, 1, 2);  // as the theme manager tells its clients
      SendMessageW(wnd, msg, 1, 2);
      EXPECT_EQ(system_log, "") << std::hex << msg;
    }
  }
  system_log.clear();
  SendMessageW(wnd, WM_USER + 1, 0, 0);
  control->Perform(WM_APP + 7);
  EXPECT_EQ(system_log, "0x401;0x8007;") << "the control's own messages still arrive";
}

TEST(VisualStyles, StyleDataOnlyWhileStylesAreInUse) {
  const bool in_use = UseThemes();
  RefreshUseThemes();
  EXPECT_EQ(UseThemes(), in_use) << "nothing changed in between";
  tk_test::TTopLevelControl control;
  EXPECT_EQ(tk::OpenVisualStyle(control.Handle(), L"Button").valid(), in_use);
}

}  // namespace

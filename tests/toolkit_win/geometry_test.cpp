// A control's place follows its window wherever it is put, and a form's
// border style and caption buttons become its window's styles.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/win/form.h"

namespace {

// Reports the control's own bounds as "x,y WxH", so a mismatch prints readably.
std::string Bounds(const TControl& c) {
  return std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) + "x" +
         std::to_string(c.Height());
}

// GetWindowRect gives screen coordinates. Mapping both corners into the parent's client area
// matches Left and Top for a child, while an unowned top-level window, with a null parent, stays
// in screen coordinates.
std::string WindowBounds(HWND wnd) {
  RECT r{};
  GetWindowRect(wnd, &r);
  MapWindowPoints(nullptr, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

TEST(LiveGeometry, BoundsReadBackAfterTheWindowIsMovedOrSized) {
  struct Case {
    const char* name;
    bool child;  // else a top-level window
    std::function<void(HWND)> act;
    const char* expected;
  };
  // Each action works on the window directly, bypassing SetBounds, from 10,20 100x80. Moves keep
  // the size and sizing keeps the place. The z-order case ignores the 99,99,1,1 it passes because
  // of SWP_NOMOVE and SWP_NOSIZE.
  const Case cases[] = {
      {"moved", false,
       [](HWND w) { SetWindowPos(w, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); },
       "30,40 100x80"},
      {"sized", false,
       [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); },
       "10,20 150x90"},
      {"moved left of the screen and sized at once", false, [](HWND w) { MoveWindow(w, -50, 5, 60, 70, FALSE); },
       "-50,5 60x70"},
      {"child moved inside its parent", true,
       [](HWND w) { SetWindowPos(w, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); },
       "5,6 100x80"},
      {"child sized", true, [](HWND w) { MoveWindow(w, 10, 20, 33, 44, FALSE); }, "10,20 33x44"},
      {"only brought to the top", false,
       [](HWND w) { SetWindowPos(w, HWND_TOP, 99, 99, 1, 1, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE); },
       "10,20 100x80"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh parent, so no case sees another's moves.
    tk_test::TTopLevelControl parent;
    parent.SetBounds(200, 150, 300, 300);
    TWinControl* control = &parent;
    if (c.child) {
      control = new TWinControl(&parent);
      control->SetParent(&parent);
    }
    control->SetBounds(10, 20, 100, 80);
    // Handle creates the window at the bounds set just before, and the action then changes it
    // behind the control's back.
    c.act(control->Handle());
    EXPECT_EQ(Bounds(*control), c.expected) << c.name;
    // The control's values must also agree with what the window itself reports.
    EXPECT_EQ(Bounds(*control), WindowBounds(control->Handle())) << c.name;
  }
}

TEST(LiveGeometry, SizeTheSystemRefusesIsNotBelieved) {
  TForm form;  // a sizeable frame has a smallest size
  // A 1 × 1 size is smaller than a sizeable frame allows, so the control must report the size the
  // system actually gave.
  form.SetBounds(10, 20, 1, 1);
  const HWND wnd = form.Handle();
  EXPECT_GE(form.Width(), GetSystemMetrics(SM_CXMINTRACK));
  EXPECT_EQ(Bounds(form), WindowBounds(wnd));
}

TEST(LiveGeometry, MinimizedFormKeepsThePlaceItComesBackTo) {
  TForm form;
  form.SetBounds(40, 50, 200, 150);
  const HWND wnd = form.Handle();
  // While minimized, the window's rectangle is that of its minimized state, so the control must
  // keep the bounds it is restored to.
  ShowWindow(wnd, SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(IsIconic(wnd));
  EXPECT_EQ(Bounds(form), "40,50 200x150");
  // Hides the window again so the test leaves nothing showing.
  ShowWindow(wnd, SW_HIDE);
}

constexpr unsigned Icons(std::initializer_list<TBorderIcon> icons) {
  unsigned set = 0;
  // One bit per enumerator value, e.g. biSystemMenu and biMinimize set bits 1 << biSystemMenu and
  // 1 << biMinimize, the mask SetBorderIcons takes.
  for (const TBorderIcon i : icons) set |= 1u << i;
  return set;
}

TEST(FormStyles, BorderStyleAndIconsMakeTheWindowStyles) {
  struct Case {
    const char* name;
    TFormBorderStyle style;
    unsigned icons;
    DWORD has, lacks, ex_has, ex_lacks;
  };
  constexpr DWORD kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  // Each case lists the style and extended-style bits the window must have and must lack for a
  // border style and button set. Boxes without biSystemMenu show neither box, dialog frames drop
  // both boxes, and help shows only when no box is shown. A mask of 0 checks nothing.
  const Case cases[] = {
      {"the updater's form: boxes without a system menu show none", bsSizeable, Icons({biMinimize, biMaximize}),
       WS_CAPTION | WS_THICKFRAME, WS_SYSMENU | kBoxes | WS_POPUP, WS_EX_APPWINDOW, WS_EX_TOOLWINDOW},
      {"sizeable with every button", bsSizeable, Icons({biSystemMenu, biMinimize, biMaximize}),
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | kBoxes, WS_POPUP, 0, WS_EX_CONTEXTHELP},
      {"single frame", bsSingle, Icons({biSystemMenu, biMinimize}), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0},
      {"dialog: no boxes, a modal frame", bsDialog, Icons({biSystemMenu, biMinimize, biMaximize}),
       WS_POPUP | WS_CAPTION | WS_SYSMENU, kBoxes | WS_THICKFRAME, WS_EX_DLGMODALFRAME, 0},
      {"dialog with help", bsDialog, Icons({biSystemMenu, biHelp}), WS_SYSMENU, 0, WS_EX_CONTEXTHELP, 0},
      {"help is not shown beside boxes", bsSizeable, Icons({biSystemMenu, biHelp, biMinimize}), WS_MINIMIZEBOX, 0,
       0, WS_EX_CONTEXTHELP},
      {"no border: no caption and no buttons", bsNone, Icons({biSystemMenu, biMinimize}), WS_POPUP,
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | kBoxes, 0, 0},
      {"tool window", bsToolWindow, Icons({biSystemMenu, biMaximize}), WS_CAPTION | WS_SYSMENU,
       WS_THICKFRAME | kBoxes, WS_EX_TOOLWINDOW, 0},
      {"sizeable tool window", bsSizeToolWin, Icons({biSystemMenu}), WS_CAPTION | WS_THICKFRAME, kBoxes,
       WS_EX_TOOLWINDOW, 0},
  };
  const auto check = [](HWND wnd, const Case& c, const char* how) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_EXSTYLE));
    // Masking with the required bits and comparing with them checks that every listed bit is set,
    // ignoring the others.
    EXPECT_EQ(style & c.has, c.has) << c.name << how;
    EXPECT_EQ(style & c.lacks, 0u) << c.name << how;
    EXPECT_EQ(ex_style & c.ex_has, c.ex_has) << c.name << how;
    EXPECT_EQ(ex_style & c.ex_lacks, 0u) << c.name << how;
  };
  for (const Case& c : cases) {
    TForm made_so;
    made_so.SetBorderStyle(c.style);
    made_so.SetBorderIcons(c.icons);
    check(made_so.Handle(), c, ", made with them");

    // Changed on a window that exists: same styles, and the client area
    // keeps its size whatever the frame now takes.
    TForm changed;
    changed.SetBounds(30, 30, 240, 180);
    // Handle creates the window with the default style, so the changes below apply to a live
    // window.
    const HWND wnd = changed.Handle();
    RECT before{};
    GetClientRect(wnd, &before);
    changed.SetBorderStyle(c.style);
    changed.SetBorderIcons(c.icons);
    check(wnd, c, ", changed later");
    RECT after{};
    GetClientRect(wnd, &after);
    // GetClientRect's left and top are 0, so comparing right and bottom compares the client size.
    EXPECT_EQ(after.right, before.right) << c.name;
    EXPECT_EQ(after.bottom, before.bottom) << c.name;
    // The frame change must not move the window's left edge.
    EXPECT_EQ(changed.Left(), 30) << c.name;
    EXPECT_EQ(Bounds(changed), WindowBounds(wnd)) << c.name;
  }
}

TEST(FormStyles, BorderStyleIsReadFromTheResource) {
  TObjectRecord record;
  record.ClassName = "TForm";
  record.Name = "Dialog";
  record.Properties.push_back({"BorderStyle", TValue::Ident("bsToolWindow")});
  TForm form;
  // The identifier bsToolWindow in the resource must set BorderStyle when the form is read.
  form.ReadForm(WriteObjectBinary(record));
  EXPECT_EQ(form.BorderStyle(), bsToolWindow);
}

}  // namespace

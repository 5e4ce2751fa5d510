// An owned form dragged by its caption takes along the skinned forms docked
// to it, on real windows: those that snap to forms and touch one of its
// sides when the drag starts move by the same offset; one a gap away, one
// that does not snap to forms, and any form of an owner that is not an
// owned form stay where they are.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "form_window_fixture.h"

namespace {

using OwnedFormsTest = FormWindowTest;

TEST_F(OwnedFormsTest, TheFormsDockedToItsSidesFollowItsCaptionDrag) {
  struct Case {
    const char* what;
    bool ownedForm;
    bool snapsToForms;
    int gap;  // between the owner's right side and the other form
    bool follows;
  };
  const Case cases[] = {
      {"docked to the right side", true, true, 0, true},
      {"a gap away", true, true, 3, false},
      {"not snapping to forms", true, false, 0, false},
      {"the owner not an owned form", false, true, 0, false},
  };
  Show();
  for (const Case& c : cases) {
    Frame().Gravitation().OwnedForm = c.ownedForm;
    TSkinnedForm other;
    other.Frame().Gravitation().SnapToForms = c.snapsToForms;
    const RECT owner = Bounds();
    other.Form().SetBounds(owner.right + c.gap, owner.top + 10, 120, 90);
    other.Form().Show();
    PumpFor(100);
    SetForegroundWindow(Wnd());
    const RECT before = other.WindowRect();
    Drag(kCaptionPoint, 40, 30);
    PumpFor(50);
    const RECT moved = Bounds();
    ASSERT_EQ(moved.left - owner.left, 40) << c.what;
    const RECT after = other.WindowRect();
    EXPECT_EQ(Text(after), Text(c.follows ? Offset(before, 40, 30) : before)) << c.what;
    // Back where it started for the next case.
    Frame().MoveWindow(owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top);
  }
}

}  // namespace

namespace {

// A skinned form made a child of another window: it lies in, and snaps to,
// that window's client area, and moves there in the parent's coordinates.
TEST_F(OwnedFormsTest, AChildFormsParentRectangleIsItsParentsClientArea) {
  TSkinnedForm host;
  host.Form().SetBounds(50, 50, 600, 500);
  host.Form().Show();
  PumpFor(100);
  const HWND child = Wnd();
  SetWindowLongPtrW(child, GWL_STYLE, (GetWindowLongPtrW(child, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
  SetParent(child, host.Handle());
  SetWindowPos(child, nullptr, 30, 40, kWindowWidth, kWindowHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(child, SW_SHOWNA);
  PumpFor(50);
  RECT client{};
  GetClientRect(host.Handle(), &client);
  MapWindowPoints(host.Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  // 12 pixels inside the parent's left and top edges: it snaps to them,
  // not to the screen's.
  const RECT inside{client.left + 12, client.top + 12, client.left + 12 + kWindowWidth, client.top + 12 + kWindowHeight};
  EXPECT_EQ(Text(Frame().ApplyGravitation(inside)), Text(Offset(inside, -12, -12)));
  // A move by the frame goes by the offset asked, on the screen.
  const RECT before = Bounds();
  Frame().MoveWindow(25, 15);
  EXPECT_EQ(Text(Bounds()), Text(Offset(before, 25, 15)));
  SetParent(child, nullptr);
}

}  // namespace

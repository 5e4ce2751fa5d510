// Windowless controls get the mouse from their parent's window: the
// messages over them, enter and leave as the pointer comes and goes, the
// mouse held while a button is down, and holes where their hit test says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit_win/test_windows.h"
#include "toolkit/win/graphic_control.h"

namespace {

// Log coordinates are relative to the control: the parent point (15,15) over A at (10,10) logs as
// "5,5".
std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Writes down what reaches it, under its name.
class TMouseProbe : public TGraphicControl {
 public:
  // Bounds arrive as a rectangle and are turned into left, top, width and height. For example,
  // {10, 10, 60, 40} gives SetBounds(10, 10, 50, 30).
  TMouseProbe(TWinControl& parent, std::string name, RECT bounds, std::string& log)
      : TGraphicControl(&parent), name_(std::move(name)), log_(log) {
    SetParent(&parent);
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    // The expected logs put the click before the up, as in "A click; A up 49,29; ".
    OnClick = [this](TObject*) { Note("click"); };
  }
  static const MessageTable& Messages();
  // Returning the static table is what lets dispatch reach the enter and leave handlers below.
  const MessageTable& MessageHandlers() const override { return Messages(); }
  // A hole in the middle column, for the hit-test cases.
  bool holed = false;

  // With holed set, the middle third of the width is refused. For B, 50 wide, 50/3 = 16 and 2*50/3
  // = 33, so local x from 16 to 32 is a hole. Parent x 95 is local 25, which falls in the hole.
  bool HitTest(POINT p) const override { return !holed || p.x < Width() / 3 || p.x >= 2 * Width() / 3; }

 protected:
  void MouseDown(TMouseButton, TShiftState shift, int x, int y) override {
    // ssDouble is set for the down that comes from WM_LBUTTONDBLCLK, giving "double down".
    Note(std::string(shift.Contains(ssDouble) ? "double " : "") + "down " + Pt(x, y));
  }
  void MouseMove(TShiftState, int x, int y) override { Note("move " + Pt(x, y)); }
  void MouseUp(TMouseButton, TShiftState, int x, int y) override { Note("up " + Pt(x, y)); }

 private:
  // Every entry ends in "; ", so a step's expected string is a simple concatenation.
  void Note(const std::string& what) { log_ += name_ + " " + what + "; "; }
  void CMMouseEnter(TWMNoParams&) { Note("enter"); }
  void CMMouseLeave(TWMNoParams&) { Note("leave"); }

  std::string name_;
  // This refers to the caller's string. In RunSteps, log is declared before parent, so log is
  // destroyed after parent.
  std::string& log_;
};

const MessageTable& TMouseProbe::Messages() {
  // The table is built once, on first use, and shared by every probe.
  static const MessageTable table = MessageTable::Of<TMouseProbe, TGraphicControl>(
      On<CM_MOUSEENTER, &TMouseProbe::CMMouseEnter>(), On<CM_MOUSELEAVE, &TMouseProbe::CMMouseLeave>());
  return table;
}

// The parent, writing down its own enter and leave.
class TParentProbe : public tk_test::TTopLevelControl {
 public:
  // 200 by 100 leaves room outside both probes; for example, (150,80) lies on the parent only.
  explicit TParentProbe(std::string& log) : log_(log) { SetBounds(0, 0, 200, 100); }
  static const MessageTable& Messages() {
    static const MessageTable table = MessageTable::Of<TParentProbe, tk_test::TTopLevelControl>(
        On<CM_MOUSEENTER, &TParentProbe::CMMouseEnter>(), On<CM_MOUSELEAVE, &TParentProbe::CMMouseLeave>());
    return table;
  }
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
  void CMMouseEnter(TWMNoParams&) { log_ += "parent enter; "; }
  void CMMouseLeave(TWMNoParams&) { log_ += "parent leave; "; }
  std::string& log_;
};

// A step holds a message, a point in parent coordinates, and the exact log that message must
// produce.
struct Step {
  UINT msg;
  int x, y;
  const char* expected;
};

// Each coordinate is cut to 16 bits and packed as x in the low word and y in the high word.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// Button-down messages carry MK_LBUTTON. WM_LBUTTONUP and moves carry no keys, since the button is
// up after a release.
WPARAM KeysDuring(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return MK_LBUTTON;
    default:
      return 0;
  }
}

// Runs the steps against a parent with two probes side by side, A at
// (10, 10)-(60, 40) and B at (70, 10)-(120, 40).
void RunSteps(const char* scenario, const std::vector<Step>& steps, bool b_enabled = true, bool b_holed = false) {
  std::string log;
  TParentProbe parent(log);
  auto* a = new TMouseProbe(parent, "A", {10, 10, 60, 40}, log);
  auto* b = new TMouseProbe(parent, "B", {70, 10, 120, 40}, log);
  b->SetEnabled(b_enabled);
  b->holed = b_holed;
  (void)a;
  const HWND wnd = parent.Handle();
  for (const Step& s : steps) {
    // The log is cleared before each message, so each expectation covers that message alone.
    log.clear();
    SendMessageW(wnd, s.msg, KeysDuring(s.msg), At(s.x, s.y));
    EXPECT_EQ(log, s.expected) << scenario << ", message 0x" << std::hex << s.msg << std::dec << " at " << Pt(s.x, s.y);
  }
  // A run that ends with the button still held would otherwise leave this window holding the
  // capture.
  if (GetCapture() == wnd) ReleaseCapture();
}

// The first move, at (150,80), touches only the parent. Moving from A to B logs A's leave before
// B's enter. WM_MOUSELEAVE ends B first and then the parent.
TEST(WindowlessMouse, EnterAndLeaveFollowThePointer) {
  RunSteps("moving across",
           {
               {WM_MOUSEMOVE, 150, 80, "parent enter; "},
               {WM_MOUSEMOVE, 15, 15, "A enter; A move 5,5; "},
               {WM_MOUSEMOVE, 20, 16, "A move 10,6; "},
               {WM_MOUSEMOVE, 80, 15, "A leave; B enter; B move 10,5; "},
               {WM_MOUSEMOVE, 150, 80, "B leave; "},
               {WM_MOUSEMOVE, 71, 39, "B enter; B move 1,29; "},
               {WM_MOUSELEAVE, 0, 0, "B leave; parent leave; "},
           });
}

TEST(WindowlessMouse, PressHoldsTheMouseUntilTheRelease) {
  RunSteps("press, drag out, release elsewhere",
           {
               {WM_MOUSEMOVE, 20, 20, "parent enter; A enter; A move 10,10; "},
               {WM_LBUTTONDOWN, 20, 20, "A down 10,10; "},
               // Held: A gets the moves wherever they are, B stays cold.
               {WM_MOUSEMOVE, 90, 20, "A leave; A move 80,10; "},
               {WM_MOUSEMOVE, 150, 80, "A move 140,70; "},
               {WM_MOUSEMOVE, 25, 25, "A enter; A move 15,15; "},
               {WM_MOUSEMOVE, 90, 20, "A leave; A move 80,10; "},
               // Released over B: no click, and B is under the pointer now.
               {WM_LBUTTONUP, 90, 20, "A up 80,10; B enter; "},
           });
  // (59,39) is A's last pixel, local (49,29). Because it is still inside A, the release produces a
  // click.
  RunSteps("press and release on the control",
           {
               {WM_MOUSEMOVE, 20, 20, "parent enter; A enter; A move 10,10; "},
               {WM_LBUTTONDOWN, 20, 20, "A down 10,10; "},
               {WM_LBUTTONUP, 59, 39, "A click; A up 49,29; "},
           });
  // A's right edge, x 60, is outside A, so the up comes after a leave and produces no click. A
  // down with no move before it still produces the enters.
  RunSteps("released on the right edge, which is outside",
           {
               {WM_LBUTTONDOWN, 20, 20, "parent enter; A enter; A down 10,10; "},
               {WM_LBUTTONUP, 60, 20, "A leave; A up 50,10; "},
           });
  // The second down carries the double flag, and its release produces no second click.
  RunSteps("double click",
           {
               {WM_LBUTTONDOWN, 20, 20, "parent enter; A enter; A down 10,10; "},
               {WM_LBUTTONUP, 20, 20, "A click; A up 10,10; "},
               {WM_LBUTTONDBLCLK, 20, 20, "A double down 10,10; "},
               {WM_LBUTTONUP, 20, 20, "A up 10,10; "},
           });
}

TEST(WindowlessMouse, HeldMouseShowsAsTheParentsCapture) {
  std::string log;
  TParentProbe parent(log);
  auto* a = new TMouseProbe(parent, "A", {10, 10, 60, 40}, log);
  const HWND wnd = parent.Handle();
  SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20));
  // While the button is held, the control reports the press as held, and the parent's window holds
  // the Win32 capture.
  EXPECT_TRUE(a->MouseCapture());
  EXPECT_EQ(GetCapture(), wnd);
  SendMessageW(wnd, WM_LBUTTONUP, 0, At(20, 20));
  EXPECT_FALSE(a->MouseCapture());
  EXPECT_EQ(GetCapture(), nullptr);

  // Another window taking the mouse cancels the press: no click follows.
  SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20));
  tk_test::ForeignWindow other;
  // Moving the capture to another window clears A's hold.
  SetCapture(other.get());
  EXPECT_FALSE(a->MouseCapture());
  // This releases the other window's capture, which belongs to the same thread.
  ReleaseCapture();
  log.clear();
  SendMessageW(wnd, WM_LBUTTONUP, 0, At(20, 20));
  // The release over A still reaches A as an up, but without a click.
  EXPECT_EQ(log, "A up 10,10; ");

  // A control that goes away while it holds the mouse lets it go.
  SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20));
  // Deleting the holding control frees the capture. The following move then logs nothing, because
  // the parent has already been entered.
  delete a;
  EXPECT_EQ(GetCapture(), nullptr);
  log.clear();
  SendMessageW(wnd, WM_MOUSEMOVE, 0, At(25, 25));
  EXPECT_EQ(log, "");
}

TEST(WindowlessMouse, HitTestDecidesWhoGetsThePointer) {
  // Over a disabled B, the pointer and the press reach only the parent.
  RunSteps("disabled control: the parent keeps the mouse",
           {
               {WM_MOUSEMOVE, 80, 15, "parent enter; "},
               {WM_LBUTTONDOWN, 80, 15, ""},
           },
           false);
  // Parent x 72 is B's local 2, which hits B. x 95 is local 25, in the hole, so B leaves. x 115 is
  // local 45, which hits B again.
  RunSteps("a hole in B",
           {
               {WM_MOUSEMOVE, 72, 15, "parent enter; B enter; B move 2,5; "},
               {WM_MOUSEMOVE, 95, 15, "B leave; "},
               {WM_MOUSEMOVE, 115, 15, "B enter; B move 45,5; "},
           },
           true, true);
}

}  // namespace

/*
 * Drives TButtonModel without a window. Each event is a function of the model that returns its
 * TButtonReaction, so mouse, keyboard, dialog-key, focus and enabling events mix freely in one
 * table. The first test plays each case's events on a fresh button captioned "E&xit", checks the
 * look after every step and totals the clicks. The second checks the single reaction of one event
 * after some set-up events. The third checks IsAccel against captions with and without ampersands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/button_model.h"

namespace {

using Event = std::function<TButtonReaction(TButtonModel&)>;

// Points are in the button's own coordinates and captured by value, so the event can sit in a
// table and be played later.
Event Down(int x, int y) { return [=](TButtonModel& b) { return b.MouseDown({x, y}); }; }
Event Move(int x, int y) { return [=](TButtonModel& b) { return b.MouseMove({x, y}); }; }
Event Up(int x, int y) { return [=](TButtonModel& b) { return b.MouseUp({x, y}); }; }
const Event kEnter = [](TButtonModel& b) { return b.MouseEnter(); };
const Event kLeave = [](TButtonModel& b) { return b.MouseLeave(); };
const Event kCaptureLost = [](TButtonModel& b) { return b.CaptureLost(); };
// The table treats a true second argument as Alt held: "alt and space is not a press" expects the
// focused look and no click.
const Event kSpaceDown = [](TButtonModel& b) { return b.KeyDown(TButtonModel::kKeySpace, false); };
const Event kAltSpaceDown = [](TButtonModel& b) { return b.KeyDown(TButtonModel::kKeySpace, true); };
const Event kSpaceUp = [](TButtonModel& b) { return b.KeyUp(TButtonModel::kKeySpace); };
// modifiers stands for Shift, Ctrl or Alt held, and canFocus for whether the button could take the
// focus; the table expects Enter to click nothing when either is set the wrong way.
Event DialogKey(int key, bool modifiers = false, bool canFocus = true) {
  return [=](TButtonModel& b) { return b.DialogKey(key, modifiers, canFocus); };
}
const Event kReturn = DialogKey(TButtonModel::kKeyReturn);
const Event kEscape = DialogKey(TButtonModel::kKeyEscape);
Event Char(wchar_t ch, bool canFocus = true) {
  return [=](TButtonModel& b) { return b.DialogChar(ch, canFocus); };
}
// FocusChanged reports whether the focus went to a button (true) or to another control (false); in
// the table only false lets a default button show kDefault and take Enter.
const Event kFocusToOther = [](TButtonModel& b) { return b.FocusChanged(false); };
const Event kFocusToButton = [](TButtonModel& b) { return b.FocusChanged(true); };
// Enter and Exit are the button's own gain and loss of focus, shown as kFocused, unlike
// FocusChanged.
const Event kFocus = [](TButtonModel& b) { return b.Enter(); };
const Event kUnfocus = [](TButtonModel& b) { return b.Exit(); };
const Event kHide = [](TButtonModel& b) { return b.Hidden(); };
const Event kDisable = [](TButtonModel& b) { return b.SetEnabled(false); };
const Event kEnable = [](TButtonModel& b) { return b.SetEnabled(true); };
// Set-up events return an empty reaction, so they never count as a click.
const Event kMakeDefault = [](TButtonModel& b) {
  b.SetDefault(true);
  return TButtonReaction{};
};
const Event kMakeCancel = [](TButtonModel& b) {
  b.Cancel = true;
  return TButtonReaction{};
};

// Each look is the face, a second member and the text face; only kDefault has its first two
// differ, pairing kbdsDefault with a normal second member and normal text.
constexpr TButtonLook kNormal{kbdsNormal, kbdsNormal, ktfButtonTextNormal};
constexpr TButtonLook kHot{kbdsHot, kbdsHot, ktfButtonTextHot};
constexpr TButtonLook kPressed{kbdsPressed, kbdsPressed, ktfButtonTextPressed};
constexpr TButtonLook kFocused{kbdsFocused, kbdsFocused, ktfButtonTextFocused};
constexpr TButtonLook kDefault{kbdsDefault, kbdsNormal, ktfButtonTextNormal};
constexpr TButtonLook kDisabled{kbdsDisabled, kbdsDisabled, ktfButtonTextDisabled};

// Looks are compared by name so that a failed check prints words; a look outside the six prints as
// "face " followed by its Face number.
std::string Name(const TButtonLook& look) {
  if (look == kNormal) return "normal";
  if (look == kHot) return "hot";
  if (look == kPressed) return "pressed";
  if (look == kFocused) return "focused";
  if (look == kDefault) return "default";
  if (look == kDisabled) return "disabled";
  return "face " + std::to_string(look.Face);
}

}  // namespace

// A 75 x 25 button captioned "E&xit": each case plays its events and names
// the face after each one, and how many clicks the whole run gave.
TEST(ButtonModel, FacesAndClicksFollowMouseKeyboardAndFocus) {
  struct Step {
    Event event;
    TButtonLook after;
  };
  struct Case {
    std::string what;
    std::vector<Step> steps;
    int clicks;
  };
  // The edge cases hold the model to a 0..74 by 0..24 area: (74, 24) still clicks, while (75, 10),
  // (10, 25) and (10, -1) are outside. In "dragged out and back", Move(10, 0) is inside again and
  // shows pressed, so the release there counts 1 click.
  const std::vector<Case> cases = {
      {"hover shows the hot face until the mouse leaves",
       {{kEnter, kHot}, {kLeave, kNormal}}, 0},
      {"a press and a release inside click once",
       {{kEnter, kHot}, {Down(10, 10), kPressed}, {Up(10, 10), kHot}}, 1},
      {"the last pixel inside still clicks", {{Down(1, 1), kPressed}, {Up(74, 24), kNormal}}, 1},
      {"a release on the right edge does not click",
       {{Down(10, 10), kPressed}, {Up(75, 10), kNormal}}, 0},
      {"a release on the bottom edge does not click",
       {{Down(10, 10), kPressed}, {Up(10, 25), kNormal}}, 0},
      {"dragged out it shows raised, released outside it does not click",
       {{kEnter, kHot},
        {Down(10, 10), kPressed},
        {Move(80, 10), kHot},
        {kLeave, kNormal},
        {Up(80, 10), kNormal}},
       0},
      {"dragged out and back it shows pressed again",
       {{Down(10, 10), kPressed}, {Move(10, -1), kNormal}, {Move(10, 0), kPressed}, {Up(10, 0), kNormal}},
       1},
      {"a move without a press does not press",
       {{kEnter, kHot}, {Move(10, 10), kHot}, {Up(10, 10), kHot}}, 0},
      {"losing the capture ends the press without a click",
       {{Down(10, 10), kPressed}, {kCaptureLost, kNormal}, {Up(10, 10), kNormal}}, 0},
      {"space pressed and released clicks once",
       {{kFocus, kFocused}, {kSpaceDown, kPressed}, {kSpaceDown, kPressed}, {kSpaceUp, kFocused}},
       1},
      {"alt and space is not a press", {{kFocus, kFocused}, {kAltSpaceDown, kFocused}, {kSpaceUp, kFocused}},
       0},
      {"a space release whose press went elsewhere does not click",
       {{kFocus, kFocused}, {kSpaceUp, kFocused}}, 0},
      {"Enter clicks the default button while no button has the focus",
       {{kMakeDefault, kNormal}, {kFocusToOther, kDefault}, {kReturn, kDefault}}, 1},
      {"Enter leaves the default button alone while another button has the focus",
       {{kMakeDefault, kNormal}, {kFocusToOther, kDefault}, {kFocusToButton, kNormal}, {kReturn, kNormal}},
       0},
      {"Enter clicks the focused button", {{kFocusToButton, kNormal}, {kFocus, kFocused}, {kReturn, kFocused}},
       1},
      {"Enter with Shift, Ctrl or Alt clicks nothing",
       {{kFocus, kFocused}, {DialogKey(TButtonModel::kKeyReturn, true), kFocused}}, 0},
      {"Enter clicks nothing that cannot take the focus",
       {{kFocus, kFocused}, {DialogKey(TButtonModel::kKeyReturn, false, false), kFocused}}, 0},
      {"Enter clicks neither an unfocused nor a non-default button", {{kReturn, kNormal}}, 0},
      {"Escape clicks the Cancel button", {{kMakeCancel, kNormal}, {kEscape, kNormal}}, 1},
      {"Escape leaves other buttons alone", {{kFocus, kFocused}, {kEscape, kFocused}}, 0},
      {"the accelerator clicks", {{Char(L'x'), kNormal}}, 1},
      {"the accelerator in capitals clicks", {{Char(L'X'), kNormal}}, 1},
      {"another letter of the caption does not", {{Char(L'E'), kNormal}}, 0},
      {"the accelerator clicks nothing that cannot take the focus", {{Char(L'x', false), kNormal}}, 0},
      {"a disabled button ignores the mouse",
       {{kDisable, kDisabled}, {kEnter, kDisabled}, {Down(10, 10), kDisabled}, {Up(10, 10), kDisabled}},
       0},
      {"a disabled button ignores its keys",
       {{kMakeCancel, kNormal}, {kFocus, kFocused}, {kDisable, kDisabled}, {kSpaceDown, kDisabled},
        {kSpaceUp, kDisabled}, {kReturn, kDisabled}, {kEscape, kDisabled}, {Char(L'x'), kDisabled}},
       0},
      {"disabling drops a press: enabled again it is raised and the release does not click",
       {{kEnter, kHot}, {Down(10, 10), kPressed}, {kDisable, kDisabled}, {kEnable, kHot}, {Up(10, 10), kHot}},
       0},
      {"disabling drops a held space bar",
       {{kFocus, kFocused}, {kSpaceDown, kPressed}, {kDisable, kDisabled}, {kEnable, kFocused},
        {kSpaceUp, kFocused}},
       0},
      {"pressed shows over hot, hot over focused, focused over default",
       {{kMakeDefault, kNormal}, {kFocusToOther, kDefault}, {kFocus, kFocused}, {kEnter, kHot},
        {Down(5, 5), kPressed}, {Up(5, 5), kHot}, {kLeave, kFocused}, {kUnfocus, kDefault}},
       1},
      {"hiding takes the focus away", {{kFocus, kFocused}, {kHide, kNormal}}, 0},
  };
  // A fresh model per case keeps a held press, default or cancel flag from leaking between cases;
  // the caption makes x the accelerator.
  for (const Case& c : cases) {
    TButtonModel button;
    button.Caption = L"E&xit";
    int clicks = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const TButtonReaction reaction = c.steps[i].event(button);
      // Only the run's total is checked, not which step clicked; the precedence case gets its 1
      // from Up(5, 5).
      clicks += reaction.Click ? 1 : 0;
      // i + 1 numbers the steps from one in the failure text, as the case lists read.
      EXPECT_EQ(Name(button.Look()), Name(c.steps[i].after)) << c.what << ", after step " << i + 1;
    }
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

// The before events run first and their reactions are ignored; only the last event's reaction is
// compared whole. The designated initializers leave every unnamed flag false, so an extra flag set
// would fail as surely as a missing one.
TEST(ButtonModel, EachEventSaysWhatTheControlMustDo) {
  struct Case {
    std::string what;
    std::vector<Event> before;
    Event event;
    TButtonReaction expected;
  };
  const std::vector<Case> cases = {
      {"a press takes the focus and repaints", {}, Down(3, 3), {.TakeFocus = true, .Invalidate = true}},
      {"a release inside repaints and clicks", {Down(3, 3)}, Up(3, 3), {.Invalidate = true, .Click = true}},
      {"a release outside repaints only", {Down(3, 3)}, Up(-1, 3), {.Invalidate = true}},
      {"a drag that stays inside changes nothing", {Down(3, 3)}, Move(4, 4), {}},
      {"a drag out repaints", {Down(3, 3)}, Move(100, 4), {.Invalidate = true}},
      {"the space release is the button's", {kSpaceDown}, kSpaceUp,
       {.Invalidate = true, .Click = true, .Handled = true}},
      {"another key is not", {}, [](TButtonModel& b) { return b.KeyDown(65, false); }, {}},
      {"Enter on the focused button is the button's", {kFocus}, kReturn, {.Click = true, .Handled = true}},
      {"Enter elsewhere is not", {}, kReturn, {}},
      {"the accelerator takes the focus and clicks", {}, Char(L'x'),
       {.TakeFocus = true, .Click = true, .Handled = true}},
      {"becoming default repaints", {kMakeDefault}, kFocusToOther, {.Invalidate = true}},
      {"staying not default does not", {}, kFocusToOther, {}},
      {"the same enabled state does not repaint", {}, kEnable, {}},
  };
  for (const Case& c : cases) {
    TButtonModel button;
    button.Caption = L"E&xit";
    for (const Event& e : c.before) e(button);
    EXPECT_EQ(c.event(button), c.expected) << c.what;
  }
}

// A single & marks the next character, matched without regard to case; && is a literal ampersand
// and marks nothing. In "&&&A" the pair is literal and the third & marks A, which matches 'a'. A
// trailing & marks nothing, and an empty caption has no accelerator.
TEST(ButtonModel, TheAcceleratorIsTheCharacterAfterASingleAmpersand) {
  struct Case {
    std::wstring caption;
    wchar_t ch;
    bool accel;
  };
  const std::vector<Case> cases = {
      {L"&Download", L'd', true},      {L"&Download", L'D', true},  {L"&Download", L'o', false},
      {L"Save && E&xit", L'x', true},  {L"Save && Exit", L'E', false}, {L"Save && Exit", L' ', false},
      {L"Ends with &", L'&', false},   {L"No accelerator", L'N', false},
      {L"\u66F4\u65B0&\u97CC\u9AD4", L'\u97CC', true},  {L"", L'a', false},
      {L"&&&A", L'a', true},
  };
  // Indexed so that a failure names the case by its one-based place in the table.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(IsAccel(cases[i].ch, cases[i].caption), cases[i].accel) << "case " << i + 1;
  }
}

/*
 * Feeds a windowless scroll bar's input to its scroll-bar model: the mouse handlers, the timer and
 * the range setters pass events to the model and give the reaction it returns to Apply, which
 * repaints and raises OnChange and OnScroll through ApplyScrollReaction. held_ marks a left press
 * from MouseDown until MouseUp or WMCancelMode ends it, so one press ends only once. Theme
 * messages and link changes repaint the bar, and a removed link is forgotten.
 */
#include "controls/te_scroll_bar.h"

#include "toolkit/win/dialog_messages.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"

namespace {

// The keyboard delay and speed are read on each call; if a query fails, the starting values 1 and
// 31 are passed on.
TKeyboardRepeat SystemKeyboardRepeat() {
  int delay = 1;
  DWORD speed = 31;
  SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
  SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
  return KeyboardRepeatFromSettings(delay, static_cast<int>(speed));
}

// The 16-bit range of a scroll increment.
int ScrollIncrement(int value) { return value < 1 ? 1 : (value > 32767 ? 32767 : value); }

}  // namespace

TTeScrollBar::TTeScrollBar(TComponent* owner) : TTeGraphicControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csCaptureMouse);
  SetControlStyle(style);
  // The thumb size comes from the system's vertical thumb metric.
  model_.Shape.ThumbSize = GetSystemMetrics(SM_CYVTHUMB);
  model_.Repeat = SystemKeyboardRepeat();
  // The starting height is the thumb size plus a border on each side; the width starts at 121.
  SetBounds(Left(), Top(), 121, model_.Shape.ThumbSize + 2 * model_.Shape.BorderWidth);
  SetPerformance(kspDoubleBuffer);
  // Each tick asks the model for its next repeat step and applies it as a mouse reaction is
  // applied.
  timer_.OnTimer = [this] { Apply(model_.TimerExpired()); };
  // Registered here and removed in the destructor, so the bar gets no theme notifications once
  // freed.
  AddThemeNotification(this);
}

TTeScrollBar::~TTeScrollBar() { RemoveThemeNotification(this); }

void TTeScrollBar::Apply(const TScrollBarReaction& reaction) {
  // Change and Scroll are the bar's overridable operations.
  struct TControlSide {
    TTeScrollBar& bar;
    void Refresh() { bar.Invalidate(); }
    void Change() { bar.Change(); }
    void Scroll(TTeScrollCode code, int& position) { bar.Scroll(code, position); }
  } side{*this};
  ApplyScrollReaction(model_, reaction, side);
}

bool TTeScrollBar::Themed() const { return IsObjectDefined(ksscScrollBar, theme_object_, theme_link_); }

void TTeScrollBar::SetBounds(int left, int top, int width, int height) {
  TTeGraphicControl::SetBounds(left, top, width, height);
  // The model keeps its own copy of the size for placing the parts, so each resize must pass
  // through here to keep the two equal.
  model_.Shape.Width = Width();
  model_.Shape.Height = Height();
}

void TTeScrollBar::SetOrientation(TTeScrollOrientation value) {
  model_.Shape.Orientation = value;
  Invalidate();
}

// Both steps are clamped to 1..32767: 0 becomes 1 and 40000 becomes 32767.
void TTeScrollBar::SetSmallChange(int value) { model_.SmallChange = ScrollIncrement(value); }
void TTeScrollBar::SetLargeChange(int value) { model_.LargeChange = ScrollIncrement(value); }

void TTeScrollBar::SetBorderWidth(int value) {
  if (value == model_.Shape.BorderWidth) return;
  model_.Shape.BorderWidth = value;
  Invalidate();
}

void TTeScrollBar::SetShowButtons(bool value) {
  if (value == model_.Shape.ShowButtons) return;
  model_.Shape.ShowButtons = value;
  Invalidate();
}

void TTeScrollBar::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  // FreeNotification makes the link report its removal, which Notification uses to drop the
  // pointer.
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  Invalidate();
}

void TTeScrollBar::SetThemeObject(const std::string& name) {
  if (name == theme_object_) return;
  theme_object_ = name;
  // Changing the name to "default" stores it without a repaint.
  if (name != "default") Invalidate();
}

void TTeScrollBar::Notification(TComponent* component, TOperation operation) {
  TTeGraphicControl::Notification(component, operation);
  // A removed link is forgotten, so the bar keeps no pointer to the freed component.
  if (operation == opRemove && component == theme_link_) theme_link_ = nullptr;
}

void TTeScrollBar::EnabledChanged() {
  TTeGraphicControl::EnabledChanged();
  // Keeps the model's enabled flag equal to the control's.
  model_.Enabled = Enabled();
}

// --- the mouse ---------------------------------------------------------------------

void TTeScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseDown(button, shift, x, y);
  // Only the left button starts a press; other buttons stop after the base handler.
  if (button != mbLeft) return;
  held_ = true;
  // The user may have changed the keyboard's settings since.
  model_.Repeat = SystemKeyboardRepeat();
  Apply(model_.MouseDown({x, y}));
}

void TTeScrollBar::MouseMove(TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseMove(shift, x, y);
  // Every move goes to the model, held or not.
  Apply(model_.MouseMove({x, y}));
}

void TTeScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseUp(button, shift, x, y);
  // A release with no left press behind it, as after WMCancelMode has ended the press, is ignored.
  if (button != mbLeft || !held_) return;
  held_ = false;
  Apply(model_.MouseUp({x, y}));
}

void TTeScrollBar::MouseLeave() {
  TTeGraphicControl::MouseLeave();
  Apply(model_.MouseLeave());
}

const MessageTable& TTeScrollBar::Messages() {
  static const MessageTable table = MessageTable::Of<TTeScrollBar, TTeGraphicControl>(
      On<CM_ENABLEDCHANGED, &TTeScrollBar::CMEnabledChanged>(), On<WM_GETDLGCODE, &TTeScrollBar::WMGetDlgCode>(),
      On<WM_CANCELMODE, &TTeScrollBar::WMCancelMode>(), On<SNM_THEMEMESSAGE, &TTeScrollBar::SNMThemeMessage>(),
      On<SNM_LINKCHANGED, &TTeScrollBar::SNMLinkChanged>());
  return table;
}

void TTeScrollBar::SNMThemeMessage(TSNMThemeMessage& m) {
  // Only these four theme codes repaint; others are ignored.
  if (m.Code == SMP_CHANGETHEME || m.Code == SMP_APPLYTHEME || m.Code == SMP_REMOVETHEME || m.Code == SMP_REPAINT)
    Invalidate();
}

void TTeScrollBar::SNMLinkChanged(TSNMLinkChanged& m) {
  // A change of any other link is ignored.
  if (m.Link != nullptr && m.Link == theme_link_) Invalidate();
}

void TTeScrollBar::CMEnabledChanged(TWMNoParams& m) {
  DefaultHandler(m.Message);
  Invalidate();
}

void TTeScrollBar::WMGetDlgCode(TWMGetDlgCode& m) {
  DefaultHandler(m.Message);
  // The default handler runs first, then its result is replaced with 1.
  m.SetResult(1);
}

// Another window took the mouse while a part was held: the press ends as a
// release would end it, or the repeat would go on with nobody holding it.
void TTeScrollBar::WMCancelMode(TWMNoParams& m) {
  TTeGraphicControl::WMCancelMode(m);
  if (!held_) return;
  held_ = false;
  // (-1, -1) lies left of and above the bar's area, which starts at 0, so the release falls on no
  // part.
  Apply(model_.MouseUp({-1, -1}));
}

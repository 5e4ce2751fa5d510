#include "controls/te_memo.h"

#include "controls/control_messages.h"

#include "theme/theme.h"
#include "theme/theme_link.h"
#include "toolkit/win/gdi_objects.h"
#include "theme/theme_manager.h"

TTeMemo::TTeMemo(TComponent* owner) : TMemo(owner) {
  pair_ = std::make_unique<TTeSubScrollBar>(this, [this](TComponent* o) { return CreateScrollBar(o); }, nullptr);
  AddThemeNotification(this);
}

TTeMemo::~TTeMemo() {
  RemoveThemeNotification(this);
  pair_->SetControl(nullptr);
  pair_.reset();
}

TTeScrollBar* TTeMemo::CreateScrollBar(TComponent* owner) { return new TTeScrollBar(owner); }

bool TTeMemo::Themed() const { return IsObjectDefined(kmscMemo, theme_object_, theme_link_); }

TteMemoDrawState TTeMemo::DrawState() const {
  if (!Enabled()) return kmdsDisabled;
  if (hot_) return kmdsHot;
  if (Focused()) return kmdsFocused;
  return kmdsNormal;
}

void TTeMemo::SetThemeObject(const std::string& name) {
  if (name == theme_object_) return;
  theme_object_ = name;
  Invalidate();
}

void TTeMemo::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  Invalidate();
}

void TTeMemo::Notification(TComponent* component, TOperation operation) {
  TMemo::Notification(component, operation);
  if (operation == opRemove && component == theme_link_) theme_link_ = nullptr;
}

void TTeMemo::SetParent(TWinControl* parent) {
  TMemo::SetParent(parent);
  if (pair_ != nullptr) pair_->SetParent(parent);
}

void TTeMemo::SetVisible(bool v) {
  TMemo::SetVisible(v);
  if (pair_ != nullptr) pair_->ControlVisibleChanged();
}

void TTeMemo::Dispatch(TMessage& message) {
  if (pair_ != nullptr) pair_->SubWndProc(message);
  TMemo::Dispatch(message);
}

void TTeMemo::Change() {
  // A window no one can see keeps no picture: showing it paints it anew,
  // so composing it now would be work thrown away (the whole log at start-up).
  if (HandleAllocated() && IsWindowVisible(WindowHandle())) DoPaint();
  OnChange(this);
}

const MessageTable& TTeMemo::Messages() {
  static const MessageTable table = MessageTable::Of<TTeMemo, TMemo>(
      On<WM_NCPAINT, &TTeMemo::WMNCPaint>(), On<WM_ERASEBKGND, &TTeMemo::WMEraseBkgnd>(),
      On<WM_PAINT, &TTeMemo::WMPaint>(), On<CM_MOUSEENTER, &TTeMemo::CMMouseEnterLeave>(),
      On<CM_MOUSELEAVE, &TTeMemo::CMMouseEnterLeave>(), On<CN_CTLCOLOREDIT, &TTeMemo::CNCtlColor>(),
      On<CN_CTLCOLORSTATIC, &TTeMemo::CNCtlColor>(), On<CN_COMMAND, &TTeMemo::CNCommand>(),
      On<WM_SETTEXT, &TTeMemo::WMSetText>(), On<SNM_THEMEMESSAGE, &TTeMemo::SNMThemeMessage>());
  return table;
}

// Hot is only looked at by the next paint: entering and leaving repaint
// nothing by themselves.
void TTeMemo::CMMouseEnterLeave(TWMNoParams& m) {
  DefaultHandler(m.Message);
  hot_ = m.Msg() == CM_MOUSEENTER;
  if (hot_) {
    MouseEnter();
  } else {
    MouseLeave();
  }
}

// The text goes over the background without filling its cells. The
// system's edit control also fills its whole client area with the brush it
// is given before drawing the text, which would cover the background the
// memo painted: it gets a hollow one.
//
// A memo that keeps the system's text colour writes in the theme's edit text
// colour instead, so that a dark skin's memo stays readable. One colour for
// every state: hot and focus repaint parts of the text only, which would
// leave lines of two colours, and a disabled edit control writes in the
// system's grey whatever it is told.
void TTeMemo::CNCtlColor(TWMCtlColor& m) {
  TMemo::CNCtlColor(m);
  if (TteTheme* theme = GetThemeLink(theme_link_); theme != nullptr && Themed() && Font().Color() == clWindowText)
    SetTextColor(m.DC, ColorToRGB(theme->Fonts().GetFont(ktfEditBoxTextNormal).Color()));
  SetBkMode(m.DC, TRANSPARENT);
  m.SetBrush(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
}

// What the user types.
void TTeMemo::CNCommand(TWMCommand& m) {
  DefaultHandler(m.Message);
  if (m.NotifyCode == EN_CHANGE) Change();
}

// A multi-line edit control tells nobody when its whole text is set, which
// is how the log grows: the memo notices that itself.
void TTeMemo::WMSetText(TWMSetText& m) {
  DefaultHandler(m.Message);
  Change();
}

void TTeMemo::SNMThemeMessage(TSNMThemeMessage& m) { ThemeMessage(m); }

void TTeMemo::ThemeMessage(TSNMThemeMessage& m) {
  if (!HandleAllocated()) return;
  if (m.Code != SMP_CHANGETHEME && m.Code != SMP_APPLYTHEME && m.Code != SMP_REMOVETHEME && m.Code != SMP_REPAINT)
    return;
  // The whole frame, then the client with its background.
  SendMessageW(WindowHandle(), WM_NCPAINT, 1, 0);
  ::InvalidateRect(WindowHandle(), nullptr, TRUE);
}

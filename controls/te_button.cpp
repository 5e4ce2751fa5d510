/*
 * A skinned push button. It forwards mouse, key, focus and enabled-state events to model_ and
 * carries out each TButtonReaction through Apply: focus first, then a repaint, then the click.
 * When it is Default or Cancel, it joins the dialog-button group of the form at the top of its
 * parents. It also tells that form where the focus went, so the default role can follow. Click
 * closes the form or sets its modal result before the base click runs OnClick.
 */
#include "controls/te_button.h"

#include <algorithm>

#include "controls/control_messages.h"
#include "toolkit/win/dialog_messages.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"
#include "toolkit/win/bitmap_resource.h"
#include "toolkit/win/button.h"
#include "toolkit/win/form.h"
#include "toolkit/win/image_list.h"

namespace {

// The form the control lies on, at any depth: the one whose buttons share
// the default role.
TCustomForm* ParentForm(TControl& control) {
  // Walks up to the topmost parent; if that is not a form, the result is null.
  TWinControl* root = control.Parent();
  while (root != nullptr && root->Parent() != nullptr) root = root->Parent();
  return dynamic_cast<TCustomForm*>(root);
}

// A push button answers Enter itself, so no default button does meanwhile.
bool IsPushButton(HWND window) {
  // A null window counts as no push button.
  const TWinControl* control = window != nullptr ? TWinControl::FromHandle(window) : nullptr;
  return dynamic_cast<const TTeButton*>(control) != nullptr || dynamic_cast<const TButton*>(control) != nullptr;
}

// The high bit of GetKeyState is set while the key is down.
bool ShiftCtrlOrAlt() {
  return (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0 ||
         (GetKeyState(VK_MENU) & 0x8000) != 0;
}

}  // namespace

TTeButton::TTeButton(TComponent* owner) : TTeControl(owner) {
  SetColor(clBtnFace);
  SetPerformance(kspDoubleBuffer);
  SetTabStop(true);
  SetParentFont(true);
  // A default size of 75x25 that keeps the current position.
  SetBounds(Left(), Top(), 75, 25);
  // The options change only from code or a resource; a paint follows anyway.
  font_options_.OnChange = [this](TObject*) { Invalidate(); };
  AddThemeNotification(this);
}

TTeButton::~TTeButton() {
  // The button detaches from the action, so the action keeps no pointer to a destroyed client.
  if (action_ != nullptr) action_->RemoveClient(this);
  RemoveThemeNotification(this);
}

void TTeButton::CreateParams(TCreateParams& params) {
  TTeControl::CreateParams(params);
  params.WinClassName = L"TkTeButton";
}

bool TTeButton::Themed() const { return IsObjectDefined(kbscButton, theme_object_, theme_link_); }

void TTeButton::Apply(const TButtonReaction& reaction) {
  // Focus is skipped when no window exists or the button already has it.
  if (reaction.TakeFocus && HandleAllocated() && !Focused()) SetFocus();
  if (reaction.Invalidate) Invalidate();
  if (reaction.Click) Click();
}

bool TTeButton::CanFocus() const {
  // Visibility and enabled state are checked at the window level; a button without a window cannot
  // take the focus.
  return HandleAllocated() && IsWindowVisible(WindowHandle()) && IsWindowEnabled(WindowHandle());
}

// --- properties --------------------------------------------------------------------

void TTeButton::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TTeButton::SetDefault(bool value) {
  if (value == model_.Default()) return;
  model_.SetDefault(value);
  // The model re-evaluates the default role against the current focus; group membership depends on
  // Default, so the button rejoins.
  FocusMoved(IsPushButton(GetFocus()));
  JoinFormButtons();
}

void TTeButton::SetCancel(bool value) {
  // There is no early return here, so group membership is re-derived every time.
  model_.Cancel = value;
  JoinFormButtons();
}

void TTeButton::WindowCreated() {
  TTeControl::WindowCreated();
  JoinFormButtons();
}

void TTeButton::SetParent(TWinControl* parent) {
  TTeControl::SetParent(parent);
  JoinFormButtons();
}

void TTeButton::JoinFormButtons() {
  TCustomForm* form = model_.Default() || model_.Cancel ? ParentForm(*this) : nullptr;
  // Join(nullptr) leaves any group the button was in.
  form_buttons_.Join(form != nullptr ? &form->DialogButtons() : nullptr);
}

// Returns false when the model does not handle the key, so the caller passes it on.
bool TTeButton::DialogKey(int key) {
  const TButtonReaction reaction = model_.DialogKey(key, ShiftCtrlOrAlt(), CanFocus());
  if (!reaction.Handled) return false;
  Apply(reaction);
  return true;
}

void TTeButton::FocusMoved(bool toPushButton) { Apply(model_.FocusChanged(toPushButton)); }

void TTeButton::TellFormOfFocus(HWND focused) {
  // HasFocus passes its own window; KillFocus passes the window that now has the focus.
  if (TCustomForm* form = ParentForm(*this)) form->DialogButtons().FocusMoved(IsPushButton(focused));
}

void TTeButton::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  Invalidate();
}

void TTeButton::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Invalidate();
}

void TTeButton::SetSpacing(int value) {
  if (value == spacing_) return;
  spacing_ = value;
  Invalidate();
}

void TTeButton::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  // The free notification lets Notification clear the pointer when the link is destroyed.
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  UpdateThemeLink(*this, theme_link_, theme_object_, true);
}

void TTeButton::SetThemeObject(const std::string& name) {
  if (name == theme_object_) return;
  theme_object_ = name;
  UpdateThemeLink(*this, theme_link_, theme_object_, true);
}

void TTeButton::Notification(TComponent* component, TOperation operation) {
  TTeControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == theme_link_) theme_link_ = nullptr;
  if (component == images_) {
    images_ = nullptr;
    Invalidate();
  }
  if (component == action_) {
    action_ = nullptr;
    // OnClick is cleared with the action because the handler set by ActionChange calls into it.
    OnClick.Clear();
    Invalidate();
  }
}

void TTeButton::Loaded() {
  TTeControl::Loaded();
  model_.Caption = Caption();
  JoinFormButtons();
  // SetAction defers ActionChange while loading; it is applied here.
  if (action_ != nullptr) ActionChange(*action_);
  UpdateThemeLink(*this, theme_link_, theme_object_, false);
}

// --- the picture, the stock kinds and the action ----------------------------------------

void TTeButton::SetKind(TBitBtnKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  if (kind != bkCustom) {
    const TStockButton& stock = StockButton(kind);
    // A stock kind sets the default role, the caption, the modal result and a two-cell picture
    // together.
    SetDefault(stock.Default);
    // A resource's own caption stays.
    if (!ComponentState().Contains(csLoading) || Caption().empty()) SetCaption(std::wstring(stock.Caption));
    modal_result_ = stock.ModalResult;
    if (TBitmap* picture = StockPicture(kind)) {
      tk::CopyBitmap(*picture, glyph_);
      num_glyphs_ = 2;
    }
  }
  Invalidate();
}

void TTeButton::SetGlyph(TBitmap& picture) {
  tk::CopyBitmap(picture, glyph_);
  const int cells = DerivedNumGlyphs(glyph_.Width(), glyph_.Height());
  // An empty picture keeps the previous cell count.
  if (!glyph_.Empty()) num_glyphs_ = cells;
  Invalidate();
}

void TTeButton::SetNumGlyphs(int value) {
  // For example, 0 becomes 1 and 7 becomes 4.
  value = std::clamp(value, 1, 4);
  if (value == num_glyphs_) return;
  num_glyphs_ = value;
  Invalidate();
}

void TTeButton::SetImages(TCustomImageList* images) {
  if (images == images_) return;
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
  images_ = images;
  if (images_ != nullptr) images_->FreeNotification(this);
  Invalidate();
}

void TTeButton::SetImageIndex(int value) {
  if (value == image_index_) return;
  image_index_ = value;
  Invalidate();
}

bool TTeButton::ImageIndexStored() const {
  // The index is stored only when it is set and differs from the action's own index.
  return image_index_ != -1 && (action_ == nullptr || action_->ImageIndex() != image_index_);
}

void TTeButton::SetLayout(TButtonLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TTeButton::SetBlackAndWhiteGlyph(bool value) {
  if (value == black_and_white_) return;
  black_and_white_ = value;
  Invalidate();
}

void TTeButton::SetAction(TAction* action) {
  if (action == action_) return;
  if (action_ != nullptr) {
    action_->RemoveClient(this);
    action_->RemoveFreeNotification(this);
  }
  action_ = action;
  if (action_ == nullptr) return;
  action_->AddClient(this);
  action_->FreeNotification(this);
  if (!ComponentState().Contains(csLoading)) ActionChange(*action_);
}

void TTeButton::ActionChange(TAction& action) {
  SetCaption(action.Caption());
  // The action runs its own handler, with itself as the sender.
  OnClick = [this](TObject*) {
    // action_ is checked at call time, so a handler that outlives the action does nothing.
    if (action_ != nullptr) action_->Execute();
  };
  Invalidate();
}

void TTeButton::Click() {
  TControl* top = this;
  while (top->Parent() != nullptr) top = top->Parent();
  auto* form = dynamic_cast<TCustomForm*>(top);
  // A Close-kind button closes the form; any other kind sets the form's modal result. In both
  // cases the base click then runs OnClick.
  if (kind_ == bkClose) {
    if (form != nullptr) form->Close();
  } else if (form != nullptr) {
    form->SetModalResult(modal_result_);
  }
  TTeControl::Click();
}

// The theme may place the button where it already is: the new look is
// drawn whether it moves or not.
void TTeButton::ThemeChanged() {
  Invalidate();
  UpdateThemeLink(*this, theme_link_, theme_object_, false);
}

void TTeButton::TextChanged() {
  TTeControl::TextChanged();
  model_.Caption = Caption();
}

void TTeButton::EnabledChanged() {
  TTeControl::EnabledChanged();
  // Nothing is done when the model already agrees.
  if (Enabled() == model_.Enabled()) return;
  // Tracking is read before SetEnabled changes the model. If a press was held and this window
  // still has the capture, the capture is released.
  const bool held = model_.Tracking();
  Apply(model_.SetEnabled(Enabled()));
  if (held && HandleAllocated() && GetCapture() == WindowHandle()) ReleaseCapture();
}

void TTeButton::SetVisible(bool v) {
  TTeControl::SetVisible(v);
  // Hiding lets the model drop hot and pressed states.
  if (!v) Apply(model_.Hidden());
}

// --- what happens to it --------------------------------------------------------------

// The model keeps hot and focused; the base's flags stay unused.
void TTeButton::MouseEnter() { Apply(model_.MouseEnter()); }

void TTeButton::MouseLeave() { Apply(model_.MouseLeave()); }

void TTeButton::HasFocus() {
  Apply(model_.Enter());
  TellFormOfFocus(WindowHandle());
}

void TTeButton::KillFocus() {
  Apply(model_.Exit());
  TellFormOfFocus(GetFocus());
}

const MessageTable& TTeButton::Messages() {
  static const MessageTable table = MessageTable::Of<TTeButton, TTeControl>(
      On<WM_LBUTTONDOWN, &TTeButton::WMMouse>(), On<WM_LBUTTONDBLCLK, &TTeButton::WMMouse>(),
      On<WM_MOUSEMOVE, &TTeButton::WMMouse>(), On<WM_LBUTTONUP, &TTeButton::WMMouse>(),
      On<WM_CAPTURECHANGED, &TTeButton::WMCaptureChanged>(),
      On<WM_KEYDOWN, &TTeButton::WMKey>(), On<WM_KEYUP, &TTeButton::WMKey>(),
      On<WM_GETDLGCODE, &TTeButton::WMGetDlgCode>(), On<BM_CLICK, &TTeButton::BMClick>());
  return table;
}

void TTeButton::WMMouse(TWMMouse& m) {
  DefaultHandler(m.Message);
  const TPoint p{m.Pos.x, m.Pos.y};
  // The size is refreshed on every mouse message, so hit tests use the current client area.
  model_.Width = ClientWidth();
  model_.Height = ClientHeight();
  switch (m.Msg()) {
    case WM_MOUSEMOVE:
      Apply(model_.MouseMove(p));
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const TButtonReaction reaction = model_.MouseDown(p);
      // The capture is taken only when the model begins tracking, so moves and the release outside
      // the button still arrive.
      if (model_.Tracking()) SetCapture(WindowHandle());
      Apply(reaction);
      break;
    }
    case WM_LBUTTONUP: {
      // The press ends before the capture goes, so losing the capture
      // here is no cancelled press; the click comes last.
      const TButtonReaction reaction = model_.MouseUp(p);
      if (GetCapture() == WindowHandle()) ReleaseCapture();
      Apply(reaction);
      break;
    }
    default: break;
  }
}

void TTeButton::WMCaptureChanged(TWMCaptureChanged& m) {
  DefaultHandler(m.Message);
  // A capture taken by the button itself is not a loss; any other window taking it cancels the
  // press.
  if (m.NewCapture != WindowHandle()) Apply(model_.CaptureLost());
}

void TTeButton::WMKey(TWMKey& m) {
  const int key = static_cast<int>(m.CharCode);
  if (m.Msg() == WM_KEYUP) {
    const TButtonReaction reaction = model_.KeyUp(key);
    // A key-up the model does not handle goes to the default handling.
    if (!reaction.Handled) DefaultHandler(m.Message);
    Apply(reaction);
    return;
  }
  if (key == VK_RETURN || key == VK_ESCAPE) {
    // Enter and Escape go through the dialog-key logic first; an unhandled one falls through to
    // the ordinary key-down.
    const TButtonReaction reaction = model_.DialogKey(key, ShiftCtrlOrAlt(), CanFocus());
    if (reaction.Handled) {
      Apply(reaction);
      return;
    }
  }
  DefaultHandler(m.Message);
  // Auto-repeated key-downs are ignored; the model is told whether Alt is held.
  if (!m.Repeated()) Apply(model_.KeyDown(key, (GetKeyState(VK_MENU) & 0x8000) != 0));
}

// The dialog navigation hands the focused button its Enter (and Escape when
// it is the Cancel button) instead of pressing the form's default; it knows
// the button by its accelerator.
void TTeButton::WMGetDlgCode(TWMGetDlgCode& m) {
  UINT code = DLGC_BUTTON;
  const UINT key = m.PendingKeyDown();
  // Escape is wanted only by the Cancel button.
  if (key == VK_RETURN || (key == VK_ESCAPE && model_.Cancel)) code |= DLGC_WANTMESSAGE;
  m.SetCode(code);
}

// The navigation found the caption's accelerator (or a program pressed the
// button): a button that could take the focus takes it and clicks.
void TTeButton::BMClick(TBMClick&) {
  // A disabled button, or one that cannot take the focus, ignores the click.
  if (!model_.Enabled() || !CanFocus()) return;
  Apply({.TakeFocus = true, .Click = true, .Handled = true});
}

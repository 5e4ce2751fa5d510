/*
 * Drives a skinned form's real window. Each public entry point refreshes the facts in Prepare,
 * takes one step of the TWindowStateMachine in Run, and has Execute carry out the operations that
 * step returns; the form's action events or WM_QUERYMINTOTRAY answer the questions the machine
 * asks. Presses, moves and releases on the frame go to TWindowDrag, whose steps move the window
 * through MoveWindowTo, draw XOR outlines on the screen and take owned forms along. The system
 * menu is either a linked popup menu or a built TTePopupWindow, whose chosen index maps back to a
 * copied item or a window action. The tray window and a shared link into the application's
 * minimize and restore events are created on first need.
 */
#include "controls/form_window_manager.h"

#include <algorithm>

#include "controls/child_form_parent.h"
#include "controls/control_messages.h"
#include "controls/owned_forms.h"
#include "controls/paint_pipeline.h"
#include "controls/popup_menu_window.h"
#include "controls/system_menu_images.h"
#include "controls/tray_window.h"
#include "controls/window_messages.h"
#include "controls/window_system_menu_strings.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/win_rect.h"

// The frame is held by reference and must outlive the manager.
TFormWindowManager::TFormWindowManager(TManagedFrame& form) : form_(form) {}

TFormWindowManager::~TFormWindowManager() {
  // The application's handlers keep the shared link; with manager cleared, they only call the
  // handlers found before this one.
  if (application_link_ != nullptr) application_link_->manager = nullptr;
}

HWND TFormWindowManager::Window() const { return form_.GetHandle(); }

// The frame's owner when it is a TCustomForm; null otherwise.
TCustomForm* TFormWindowManager::Form() const { return dynamic_cast<TCustomForm*>(form_.Owner()); }

HWND TFormWindowManager::ApplicationWindow() const {
  const TCustomForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  const HWND wnd = main != nullptr ? main->WindowHandle() : nullptr;
  // Falls back to this form's own window when there is no application, no main form, or no main
  // form handle.
  return wnd != nullptr ? wnd : Window();
}

// A minimized window stands far off the screen at a small size; the bounds
// that count are those it is restored to, which the system keeps relative
// to the primary monitor's work area.
TRect TFormWindowManager::Bounds() const {
  const HWND wnd = Window();
  RECT r{};
  if (wnd == nullptr) return {};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (IsIconic(wnd) && GetWindowPlacement(wnd, &placement)) {
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    r = placement.rcNormalPosition;
    // For example, a normal position of (100, 50), with a taskbar at the top that makes the work
    // area start at (0, 40), comes out as (100, 90) on the screen.
    OffsetRect(&r, primary.rcWork.left, primary.rcWork.top);
  } else {
    GetWindowRect(wnd, &r);
  }
  return ToTRect(r);
}

POINT TFormWindowManager::ToScreen(POINT window) const {
  const TRect b = Bounds();
  // Window coordinates are relative to the outer window rectangle: with bounds starting at (200,
  // 100), the point (10, 5) becomes (210, 105).
  return {b.Left + window.x, b.Top + window.y};
}

// --- the model ------------------------------------------------------------------

bool TFormWindowManager::GoesOn(const TWindowQuestion& question) {
  const HWND wnd = Window();
  if (question.Ask == TWindowAsk::TrayQuery) {
    // Without a window, the tray is allowed; a window that answers 1 to WM_QUERYMINTOTRAY keeps
    // the form out of it.
    return wnd == nullptr || SendMessageW(wnd, WM_QUERYMINTOTRAY, reinterpret_cast<WPARAM>(wnd), 0) != 1;
  }
  bool allow = true;
  // allow starts true, so an action with no event handler goes on; the handler may set it false to
  // stop the action.
  if (TTeFormActionEvent* event = form_.ActionEvent(question.Action)) (*event)(&form_, allow);
  return allow;
}

void TFormWindowManager::Prepare() {
  const HWND wnd = Window();
  TWindowFacts& facts = machine_.Facts;
  const TCustomForm* form = Form();
  // The facts are read afresh before every step, since handlers and message loops between steps
  // can change the form, its owner or the application.
  facts.HasForm = form != nullptr && wnd != nullptr;
  facts.Designing = form_.ComponentState().Contains(csDesigning);
  facts.Modal = form != nullptr && form->Modal();
  facts.HasOwnerWindow = wnd != nullptr && GetWindowLongPtrW(wnd, GWLP_HWNDPARENT) != 0;
  facts.MinimizeApplication = form_.MinimizeApplication();
  facts.Shadow = form_.Shadow().Enabled();
  facts.ApplicationTitle = Application != nullptr ? Application->Title() : std::wstring();
  facts.Caption = form_.GetCaption();
  machine_.Surroundings = form_.Surroundings();
}

template <typename Step>
void TFormWindowManager::Run(Step step) {
  Prepare();
  // Kept for comparison once all questions are answered: any change of state is followed by one
  // repaint of the frame.
  const TTeWindowState before = machine_.State();
  // The operations run with the machine in the state they lead to: the
  // form paints and hit-tests for that state.
  TWindowReaction reaction = step();
  for (;;) {
    // Each round carries out all of its operations, in the order the machine gave them, before any
    // question is asked.
    for (const TWindowOp& op : reaction.Ops) Execute(op);
    if (!reaction.Ask) break;
    // A handler may run a message loop in which the machine takes other
    // steps; the question keeps this one's place.
    const TWindowQuestion question = std::move(*reaction.Ask);
    const bool goOn = GoesOn(question);
    // Facts are refreshed again because the answer came from program code that may have changed
    // them.
    Prepare();
    reaction = machine_.Answer(question, goOn, Bounds());
  }
  if (machine_.State() != before) form_.FrameChanged(TManagedFrame::TFrameChange::Look);
}

void TFormWindowManager::Perform(TWindowAction action) {
  if (action == TWindowAction::None) return;
  Run([&] { return machine_.Perform(action, Bounds()); });
}

void TFormWindowManager::SetWindowState(TTeWindowState value, bool loading) {
  Run([&] { return machine_.SetWindowState(value, loading, Bounds()); });
}

void TFormWindowManager::Loaded() {
  // Staying on top was read before the form had its window to put there.
  if (form_.StayOnTop()) form_.SetStayOnTop(true);
  Run([&] { return machine_.Loaded(Bounds()); });
}

void TFormWindowManager::StartAction(TTeWindowState state) {
  Run([&] { return machine_.StartAction(state, Bounds()); });
}

void TFormWindowManager::SystemMinimized() {
  Run([&] { return machine_.SystemMinimize(Bounds()); });
}

void TFormWindowManager::SystemRestored() {
  Run([&] { return machine_.SystemRestore(Bounds()); });
}

void TFormWindowManager::Execute(const TWindowOp& op) {
  const HWND wnd = Window();
  switch (op.Kind) {
    // The hot code is set to kwhtNonClient, so the button that was hot no longer draws hot.
    case TWindowOpKind::ResetHotCode: form_.CaptionButtons().SetHot(kwhtNonClient); break;
    case TWindowOpKind::MoveWindow: MoveWindowTo(op.Bounds, true); break;
    case TWindowOpKind::InvalidateForm:
      if (wnd != nullptr) InvalidateRect(wnd, nullptr, TRUE);
      break;
    case TWindowOpKind::RepaintFrame: form_.FrameChanged(TManagedFrame::TFrameChange::Look); break;
    // Posted, not sent: the minimize is handled after the current step has returned.
    case TWindowOpKind::PostMinimizeCommand: PostMessageW(wnd, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case TWindowOpKind::MinimizeApplication:
      // The application object minimizes when there is one; otherwise the task bar's window is
      // minimized directly.
      if (Application != nullptr) Application->Minimize();
      else ShowWindow(ApplicationWindow(), SW_MINIMIZE);
      break;
    case TWindowOpKind::RestoreApplication:
      if (Application != nullptr) Application->Restore();
      else ShowWindow(ApplicationWindow(), SW_RESTORE);
      break;
    case TWindowOpKind::HideApplicationWindow: ShowWindow(ApplicationWindow(), SW_HIDE); break;
    case TWindowOpKind::ShowApplicationWindow:
      ShowWindow(ApplicationWindow(), SW_RESTORE);
      SetForegroundWindow(ApplicationWindow());
      break;
    case TWindowOpKind::HideForm: ShowWindow(wnd, SW_HIDE); break;
    case TWindowOpKind::HideClosedForm:
      // Hidden through the form, unlike HideForm, which hides the raw window.
      if (TCustomForm* form = Form()) form->Hide();
      break;
    case TWindowOpKind::ShowForm:
      ShowWindow(wnd, SW_RESTORE);
      SetForegroundWindow(wnd);
      break;
    case TWindowOpKind::AddTrayIcon: ShowTrayIcon(op.Text); break;
    case TWindowOpKind::RemoveTrayIcon:
      if (tray_) tray_->RemoveIcon();
      break;
    case TWindowOpKind::ShowSystemMenu: ShowSystemMenu(); break;
    case TWindowOpKind::ContextHelp: SendMessageW(wnd, WM_SYSCOMMAND, SC_CONTEXTHELP, 0); break;
    case TWindowOpKind::DesignClose:
      if (TCustomForm* form = Form()) form->Close();
      break;
    case TWindowOpKind::QueryClose: QueryClose(); break;
    case TWindowOpKind::CancelModal:
      // The modal loop asks the form before it ends.
      if (TCustomForm* form = Form()) form->SetModalResult(mrCancel);
      break;
    case TWindowOpKind::TerminateApplication:
      if (Application != nullptr) Application->Terminate();
      break;
    case TWindowOpKind::FreeForm:
      // Freed once the message that asked is over: this frame, its window
      // and the handlers still running belong to it.
      if (TCustomForm* form = Form()) form->Release();
      break;
    case TWindowOpKind::ShowBelowScreen:
      // Shown at op.Bounds without activation or a change of z-order; the size comes from the
      // edges, so Left 0 and Right 800 give a width of 800.
      SetWindowPos(wnd, nullptr, op.Bounds.Left, op.Bounds.Top, op.Bounds.Right - op.Bounds.Left,
                   op.Bounds.Bottom - op.Bounds.Top, SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    // The state travels in wParam, for the WM_STARTACTION handler to pass to StartAction.
    case TWindowOpKind::PostStartAction: PostMessageW(wnd, WM_STARTACTION, op.State, 0); break;
  }
}

// The form is asked whether it may close, then what becomes of it; the
// window's actions carry that out (a minimize is the skinned one).
void TFormWindowManager::QueryClose() {
  TCustomForm* form = Form();
  // A form that refuses in CloseQuery is left as it is, and the machine takes no step.
  if (form == nullptr || !form->CloseQuery()) return;
  TCloseAction action = caHide;
  form->DoClose(action);
  // Passed on so the machine can tell the main form's close from any other.
  const bool mainForm = Application != nullptr && Application->MainForm() == form;
  Run([&] { return machine_.Closed(action, mainForm, Bounds()); });
}

// --- the window -----------------------------------------------------------------

void TFormWindowManager::MoveWindow(const TRect& bounds) { MoveWindowTo(bounds, true); }

void TFormWindowManager::MoveWindowTo(const TRect& bounds, bool paintNow) {
  const HWND wnd = Window();
  TCustomForm* form = Form();
  if (wnd == nullptr || form == nullptr) return;
  MINMAXINFO info{};
  // info starts zeroed, so a limit the window leaves at zero means no limit in the lambda below.
  SendMessageW(wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const auto limit = [](int size, LONG least, LONG most) {
    // For example, a width of 150 with a least of 200 and a most of 0 becomes 200; with a most of
    // 120 and no least, it becomes 120.
    if (least != 0) size = std::max(size, static_cast<int>(least));
    if (most != 0) size = std::min(size, static_cast<int>(most));
    return size;
  };
  const int width = limit(bounds.Right - bounds.Left, info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
  const int height = limit(bounds.Bottom - bounds.Top, info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
  // A child form is placed in its parent's coordinates.
  const TRect placed = ScreenToPlacement(wnd, bounds);
  form->SetBounds(placed.Left, placed.Top, width, height);
  // What the move uncovered is painted now, not when the loop next idles:
  // a drag during an update would otherwise leave a trail.
  if (paintNow) DispatchPendingPaints();
}

void TFormWindowManager::FillMinMaxInfo(MINMAXINFO& info) {
  const TManagedFrame::THeldSurroundings held(form_);
  const TWindowSize least = form_.GetMinTrackSize();
  const TWindowSize most = form_.GetMaxTrackSize();
  // The least is always set, while a most of zero or less keeps what the system already filled in.
  info.ptMinTrackSize = {least.Width, least.Height};
  if (most.Width > 0) info.ptMaxTrackSize.x = most.Width;
  if (most.Height > 0) info.ptMaxTrackSize.y = most.Height;
  Prepare();
  // Rolled up or minimized, the window is its frame alone: the limits
  // from below are for its normal size.
  if (machine_.State() == kwsRollup || machine_.State() == kwsMinimized) info.ptMinTrackSize = {0, 0};
  // The maximized rectangle depends on where the window is now and on its surroundings.
  const TRect maximized = GetMaximizedRect(Bounds(), machine_.Surroundings);
  info.ptMaxPosition = {maximized.Left, maximized.Top};
  info.ptMaxSize = {maximized.Right - maximized.Left, maximized.Bottom - maximized.Top};
}

void TFormWindowManager::Remaximize() {
  if (machine_.State() != kwsMaximized) return;
  Prepare();
  // paintNow is false: the uncovered area is left to the ordinary paint cycle.
  MoveWindowTo(GetMaximizedRect(Bounds(), machine_.Surroundings), false);
}

TSnapTargets TFormWindowManager::SnapTargets(const TRect& bounds) {
  TSnapTargets targets;
  // The parent rectangle is always a target; other skinned forms are targets only when SnapToForms
  // is set.
  targets.Parent = ParentRect(bounds, machine_.Surroundings);
  if (form_.Gravitation().SnapToForms) {
    // The forms dragged along move with it: they are no edge to snap to.
    for (const TSkinnedWindow& other : OtherSkinnedForms(Window()))
      if (!owned_.Holds(other.Window)) targets.Forms.push_back(other.Bounds);
  }
  return targets;
}

TRect TFormWindowManager::ApplyGravitation(const TRect& rect) {
  Prepare();
  const TTeShadow& shadow = form_.Shadow();
  // A disabled shadow is passed as size 0, so an 8-pixel shadow that is turned off counts as none.
  return ::ApplyGravitation(rect, form_.Gravitation(), SnapTargets(rect), shadow.Enabled() ? shadow.Size() : 0);
}

void TFormWindowManager::WindowGoing() {
  if (menu_) menu_->CloseMenu();
  if (tray_) tray_->RemoveIcon();
}

// --- dragging -------------------------------------------------------------------

TDragContext TFormWindowManager::DragContext() {
  const TManagedFrame::THeldSurroundings held(form_);
  // Rebuilt on each mouse message, so the limits, state and snap targets follow any change made
  // during the drag.
  Prepare();
  TDragContext context;
  context.State = machine_.State();
  context.MinTrack = form_.GetMinTrackSize();
  context.MaxTrack = form_.GetMaxTrackSize();
  context.Targets = SnapTargets(Bounds());
  const TTeShadow& shadow = form_.Shadow();
  context.ShadowSize = shadow.Enabled() ? shadow.Size() : 0;
  return context;
}

void TFormWindowManager::PressStarted(TteWindowHitTest code, POINT p) {
  const TDragStart start = drag_.Start(code, {p.x, p.y}, form_.Dragging());
  if (!start.Started) return;
  // An owned form takes the forms docked to it along when it moves.
  owned_.Clear();
  // Owned forms are collected only for a caption drag, never for a sizing one.
  if (code == kwhtCaption && form_.Gravitation().OwnedForm) owned_.Collect(Window(), Bounds());
  // Posted, so the window's handlers see the start of the move after this press is handled;
  // DragEnded posts the matching WM_EXITSIZEMOVE.
  PostMessageW(Window(), WM_ENTERSIZEMOVE, 0, 0);
  if (start.DisableDrawing) form_.DisableDrawing();
}

// The outline of a border drag goes on the screen itself.
void TFormWindowManager::XorFrames(const std::vector<TRect>& frames) {
  if (frames.empty()) return;
  // A device context for the whole screen, not the window, so the outline can lie outside the
  // form.
  const tk::WindowDC screen(nullptr);
  const HDC dc = screen.get();
  if (dc == nullptr) return;
  const tk::Pen pen(CreatePen(PS_INSIDEFRAME, 2, RGB(255, 255, 255)));
  const tk::SelectScope selectPen(dc, pen.get());
  const tk::SelectScope selectBrush(dc, GetStockObject(NULL_BRUSH));
  // With XOR drawing, the same rectangle drawn twice restores what was under it; the old mode is
  // put back afterwards.
  const int mode = SetROP2(dc, R2_XORPEN);
  for (const TRect& f : frames) Rectangle(dc, f.Left, f.Top, f.Right, f.Bottom);
  SetROP2(dc, mode);
}

void TFormWindowManager::ApplyStep(const TDragStep& step, POINT p) {
  XorFrames(step.XorFrames);
  if (!step.MoveWindow) return;
  // The bounds from before the move let the owned forms follow from the old position to the new.
  const TRect from = Bounds();
  MoveWindowTo(step.Bounds, step.PaintNow);
  owned_.Follow(from, Bounds());
  // The window moved under the mouse, so the hot button is worked out again from p.
  form_.CaptionButtons().SetHot(form_.GetHitTest(p.x, p.y));
  form_.FrameChanged(TManagedFrame::TFrameChange::Look);
}

bool TFormWindowManager::DragMoved(POINT p) {
  if (!drag_.Active()) return false;
  const TDragStep step = drag_.Move({p.x, p.y}, Bounds(), form_.Dragging(), form_.Gravitation(), DragContext());
  ApplyStep(step, p);
  return true;
}

void TFormWindowManager::DragEnded(POINT p) {
  if (!drag_.Active()) return;
  const TDragFinish finish = drag_.End({p.x, p.y}, Bounds(), form_.Dragging(), form_.Gravitation(), DragContext());
  PostMessageW(Window(), WM_EXITSIZEMOVE, 0, 0);
  XorFrames(finish.XorFrames);
  // A replayed step moves the window as a move would.
  if (finish.Replay) ApplyStep(*finish.Replay, p);
  if (finish.EnableDrawing) form_.EnableDrawing();
  if (finish.InvalidateForm && Window() != nullptr) InvalidateRect(Window(), nullptr, TRUE);
  form_.FrameChanged(TManagedFrame::TFrameChange::Look);
  owned_.Clear();
}

void TFormWindowManager::DragCancelled() {
  // A cancelled drag ends where the model last saw the mouse, just as a release there would.
  const TPoint last = drag_.LastPoint();
  DragEnded({last.X, last.Y});
}

void TFormWindowManager::Released(bool left, bool doubleClick, TteWindowHitTest pressed, TteWindowHitTest released,
                                  POINT p) {
  // The release becomes an action, chosen from the press and release codes, the border icons and
  // the current state.
  const TWindowAction action =
      FrameReleaseAction(left, doubleClick, pressed, released, form_.BorderIcons(), machine_.State());
  // Cleared on every release, so only a menu opened from the icon by this release counts for
  // PressOutsideMenu's double click.
  menu_from_icon_ = false;
  if (action == TWindowAction::SysMenu) {
    if (left) {
      // Below the system icon; a second click on it soon is a double click.
      const RECT icon = form_.GetCaptionButtonRect(kbiSystemMenu);
      const POINT corner = ToScreen({icon.left, icon.bottom});
      menu_position_ = {corner.x, corner.y};
      menu_from_icon_ = true;
      menu_opened_at_ = static_cast<DWORD>(GetMessageTime());
    } else {
      const POINT mouse = ToScreen(p);
      menu_position_ = {mouse.x, mouse.y};
    }
  }
  Perform(action);
}

// --- the system menu --------------------------------------------------------------

void TFormWindowManager::ShowSystemMenu() {
  const TTeWindowState state = machine_.State();
  POINT cursor{};
  GetCursorPos(&cursor);
  POINT origin{0, 0};
  if (Window() != nullptr) ClientToScreen(Window(), &origin);
  // The position comes from the state, the cursor, the spot the caption stored and the client
  // origin on the screen.
  const TPoint at = SystemMenuPosition(state, {cursor.x, cursor.y}, menu_position_, {origin.x, origin.y});
  // Cleared after use so a later opening does not reuse this spot; (0, 0) means unset.
  menu_position_ = {};

  TTePopupMenu* const tray = form_.MenuLinks().TrayMenuLink();
  TTePopupMenu* const own = form_.MenuLinks().SystemMenuLink();
  // A linked menu replaces the built one entirely; nothing else is built or shown.
  switch (ChooseSystemMenu(state, tray != nullptr, own != nullptr, form_.SystemMenuLinkMerge())) {
    case TSystemMenuSource::TrayMenuLink:
      ShowLinkedMenu(*tray, form_.MenuLinks().TrayMenuOptions(), true, at);
      return;
    case TSystemMenuSource::SystemMenuLink:
      ShowLinkedMenu(*own, form_.MenuLinks().SystemMenuOptions(), false, at);
      return;
    case TSystemMenuSource::Built: break;
  }

  // The popup window is created once and kept; its callbacks use this, which owns it.
  if (!menu_) {
    menu_ = std::make_unique<TTePopupWindow>();
    menu_->OnChoose = [this](int item) { MenuChosen(item); };
    menu_->OnOutsidePress = [this](POINT screen) { PressOutsideMenu(screen); };
  }
  // The program's own items copied in, outside the tray.
  merged_.clear();
  std::vector<TSystemMenuItem> merged;
  if (own != nullptr && form_.SystemMenuLinkMerge() && state != kwsTray) {
    for (TTeItem* item : own->Items()) {
      // Hidden items are skipped in both lists, which keeps merged_ and merged the same size and
      // order.
      if (!item->Visible()) continue;
      merged_.push_back(item);
      merged.push_back({.Caption = item->Caption(),
                        .ShortCut = item->ShortCut(),
                        .ImageIndex = item->ImageIndex(),
                        .Enabled = item->Enabled(),
                        .Checked = item->Checked()});
    }
  }
  merged_at_first_ = form_.SystemMenuLinkMergeAtFirst();
  menu_items_ = BuildSystemMenu(state, form_.BorderIcons(), LoadSystemMenuStrings(), merged, merged_at_first_);
  std::vector<TPopupMenuItem> items;
  for (const TSystemMenuItem& item : menu_items_) {
    items.push_back({.Caption = item.Caption,
                     .ShortCut = item.ShortCut,
                     .ImageIndex = item.ImageIndex,
                     .Enabled = item.Enabled,
                     .Checked = item.Checked});
  }
  // The menu of a window in the tray comes to the foreground: nothing else
  // of the program shows.
  menu_->Popup(items, SystemMenuImages(), {at.X, at.Y}, state == kwsTray, form_.MenuLinks().SystemMenuOptions().Look());
}

// The program's own menu in place of the built one, in the look the form
// asks for it.
void TFormWindowManager::ShowLinkedMenu(TTePopupMenu& menu, const TTePopupMenuOptions& options, bool tray,
                                        TPoint at) {
  // The form's options are copied into the menu's own each time it opens, then the tray flag is
  // set for this showing.
  menu.Options().Assign(options);
  menu.SetTrayMenu(tray);
  menu.Popup(at.X, at.Y);
}

void TFormWindowManager::MenuChosen(int item) {
  // An index outside the items built at the last opening is ignored.
  if (item < 0 || item >= static_cast<int>(menu_items_.size())) return;
  // A copied item does what its own does, if it is still there.
  const int count = static_cast<int>(menu_items_.size()), copies = static_cast<int>(merged_.size());
  // Copies sit first or last. With 10 items and 3 copies placed last, item 8 is copy 1, while item
  // 5 gives -2 and so is a built item; with copies first, item 2 is copy 2.
  const int copy = merged_at_first_ ? item : item - (count - copies);
  if (copy >= 0 && copy < copies) {
    TTeItem* source = merged_[static_cast<std::size_t>(copy)];
    TTePopupMenu* own = form_.MenuLinks().SystemMenuLink();
    // The check runs against the menu linked now, which may differ from the one the items were
    // copied from.
    if (own != nullptr && std::ranges::find(own->Items(), source) != own->Items().end()) source->Click();
    return;
  }
  const TSystemMenuItem& chosen = menu_items_[static_cast<std::size_t>(item)];
  TWindowAction action = chosen.Action;
  // An item with no action of its own is matched by its caption against the loaded strings.
  if (action == TWindowAction::None) action = SystemMenuAction(chosen.Caption, LoadSystemMenuStrings());
  Perform(action);
}

void TFormWindowManager::PressOutsideMenu(POINT screen) {
  // Taken and cleared at once, so only the first press outside after an icon opening is checked.
  const bool fromIcon = std::exchange(menu_from_icon_, false);
  if (!fromIcon || Window() == nullptr) return;
  // Unsigned subtraction gives the right span even when the message clock wraps; opened at 1000
  // and pressed at 1300, with a double-click time of 500, a span of 300 passes.
  const DWORD elapsed = static_cast<DWORD>(GetMessageTime()) - menu_opened_at_;
  if (elapsed > GetDoubleClickTime()) return;
  const TRect b = Bounds();
  // Screen coordinates become window coordinates by subtracting the window's top-left corner; a
  // press on the system icon closes the form.
  if (form_.GetHitTest(screen.x - b.Left, screen.y - b.Top) == kwhtSysMenu) Perform(TWindowAction::Close);
}

// --- the tray -------------------------------------------------------------------

void TFormWindowManager::ShowTrayIcon(const std::wstring& tip) {
  if (!tray_) {
    tray_ = std::make_unique<TTrayWindow>();
    tray_->OnIconMouse = [this](UINT mouseMsg) { TrayIconMouse(mouseMsg); };
  }
  const HWND wnd = Window();
  // The icon comes from the window's big icon, else its class icon, else IDI_APPLICATION.
  auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_BIG, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(GetClassLongPtrW(wnd, GCLP_HICON));
  if (icon == nullptr) icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  // A shell that refuses the icon leaves the window hidden; it comes back
  // through the application.
  tray_->ShowIcon(icon, tip);
}

void TFormWindowManager::TrayIconMouse(UINT mouseMsg) {
  if (mouseMsg == WM_LBUTTONDBLCLK) Perform(TWindowAction::Restore);
  if (mouseMsg == WM_RBUTTONUP) Perform(TWindowAction::SysMenu);
}

// --- the application ------------------------------------------------------------

void TFormWindowManager::FirstActivation() {
  // Runs once per manager, and only for a form that minimizes the application, when there is an
  // application.
  if (application_link_ != nullptr || !form_.MinimizeApplication() || Application == nullptr) return;
  auto link = std::make_shared<TApplicationLink>();
  link->manager = this;
  link->previous_minimize = Application->OnMinimize;
  link->previous_restore = Application->OnRestore;
  // The lambdas hold the shared link, not this, so they stay callable after the manager is gone.
  Application->OnMinimize = [link](TObject* sender) {
    if (link->manager != nullptr) link->manager->ApplicationMinimized();
    link->previous_minimize(sender);
  };
  Application->OnRestore = [link](TObject* sender) {
    if (link->manager != nullptr) link->manager->ApplicationRestored();
    link->previous_restore(sender);
  };
  application_link_ = std::move(link);
}

void TFormWindowManager::ApplicationMinimized() { ApplicationChanged(&TWindowStateMachine::ApplicationMinimized); }

void TFormWindowManager::ApplicationRestored() { ApplicationChanged(&TWindowStateMachine::ApplicationRestored); }

void TFormWindowManager::ApplicationChanged(TWindowReaction (TWindowStateMachine::*step)(const TRect&)) {
  // The form's own minimizing minimizes the application, which must not
  // come back here.
  if (in_application_event_) return;
  // The flag is set only for the step, so a later application event reaches the machine again.
  in_application_event_ = true;
  Run([&] { return (machine_.*step)(Bounds()); });
  in_application_event_ = false;
}

/*
 * Implements window hooks. Each TTeHook joins the single TControlHook of its control, which
 * subclasses the control's window and hands each message to its hooks before and after the
 * control's own procedure. The process-wide THookList owns the control hooks and defers work to a
 * posted message: subclassing a window the control re-created, and freeing a control hook left
 * without hooks. Both needs arise while one of the window's messages is still under way. Deferred
 * work names control hooks by id, so one freed meanwhile is skipped.
 */
#include "controls/hook.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "controls/control_messages.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/message_window.h"

namespace {

// No exception may travel through the system's code: a hook that throws is
// reported and the message goes on.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    // Without an application object the error is dropped.
    if (Application) Application->ShowException(error);
  }
}

bool BeingDestroyed(const TComponent& component) { return component.ComponentState().Contains(csDestroying); }

}  // namespace

// --- TTeHook -------------------------------------------------------------------

const TClassInfo& TTeHook::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeHook, TComponent>("TTeHook", [](auto& c) {
    c.Boolean("Active", &TTeHook::Active, &TTeHook::SetActive).WithDefault(true);
  });
  return info;
}

TTeHook::TTeHook(TComponent* owner) : TComponent(owner) {}

TTeHook::~TTeHook() {
  // A qualified call runs this class's SetActive, as a destructor would in any case;
  // SetWinControl(nullptr) then drops the free notification on the control.
  TTeHook::SetActive(false);
  SetWinControl(nullptr);
}

void TTeHook::SetActive(bool value) {
  // Setting the current value again does nothing.
  if (value == active_) return;
  if (value) {
    HookControl();
  } else {
    UnhookControl();
  }
}

void TTeHook::HookControl() {
  active_ = true;
  // active_ is set even while the component is being destroyed, but then no attachment is made.
  if (!BeingDestroyed(*this)) Attach();
}

void TTeHook::UnhookControl() {
  Detach();
  active_ = false;
}

void TTeHook::Attach() {
  // Without a control, or when already attached, nothing happens; active_ stays as set, so a later
  // SetWinControl attaches.
  if (control_ == nullptr || control_hook_ != nullptr) return;
  TControlHook& hook = HookList()->ForControl(*control_);
  hook.Attach(*this);
  control_hook_ = &hook;
  // Subclass(true) may create the control's window. It returns false when another hook on the same
  // control already subclassed it.
  hook.Subclass(true);
}

void TTeHook::Detach() {
  // control_hook_ is cleared before the control hook is used, so a repeated Detach returns at
  // once.
  TControlHook* hook = std::exchange(control_hook_, nullptr);
  if (hook == nullptr) return;
  hook->Detach(*this);
  // Freed later: the hook may be in the middle of one of its window's messages.
  if (hook->Hooks().empty()) {
    if (THookList* list = HookList(false)) list->FreeLater(*hook);
  }
}

void TTeHook::SetWinControl(TWinControl* control) {
  if (control == control_) return;
  // Detach leaves active_ alone, and the new control is hooked only when the hook was active
  // before the switch.
  const bool wasActive = active_;
  Detach();
  if (control_ != nullptr) RemoveFreeNotification(control_);
  control_ = control;
  if (control_ != nullptr) FreeNotification(control_);
  if (wasActive && control_ != nullptr) HookControl();
}

TCustomForm* TTeHook::GetForm() const { return dynamic_cast<TCustomForm*>(control_); }

HWND TTeHook::GetHandle() const { return control_ != nullptr ? control_->WindowHandle() : nullptr; }

HWND TTeHook::GetHookHandle() { return HookList()->Handle(); }

void TTeHook::DoBeforeMessage(TMessage& message, bool& handled) {
  // handled turns true only when this hook's before-phase handler kept the message.
  handled = MessageHandlers().Run(MessageTable::Phase::Before, *this, message);
}

void TTeHook::DoAfterMessage(TMessage& message, bool&) {
  MessageHandlers().Run(MessageTable::Phase::After, *this, message);
}

void TTeHook::Dispatch(TMessage& message) { MessageHandlers().Dispatch(*this, message); }

void TTeHook::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == control_) {
    // The control goes: its window is gone already, nothing to put back.
    Detach();
    control_ = nullptr;
  }
}

const MessageTable& TTeHook::Messages() {
  static const MessageTable table = MessageTable::Of<TTeHook>();
  return table;
}

// --- TControlHook ---------------------------------------------------------------

TControlHook::TControlHook(TWinControl& control, std::uint64_t id) : control_(control), id_(id) {}

TControlHook::~TControlHook() {
  destroying_ = true;
  // Hooks still attached lose their pointer here, so their later Detach returns at once.
  for (TTeHook* hook : hooks_) hook->control_hook_ = nullptr;
}

void TControlHook::Attach(TTeHook& hook) {
  // A hook attached twice keeps a single entry.
  if (std::find(hooks_.begin(), hooks_.end(), &hook) == hooks_.end()) hooks_.push_back(&hook);
}

void TControlHook::Detach(TTeHook& hook) {
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), &hook), hooks_.end());
  // The last hook leaving removes the subclass at once; the control hook object itself goes later,
  // through the list.
  if (hooks_.empty()) subclass_.Remove();
}

bool TControlHook::Subclass(bool makeWindow) {
  // No subclass without a hook to hear it, and never a second one over the first.
  if (subclass_.Attached() || hooks_.empty()) return false;
  const HWND wnd = makeWindow ? control_.Handle() : control_.WindowHandle();
  if (wnd == nullptr) return false;
  subclass_ = tk::Subclass::Install(wnd, [this](tk::SubclassCall& call) { HookedMessage(call); });
  return subclass_.Attached();
}

void TControlHook::HookedMessage(tk::SubclassCall& call) {
  TMessage& message = call.Message();
  const UINT msg = message.Msg;
  const HWND wnd = call.Window();
  // Once the control hook or its control is being destroyed, the hooks hear nothing, but the
  // message still goes on to the window.
  const bool passes = !destroying_ && !BeingDestroyed(control_);
  bool handled = false;
  if (passes && msg != WM_QUIT) BeforePass(message, handled);
  // WM_DESTROY always reaches the control's own procedure, even when a hook kept it; the after
  // phase still sees it only when no hook did.
  if (!handled || msg == WM_DESTROY) {
    call.CallNext();
    if (passes && !handled) AfterPass(message, handled);
  }
  // Runs after the message is processed. Whichever of the two messages arrives while subclassed
  // does the work; the other finds no subclass for wnd and returns.
  if (msg == WM_DESTROY || msg == WM_NCDESTROY) WindowGoing(wnd);
}

void TControlHook::BeforePass(TMessage& message, bool& handled) {
  // The last hook attached hears first; a copy, as a hook may leave meanwhile.
  const std::vector<TTeHook*> hooks = hooks_;
  // Stops as soon as one hook sets handled; the copy keeps iteration valid when a hook detaches
  // during its call.
  for (auto it = hooks.rbegin(); it != hooks.rend() && !handled; ++it)
    Guarded([&] { (*it)->DoBeforeMessage(message, handled); });
}

void TControlHook::AfterPass(TMessage& message, bool& handled) {
  const std::vector<TTeHook*> hooks = hooks_;
  // The after phase uses the same reverse order and also stops once a hook sets handled.
  for (auto it = hooks.rbegin(); it != hooks.rend() && !handled; ++it)
    Guarded([&] { (*it)->DoAfterMessage(message, handled); });
}

// The window goes (also when the control re-creates it): our procedure is
// put back, and the new window is subclassed once this message is over.
void TControlHook::WindowGoing(HWND wnd) {
  if (!subclass_.Attached() || subclass_.Window() != wnd) return;
  // Only the last attached hook is told of the destruction.
  if (!hooks_.empty()) Guarded([&] { hooks_.back()->DoBeforeDestruction(); });
  subclass_.Remove();
  THookList* list = HookList(false);
  // A re-hook is queued only when the control lives on.
  if (list != nullptr && !destroying_ && !BeingDestroyed(control_)) list->RehookLater(*this);
}

// --- THookList ------------------------------------------------------------------

namespace {

constexpr wchar_t kHookListClass[] = L"TTeHookListWindow";
THookList* the_list = nullptr;

}  // namespace

THookList::THookList() = default;

HWND THookList::Handle() {
  // Only posted messages of our own reach it: a message-only window will do.
  if (!wnd_.valid()) wnd_ = tk::MakeMessageWindow(kHookListClass, &THookList::WindowProc, this);
  return wnd_.get();
}

THookList::~THookList() {
  tk::ForgetMessageWindowOwner(wnd_.get());
  wnd_.Destroy();
  // The last made goes first.
  while (!hooks_.empty()) hooks_.pop_back();
}

TControlHook& THookList::ForControl(TWinControl& control) {
  for (const auto& hook : hooks_)
    if (&hook->Control() == &control) return *hook;
  // Ids only count up, so the id of a freed control hook is never given again and stale queue
  // entries cannot reach a newer one.
  hooks_.push_back(std::make_unique<TControlHook>(control, next_id_++));
  return *hooks_.back();
}

TControlHook* THookList::Find(std::uint64_t id) const {
  for (const auto& hook : hooks_)
    if (hook->Id() == id) return hook.get();
  return nullptr;
}

void THookList::Later(TLater what, const TControlHook& hook) {
  // One reminder for all the work queued until it is read.
  const bool remind = queued_.empty();
  queued_.push_back({what, hook.Id()});
  if (remind) PostMessageW(Handle(), CM_HOOKLISTWORK, 0, 0);
}

void THookList::RunQueued() {
  // The queue is taken and emptied before any work, so work queued during the run posts a fresh
  // reminder and waits for it.
  const std::vector<TQueued> work = std::exchange(queued_, {});
  for (const TQueued& item : work) {
    TControlHook* hook = Find(item.Hook);
    // Looked up by id: a control hook freed since it was queued is skipped.
    if (hook == nullptr) continue;
    Guarded([&] {
      if (item.What == TLater::Rehook) {
        Rehook(*hook);
      } else {
        FreeIfUnused(*hook);
      }
    });
  }
}

bool THookList::Contains(const TControlHook* hook) const {
  return std::any_of(hooks_.begin(), hooks_.end(), [hook](const auto& h) { return h.get() == hook; });
}

void THookList::Rehook(TControlHook& hook) {
  // Only a hook still in use (one whose control went has no hooks left), and
  // only a window the control made again: one it just let go stays gone.
  if (hook.Hooks().empty() || !hook.Subclass(false)) return;
  // Copied because a Rehooked handler may detach hooks.
  const std::vector<TTeHook*> hooks = hook.Hooks();
  for (TTeHook* h : hooks) Guarded([h] { h->Rehooked(); });
}

void THookList::FreeIfUnused(TControlHook& hook) {
  // A hook may have attached again since FreeLater; then the control hook stays.
  if (!hook.Hooks().empty()) return;
  std::erase_if(hooks_, [&hook](const auto& h) { return h.get() == &hook; });
}

LRESULT CALLBACK THookList::WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* self = tk::MessageWindowOwner<THookList>(wnd);
  if (self != nullptr && msg == CM_HOOKLISTWORK) {
    self->RunQueued();
    return 0;
  }
  return DefWindowProcW(wnd, msg, wparam, lparam);
}

THookList* HookList(bool create) {
  // HookList(false) checks for the list without making one.
  if (the_list == nullptr && create) the_list = new THookList();
  return the_list;
}

void FreeHookList() {
  // Deleting the list frees each TControlHook it holds; a later HookList() call makes a new, empty
  // list.
  delete the_list;
  the_list = nullptr;
}

#pragma once
// Hooks on the window of an ordinary control or form. A TTeHook is a
// component that sees every message of its control's window before the
// control does (and may keep it from the control) and after it, through
// the two phases of its one message table. All hooks
// on one control share one TControlHook, which subclasses the window; the
// process's THookList holds those and re-subclasses a window that the
// control re-creates.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "theme/theme_messages.h"
#include "toolkit/core/component.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/message_table.h"
#include "toolkit/win/subclass.h"

class TWinControl;
class TCustomForm;
class TControlHook;

class TTeHook : public TComponent, public TteMessageTarget {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeHook(TComponent* owner);
  ~TTeHook() override;

  // Whether the hook sees its control's messages.
  bool Active() const { return active_; }
  virtual void SetActive(bool value);
  void HookControl();
  void UnhookControl();

  // The control whose window is hooked; the hook follows it to a new one.
  void SetWinControl(TWinControl* control);
  TWinControl* GetWinControl() const { return control_; }
  // The hooked control if it is a form, else null.
  TCustomForm* GetForm() const;
  // The hooked control's window, or null when it has none.
  HWND GetHandle() const;
  // The hook list's hidden window.
  static HWND GetHookHandle();

  // Before the control: the hook's handler of the message in its table's
  // before phase; handled when that handler kept the message (the control's
  // own window procedure and the after phase then do not see it).
  virtual void DoBeforeMessage(TMessage& message, bool& handled);
  // After the control: the handler in the table's after phase.
  virtual void DoAfterMessage(TMessage& message, bool& handled);
  // The window is going: called just before its own procedure is put back.
  virtual void DoBeforeDestruction() {}
  // The control made its window again and the hook sees the new one.
  virtual void Rehooked() {}

  // Theme messages and the like, sent to the hook object itself.
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

  static const MessageTable& Messages();
  virtual const MessageTable& MessageHandlers() const { return Messages(); }

 private:
  friend class TControlHook;
  void Attach();
  void Detach();

  bool active_ = true;
  TWinControl* control_ = nullptr;
  TControlHook* control_hook_ = nullptr;  // while attached
};

// The hooks of one control and the subclassing of its window.
class TControlHook {
 public:
  // id: the list's name for it, never given twice.
  TControlHook(TWinControl& control, std::uint64_t id);
  ~TControlHook();
  TControlHook(const TControlHook&) = delete;
  TControlHook& operator=(const TControlHook&) = delete;

  TWinControl& Control() const { return control_; }
  std::uint64_t Id() const { return id_; }
  const std::vector<TTeHook*>& Hooks() const { return hooks_; }
  void Attach(TTeHook& hook);
  void Detach(TTeHook& hook);
  // Subclasses the control's window unless done already; makes the window
  // first when asked to, else leaves a control without one alone. True
  // when it subclassed a window now.
  bool Subclass(bool makeWindow);
  bool Subclassed() const { return subclass_.Attached(); }

 private:
  void HookedMessage(tk::SubclassCall& call);
  void BeforePass(TMessage& message, bool& handled);
  void AfterPass(TMessage& message, bool& handled);
  void WindowGoing(HWND wnd);

  TWinControl& control_;
  std::uint64_t id_;
  std::vector<TTeHook*> hooks_;
  tk::Subclass subclass_;
  bool destroying_ = false;
};

// The process's control hooks, and the queue of what is to be done to them
// once the message that started it is over; a hidden window is reminded to
// run it.
class THookList {
 public:
  THookList();
  ~THookList();
  THookList(const THookList&) = delete;
  THookList& operator=(const THookList&) = delete;

  // The control's TControlHook, made when it has none.
  TControlHook& ForControl(TWinControl& control);
  bool Contains(const TControlHook* hook) const;
  // The hidden window, made on first need: most runs post it nothing before
  // they end, and a window is not free while the program starts.
  HWND Handle();
  bool HasWindow() const { return wnd_.valid(); }
  int Count() const { return static_cast<int>(hooks_.size()); }

  // Work for once the message under way is over: subclassing the control's
  // re-created window, and freeing a control hook no hook uses any more.
  // The list keeps it by the control hook's id, so a control hook freed in
  // the meantime is simply not found.
  void RehookLater(const TControlHook& hook) { Later(TLater::Rehook, hook); }
  void FreeLater(const TControlHook& hook) { Later(TLater::Free, hook); }
  // Does the work queued so far; what it queues waits for the next round.
  void RunQueued();

 private:
  enum class TLater { Rehook, Free };
  struct TQueued {
    TLater What;
    std::uint64_t Hook;
  };
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  void Later(TLater what, const TControlHook& hook);
  TControlHook* Find(std::uint64_t id) const;
  void Rehook(TControlHook& hook);
  void FreeIfUnused(TControlHook& hook);

  std::vector<std::unique_ptr<TControlHook>> hooks_;
  std::vector<TQueued> queued_;
  std::uint64_t next_id_ = 1;
  tk::Window wnd_;
};

// The hook list, made on first use; null once freed.
THookList* HookList(bool create = true);
// Frees the hook list and every TControlHook it still holds (the end of the
// controls' module).
void FreeHookList();

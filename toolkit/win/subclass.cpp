#include "toolkit/win/subclass.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/win/application.h"
#include "toolkit/win/control.h"
#include "toolkit/win/window_slots.h"

namespace tk {

namespace {

constexpr const wchar_t* kChainProperty = L"TkSubclassChain";

}  // namespace

struct SubclassEntry {
  Subclass::Procedure procedure;
  Subclass* owner;
  SubclassChain* chain;
  bool removed = false;
};

// Everything installed on one window: one procedure of ours in the window's
// place, the subclassings in the order they came, and the procedure we
// replaced. It belongs to the window: it goes when the last subclassing is
// removed or when the window is destroyed, whichever comes first, but never
// while one of its procedures is running (entries are only marked removed
// until the outermost message returns).
//
// The window leads to its chain on every message. A window of the toolkit's
// classes keeps it in its own bytes; any other window in a property, a
// look-up in the window server. Each way has a procedure of its own, so
// the procedure in the window's place knows where to look without asking.
struct SubclassChain {
  SubclassChain(HWND w, bool slot) : wnd(w), in_slot(slot) {}

  static SubclassChain* Of(HWND wnd);
  static SubclassChain* Attach(HWND wnd);
  static LRESULT CALLBACK SlotProcedure(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK PropertyProcedure(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  static LRESULT Run(SubclassChain* chain, HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);

  WNDPROC Ours() const { return in_slot ? &SlotProcedure : &PropertyProcedure; }
  bool Keep();
  void Forget();

  // Runs the message through the live entries below index `below`, then the
  // replaced procedure.
  void CallFrom(int below, TMessage& message);
  void Invoke(SubclassEntry& entry, SubclassCall& call);
  void WindowGone();
  // Once no message is running: drops removed entries and, with none left,
  // gives the window its procedure back and deletes the chain.
  void Tidy();

  HWND wnd;
  bool in_slot;  // else in the property
  WNDPROC replaced = nullptr;
  std::vector<std::unique_ptr<SubclassEntry>> entries;
  int depth = 0;
  bool window_gone = false;
};

SubclassChain* SubclassChain::Of(HWND wnd) {
  if (HasToolkitSlots(wnd)) return static_cast<SubclassChain*>(ReadSlot(wnd, WindowSlot::Subclasses));
  return static_cast<SubclassChain*>(GetPropW(wnd, kChainProperty));
}

bool SubclassChain::Keep() {
  if (!in_slot) return SetPropW(wnd, kChainProperty, this) != FALSE;
  WriteSlot(wnd, WindowSlot::Subclasses, this);
  return true;
}

void SubclassChain::Forget() {
  if (in_slot)
    WriteSlot(wnd, WindowSlot::Subclasses, nullptr);
  else
    RemovePropW(wnd, kChainProperty);
}

SubclassChain* SubclassChain::Attach(HWND wnd) {
  if (SubclassChain* chain = Of(wnd)) return chain;
  auto chain = std::make_unique<SubclassChain>(wnd, HasToolkitSlots(wnd));
  if (!chain->Keep()) return nullptr;
  SetLastError(0);
  const LONG_PTR replaced = SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->Ours()));
  if (replaced == 0 && GetLastError() != 0) {
    chain->Forget();
    return nullptr;
  }
  chain->replaced = reinterpret_cast<WNDPROC>(replaced);
  return chain.release();  // the window's now (see Tidy and WindowGone)
}

LRESULT CALLBACK SubclassChain::SlotProcedure(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return Run(static_cast<SubclassChain*>(ReadSlot(wnd, WindowSlot::Subclasses)), wnd, msg, wparam, lparam);
}

LRESULT CALLBACK SubclassChain::PropertyProcedure(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return Run(static_cast<SubclassChain*>(GetPropW(wnd, kChainProperty)), wnd, msg, wparam, lparam);
}

LRESULT SubclassChain::Run(SubclassChain* chain, HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (chain == nullptr) return DefWindowProcW(wnd, msg, wparam, lparam);
  TMessage message{msg, wparam, lparam, 0};
  ++chain->depth;
  chain->CallFrom(static_cast<int>(chain->entries.size()), message);
  --chain->depth;
  if (msg == WM_NCDESTROY) chain->WindowGone();
  chain->Tidy();
  return message.Result;
}

void SubclassChain::CallFrom(int below, TMessage& message) {
  for (int i = below - 1; i >= 0; --i) {
    SubclassEntry& entry = *entries[static_cast<std::size_t>(i)];
    if (entry.removed) continue;
    SubclassCall call(*this, wnd, message, i);
    Invoke(entry, call);
    return;
  }
  if (window_gone) return;
  // A system control would take our numbers for its own messages.
  if (IsPrivateMessage(message.Msg) && TWinControl::FromHandle(wnd) == nullptr) {
    message.Result = 0;
    return;
  }
  message.Result = CallWindowProcW(replaced, wnd, message.Msg, message.WParam, message.LParam);
}

void SubclassChain::Invoke(SubclassEntry& entry, SubclassCall& call) {
  // No exception may travel through the system's code; the message still
  // goes on to the window when the procedure failed before passing it on.
  try {
    entry.procedure(call);
    return;
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
  } catch (...) {
  }
  if (!call.passed_on_) call.CallNext();
}

void SubclassChain::WindowGone() {
  window_gone = true;
  for (const auto& entry : entries) {
    if (entry->owner != nullptr) entry->owner->entry_ = nullptr;
    entry->owner = nullptr;
    entry->removed = true;
  }
  Forget();
}

void SubclassChain::Tidy() {
  if (depth > 0) return;
  if (window_gone) {
    delete this;
    return;
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->removed; }),
                entries.end());
  if (!entries.empty()) return;
  // Someone subclassed the window after us and calls us as their previous
  // procedure: we stay, passing everything on, until the window goes.
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(wnd, GWLP_WNDPROC)) != Ours()) return;
  SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replaced));
  Forget();
  delete this;
}

LRESULT SubclassCall::CallNext() {
  passed_on_ = true;
  chain_.CallFrom(below_, message_);
  return message_.Result;
}

Subclass Subclass::Install(HWND wnd, Procedure procedure) {
  Subclass owner;
  if (!procedure || !IsWindow(wnd) || GetWindowThreadProcessId(wnd, nullptr) != GetCurrentThreadId()) return owner;
  SubclassChain* chain = SubclassChain::Attach(wnd);
  if (chain == nullptr) return owner;
  chain->entries.push_back(std::make_unique<SubclassEntry>(SubclassEntry{std::move(procedure), &owner, chain}));
  owner.entry_ = chain->entries.back().get();
  return owner;
}

Subclass::Subclass(Subclass&& other) noexcept { Adopt(other); }

Subclass& Subclass::operator=(Subclass&& other) noexcept {
  if (this != &other) {
    Remove();
    Adopt(other);
  }
  return *this;
}

void Subclass::Adopt(Subclass& other) {
  entry_ = std::exchange(other.entry_, nullptr);
  if (entry_ != nullptr) entry_->owner = this;
}

HWND Subclass::Window() const { return entry_ != nullptr ? entry_->chain->wnd : nullptr; }

void Subclass::Remove() {
  SubclassEntry* entry = std::exchange(entry_, nullptr);
  if (entry == nullptr) return;
  entry->owner = nullptr;
  entry->removed = true;
  entry->chain->Tidy();
}

}  // namespace tk

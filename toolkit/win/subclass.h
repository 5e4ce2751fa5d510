#pragma once
// Subclassing: code that is not the window's own sees every message of a
// window (a toolkit window or a system one) before its procedure does, and
// may answer it, change it or pass it on. Each subclassing has one
// move-only owner; several may sit on one window and go in any order, and
// an owner whose window was destroyed first simply holds nothing.
//
//   tk::Subclass hook = tk::Subclass::Install(wnd, [](tk::SubclassCall& call) {
//     if (call.Message().Msg == WM_NCHITTEST) { call.Message().Result = HTCAPTION; return; }
//     call.CallNext();   // the procedures installed before, then the window's own
//   });
#include <windows.h>

#include <functional>

#include "toolkit/win/message.h"

namespace tk {

struct SubclassChain;
struct SubclassEntry;

// One message on its way down a window's subclass procedures. A procedure
// that does not call CallNext answers the message itself (Message().Result).
class SubclassCall {
 public:
  HWND Window() const { return wnd_; }
  TMessage& Message() { return message_; }
  // Passes the message, as it now is, to the procedures installed earlier
  // and then to the window's own; stores the answer in Message().Result and
  // returns it. Toolkit-private messages stop before a procedure that is not
  // the toolkit's: a system control has no business with them.
  LRESULT CallNext();

 private:
  friend struct SubclassChain;
  SubclassCall(SubclassChain& chain, HWND wnd, TMessage& message, int below)
      : chain_(chain), wnd_(wnd), message_(message), below_(below) {}

  SubclassChain& chain_;
  HWND wnd_;
  TMessage& message_;
  int below_;  // entries under this index come next
  bool passed_on_ = false;
};

class Subclass {
 public:
  using Procedure = std::function<void(SubclassCall& call)>;

  Subclass() = default;
  ~Subclass() { Remove(); }
  Subclass(const Subclass&) = delete;
  Subclass& operator=(const Subclass&) = delete;
  Subclass(Subclass&& other) noexcept;
  Subclass& operator=(Subclass&& other) noexcept;

  // Puts procedure in front of the window's procedures (the last installed
  // sees a message first). The owner holds nothing when wnd is not a window
  // of this thread or procedure is empty.
  static Subclass Install(HWND wnd, Procedure procedure);

  // False once removed, moved from, or when the window has been destroyed.
  bool Attached() const { return entry_ != nullptr; }
  HWND Window() const;
  // Takes the procedure out; the window keeps its other subclassings. When
  // the last one goes, the window gets its own procedure back (unless code
  // outside the toolkit has subclassed it since).
  void Remove();

 private:
  friend struct SubclassChain;
  void Adopt(Subclass& other);

  SubclassEntry* entry_ = nullptr;
};

}  // namespace tk

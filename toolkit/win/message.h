#pragma once
// Window messages as the controls see them, and the handler tables through
// which each control class dispatches them. A class's table chains to its
// base class's table, so a subclass adds handlers without touching the base.
#include <windows.h>

#include <initializer_list>
#include <unordered_map>

class TWinControl;
class TControl;

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// Toolkit-private messages, sent between toolkit objects only.
enum : UINT {
  CM_BASE = WM_APP + 0x3000,
  CM_ENABLEDCHANGED = CM_BASE + 1,
  CM_TEXTCHANGED = CM_BASE + 2,
  CM_FONTCHANGED = CM_BASE + 3,
  CM_COLORCHANGED = CM_BASE + 4,
  CM_MOUSEENTER = CM_BASE + 5,
  CM_MOUSELEAVE = CM_BASE + 6,
  CN_BASE = WM_APP + 0x3800,
  CN_COMMAND = CN_BASE + WM_COMMAND - WM_USER + 0x400,  // a WM_COMMAND handed back to its control
};

class MessageTable {
 public:
  using Handler = void (*)(TControl&, TMessage&);
  struct Entry {
    UINT msg;
    Handler handler;
  };
  MessageTable(const MessageTable* base, std::initializer_list<Entry> entries)
      : base_(base) {
    for (const Entry& e : entries) handlers_[e.msg] = e.handler;
  }
  // The most derived handler for the message, or none.
  Handler Find(UINT msg) const {
    for (const MessageTable* t = this; t; t = t->base_) {
      const auto it = t->handlers_.find(msg);
      if (it != t->handlers_.end()) return it->second;
    }
    return nullptr;
  }

 private:
  const MessageTable* base_;
  std::unordered_map<UINT, Handler> handlers_;
};

template <typename T>
struct MemberClass;
template <typename C, typename R, typename... A>
struct MemberClass<R (C::*)(A...)> {
  using type = C;
};

// A table entry for a member handler: On<&TMemo::WMPaint>(WM_PAINT).
template <auto Method>
MessageTable::Entry On(UINT msg) {
  return {msg, [](TControl& control, TMessage& message) {
            using Class = typename MemberClass<decltype(Method)>::type;
            (static_cast<Class&>(control).*Method)(message);
          }};
}

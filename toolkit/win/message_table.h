#pragma once
// Handler tables: each class that handles messages keeps one table keyed by
// message number, chained to its base class's table, so a subclass adds
// handlers without a switch growing forever. Handlers take a decoded message
// (message_types.h).
//
// A class with handlers declares its table and hooks it:
//
//   class TMyControl : public TWinControl {
//    public:
//     static const MessageTable& Messages();
//     const MessageTable& MessageHandlers() const override { return Messages(); }
//    protected:
//     void WMSize(TWMSize& m);
//   };
//   const MessageTable& TMyControl::Messages() {
//     static const MessageTable table =
//         MessageTable::Of<TMyControl, TWinControl>(On<WM_SIZE, &TMyControl::WMSize>());
//     return table;
//   }
//
// A hook (a component that sees another window's messages before and after
// that window's own procedure) declares both phases in the one table: On
// entries run before, After entries once the window's procedure is done.
// A before handler that returns bool keeps the message from the window's
// procedure (and from the after phase) by returning true.
//
// What the compiler refuses: a table of a class that does not return it from
// its own MessageHandlers() (its handlers would never run), a base that is
// not a base, a handler of another class, and a handler whose decoded type
// does not decode the message it is hooked to.
#include <type_traits>
#include <unordered_map>

#include "toolkit/core/class_info.h"
#include "toolkit/win/message_types.h"

namespace tk {

template <typename T>
struct MemberFunction;
template <typename C, typename R, typename A>
struct MemberFunction<R (C::*)(A&)> {
  using Class = C;
  using Argument = A;
  using Result = R;
};
template <typename C, typename R>
struct MemberFunction<R (C::*)() const> {
  using Class = C;
};

// True when Class itself (not only a base) declares MessageHandlers().
template <typename Class>
constexpr bool DeclaresMessageHandlers() {
  if constexpr (requires { &Class::MessageHandlers; }) {
    return std::is_same_v<typename MemberFunction<decltype(&Class::MessageHandlers)>::Class, Class>;
  } else {
    return false;
  }
}

}  // namespace tk

class MessageTable {
 public:
  // Runs one handler; true when the handler kept the message.
  using Handler = bool (*)(TObject& target, TMessage& message);
  enum class Phase : bool { Before, After };

  // One handler, remembering the class it belongs to for the checks of Of.
  template <typename Owner>
  struct Entry {
    UINT msg;
    Handler handler;
    Phase phase = Phase::Before;
  };

  // The table of Class, chained to Base's (none for a root class).
  template <typename Class, typename Base = void, typename... Owners>
  static MessageTable Of(Entry<Owners>... entries) {
    static_assert(tk::DeclaresMessageHandlers<Class>(),
                  "a class with a handler table must hook it: declare "
                  "'const MessageTable& MessageHandlers() const override { return Messages(); }'");
    static_assert((std::is_base_of_v<Owners, Class> && ...), "a handler of another class");
    if constexpr (std::is_void_v<Base>) {
      return MessageTable(nullptr, {Plain(entries)...});
    } else {
      static_assert(std::is_base_of_v<Base, Class> && !std::is_same_v<Base, Class>,
                    "a table chains to the table of a base class");
      return MessageTable(&Base::Messages(), {Plain(entries)...});
    }
  }

  // The most derived handler for the message in the phase, or none.
  Handler Find(UINT msg, Phase phase = Phase::Before) const {
    for (const MessageTable* t = this; t; t = t->base_) {
      const auto& handlers = t->handlers_[static_cast<bool>(phase)];
      const auto it = handlers.find(msg);
      if (it != handlers.end()) return it->second;
    }
    return nullptr;
  }

  // Runs the (before) handler for the message; false when there is none.
  bool Dispatch(TObject& target, TMessage& message) const {
    const Handler handler = Find(message.Msg);
    if (!handler) return false;
    handler(target, message);
    return true;
  }

  // Runs the handler of the phase for the message; true when it kept the
  // message.
  bool Run(Phase phase, TObject& target, TMessage& message) const {
    const Handler handler = Find(message.Msg, phase);
    return handler != nullptr && handler(target, message);
  }

 private:
  struct PlainEntry {
    UINT msg;
    Handler handler;
    Phase phase;
  };
  template <typename Owner>
  static PlainEntry Plain(const Entry<Owner>& e) {
    return {e.msg, e.handler, e.phase};
  }
  MessageTable(const MessageTable* base, std::initializer_list<PlainEntry> entries) : base_(base) {
    for (const PlainEntry& e : entries) handlers_[static_cast<bool>(e.phase)][e.msg] = e.handler;
  }

  const MessageTable* base_;
  // By phase: before, after.
  std::unordered_map<UINT, Handler> handlers_[2];
};

namespace tk {

template <UINT Msg, auto Method, MessageTable::Phase Phase>
auto Entry() {
  using Signature = MemberFunction<decltype(Method)>;
  using Class = typename Signature::Class;
  using Decoded = typename Signature::Argument;
  using Result = typename Signature::Result;
  static_assert(std::is_base_of_v<TDecodedMessage, Decoded>,
                "a handler takes a decoded message (message_types.h), not the raw record");
  static_assert(Decoded::Accepts(Msg), "the handler's parameter type does not decode this message");
  static_assert(std::is_void_v<Result> || (std::is_same_v<Result, bool> && Phase == MessageTable::Phase::Before),
                "a handler returns nothing, or (before the window's procedure) whether it kept the message");
  return MessageTable::Entry<Class>{Msg,
                                    [](TObject& target, TMessage& message) {
                                      Decoded decoded(message);
                                      if constexpr (std::is_void_v<Result>) {
                                        (static_cast<Class&>(target).*Method)(decoded);
                                        return false;
                                      } else {
                                        return (static_cast<Class&>(target).*Method)(decoded);
                                      }
                                    },
                                    Phase};
}

}  // namespace tk

// A table entry: the member Method handles message Msg, decoded as the type
// of its parameter: On<WM_PAINT, &TMyControl::WMPaint>().
template <UINT Msg, auto Method>
auto On() {
  return tk::Entry<Msg, Method, MessageTable::Phase::Before>();
}

// A hook's entry for the after phase: After<WM_SETTEXT, &THook::TextSet>().
template <UINT Msg, auto Method>
auto After() {
  return tk::Entry<Msg, Method, MessageTable::Phase::After>();
}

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
  using Handler = void (*)(TObject& target, TMessage& message);

  // One handler, remembering the class it belongs to for the checks of Of.
  template <typename Owner>
  struct Entry {
    UINT msg;
    Handler handler;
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

  // The most derived handler for the message, or none.
  Handler Find(UINT msg) const {
    for (const MessageTable* t = this; t; t = t->base_) {
      const auto it = t->handlers_.find(msg);
      if (it != t->handlers_.end()) return it->second;
    }
    return nullptr;
  }

  // Runs the handler for the message; false when there is none.
  bool Dispatch(TObject& target, TMessage& message) const {
    const Handler handler = Find(message.Msg);
    if (!handler) return false;
    handler(target, message);
    return true;
  }

 private:
  struct PlainEntry {
    UINT msg;
    Handler handler;
  };
  template <typename Owner>
  static PlainEntry Plain(const Entry<Owner>& e) {
    return {e.msg, e.handler};
  }
  MessageTable(const MessageTable* base, std::initializer_list<PlainEntry> entries) : base_(base) {
    for (const PlainEntry& e : entries) handlers_[e.msg] = e.handler;
  }

  const MessageTable* base_;
  std::unordered_map<UINT, Handler> handlers_;
};

// A table entry: the member Method handles message Msg, decoded as the type
// of its parameter: On<WM_PAINT, &TMyControl::WMPaint>().
template <UINT Msg, auto Method>
auto On() {
  using Signature = tk::MemberFunction<decltype(Method)>;
  using Class = typename Signature::Class;
  using Decoded = typename Signature::Argument;
  static_assert(std::is_base_of_v<TDecodedMessage, Decoded>,
                "a handler takes a decoded message (message_types.h), not the raw record");
  static_assert(Decoded::Accepts(Msg), "the handler's parameter type does not decode this message");
  return MessageTable::Entry<Class>{Msg, [](TObject& target, TMessage& message) {
                                      Decoded decoded(message);
                                      (static_cast<Class&>(target).*Method)(decoded);
                                    }};
}

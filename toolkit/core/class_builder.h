/*
 * Turns a declaration lambda into a TClassInfo. DeclareClass creates the info with its parent link
 * and hands a TClassBuilder<C> to the lambda. Each builder call appends one TPropInfo whose access
 * functors wrap the given member pointers. Accessors are checked at compile time to belong to C or
 * a base, and every functor static_casts the incoming TObject to C, so a table may only be applied
 * to objects of C. Ordinals travel as int64, strings and floats as the access's value type,
 * sub-objects as TPersistent pointers and event handlers inside std::any.
 */
#pragma once
// Declaring a class's table of published properties and methods:
//
//   const TClassInfo& TMyLabel::StaticClass() {
//     static const TClassInfo info = DeclareClass<TMyLabel, TComponent>("TMyLabel", [](auto& c) {
//       c.Integer("Left", &TMyLabel::Left, &TMyLabel::SetLeft);
//       c.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"},
//                     &TMyLabel::Alignment, &TMyLabel::SetAlignment).WithDefault(taLeftJustify);
//       c.Object("Font", &TMyLabel::Font);          // "Font.Height" etc.
//       c.Component("FocusControl", &TMyLabel::FocusControl, &TMyLabel::SetFocusControl);
//       c.Event("OnClick", &TMyLabel::OnClick);
//     });
//     return info;
//   }
//   const TClassInfo& TMyLabel::ClassInfo() const { return StaticClass(); }
//
// Accessors are member pointers of the class or of one of its bases: a getter
// (const member function or data member) and a setter (member function or
// data member), or one data member for both. Properties are stored in the
// order they are declared, after those of the parent class.
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "toolkit/core/class_info.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"

namespace class_detail {

// Yields the class a member pointer belongs to, for CheckMember; anything that is not a member
// pointer fails to compile here.
template <typename P>
struct MemberClass;
template <typename M, typename C>
struct MemberClass<M C::*> {
  using Class = C;
};

// The value type a setter takes.
template <typename S>
struct SetterArg;
// The setter's parameter with const and reference stripped, so SetLeft(const int&) gives int.
template <typename C, typename R, typename A>
struct SetterArg<R (C::*)(A)> {
  using Type = std::remove_cvref_t<A>;
};
// noexcept is part of the function type, so noexcept setters need their own specialisation or they
// would match nothing.
template <typename C, typename R, typename A>
struct SetterArg<R (C::*)(A) noexcept> {
  using Type = std::remove_cvref_t<A>;
};
// A data member used as setter takes its own type; the requires clause leaves member functions to
// the specialisations above.
template <typename C, typename M>
  requires(!std::is_function_v<M>)
struct SetterArg<M C::*> {
  using Type = M;
};

// Stores a value through either kind of setter accepted by SetterArg.
template <typename S, typename Obj, typename V>
void Put(Obj& object, S setter, V&& value) {
  if constexpr (std::is_member_function_pointer_v<S>) {
    std::invoke(setter, object, std::forward<V>(value));
  } else {
    // For a data member, std::invoke yields a reference to the field, which is assigned directly.
    std::invoke(setter, object) = std::forward<V>(value);
  }
}

// Set types report their bit mask through Bits(); anything else, an enum or an integer, is cast,
// so taCenter at ordinal 2 becomes 2.
template <typename T>
int64_t ToOrdinal(const T& value) {
  if constexpr (requires { value.Bits(); }) {
    return static_cast<int64_t>(value.Bits());
  } else {
    return static_cast<int64_t>(value);
  }
}

template <typename T>
T FromOrdinal(int64_t value) {
  // Inverse of ToOrdinal: set types are rebuilt with FromBits, bool is true for any nonzero
  // ordinal, and other types are cast back, so 2 gives taCenter again.
  if constexpr (requires { T::FromBits(uint64_t{}); }) {
    return T::FromBits(static_cast<uint64_t>(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value != 0;
  } else {
    return static_cast<T>(value);
  }
}

// Reduces whatever an Object getter yields to a TPersistent pointer; the held type must derive
// from TPersistent or the return does not compile.
template <typename T>
TPersistent* AsPersistent(T& held) {
  if constexpr (requires { held.get(); }) {
    return held.get();  // std::unique_ptr
  } else if constexpr (std::is_pointer_v<T>) {
    return held;
  } else {
    return &held;
  }
}

// Without StaticClass the name comes from typeid and is implementation-defined.
template <typename T>
std::string ClassNameOf() {
  if constexpr (requires { T::StaticClass(); }) {
    return T::StaticClass().Name;
  } else {
    return typeid(T).name();
  }
}

// Copies the names into owned strings, since views into an initializer list die with the declaring
// expression.
std::vector<std::string> ToNames(std::span<const std::string_view> names);

}  // namespace class_detail

// Writes straight into info_, which must outlive the builder; DeclareClass keeps both alive only
// for the declare call.
template <typename C>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo& info) : info_(info) {}

  template <typename G, typename S>
  TPropInfo& Integer(std::string name, G getter, S setter) {
    return AddOrdinal(TPropKind::Integer, std::move(name), {}, getter, setter);
  }
  // One data member serves as both getter and setter; the other single-field overloads do the
  // same.
  template <typename M, typename D>
  TPropInfo& Integer(std::string name, M D::*field) {
    return Integer(std::move(name), field, field);
  }

  template <typename G, typename S>
  TPropInfo& Int64(std::string name, G getter, S setter) {
    return AddOrdinal(TPropKind::Int64, std::move(name), {}, getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& Int64(std::string name, M D::*field) {
    return Int64(std::move(name), field, field);
  }

  template <typename G, typename S>
  TPropInfo& Boolean(std::string name, G getter, S setter) {
    // False and True sit at ordinals 0 and 1, which is what ToOrdinal and FromOrdinal give for
    // bool.
    return AddOrdinal(TPropKind::Boolean, std::move(name), {"False", "True"}, getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& Boolean(std::string name, M D::*field) {
    return Boolean(std::move(name), field, field);
  }

  // Enumerations and sets take their names in ordinal order.
  template <typename G, typename S>
  TPropInfo& Enumeration(std::string name, std::span<const std::string_view> names, G getter,
                         S setter) {
    return AddOrdinal(TPropKind::Enumeration, std::move(name), class_detail::ToNames(names),
                      getter, setter);
  }
  template <typename G, typename S>
  TPropInfo& Enumeration(std::string name, std::initializer_list<std::string_view> names,
                         G getter, S setter) {
    // An initializer list's elements are contiguous, so a span over them suffices; ToNames copies
    // them before the list ends.
    return Enumeration(std::move(name), std::span(names.begin(), names.size()), getter, setter);
  }

  template <typename G, typename S>
  TPropInfo& Set(std::string name, std::span<const std::string_view> names, G getter, S setter) {
    return AddOrdinal(TPropKind::Set, std::move(name), class_detail::ToNames(names), getter,
                      setter);
  }
  template <typename G, typename S>
  TPropInfo& Set(std::string name, std::initializer_list<std::string_view> names, G getter,
                 S setter) {
    return Set(std::move(name), std::span(names.begin(), names.size()), getter, setter);
  }

  template <typename G, typename S>
  TPropInfo& Color(std::string name, G getter, S setter) {
    return AddOrdinal(TPropKind::Color, std::move(name), {}, getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& Color(std::string name, M D::*field) {
    return Color(std::move(name), field, field);
  }

  template <typename G, typename S>
  TPropInfo& Charset(std::string name, G getter, S setter) {
    return AddOrdinal(TPropKind::Charset, std::move(name), {}, getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& Charset(std::string name, M D::*field) {
    return Charset(std::move(name), field, field);
  }

  // ANSI strings (std::string).
  template <typename G, typename S>
  TPropInfo& String(std::string name, G getter, S setter) {
    // AddValue casts the getter's result to std::string and the incoming string to the setter's
    // value type.
    return AddValue<TAnsiStringAccess, std::string>(TPropKind::AnsiString, std::move(name), getter,
                                                    setter);
  }
  template <typename M, typename D>
  TPropInfo& String(std::string name, M D::*field) {
    return String(std::move(name), field, field);
  }

  // Wide strings (std::wstring).
  template <typename G, typename S>
  TPropInfo& WideString(std::string name, G getter, S setter) {
    return AddValue<TWideStringAccess, std::wstring>(TPropKind::WideString, std::move(name),
                                                     getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& WideString(std::string name, M D::*field) {
    return WideString(std::move(name), field, field);
  }

  template <typename G, typename S>
  TPropInfo& Float(std::string name, G getter, S setter) {
    return AddValue<TFloatAccess, double>(TPropKind::Float, std::move(name), getter, setter);
  }
  template <typename M, typename D>
  TPropInfo& Float(std::string name, M D::*field) {
    return Float(std::move(name), field, field);
  }

  // Sub-objects (a font, the lines of a memo): a getter returning T& or T*, or
  // a data member holding T, T* or std::unique_ptr<T>.
  template <typename T, typename D>
  TPropInfo& Object(std::string name, T& (D::*getter)()) {
    return AddObject(TPropKind::Object, std::move(name), getter);
  }
  template <typename T, typename D>
  TPropInfo& Object(std::string name, T* (D::*getter)()) {
    return AddObject(TPropKind::Object, std::move(name), getter);
  }
  template <typename T, typename D>
  TPropInfo& Object(std::string name, T* (D::*getter)() const) {
    return AddObject(TPropKind::Object, std::move(name), getter);
  }
  // Covers T, T* and std::unique_ptr<T> members; AsPersistent sorts out which one it is.
  template <typename M, typename D>
    requires(!std::is_function_v<M>)
  TPropInfo& Object(std::string name, M D::*field) {
    return AddObject(TPropKind::Object, std::move(name), field);
  }

  // A TCollection sub-object, with the same kinds of accessor as Object.
  template <typename G>
  TPropInfo& Collection(std::string name, G getter) {
    return AddObject(TPropKind::Collection, std::move(name), getter);
  }

  // A reference to another component of class T (setter taking T*).
  template <typename G, typename S>
  TPropInfo& Component(std::string name, G getter, S setter) {
    CheckMember<G>();
    CheckMember<S>();
    using Ptr = typename class_detail::SetterArg<S>::Type;
    // The referenced class T is taken from the setter's parameter, so a TButton* data member works
    // as well as a SetFocusControl(TButton*).
    static_assert(std::is_pointer_v<Ptr>, "a component reference is set through a pointer");
    using T = std::remove_cv_t<std::remove_pointer_t<Ptr>>;
    static_assert(std::is_base_of_v<TComponent, T>, "a component reference names a TComponent");
    // TypeName defers ClassNameOf to a later call, because T may be C itself, whose StaticClass is
    // still being initialised while this lambda runs.
    TComponentAccess access{
        [getter](const TObject& o) -> TComponent* {
          // The getter may return const T*; the const is removed because TComponentAccess hands
          // out a mutable TComponent*.
          return const_cast<T*>(static_cast<const T*>(std::invoke(getter, Self(o))));
        },
        [setter](TObject& o, TComponent* c) {
          // A component of the wrong class becomes nullptr through dynamic_cast, so the setter
          // then receives nullptr; Accepts lets callers test first.
          class_detail::Put(Self(o), setter, dynamic_cast<T*>(c));
        },
        [](const TComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; },
        [] { return class_detail::ClassNameOf<T>(); }};
    return Add(std::move(name), TPropKind::Component, {}, std::move(access));
  }
  template <typename M, typename D>
  TPropInfo& Component(std::string name, M D::*field) {
    return Component(std::move(name), field, field);
  }

  // An event: a TEvent data member, or a getter returning TEvent&.
  template <typename Sig, typename D>
  TPropInfo& Event(std::string name, TEvent<Sig> D::*field) {
    return AddEvent<Sig>(std::move(name), field);
  }
  template <typename Sig, typename D>
  TPropInfo& Event(std::string name, TEvent<Sig>& (D::*getter)()) {
    return AddEvent<Sig>(std::move(name), getter);
  }

  // A published method, which event properties of the form's components can
  // name. The signature must match the event's exactly.
  template <typename R, typename D, typename... Args>
  void Method(std::string name, R (D::*method)(Args...)) {
    // Methods of C or a base are allowed; Bind later casts root to C and then D, so it must be
    // handed an object of C.
    static_assert(std::is_base_of_v<D, C>, "a method of another class");
    info_.Methods.push_back(TMethodInfo{
        std::move(name), &typeid(R(Args...)), [method](TObject& root) -> std::any {
          auto& self = static_cast<D&>(static_cast<C&>(root));
          // The returned function holds self by reference and is valid only while root lives.
          return std::function<R(Args...)>(
              [&self, method](Args... args) -> R { return (self.*method)(std::forward<Args>(args)...); });
        }});
  }

 private:
  template <typename P>
  static void CheckMember() {
    // Without this check, Self's static_cast to C could be paired with a member of an unrelated
    // class.
    static_assert(std::is_base_of_v<typename class_detail::MemberClass<P>::Class, C>,
                  "the accessor belongs to a class this class does not derive from");
  }
  // Unchecked cast: every access functor assumes the object is a C or derived from it.
  static const C& Self(const TObject& object) { return static_cast<const C&>(object); }
  static C& Self(TObject& object) { return static_cast<C&>(object); }

  template <typename Access>
  TPropInfo& Add(std::string name, TPropKind kind, std::vector<std::string> names, Access access) {
    TPropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = kind;
    prop.Names = std::move(names);
    prop.Access = std::move(access);
    info_.Properties.push_back(std::move(prop));
    // The reference points into Properties; a later push_back may reallocate and invalidate it, so
    // modifiers must be chained immediately, as in the declaration example.
    return info_.Properties.back();
  }

  template <typename G, typename S>
  TPropInfo& AddOrdinal(TPropKind kind, std::string name, std::vector<std::string> names,
                        G getter, S setter) {
    CheckMember<G>();
    CheckMember<S>();
    using Arg = typename class_detail::SetterArg<S>::Type;
    TOrdinalAccess access{
        [getter](const TObject& o) { return class_detail::ToOrdinal(std::invoke(getter, Self(o))); },
        [setter](TObject& o, int64_t v) {
          // Example: an Alignment setter taking TAlignment gets FromOrdinal<TAlignment>(2), which
          // is taCenter.
          class_detail::Put(Self(o), setter, class_detail::FromOrdinal<Arg>(v));
        }};
    return Add(std::move(name), kind, std::move(names), std::move(access));
  }

  // Strings and floats: Value is what the access carries.
  template <typename Access, typename Value, typename G, typename S>
  TPropInfo& AddValue(TPropKind kind, std::string name, G getter, S setter) {
    CheckMember<G>();
    CheckMember<S>();
    using Arg = typename class_detail::SetterArg<S>::Type;
    // The getter result is converted to Value and Value back to the setter's type, so a float
    // field passes through double and is narrowed on the way back.
    Access access{
        [getter](const TObject& o) { return static_cast<Value>(std::invoke(getter, Self(o))); },
        [setter](TObject& o, Value v) {
          class_detail::Put(Self(o), setter, static_cast<Arg>(std::move(v)));
        }};
    return Add(std::move(name), kind, {}, std::move(access));
  }

  template <typename G>
  TPropInfo& AddObject(TPropKind kind, std::string name, G getter) {
    CheckMember<G>();
    TObjectAccess access{[getter](TObject& o) -> TPersistent* {
      // auto&& binds to whatever the getter returns, a reference to a member or a returned
      // pointer, and keeps it alive for AsPersistent.
      auto&& held = std::invoke(getter, Self(o));
      return class_detail::AsPersistent(held);
    }};
    return Add(std::move(name), kind, {}, std::move(access));
  }

  template <typename Sig, typename G>
  TPropInfo& AddEvent(std::string name, G getter) {
    CheckMember<G>();
    using Handler = typename TEvent<Sig>::Handler;
    TEventAccess access;
    access.Signature = &typeid(Sig);
    // The any must hold exactly TEvent<Sig>::Handler; otherwise the reference any_cast throws
    // std::bad_any_cast.
    access.Bind = [getter](TObject& o, std::string method, const std::any& handler) {
      std::invoke(getter, Self(o)).Bind(std::move(method), std::any_cast<const Handler&>(handler));
    };
    access.MethodName = [getter](const TObject& o) {
      // The const_cast lets a non-const getter returning TEvent<Sig>& be invoked from this
      // accessor, which receives a const object.
      return std::invoke(getter, const_cast<C&>(Self(o))).MethodName();
    };
    access.Clear = [getter](TObject& o) { std::invoke(getter, Self(o)).Clear(); };
    return Add(std::move(name), TPropKind::Event, {}, std::move(access));
  }

  TClassInfo& info_;
};

// Builds the class information of C, a class derived from Parent.
template <typename C, typename Parent, typename Declare>
TClassInfo DeclareClass(std::string name, Declare&& declare) {
  static_assert(std::is_base_of_v<Parent, C>, "C must derive from Parent");
  TClassInfo info;
  info.Name = std::move(name);
  // The parent's table is built first if needed; every lookup walks this Parent chain.
  info.Parent = &Parent::StaticClass();
  TClassBuilder<C> builder(info);
  // The lambda runs once, here; FindProperty's index is built lazily from the finished table, so
  // every property must be added in this call.
  std::forward<Declare>(declare)(builder);
  // Only concrete components constructible from an owner get a factory; for every other class
  // CreateComponent stays empty.
  if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                std::is_constructible_v<C, TComponent*>) {
    info.CreateComponent = [](TComponent* owner) -> TComponent* { return new C(owner); };
  }
  // Returned by value into the caller's static; from then on the addresses of its properties stay
  // fixed, which PropertyIndex relies on.
  return info;
}

// For classes that publish nothing of their own, such as TCollectionItem and TCollection.
template <typename C, typename Parent>
TClassInfo DeclareClass(std::string name) {
  return DeclareClass<C, Parent>(std::move(name), [](TClassBuilder<C>&) {});
}

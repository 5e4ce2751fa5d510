#pragma once
// Reflection by table. Every streamable class describes its published
// properties (and, for forms, its published methods) in a TClassInfo; the
// reader and writer of the component format work only from these tables.
// Declare tables with DeclareClass (class_builder.h).
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

class TObject;
class TPersistent;
class TComponent;

enum class TPropKind {
  Integer,      // 32-bit signed
  Int64,
  Boolean,
  Enumeration,  // stored by name
  Set,          // stored as element names
  Color,        // colour identifier or integer
  Charset,      // character set identifier or integer
  AnsiString,   // std::string
  WideString,   // std::wstring
  Float,
  Object,       // a sub-object; its properties are stored under dotted paths
  Collection,   // a TCollection sub-object, stored with the collection tag
  Component,    // a reference to another component, stored by name
  Event,        // a handler, stored as the name of a published method
};

// Ordinal kinds (Integer .. Charset) travel as int64; sets as their bits.
struct TOrdinalAccess {
  std::function<int64_t(const TObject&)> Get;
  std::function<void(TObject&, int64_t)> Set;
};
struct TAnsiStringAccess {
  std::function<std::string(const TObject&)> Get;
  std::function<void(TObject&, std::string)> Set;
};
struct TWideStringAccess {
  std::function<std::wstring(const TObject&)> Get;
  std::function<void(TObject&, std::wstring)> Set;
};
struct TFloatAccess {
  std::function<double(const TObject&)> Get;
  std::function<void(TObject&, double)> Set;
};
// Object and Collection: the sub-object lives as long as its holder.
struct TObjectAccess {
  std::function<TPersistent*(TObject&)> Get;
};
struct TComponentAccess {
  std::function<TComponent*(const TObject&)> Get;
  std::function<void(TObject&, TComponent*)> Set;
  std::function<bool(const TComponent&)> Accepts;  // the referenced class
  std::function<std::string()> TypeName;           // asked late: a class may refer to itself
};
struct TEventAccess {
  const std::type_info* Signature = nullptr;
  // Binds a handler (a std::function of Signature, in a std::any).
  std::function<void(TObject&, std::string methodName, const std::any& handler)> Bind;
  std::function<std::string(const TObject&)> MethodName;
  std::function<void(TObject&)> Clear;
};

struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  std::vector<std::string> Names;   // enumeration values or set elements, by ordinal
  std::optional<int64_t> Default;   // ordinal kinds: not written when equal
  bool Stored = true;               // false: read, never written
  // Wide strings only: stored as ANSI strings are (String or LString, and
  // UTF8String beyond ASCII) rather than as WString, so stored bytes stay
  // those of a narrow property while the text stays wide in memory.
  bool StoredNarrow = false;
  // When set, the property is written only if this answers true: the rule
  // for values whose default is not an ordinal (a string with a default
  // text). A string it keeps is written even when empty; defaults given by
  // WithDefault still apply as well.
  std::function<bool(const TObject&)> IsStored;
  std::variant<TOrdinalAccess, TAnsiStringAccess, TWideStringAccess, TFloatAccess,
               TObjectAccess, TComponentAccess, TEventAccess>
      Access;

  // Modifiers for the table declaration.
  template <typename V>
  TPropInfo& WithDefault(V value) {
    Default = ToDefaultOrdinal(value);
    return *this;
  }
  TPropInfo& NotStored() {
    Stored = false;
    return *this;
  }
  TPropInfo& AsNarrowText() {
    StoredNarrow = true;
    return *this;
  }
  // A const member function of the declaring class (or a base) deciding
  // whether the property's value is written.
  template <typename C>
  TPropInfo& StoredWhen(bool (C::*predicate)() const) {
    IsStored = [predicate](const TObject& object) {
      return (static_cast<const C&>(object).*predicate)();
    };
    return *this;
  }

 private:
  template <typename V>
  static int64_t ToDefaultOrdinal(V value) {
    if constexpr (requires { value.Bits(); }) {
      return static_cast<int64_t>(value.Bits());
    } else {
      return static_cast<int64_t>(value);
    }
  }
};

// A published method of a form: what event properties bind to by name.
struct TMethodInfo {
  std::string Name;
  const std::type_info* Signature = nullptr;
  // Returns a std::function of Signature, in a std::any, calling the method on root.
  std::function<std::any(TObject& root)> Bind;
};

namespace class_detail {

// Hashing names with ASCII letter case ignored, so that a name of any case
// is looked up as it is.
struct FoldedHash {
  std::size_t operator()(std::string_view name) const noexcept;
};

}  // namespace class_detail

struct TClassInfo {
  std::string Name;
  const TClassInfo* Parent = nullptr;
  std::vector<TPropInfo> Properties;  // the class's own, in declaration order
  std::vector<TMethodInfo> Methods;
  // Set for concrete components: creates one with the given owner.
  std::function<TComponent*(TComponent* owner)> CreateComponent;

  bool InheritsFrom(const TClassInfo& other) const;
  // Looks through the parents too; names compare without regard to case.
  const TPropInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  // Every published property, those of the parents first.
  std::vector<const TPropInfo*> AllProperties() const;

  // FindProperty's index, made at its first call (a table is complete by
  // then): every property of the class and its parents with the hash of its
  // name, letter case ignored, in the order of the hashes; of two with the
  // same name the class's own comes first and hides the parent's. Readers
  // look up thousands of names while a skin loads: one hash of the name
  // looked for, a binary search and a comparison of the names.
  struct TIndexedProperty {
    std::size_t Hash;
    const TPropInfo* Property;
  };
  mutable std::vector<TIndexedProperty> PropertyIndex;
};

// The root of every class with a table. Objects are not copyable; persistent
// ones copy state with Assign.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  // Every class with a table overrides this to return its StaticClass().
  virtual const TClassInfo& ClassInfo() const { return StaticClass(); }

  const std::string& ClassName() const { return ClassInfo().Name; }
  bool InheritsFrom(const TClassInfo& cls) const { return ClassInfo().InheritsFrom(cls); }
};

// The class registry: what the reader of a form can create by name.
// Registering the same class again does nothing; another class under a
// registered name throws EComponentError.
void RegisterClassInfo(const TClassInfo& cls);
void UnRegisterClassInfo(const TClassInfo& cls);
const TClassInfo* GetClass(std::string_view name);  // nullptr when unknown
const TClassInfo& FindClass(std::string_view name); // throws EClassNotFound

// <windows.h> turns the name RegisterClass into RegisterClassA/W. Defined
// here, inline, these wrappers work under either spelling; out-of-line
// functions by that name would not link.
inline void RegisterClass(const TClassInfo& cls) { RegisterClassInfo(cls); }
template <typename T>
void RegisterClass() {
  RegisterClassInfo(T::StaticClass());
}

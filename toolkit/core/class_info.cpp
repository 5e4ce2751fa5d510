/*
 * Lookups over TClassInfo tables and the global registry of classes by name. Tables are linked
 * through Parent pointers ending at TObject's table, and every lookup walks that chain. Names
 * compare without regard to ASCII case: FindProperty uses a lazily built hash index, FindMethod a
 * linear walk, and the registry lower-cased keys.
 */
#include "toolkit/core/class_info.h"

#include <algorithm>
#include <map>
#include <span>

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace {

// Registered classes by lower-cased name. Filled at start-up and read by
// every form load; only the GUI thread touches it.
std::map<std::string, const TClassInfo*, std::less<>>& Registry() {
  // A function-local static is constructed on first use, so registrations made from other files
  // during start-up always find it ready.
  static std::map<std::string, const TClassInfo*, std::less<>> registry;
  return registry;
}

}  // namespace

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  // A class counts as inheriting from itself, since the walk begins at this.
  for (const TClassInfo* cls = this; cls != nullptr; cls = cls->Parent) {
    if (cls == &other) return true;
  }
  return false;
}

namespace class_detail {

std::size_t FoldedHash::operator()(std::string_view name) const noexcept {
  std::size_t h = 14695981039346656037ull;  // FNV-1a over the lower-cased letters
  for (const char c : name) {
    // Only A to Z are folded; every other byte, non-ASCII ones included, is hashed as it is.
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    h = (h ^ static_cast<unsigned char>(lower)) * 1099511628211ull;
  }
  return h;
}

}  // namespace class_detail

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  const class_detail::FoldedHash hash;
  // An empty index means not built yet; a chain with no properties at all keeps it empty and
  // rebuilds nothing each call.
  if (PropertyIndex.empty()) {
    // The class's own first, and the sort keeps that order among equal
    // hashes: the first of a name found is its nearest declaration.
    for (const TClassInfo* cls = this; cls != nullptr; cls = cls->Parent) {
      // The index stores pointers into each table's Properties, valid because the tables are not
      // changed after they are declared.
      for (const TPropInfo& prop : cls->Properties) PropertyIndex.push_back({hash(prop.Name), &prop});
    }
    std::stable_sort(PropertyIndex.begin(), PropertyIndex.end(),
                     [](const TIndexedProperty& a, const TIndexedProperty& b) { return a.Hash < b.Hash; });
  }
  const std::size_t wanted = hash(name);
  // lower_bound finds the first entry with the wanted hash; different names can share a hash, so
  // the loop still compares names.
  auto it = std::lower_bound(PropertyIndex.begin(), PropertyIndex.end(), wanted,
                             [](const TIndexedProperty& entry, std::size_t h) { return entry.Hash < h; });
  for (; it != PropertyIndex.end() && it->Hash == wanted; ++it) {
    // Example: if a class and its parent both declare Caption, the class's entry comes first and
    // is returned.
    if (tk::SameText(it->Property->Name, name)) return it->Property;
  }
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* cls = this; cls != nullptr; cls = cls->Parent) {
    for (const TMethodInfo& method : cls->Methods) {
      if (tk::SameText(method.Name, name)) return &method;
    }
  }
  return nullptr;
}

// The chain is gathered child-first and walked in reverse, so TObject's side comes first and each
// class keeps its declaration order.
std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* cls = this; cls != nullptr; cls = cls->Parent) chain.push_back(cls);
  std::vector<const TPropInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropInfo& prop : (*it)->Properties) all.push_back(&prop);
  }
  return all;
}

const TClassInfo& TObject::StaticClass() {
  // TObject has no parent, so its table ends every chain.
  static const TClassInfo info{"TObject", nullptr, {}, {}, {}, {}};
  return info;
}

void RegisterClassInfo(const TClassInfo& cls) {
  // try_emplace leaves an existing entry alone: registering the same table again does nothing,
  // while another table under a name equal ignoring case throws.
  auto [it, inserted] = Registry().try_emplace(tk::LowerCase(cls.Name), &cls);
  if (!inserted && it->second != &cls) {
    throw EComponentError("A class named " + cls.Name + " is already registered");
  }
}

void UnRegisterClassInfo(const TClassInfo& cls) {
  const auto it = Registry().find(tk::LowerCase(cls.Name));
  // Erases only this very table, so unregistering a class that lost a name clash leaves the
  // registered one in place.
  if (it != Registry().end() && it->second == &cls) Registry().erase(it);
}

const TClassInfo* GetClass(std::string_view name) {
  const auto it = Registry().find(tk::LowerCase(name));
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
  const TClassInfo* cls = GetClass(name);
  if (cls == nullptr) throw EClassNotFound("Class " + std::string(name) + " not found");
  return *cls;
}

namespace class_detail {

std::vector<std::string> ToNames(std::span<const std::string_view> names) {
  return {names.begin(), names.end()};
}

}  // namespace class_detail

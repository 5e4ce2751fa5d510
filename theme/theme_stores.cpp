#include "theme/theme_stores.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "toolkit/core/component.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/text_utils.h"

namespace {

struct StoredObject {
  TPersistent* Object;
  std::unique_ptr<TPersistent> Copy;
};

struct StoredProp {
  TObject* Object;
  std::string Name;
  std::int32_t Value;
};

std::vector<StoredObject>& Objects() {
  static std::vector<StoredObject> objects;
  return objects;
}

std::vector<StoredProp>& Props() {
  static std::vector<StoredProp> props;
  return props;
}

auto FindObject(TPersistent* object) {
  return std::find_if(Objects().begin(), Objects().end(), [object](const StoredObject& s) { return s.Object == object; });
}

auto FindProp(TObject* object, const std::string& name) {
  return std::find_if(Props().begin(), Props().end(),
                      [&](const StoredProp& p) { return p.Object == object && tk::SameText(p.Name, name); });
}

// A blank object of the same class, or null for a class we cannot make.
std::unique_ptr<TPersistent> BlankCopyOf(const TPersistent& object) {
  if (dynamic_cast<const TFont*>(&object) != nullptr) return std::make_unique<TFont>();
  const TClassInfo& cls = object.ClassInfo();
  if (cls.CreateComponent) return std::unique_ptr<TPersistent>(cls.CreateComponent(nullptr));
  return nullptr;
}

}  // namespace

void AddObjectToStore(TPersistent* object) {
  if (object == nullptr) return;
  const auto it = FindObject(object);
  if (it != Objects().end()) return it->Copy->Assign(*object);
  std::unique_ptr<TPersistent> copy = BlankCopyOf(*object);
  if (copy == nullptr) return;
  copy->Assign(*object);
  Objects().push_back({object, std::move(copy)});
}

void RemoveObjectFromStore(TPersistent* object) {
  const auto it = FindObject(object);
  if (it != Objects().end()) Objects().erase(it);
}

void AssignFromStoredObject(TPersistent* object) {
  const auto it = FindObject(object);
  if (it != Objects().end()) object->Assign(*it->Copy);
}

void AddPropToStore(TObject* object, const std::string& name, std::int32_t value) {
  const auto it = FindProp(object, name);
  if (it != Props().end()) {
    it->Value = value;
    return;
  }
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  Props().push_back({object, std::move(lower), value});
}

void RemovePropFromStore(TObject* object, const std::string& name) {
  const auto it = FindProp(object, name);
  if (it != Props().end()) Props().erase(it);
}

std::int32_t GetPropFromStore(TObject* object, const std::string& name) {
  const auto it = FindProp(object, name);
  return it != Props().end() ? it->Value : 0;
}

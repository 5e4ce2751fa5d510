/*
 * Two process-wide stores keyed by object address. The first keeps an owned copy of a persistent
 * object (a font, pen, brush, string list, bitmap, or any class whose class info can create it),
 * to be copied back later by AssignFromStoredObject. The second keeps 32-bit property values keyed
 * by object and by name, compared case-insensitively. Each store is a vector searched linearly,
 * and an entry leaves it only through the matching Remove call.
 */
#include "theme/theme_stores.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "bitmap/te_bitmap.h"
#include "toolkit/core/component.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/strings.h"
#include "toolkit/core/text_utils.h"
#include "toolkit/win/graphic.h"

namespace {

// Copies one object of a kind the store keeps onto another of that kind.
using CopyFunction = void (*)(const TPersistent& from, TPersistent& to);

// Object is only the key and is not owned; Copy is owned, and CopyOnto copies in either direction
// between the two.
struct StoredObject {
  TPersistent* Object;
  std::unique_ptr<TPersistent> Copy;
  CopyFunction CopyOnto;
};

struct StoredProp {
  TObject* Object;
  std::string Name;
  std::int32_t Value;
};

// Function-local statics are built on first use, so the stores need no ordering against other
// static objects.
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
  // Names match case-insensitively, and two different objects may each hold the same name.
  return std::find_if(Props().begin(), Props().end(),
                      [&](const StoredProp& p) { return p.Object == object && tk::SameText(p.Name, name); });
}

void AssignCopy(const TPersistent& from, TPersistent& to) { to.Assign(from); }

// The toolkit's bitmap has no Assign: its format, size and rows are copied.
void CopyBitmap(const TPersistent& from, TPersistent& to) {
  const auto& source = static_cast<const TBitmap&>(from);
  auto& target = static_cast<TBitmap&>(to);
  target.SetPixelFormat(source.PixelFormat());
  target.SetSize(source.Width(), source.Height());
  // Bytes per row are 4 per pixel at pf32bit and 3 otherwise, so a 10-pixel-wide 32-bit bitmap
  // copies 40 bytes per row.
  const std::size_t row = static_cast<std::size_t>(source.Width()) * (source.PixelFormat() == pf32bit ? 4 : 3);
  for (int y = 0; y < source.Height(); ++y) std::memcpy(target.ScanLine(y), source.ScanLine(y), row);
}

struct BlankCopy {
  std::unique_ptr<TPersistent> Copy;
  CopyFunction CopyOnto;
};

// A blank object of the same kind and how to copy onto it. A kind the store
// cannot copy is refused: keeping nothing would make AssignFromStoredObject
// restore nothing without a word.
BlankCopy BlankCopyOf(const TPersistent& object) {
  // The checks run in order, so a TteBitmap is matched before the general TBitmap case.
  if (dynamic_cast<const TFont*>(&object) != nullptr) return {std::make_unique<TFont>(), AssignCopy};
  if (dynamic_cast<const TPen*>(&object) != nullptr) return {std::make_unique<TPen>(), AssignCopy};
  if (dynamic_cast<const TBrush*>(&object) != nullptr) return {std::make_unique<TBrush>(), AssignCopy};
  if (dynamic_cast<const TStrings*>(&object) != nullptr) return {std::make_unique<TStringList>(), AssignCopy};
  if (dynamic_cast<const TteBitmap*>(&object) != nullptr) return {std::make_unique<TteBitmap>(), AssignCopy};
  if (dynamic_cast<const TBitmap*>(&object) != nullptr) return {std::make_unique<TBitmap>(), CopyBitmap};
  const TClassInfo& cls = object.ClassInfo();
  // Any other class gets a fresh instance made through its class info with no owner, and is copied
  // by Assign.
  if (cls.CreateComponent) return {std::unique_ptr<TPersistent>(cls.CreateComponent(nullptr)), AssignCopy};
  throw EConvertError("Cannot store a copy of a " + cls.Name);
}

}  // namespace

void AddObjectToStore(TPersistent* object) {
  if (object == nullptr) return;
  const auto it = FindObject(object);
  // A repeated add for the same object refreshes the copy it already has instead of adding a
  // second entry.
  if (it != Objects().end()) return it->CopyOnto(*object, *it->Copy);
  BlankCopy blank = BlankCopyOf(*object);
  // The copy is made before push_back, so if BlankCopyOf or the copy throws, the store is left
  // unchanged.
  blank.CopyOnto(*object, *blank.Copy);
  Objects().push_back({object, std::move(blank.Copy), blank.CopyOnto});
}

void RemoveObjectFromStore(TPersistent* object) {
  const auto it = FindObject(object);
  if (it != Objects().end()) Objects().erase(it);
}

void AssignFromStoredObject(TPersistent* object) {
  const auto it = FindObject(object);
  // An object that was never stored is left as it is.
  if (it != Objects().end()) it->CopyOnto(*it->Copy, *object);
}

void AddPropToStore(TObject* object, const std::string& name, std::int32_t value) {
  const auto it = FindProp(object, name);
  if (it != Props().end()) {
    // An existing key only has its value replaced.
    it->Value = value;
    return;
  }
  // New names are stored lower-cased (ASCII letters only); because lookups ignore case, Color and
  // color reach the same entry.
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
  // A missing entry reads as 0, the same as a stored 0.
  return it != Props().end() ? it->Value : 0;
}

/*
 * Keeps the list of skin object classes that stored skin content may name, looks classes up by
 * their stored name, and creates objects from them. It also writes and reads the "Objects" value
 * that holds an object's children. WriteSkinObjectChildren writes a count word carrying
 * kChildrenBinaryMark, then one record per child: the class name, the size and the property
 * stream. ReadSkinObjectChildren reads such records, or class-and-text records, through
 * ChildCursor. It creates each child with CreateSkinObject, owned by the parent, before that
 * child's content is read.
 */
#include "skin/skin_object_registry.h"

#include <algorithm>
#include <cstring>

#include "skin/property_stream.h"
#include "skin/skin_object_classes.h"
#include "toolkit/core/exception.h"

namespace {

// A function-local static, so the built-in classes are in place on the first lookup or
// registration, whichever comes first; later registrations append to this same vector.
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes{
      &TSeSkinObject::StaticClass(),          &TSeActiveObject::StaticClass(),
      &TSeBitmapObject::StaticClass(),        &TSeActiveBitmap::StaticClass(),
      &TSeSystemButton::StaticClass(),        &TSeButtonObject::StaticClass(),
      &TSeTextObject::StaticClass(),          &TSeLinkSkinObject::StaticClass(),
      &TSeBitmapSkinObject::StaticClass(),    &TSeFormBitmapSkinObject::StaticClass(),
      &TSeSysButtonSkinObject::StaticClass(), &TSeActiveSkinObject::StaticClass(),
      &TSeColorButtonObject::StaticClass(),   &TSeBitmapBoxObject::StaticClass(),
      &TSeActiveBitmapBoxObject::StaticClass(), &TSeButtonBitmapBoxObject::StaticClass(),
      &TSeRollPanelObject::StaticClass()};
  return classes;
}

}  // namespace

const std::vector<const TClassInfo*>& RegisteredSkinObjects() { return Registry(); }

void RegisterSkinObject(const TClassInfo& cls) {
  auto& classes = Registry();
  // Duplicates are judged by address, not by name: two distinct TClassInfo objects with the same
  // Name are both kept, and lookups then find the earlier one.
  if (std::find(classes.begin(), classes.end(), &cls) == classes.end()) classes.push_back(&cls);
}

const TClassInfo* GetSkinObjectClass(std::string_view className) {
  for (const TClassInfo* cls : Registry()) {
    if (cls->Name == className) return cls;
  }
  return nullptr;
}

const TClassInfo* FindStoredSkinObjectClass(std::string_view className) {
  if (const TClassInfo* cls = GetSkinObjectClass(className)) return cls;
  // Respelling overwrites the characters at positions 1 and 2, so the name needs at least one more
  // character after them.
  if (className.size() <= 3) return nullptr;
  std::string respelt(className);
  for (const char* infix : {"Se", "Tw"}) {
    // The same two positions are overwritten on each pass, so the second infix replaces the first
    // rather than adding to it. For example, "TxxTextObject" is tried as "TSeTextObject" and then
    // as "TTwTextObject".
    respelt.replace(1, 2, infix);
    if (const TClassInfo* cls = GetSkinObjectClass(respelt)) return cls;
  }
  return nullptr;
}

TSeSkinObject* CreateSkinObject(std::string_view className, TComponent* owner) {
  const TClassInfo* cls = FindStoredSkinObjectClass(className);
  if (cls == nullptr || !cls->CreateComponent)
    throw EReadError("Skin object class \"" + std::string(className) + "\" is not registered");
  // Made without an owner and held by unique_ptr, so a class that is not a skin object is
  // destroyed when the cast below fails.
  std::unique_ptr<TComponent> made(cls->CreateComponent(nullptr));
  auto* object = dynamic_cast<TSeSkinObject*>(made.get());
  if (object == nullptr)
    throw EReadError("Class \"" + std::string(className) + "\" is not a skin object class");
  if (owner != nullptr) owner->InsertComponent(object);
  // Released only after the owner holds the object; from here on the owner (or, with no owner, the
  // caller) destroys it.
  made.release();
  return object;
}

// --- "Objects" ------------------------------------------------------------------------

namespace {

void PutUint32(TBytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutString(TBytes& out, std::string_view s) {
  PutUint32(out, static_cast<std::uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// Reads the records of one "Objects" value; every length is checked against
// what is left before it is used.
class ChildCursor {
 public:
  explicit ChildCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::uint32_t Uint32(const char* what) {
    Need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_ + static_cast<std::size_t>(i)]} << (8 * i);
    pos_ += 4;
    return v;
  }
  // A 32-bit signed length, then that many bytes.
  std::span<const uint8_t> Block(const char* what) {
    // A stored length of 0x80000000 or more becomes negative here and is refused, not read as a
    // huge size.
    const auto length = static_cast<std::int32_t>(Uint32(what));
    if (length < 0) throw EReadError(std::string("Negative length of ") + what + " in skin object children");
    Need(static_cast<std::size_t>(length), what);
    const auto block = bytes_.subspan(pos_, static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return block;
  }

 private:
  void Need(std::size_t count, const char* what) const {
    // Compared against what is left, rather than adding count to pos_, so a large count cannot
    // overflow the test.
    if (count > bytes_.size() - pos_)
      throw EReadError(std::string("Skin object children end inside ") + what);
  }
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Counts every owner up the chain. Each child is created with its parent as owner, so every level
// of nesting makes the next parent one deeper.
int Depth(const TSeSkinObject& object) {
  int depth = 0;
  for (const TComponent* o = object.Owner(); o != nullptr; o = o->Owner()) ++depth;
  return depth;
}

std::string AsText(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

TBytes WriteSkinObjectChildren(const TSeSkinObject& parent) {
  TBytes out;
  PutUint32(out, static_cast<std::uint32_t>(parent.Count()) | kChildrenBinaryMark);
  for (int i = 0; i < parent.Count(); ++i) {
    const TSeSkinObject* child = parent.Child(i);
    if (child == nullptr) continue;
    // The child's property stream is made first, because its size is written ahead of it.
    const TBytes stream = WriteSkinObject(*child);
    PutString(out, child->ClassName());
    PutUint32(out, static_cast<std::uint32_t>(stream.size()));
    out.insert(out.end(), stream.begin(), stream.end());
  }
  return out;
}

void ReadSkinObjectChildren(std::span<const uint8_t> bytes, TSeSkinObject& parent) {
  if (Depth(parent) >= kMaxSkinObjectDepth)
    throw EReadError("Skin objects nested deeper than " + std::to_string(kMaxSkinObjectDepth) + " levels");
  ChildCursor cursor(bytes);
  const std::uint32_t word = cursor.Uint32("the child count");
  const bool binary = (word & kChildrenBinaryMark) == kChildrenBinaryMark;
  // Clearing the mark bits recovers the count, so a word of 0x000F0003 gives 3 binary records.
  const std::uint32_t count = binary ? (word & 0xFFF0FFFFu) : word;
  // Each record takes at least eight bytes (two lengths): a count the rest
  // cannot hold is refused before any child is made.
  if (count > cursor.Remaining() / 8)
    throw EReadError("Child count " + std::to_string(count) + " is more than the skin object's children can hold");
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string className = AsText(cursor.Block("a child's class name"));
    // The child is created and inserted into parent before its content is read. A read that throws
    // leaves the partly read child owned by parent.
    TSeSkinObject* child = CreateSkinObject(className, &parent);
    if (binary) {
      ReadSkinObject(cursor.Block("a child's property stream"), *child);
    } else {
      const std::string text = AsText(cursor.Block("a child's text"));
      LoadSkinObjectText(text, *child);
    }
  }
}

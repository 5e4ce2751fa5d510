#pragma once
// The registered skin object classes, which skin content creates objects
// from by class name, and the "Objects" value that carries an object's
// children.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/skin_object.h"
#include "toolkit/core/value.h"

// The seventeen classes in registration order, then any registered later.
const std::vector<const TClassInfo*>& RegisteredSkinObjects();
// Appends; a class registered already is not added twice.
void RegisterSkinObject(const TClassInfo& cls);
// Exact, case-sensitive; null when no registered class has the name.
const TClassInfo* GetSkinObjectClass(std::string_view className);
// As stored skins spell it: the exact name, else (for names longer than
// three characters) with the second and third characters replaced by "Se",
// then by "Tw". Null when none is registered.
const TClassInfo* FindStoredSkinObjectClass(std::string_view className);
// A new object of the class found for a stored class name, owned by owner
// (null: the caller owns it). Throws EReadError naming the class when it is
// not registered.
TSeSkinObject* CreateSkinObject(std::string_view className, TComponent* owner);

// Child count word marks: a writer writes count OR kChildrenBinaryMark, and
// the mark says the records are binary (class, size, property stream);
// without it they are class and text-form records.
inline constexpr std::uint32_t kChildrenBinaryMark = 0x000F0000;
// Trees nested deeper than this are refused, so hostile content cannot
// exhaust the stack.
inline constexpr int kMaxSkinObjectDepth = 64;

// The "Objects" value of parent: its children's binary records.
TBytes WriteSkinObjectChildren(const TSeSkinObject& parent);
// Creates parent's children from an "Objects" value, in stored order.
// Anything malformed throws EReadError naming what was wrong.
void ReadSkinObjectChildren(std::span<const uint8_t> bytes, TSeSkinObject& parent);

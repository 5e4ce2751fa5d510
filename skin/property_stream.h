#pragma once
// The property stream of one skin object: the toolkit's binary component
// format ("TPF0", class, name, published properties, an empty child list),
// with children travelling inside the object's "Objects" property instead.
// Writing and reading follow the class's published-property table; its
// text form is used by the basic-layout skin filters.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "skin/skin_platform.h"
#include "toolkit/core/ansi_codec.h"
#include "toolkit/core/component.h"
#include "toolkit/core/value.h"

// Signature, the object's record and an empty child list.
TBytes WriteSkinObject(const TComponent& object, const TAnsiCodec& codec = SkinTextCodec());

// Into an object that exists already (made from the class name stored
// beside the stream): the stored class name is read and ignored, the name is
// set and checked against the owner's other children, and every property is
// assigned. Anything malformed, an unknown property, a value of the wrong
// kind, a name clash or a stored child record throws EReadError, with the
// object's properties possibly half set.
void ReadSkinObject(std::span<const uint8_t> bytes, TComponent& object, const TAnsiCodec& codec = SkinTextCodec());

// The same object record in the text form, and back.
std::string SaveSkinObjectText(const TComponent& object, const TAnsiCodec& codec = SkinTextCodec());
void LoadSkinObjectText(std::string_view text, TComponent& object, const TAnsiCodec& codec = SkinTextCodec());

#pragma once
// Two stores through which controls keep their own values while a theme
// overrides them: private copies of objects (a font, ...) and 32-bit values
// by property name (matched without regard to case).
#include <cstdint>
#include <string>

class TObject;
class TPersistent;

// Keeps a private copy of a font, pen, brush, string list, bitmap (ours or
// the toolkit's) or component; any other object is refused with the
// toolkit's EConvertError, as its copy could not be made.
void AddObjectToStore(TPersistent* object);
void RemoveObjectFromStore(TPersistent* object);
void AssignFromStoredObject(TPersistent* object);

void AddPropToStore(TObject* object, const std::string& name, std::int32_t value);
void RemovePropFromStore(TObject* object, const std::string& name);
// 0 when nothing is stored under (object, name).
std::int32_t GetPropFromStore(TObject* object, const std::string& name);

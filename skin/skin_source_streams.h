#pragma once
// Loading and saving a whole skin source through the skin filters.
//
// A load reads into a new source and hands its content over only when the
// whole skin was read: a damaged skin throws and leaves the source as it
// was, never half replaced under a theme that draws from it.
#include <string>

#include "toolkit/core/stream.h"

class TSeSkinSource;
struct TSeSkinFilterClass;

// Whether the stream holds a skin: a registered filter's signature, or the
// compressed-content marker "KSLZ" of a skin written without one. The
// position is left where it was.
bool IsSkinStream(TStream& stream);

// The filter the signature names, else DefaultSkinFilter(); afterwards each
// top-level object's client is unmasked (CheckingObject).
void LoadSkinSourceFromStream(TSeSkinSource& source, TStream& stream);
// Always through DefaultSkinFilter().
void SaveSkinSourceToStream(TSeSkinSource& source, TStream& stream);

// Through the given filter, whatever the stream's signature says.
void LoadSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream);
void SaveSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream);

// The filter is chosen by the file's extension. An empty name, an unknown
// extension or a missing file (looked for beside the program too when the
// name is relative) does nothing and returns false.
bool LoadSkinSourceFromFile(TSeSkinSource& source, const std::string& fileName);
// The extension's filter, else DefaultSkinFilter(). An empty name does
// nothing and returns false; a file that cannot be written throws
// EWriteError.
bool SaveSkinSourceToFile(TSeSkinSource& source, const std::string& fileName);

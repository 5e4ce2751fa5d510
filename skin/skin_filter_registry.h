#pragma once
// The process-wide list of skin filter classes, in registration order, and
// the default filter of the skin source's stream entry points.
#include <string>
#include <vector>

#include "skin/skin_filter.h"
#include "toolkit/core/stream.h"

// The list starts with the four standard filters: uncompressed,
// compressed, ultra compressed and max compression, in that order.
// Registering appends (a class already listed is not added twice).
void RegisterSkinFilter(const TSeSkinFilterClass& filterClass);
void UnregisterSkinFilter(const TSeSkinFilterClass& filterClass);
const std::vector<const TSeSkinFilterClass*>& RegisteredSkinFilters();

// Used when no signature matches on loading, and always on saving;
// initially the compressed filter.
const TSeSkinFilterClass& DefaultSkinFilter();
void SetDefaultSkinFilter(const TSeSkinFilterClass& filterClass);

// The first registered filter whose signature equals the next five bytes;
// the stream's position is unchanged on return, match or not.
const TSeSkinFilterClass* GetThemeFilterBySign(TStream& stream);
// The first registered filter whose extension equals that of fileName
// (from its last "."), letter case ignored.
const TSeSkinFilterClass* GetThemeFilterByExtension(const std::string& fileName);
// "Name (*.ext)|*.ext" for each registered filter, joined by "|".
std::string GetDialogFilter3();

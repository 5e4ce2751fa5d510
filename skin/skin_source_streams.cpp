/*
 * Reads and writes a whole skin source through a filter class, and recognises skin streams. A load
 * reads into a fresh, separate source and, only once the read is done, hands that content to the
 * target and unmasks each tree's client object. Stream loads choose the filter from the stream's
 * signature, falling back to the default filter; stream saves always use the default filter.
 */
#include "skin/skin_source_streams.h"

#include <array>
#include <cstring>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"

void LoadSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream) {
  TSeSkinSource fresh;
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&fresh);
  // Should reading throw, the target source keeps its previous content, because only fresh has
  // been written.
  filter->ReadSkin(stream);
  // Only a skin read to its end replaces what the source held; it is handed
  // over, not copied.
  source.TakeContent(fresh);
  source.CheckingObject();
}

void SaveSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream) {
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&source);
  filter->WriteSkin(stream);
}

bool IsSkinStream(TStream& stream) {
  // Besides the streams a filter recognises by signature, a stream starting with the four bytes
  // "KSLZ" counts as a skin; the position is restored either way.
  if (GetThemeFilterBySign(stream) != nullptr) return true;
  const std::int64_t start = stream.Position();
  std::array<char, 4> marker{};
  const bool compressed = stream.Read(marker.data(), marker.size()) == marker.size() &&
                          std::memcmp(marker.data(), "KSLZ", marker.size()) == 0;
  stream.SetPosition(start);
  return compressed;
}

void LoadSkinSourceFromStream(TSeSkinSource& source, TStream& stream) {
  const TSeSkinFilterClass* filterClass = GetThemeFilterBySign(stream);
  LoadSkinSourceWith(filterClass != nullptr ? *filterClass : DefaultSkinFilter(), source, stream);
}

void SaveSkinSourceToStream(TSeSkinSource& source, TStream& stream) {
  SaveSkinSourceWith(DefaultSkinFilter(), source, stream);
}

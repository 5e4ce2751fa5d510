#include "skin/skin_source_streams.h"

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"

void LoadSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream) {
  TSeSkinSource fresh;
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&fresh);
  filter->ReadSkin(stream);
  // Only a skin read to its end replaces what the source held.
  source.Assign(fresh);
  source.CheckingObject();
}

void SaveSkinSourceWith(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TStream& stream) {
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&source);
  filter->WriteSkin(stream);
}

void LoadSkinSourceFromStream(TSeSkinSource& source, TStream& stream) {
  const TSeSkinFilterClass* filterClass = GetThemeFilterBySign(stream);
  LoadSkinSourceWith(filterClass != nullptr ? *filterClass : DefaultSkinFilter(), source, stream);
}

void SaveSkinSourceToStream(TSeSkinSource& source, TStream& stream) {
  SaveSkinSourceWith(DefaultSkinFilter(), source, stream);
}

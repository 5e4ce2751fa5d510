#include "skin/skin_source_streams.h"

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"

namespace {

void ReadThrough(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TteByteStream& stream) {
  TSeSkinSource fresh;
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&fresh);
  filter->ReadSkin(stream);
  source.Assign(fresh);
  source.CheckingObject();
}

void WriteThrough(const TSeSkinFilterClass& filterClass, TSeSkinSource& source, TteByteStream& stream) {
  std::unique_ptr<TSeSkinFilter> filter = filterClass.Create();
  filter->SetSkinSource(&source);
  filter->WriteSkin(stream);
}

}  // namespace

void LoadSkinSourceFromStream(TSeSkinSource& source, TteByteStream& stream) {
  const TSeSkinFilterClass* filterClass = GetThemeFilterBySign(stream);
  ReadThrough(filterClass != nullptr ? *filterClass : DefaultSkinFilter(), source, stream);
}

void SaveSkinSourceToStream(TSeSkinSource& source, TteByteStream& stream) {
  WriteThrough(DefaultSkinFilter(), source, stream);
}

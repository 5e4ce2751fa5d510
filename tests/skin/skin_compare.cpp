#include "tests/skin/skin_compare.h"

#include <cstring>
#include <string>

#include "skin/skin_content.h"
#include "toolkit/core/memory_stream.h"

namespace {

template <typename Save>
std::vector<std::uint8_t> Stored(Save save) {
  TMemoryStream stream;
  save(stream);
  return stream.Bytes();
}

std::string SameBitmaps(const TteBitmapList& e, const TteBitmapList& a) {
  if (e.Count() != a.Count()) return "bitmap counts " + std::to_string(e.Count()) + " and " + std::to_string(a.Count());
  for (int i = 0; i < e.Count(); ++i) {
    const TteBitmap& x = *e.GetImage(i);
    const TteBitmap& y = *a.GetImage(i);
    const std::string which = "bitmap " + std::to_string(i + 1) + " \"" + x.Name + "\": ";
    if (x.Name != y.Name) return which + "named \"" + y.Name + "\"";
    if (x.Width() != y.Width() || x.Height() != y.Height()) return which + "another size";
    if (x.Transparent != y.Transparent || x.AlphaBlend != y.AlphaBlend) return which + "other flags";
    const std::size_t bytes = static_cast<std::size_t>(x.Width()) * static_cast<std::size_t>(x.Height()) * 4;
    if (bytes != 0 && std::memcmp(x.Bits(), y.Bits(), bytes) != 0) return which + "other pixels";
  }
  return {};
}

}  // namespace

::testing::AssertionResult SameSkin(TSeSkinSource& expected, TSeSkinSource& actual) {
  if (expected.SkinName != actual.SkinName || expected.SkinVersion != actual.SkinVersion ||
      expected.Author != actual.Author || expected.AuthorEMail != actual.AuthorEMail ||
      expected.AuthorURL != actual.AuthorURL)
    return ::testing::AssertionFailure() << "header strings differ";
  if (const std::string bitmaps = SameBitmaps(expected.Bitmaps(), actual.Bitmaps()); !bitmaps.empty())
    return ::testing::AssertionFailure() << bitmaps;
  if (expected.GetCount() != actual.GetCount())
    return ::testing::AssertionFailure() << "object counts " << expected.GetCount() << " and " << actual.GetCount();
  for (int i = 0; i < expected.GetCount(); ++i) {
    const auto record = [](const TSeSkinObject* o) { return Stored([o](TStream& s) { SaveSkinObjectBinary(s, o); }); };
    if (record(expected.GetObject(i)) != record(actual.GetObject(i)))
      return ::testing::AssertionFailure() << "object " << i + 1 << " \"" << expected.GetObject(i)->Name() << "\" differs";
  }
  if (Stored([&](TStream& s) { expected.Colors().SaveToStream(s); }) != Stored([&](TStream& s) { actual.Colors().SaveToStream(s); }))
    return ::testing::AssertionFailure() << "colour tables differ";
  if (Stored([&](TStream& s) { expected.SysColors().SaveToStream(s); }) !=
      Stored([&](TStream& s) { actual.SysColors().SaveToStream(s); }))
    return ::testing::AssertionFailure() << "system colour tables differ";
  if (Stored([&](TStream& s) { expected.Fonts().SaveToStream(s); }) != Stored([&](TStream& s) { actual.Fonts().SaveToStream(s); }))
    return ::testing::AssertionFailure() << "font tables differ";
  return ::testing::AssertionSuccess();
}

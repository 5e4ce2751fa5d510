/*
 * Turns the Aqua parts into a skin source made of the skin library's own classes. Bitmaps are
 * copied pixel for pixel, and object records become objects created by class name, with their
 * properties read by the toolkit's reader and their children built depth first. Only on Windows
 * are the colour, system-colour and font tables then filled. MakeAquaSource feeds in the drawn
 * bitmaps, the object tree and the theme tables.
 */
#include "tools/aqua-skin/aqua_source.h"

#include <cstdio>
#include <cstring>

#include "skin/skin_object_registry.h"
#include "toolkit/core/reader.h"
#include "tools/aqua-skin/aqua_tree.h"

#ifdef _WIN32
#include "theme/tables.h"
#include "theme/tables_font_text.h"
#include "theme/tables_ids.h"
#include "toolkit/core/memory_stream.h"
#endif

namespace orva::aqua {

namespace {

// Character set written onto every top-level object and every table font.
constexpr int kDefaultCharset = 1;

#ifdef _WIN32
// Length-prefixed string: a 32-bit count in host byte order, then the bytes, with no terminator.
void WriteString(TMemoryStream& out, const std::string& s) {
    const auto length = static_cast<std::int32_t>(s.size());
    out.Write(&length, sizeof length);
    out.Write(s.data(), s.size());
}

// The system-colour table is addressed by identifier, and one identifier
// has two rows; its stored form sets every row by position.
void FillSysColours(TteThemeSysColors& table, const AquaTables& tables) {
    // Written as a count, then three strings per row: an empty one, ":", and the colour as eight
    // hex digits, e.g. "0x8000000F".
    TMemoryStream stored;
    const auto count = static_cast<std::int32_t>(tables.sysColours.size());
    stored.Write(&count, sizeof count);
    for (const std::uint32_t c : tables.sysColours) {
        WriteString(stored, "");
        WriteString(stored, ":");
        char value[16];
        std::snprintf(value, sizeof value, "0x%08X", static_cast<unsigned>(c));
        WriteString(stored, value);
    }
    // Rewound so that the table reads the stream from its start.
    stored.SetPosition(0);
    table.LoadFromStream(stored);
}

void FillTables(TSeSkinSource& source, const AquaTables& tables) {
    // Colour i goes to the TteThemeColor whose value is i, so tables.colours must be in the enum's
    // order.
    for (std::size_t i = 0; i < tables.colours.size(); ++i) {
        source.Colors().SetColor(static_cast<TteThemeColor>(i), static_cast<TColor>(tables.colours[i]));
    }
    FillSysColours(source.SysColors(), tables);
    for (std::size_t i = 0; i < tables.fonts.size(); ++i) {
        TFont& font = source.Fonts().GetFont(static_cast<TteThemeFont>(i));
        StringToFont(tables.fonts[i], font);
        // Set after parsing, so every font ends with kDefaultCharset whatever its text held.
        font.SetCharset(kDefaultCharset);
    }
}
#endif

}  // namespace

// Copies pixel count times four bytes after SetSize, so art.pixels must hold width x height
// values, as DrawAquaBitmaps checks.
std::unique_ptr<TteBitmap> MakeSkinBitmap(const AquaBitmap& art) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->Name = art.name;
    bitmap->SetSize(art.width, art.height);
    std::memcpy(bitmap->Bits(), art.pixels.data(), art.pixels.size() * sizeof(std::uint32_t));
    bitmap->Transparent = art.transparent;
    bitmap->AlphaBlend = art.alphaBlend;
    return bitmap;
}

// made owns an ownerless object until all its properties and children are read, so a throw frees
// it. With an owner it stays empty, because the owner holds the object. The final release hands
// the ownerless object to the caller.
TSeSkinObject* MakeSkinObject(const TObjectRecord& record, TComponent* owner) {
    std::unique_ptr<TSeSkinObject> made;
    TSeSkinObject* object = CreateSkinObject(record.ClassName, owner);
    if (owner == nullptr) made.reset(object);
    object->SetName(record.Name);
    TReader().ReadProperties(*object, record.Properties);
    for (const TObjectRecord& child : record.Children) MakeSkinObject(child, object);
    made.release();
    return object;
}

std::unique_ptr<TSeSkinSource> AssembleSkinSource(const std::string& name, const std::string& version,
                                                  const std::vector<AquaBitmap>& bitmaps,
                                                  const std::vector<TObjectRecord>& objects,
                                                  [[maybe_unused]] const AquaTables& tables) {
    auto source = std::make_unique<TSeSkinSource>();
    source->SkinName = name;
    source->SkinVersion = version;
    source->Author.clear();
    source->AuthorEMail.clear();
    source->AuthorURL.clear();
    for (const AquaBitmap& art : bitmaps) source->Bitmaps().Add(MakeSkinBitmap(art));
    for (const TObjectRecord& record : objects) {
        std::unique_ptr<TSeSkinObject> object(MakeSkinObject(record, nullptr));
        // The bitmap list is given before AfterLoad; the objects find their pictures in it by
        // name.
        object->SetBitmaps(&source->Bitmaps());
        object->AfterLoad();
        object->SetCharset(kDefaultCharset);
        source->Add(std::move(object));
    }
#ifdef _WIN32
    // Without _WIN32 the tables stay as a new source has them.
    FillTables(*source, tables);
#endif
    return source;
}

std::unique_ptr<TSeSkinSource> MakeAquaSource() {
    return AssembleSkinSource(kSkinName, kSkinVersion, DrawAquaBitmaps(), AquaObjects(), AquaThemeTables());
}

}  // namespace orva::aqua

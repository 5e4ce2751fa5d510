/*
 * Turns a skin source into a folder, a text manifest plus one PNG per non-empty bitmap, and builds
 * a skin source back from such a folder. DescribeSkinFolder writes the header strings, a Bitmaps
 * list, the three theme tables as Key/Value items, and each object's record with its children
 * nested. ReadSkinFolder checks the manifest and re-encodes it as Max-layout skin content, taking
 * bitmap pixels from readPicture. ReadSkinContent then builds the source, so objects and tables
 * pass through the skin's own reader. Shown and Unshown convert pixels between their stored form
 * and the PNG form an author edits.
 */
#include "tools/skin-tool/skin_folder.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "bitmap/te_utils.h"
#include "skin/property_stream.h"
#include "skin/skin_bitmap_records.h"
#include "skin/skin_content.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/memory_stream.h"
#include "toolkit/core/text_form.h"
#include "tools/skin-tool/object_tree_text.h"

namespace orva::skintool {

namespace {

constexpr TteColor kKey = 0x007F007F;
constexpr std::uint32_t kRgb = 0x00FFFFFF;
// The largest picture accepted from readPicture, checked before any pixel is copied.
constexpr std::size_t kMaxPicturePixels = 16u * 1024u * 1024u;

// --- pixels as a PNG shows them --------------------------------------------------------

std::uint32_t Shown(TteColor p, const TteBitmap& b) {
    // Alpha-blended bitmaps show their stored pixels as they are. Otherwise a transparent bitmap's
    // key-coloured pixels become fully clear 0, and every other pixel is made opaque.
    if (b.AlphaBlend) return p;
    return b.Transparent && (p & kRgb) == kKey ? 0u : p | 0xFF000000u;
}

TteColor Unshown(std::uint32_t q, bool transparent, bool alphaBlend) {
    if (alphaBlend) return q;
    // The inverse for the shown form: a clear pixel of a transparent bitmap becomes the key
    // colour, and any other pixel is forced opaque.
    return transparent && (q >> 24) == 0 ? kKey : q | 0xFF000000u;
}

// Whether the picture the author sees gives back every stored pixel.
bool ShownKeepsPixels(const TteBitmap& b) {
    // Checks each pixel's round trip. A stored 0x00123456 in a non-blended bitmap shows as
    // 0xFF123456 and comes back opaque, so the check fails and the picture must hold the stored
    // pixels.
    const std::size_t count = static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height());
    return std::all_of(b.Bits(), b.Bits() + count,
                       [&](TteColor p) { return Unshown(Shown(p, b), b.Transparent, b.AlphaBlend) == p; });
}

// A bitmap's name as a file name: no folders, no characters Windows
// refuses, and unique within the folder.
std::string FileNameFor(const std::string& name, std::set<std::string>& taken) {
    std::string safe;
    for (char c : name) {
        // Control characters and the characters Windows refuses in file names become '_'.
        const bool bad = static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
        safe += bad ? '_' : c;
    }
    // An empty name, or one made only of dots, gets a leading '_', so '..' becomes '_..' and never
    // names a folder.
    if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "_" + safe;
    std::string candidate = safe + ".png";
    // taken holds the names given so far, so a second bitmap named 'a/b' becomes 'a_b~2.png' after
    // 'a_b.png', the next '~3', and so on.
    for (int n = 2; !taken.insert(candidate).second; ++n) candidate = safe + "~" + std::to_string(n) + ".png";
    return candidate;
}

// --- the theme tables as key and value entries -----------------------------------------

struct Table {
    const char* property;
    bool wordCount;  // the count is a 32-bit word, not a byte holding count - 1
};

constexpr Table kColors{"Colors", false};
constexpr Table kSysColors{"SysColors", true};
constexpr Table kFonts{"Fonts", false};

using Entries = std::vector<std::pair<std::string, std::string>>;

// A table's content as its own SaveToStream writes it.
template <typename T>
TBytes Saved(const T& table) {
    TMemoryStream stream;
    table.SaveToStream(stream);
    return stream.TakeBytes();
}

Entries EntriesOf(const TBytes& bytes, const Table& table) {
    TMemoryStream stream(bytes);
    // Colors and Fonts store count - 1 in a byte, so a byte of 4 means 5 entries; SysColors stores
    // the count in a 32-bit word.
    const std::int64_t count = table.wordCount ? ReadInt32(stream) : ReadByte(stream) + 1;
    Entries entries;
    for (std::int64_t i = 0; i < count; ++i) {
        std::string key = ReadString(stream);
        ReadString(stream);  // ":"
        entries.emplace_back(std::move(key), ReadString(stream));
    }
    return entries;
}

TBytes BytesOf(const Entries& entries, const Table& table) {
    TMemoryStream stream;
    // Counts are written back in the same form EntriesOf reads, count - 1 for the byte form.
    if (table.wordCount) WriteInt32(stream, static_cast<std::int32_t>(entries.size()));
    else WriteByte(stream, static_cast<std::uint8_t>(entries.size() - 1));
    for (const auto& [key, value] : entries) {
        WriteString(stream, key);
        WriteString(stream, ":");
        WriteString(stream, value);
    }
    return stream.TakeBytes();
}

// The keys a table has, in its order.
std::vector<std::string> KeysOf(const Table& table) {
    // The key order comes from a default-constructed table's saved form. The table is chosen by
    // the address of the constant, so any table other than kColors and kSysColors is treated as
    // kFonts.
    TBytes bytes;
    if (&table == &kColors) bytes = Saved(TteThemeColors());
    else if (&table == &kSysColors) bytes = Saved(TteThemeSysColors());
    else bytes = Saved(TteThemeFonts());
    std::vector<std::string> keys;
    for (auto& [key, value] : EntriesOf(bytes, table)) keys.push_back(std::move(key));
    return keys;
}

// Each entry becomes a collection item with Key and Value strings, in the table's stored order.
TValue TableValue(const TBytes& saved, const Table& table) {
    std::vector<TCollectionItemRecord> items;
    for (const auto& [key, value] : EntriesOf(saved, table)) {
        items.push_back({std::nullopt, {{"Key", TValue::AnsiString(key)}, {"Value", TValue::AnsiString(value)}}});
    }
    return TValue::Collection(std::move(items));
}

// --- writing -------------------------------------------------------------------------------

TValue BitmapsValue(const TteBitmapList& bitmaps, std::vector<FolderPicture>& pictures) {
    // File names are kept unique across this call's bitmaps.
    std::set<std::string> taken;
    std::vector<TCollectionItemRecord> items;
    for (int i = 0; i < bitmaps.Count(); ++i) {
        const TteBitmap& b = *bitmaps.GetImage(i);
        TCollectionItemRecord item;
        item.Properties.push_back({"Name", TValue::AnsiString(b.Name)});
        // A bitmap with pixels gets a FileName and a picture; an empty bitmap keeps only its size,
        // since there is no picture to carry it.
        if (b.Width() > 0 && b.Height() > 0) {
            // When the shown form would lose any pixel, the file holds the stored pixels unchanged
            // and the item says Pixels Stored; otherwise the file holds the shown pixels and
            // Pixels is left out.
            const bool stored = !ShownKeepsPixels(b);
            FolderPicture file{FileNameFor(b.Name, taken), {b.Width(), b.Height(), {}}};
            const std::size_t count = static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height());
            file.picture.pixels.assign(b.Bits(), b.Bits() + count);
            if (!stored) {
                for (std::uint32_t& p : file.picture.pixels) p = Shown(p, b);
            }
            item.Properties.push_back({"FileName", TValue::AnsiString(file.fileName)});
            if (stored) item.Properties.push_back({"Pixels", TValue::Ident("Stored")});
            pictures.push_back(std::move(file));
        } else {
            item.Properties.push_back({"Width", TValue::Integer(b.Width())});
            item.Properties.push_back({"Height", TValue::Integer(b.Height())});
        }
        item.Properties.push_back({"Transparent", TValue::Boolean(b.Transparent)});
        item.Properties.push_back({"AlphaBlend", TValue::Boolean(b.AlphaBlend)});
        items.push_back(std::move(item));
    }
    return TValue::Collection(std::move(items));
}

// --- reading -------------------------------------------------------------------------------

[[noreturn]] void Fail(const std::string& what) { throw EReadError(what); }

// Accepts the three string value types and returns their bytes; anything else fails with a message
// naming the property.
const std::string& StringOf(const TValue& value, const std::string& what) {
    if (value.Type() != TValueType::String && value.Type() != TValueType::LString &&
        value.Type() != TValueType::Utf8String)
        Fail(what + " is not a string");
    return value.AsBytes();
}

bool BooleanOf(const TValue& value, const std::string& what) {
    if (value.Type() != TValueType::True && value.Type() != TValueType::False) Fail(what + " is not True or False");
    return value.Type() == TValueType::True;
}

// The range check makes the cast to int exact.
int IntegerOf(const TValue& value, const std::string& what, int most) {
    if (!value.IsInteger() || value.AsInteger() < 0 || value.AsInteger() > most)
        Fail(what + " is not a whole number from 0 to " + std::to_string(most));
    return static_cast<int>(value.AsInteger());
}

const std::vector<TCollectionItemRecord>& ItemsOf(const TValue& value, const std::string& what) {
    if (value.Type() != TValueType::Collection) Fail(what + " is not a list of items < ... >");
    return value.AsCollection();
}

// A file name within the folder, as BitmapsValue makes them.
void CheckFileName(const std::string& name, const std::string& what) {
    // Refuses folder separators and the drive colon, empty names and names made only of dots.
    const bool folder = name.find_first_of("\\/:") != std::string::npos;
    if (name.empty() || folder || name.find_first_not_of('.') == std::string::npos)
        Fail(what + " '" + name + "' is not a file name within the folder");
}

struct BitmapEntry {
    std::string name;
    std::string fileName;
    int width = 0;
    int height = 0;
    bool transparent = false;
    bool alphaBlend = false;
    bool stored = false;
};

// Reads one Bitmaps item in any property order. A repeated property keeps its last value, and an
// unknown one fails; index is zero-based but reported from 1.
BitmapEntry ReadBitmapEntry(const TCollectionItemRecord& item, std::size_t index) {
    const std::string where = "Bitmaps item " + std::to_string(index + 1);
    BitmapEntry entry;
    bool named = false;
    for (const TPropertyRecord& p : item.Properties) {
        const std::string what = where + " " + p.Name;
        if (p.Name == "Name") {
            entry.name = StringOf(p.Value, what);
            named = true;
        } else if (p.Name == "FileName") {
            entry.fileName = StringOf(p.Value, what);
            CheckFileName(entry.fileName, what);
        } else if (p.Name == "Width") {
            entry.width = IntegerOf(p.Value, what, 16384);
        } else if (p.Name == "Height") {
            entry.height = IntegerOf(p.Value, what, 16384);
        } else if (p.Name == "Transparent") {
            entry.transparent = BooleanOf(p.Value, what);
        } else if (p.Name == "AlphaBlend") {
            entry.alphaBlend = BooleanOf(p.Value, what);
        } else if (p.Name == "Pixels") {
            if (p.Value.Type() != TValueType::Ident || (p.Value.AsBytes() != "Stored" && p.Value.AsBytes() != "Shown"))
                Fail(what + " is neither Shown nor Stored");
            entry.stored = p.Value.AsBytes() == "Stored";
        } else {
            Fail(where + " has an unknown property " + p.Name);
        }
    }
    if (!named) Fail(where + " has no Name");
    // A FileName decides the size, so a size beside it is refused. Without a FileName, a size with
    // both sides non-zero would need pixels and is refused too, while 0 x 0 or a single zero side
    // makes an empty bitmap.
    if (!entry.fileName.empty() && (entry.width != 0 || entry.height != 0))
        Fail(where + " has both a FileName and a size; the size is the picture's");
    if (entry.fileName.empty() && entry.width != 0 && entry.height != 0)
        Fail(where + " has pixels but no FileName");
    return entry;
}

void WriteBitmapRecord(TStream& content, const BitmapEntry& entry, const FolderPictureReader& readPicture) {
    TteBitmap bitmap;
    bitmap.Name = entry.name;
    // With no picture, the bitmap gets just the size given in the manifest.
    if (entry.fileName.empty()) {
        bitmap.SetSize(entry.width, entry.height);
    } else {
        const Picture picture = readPicture(entry.fileName);
        const std::size_t count = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
        // The picture comes from the caller, so its size and pixel count are checked here before
        // copying.
        if (picture.width <= 0 || picture.height <= 0 || count > kMaxPicturePixels || picture.pixels.size() != count)
            Fail("the picture " + entry.fileName + " has no pixels or is too large");
        bitmap.SetSize(picture.width, picture.height);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t q = picture.pixels[i];
            // Stored pixels go in unchanged; shown ones are converted back using the entry's own
            // flags.
            bitmap.Bits()[i] = entry.stored ? q : Unshown(q, entry.transparent, entry.alphaBlend);
        }
    }
    bitmap.SaveToStream(content);
    // The two flag bytes follow each bitmap's own record, the layout announced by
    // BitmapsWithFlagsMark in the count word.
    WriteByte(content, entry.transparent ? 1 : 0);
    WriteByte(content, entry.alphaBlend ? 1 : 0);
}

// The items must match the default table's keys one for one and in order, so a manifest can change
// values but cannot add, drop or reorder keys.
Entries ReadTableEntries(const TValue& value, const Table& table) {
    const std::string what = table.property;
    const auto& items = ItemsOf(value, what);
    const std::vector<std::string> keys = KeysOf(table);
    if (items.size() != keys.size())
        Fail(what + " has " + std::to_string(items.size()) + " items; the table has " + std::to_string(keys.size()));
    Entries entries;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where = what + " item " + std::to_string(i + 1);
        std::string key;
        std::string text;
        bool valued = false;
        for (const TPropertyRecord& p : items[i].Properties) {
            if (p.Name == "Key") key = StringOf(p.Value, where + " Key");
            else if (p.Name == "Value") text = StringOf(p.Value, where + " Value"), valued = true;
            else Fail(where + " has an unknown property " + p.Name);
        }
        if (key != keys[i]) Fail(where + " is '" + key + "' where '" + keys[i] + "' belongs");
        if (!valued) Fail(where + " (" + key + ") has no Value");
        entries.emplace_back(key, text);
    }
    return entries;
}

}  // namespace

// Objects are encoded with WriteSkinObject and read back as records so that they appear in the
// manifest's text form; the class name is taken from the live object.
SkinFolder DescribeSkinFolder(TSeSkinSource& source) {
    SkinFolder folder;
    TObjectRecord root;
    root.ClassName = "TSeSkinSource";
    root.Name = "Skin";
    auto& p = root.Properties;
    p.push_back({"SkinName", TValue::AnsiString(source.SkinName)});
    p.push_back({"SkinVersion", TValue::AnsiString(source.SkinVersion)});
    p.push_back({"Author", TValue::AnsiString(source.Author)});
    p.push_back({"AuthorEMail", TValue::AnsiString(source.AuthorEMail)});
    p.push_back({"AuthorURL", TValue::AnsiString(source.AuthorURL)});
    p.push_back({"Bitmaps", BitmapsValue(std::as_const(source).Bitmaps(), folder.pictures)});
    p.push_back({kColors.property, TableValue(Saved(source.Colors()), kColors)});
    p.push_back({kSysColors.property, TableValue(Saved(source.SysColors()), kSysColors)});
    p.push_back({kFonts.property, TableValue(Saved(source.Fonts()), kFonts)});
    for (int i = 0; i < source.GetCount(); ++i) {
        TObjectRecord object = NestChildren(ReadObjectBinary(WriteSkinObject(*source.GetObject(i))));
        object.ClassName = source.GetObject(i)->ClassName();
        root.Children.push_back(std::move(object));
    }
    folder.manifest = ObjectToText(root);
    return folder;
}

std::unique_ptr<TSeSkinSource> ReadSkinFolder(std::string_view manifest, const FolderPictureReader& readPicture) {
    const TObjectRecord root = TextToObject(manifest);
    if (root.ClassName != "TSeSkinSource") Fail("the manifest's object is a " + root.ClassName + ", not a TSeSkinSource");

    // The skin as max-layout content with stored bitmap flags, which the
    // skin's own reader then loads: objects and tables are checked as in
    // any skin.
    std::string header[5];
    constexpr const char* kHeader[5] = {"SkinName", "SkinVersion", "Author", "AuthorEMail", "AuthorURL"};
    const TValue* bitmaps = nullptr;
    const TValue* tables[3] = {};
    const Table* kTables[3] = {&kColors, &kSysColors, &kFonts};
    for (const TPropertyRecord& p : root.Properties) {
        const auto h = std::find(std::begin(kHeader), std::end(kHeader), p.Name);
        const auto t = std::find_if(std::begin(kTables), std::end(kTables), [&](const Table* table) { return p.Name == table->property; });
        // Each property goes to its slot by name, and a repeated one overwrites the earlier value;
        // any name outside the header, the tables and Bitmaps fails.
        if (h != std::end(kHeader)) header[h - std::begin(kHeader)] = StringOf(p.Value, p.Name);
        else if (t != std::end(kTables)) tables[t - std::begin(kTables)] = &p.Value;
        else if (p.Name == "Bitmaps") bitmaps = &p.Value;
        else Fail("unknown property " + p.Name);
    }
    // The three tables are required; a missing header property is written empty, and Bitmaps may
    // be absent.
    for (std::size_t i = 0; i < 3; ++i) {
        if (tables[i] == nullptr) Fail(std::string("no ") + kTables[i]->property + " table");
    }

    // The content is written in the order the Max layout is read: header strings, bitmaps,
    // objects, then the three tables.
    TMemoryStream content;
    for (const std::string& text : header) WriteString(content, text);
    // Without Bitmaps the count is zero and no bitmap records follow.
    const auto& bitmapItems = bitmaps != nullptr ? ItemsOf(*bitmaps, "Bitmaps") : std::vector<TCollectionItemRecord>{};
    WriteInt32(content, static_cast<std::int32_t>(bitmapItems.size() | BitmapsWithFlagsMark));
    for (std::size_t i = 0; i < bitmapItems.size(); ++i)
        WriteBitmapRecord(content, ReadBitmapEntry(bitmapItems[i], i), readPicture);
    WriteInt32(content, static_cast<std::int32_t>(root.Children.size() | ObjectsWithAllTablesMark));
    // Each object is flattened back into its Objects property and written as class name, size and
    // property stream.
    for (const TObjectRecord& object : root.Children) {
        TBytes stream;
        try {
            stream = WriteObjectBinary(FlattenChildren(object));
        } catch (const EFilerError& e) {
            Fail("object " + object.Name + ": " + e.what());
        }
        WriteString(content, object.ClassName);
        WriteInt32(content, static_cast<std::int32_t>(stream.size()));
        WriteBuffer(content, stream.data(), stream.size());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // Each table is checked against its keys and rewritten in its stored byte form.
        const TBytes table = BytesOf(ReadTableEntries(*tables[i], *kTables[i]), *kTables[i]);
        WriteBuffer(content, table.data(), table.size());
    }

    auto source = std::make_unique<TSeSkinSource>();
    content.SetPosition(0);
    ReadSkinContent(content, *source, TSkinContentLayout::Max);
    // The reader must consume the content exactly; bytes left over mean it read less than was
    // written.
    if (content.Position() != content.Size()) Fail("the tables do not read back whole");
    return source;
}

}  // namespace orva::skintool

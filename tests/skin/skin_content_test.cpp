// Skin content in both layouts: what the writers put down, what the
// readers make of each form of the count words, and how damaged content
// fails.
#include <gtest/gtest.h>

#include <string>

#include "bitmap/te_utils.h"
#include "skin/property_stream.h"
#include "skin/skin_content.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_source.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/tiny_skin.h"
#include "toolkit/core/exception.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the source's content in the given layout to a fresh stream and returns its bytes.
Bytes Content(TSeSkinSource& source, TSkinContentLayout layout) {
  MemoryStream s;
  WriteSkinContent(s, source, layout);
  return s.Bytes();
}

std::int32_t Int32At(const Bytes& b, std::size_t at) {
  // Little-endian 32-bit word at byte offset at; the caller must leave at least four bytes from
  // there.
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
                                   (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24));
}

// The five header strings of the tiny skin take 49 bytes.
constexpr std::size_t BitmapWordAt = 49;

// Where the tables start: they end the content.
std::size_t TablesAt(TSeSkinSource& source, const Bytes& content) {
  // The content ends with colours, system colours and fonts in this order, so subtracting their
  // combined size from the content size gives the start of the tables; this holds only when all
  // three tables were written.
  MemoryStream tables;
  source.Colors().SaveToStream(tables);
  source.SysColors().SaveToStream(tables);
  source.Fonts().SaveToStream(tables);
  return content.size() - tables.Bytes().size();
}

// Where the object count word of the tiny skin's content starts.
std::size_t ObjectWordAt(TSeSkinSource& source, TSkinContentLayout layout) {
  // Writes the content again so that the header string lengths can be read from it.
  MemoryStream s;
  WriteSkinContent(s, source, layout);
  std::size_t at = 0;
  // Each header string is a four-byte length followed by that many bytes.
  for (int i = 0; i < 5; ++i) at += 4 + static_cast<std::size_t>(Int32At(s.Bytes(), at));
  at += 4;  // bitmap count word
  // Each bitmap is taken to be a surface record: name length word and name, width and height
  // words, four bytes per pixel, and two flag bytes in Max only.
  for (int i = 0; i < source.Bitmaps().Count(); ++i) {
    const TteBitmap& b = *source.Bitmaps().GetImage(i);
    at += 4 + b.Name.size() + 8 + 4u * static_cast<std::size_t>(b.Width() * b.Height());
    if (layout == TSkinContentLayout::Max) at += 2;
  }
  return at;
}

class SkinContent : public ::testing::Test {
 protected:
  // A fresh tiny skin for each test, so the edits made in one test do not leak into the next.
  void SetUp() override { MakeTinySkin(tiny); }
  TSeSkinSource tiny;
};

TEST_F(SkinContent, BothLayoutsReadBackTheSameSkin) {
  const std::string expected = DescribeSkin(tiny);
  for (TSkinContentLayout layout : {TSkinContentLayout::Max, TSkinContentLayout::Basic}) {
    MemoryStream s(Content(tiny, layout));
    TSeSkinSource loaded;
    ReadSkinContent(s, loaded, layout);
    EXPECT_EQ(DescribeSkin(loaded), expected);
    EXPECT_EQ(s.Position(), s.Size()) << "nothing follows the fonts";
    // Written again, the same bytes.
    EXPECT_EQ(Content(loaded, layout), s.Bytes());
  }
}

// Names in the author's code page (bytes of 0x80 and above) are kept as
// they were, so that a link still finds its bitmap after a save and a load.
TEST_F(SkinContent, NamesBeyondAsciiSurviveSavingAndLoading) {
  // Holds bytes at and above 0x80, which must pass through every read and write unchanged.
  const std::string name = "T\xF6p \xA4\xA4.bmp";
  tiny.Bitmaps().GetImage(0)->Name = name;
  // The link name is changed along with the bitmap name, so the link can still find image 0 after
  // a save and a load.
  auto* top = dynamic_cast<TSeBitmapObject*>(tiny.GetObjectByName("Form\\Top"));
  ASSERT_NE(top, nullptr);
  top->Bitmap->Name = name;
  for (TSkinContentLayout layout : {TSkinContentLayout::Max, TSkinContentLayout::Basic}) {
    MemoryStream s(Content(tiny, layout));
    TSeSkinSource loaded;
    ReadSkinContent(s, loaded, layout);
    const auto* loadedTop = dynamic_cast<TSeBitmapObject*>(loaded.GetObjectByName("Form\\Top"));
    ASSERT_NE(loadedTop, nullptr);
    EXPECT_EQ(loadedTop->Bitmap->Name, name);
    // The link resolved by name to the loaded image itself, not merely to a copy of its name.
    EXPECT_EQ(loadedTop->Bitmap->Image, loaded.Bitmaps().GetImage(0));
    EXPECT_EQ(loaded.Bitmaps().GetImage(0)->Name, name);
    EXPECT_EQ(Content(loaded, layout), s.Bytes());
  }
}

TEST_F(SkinContent, MaxLayoutBytesFollowTheRecordRules) {
  const Bytes b = Content(tiny, TSkinContentLayout::Max);
  MemoryStream head;
  // The five header strings followed by the bitmap word, which carries the flag mark and a count
  // of 2.
  head.Text("Tiny").Text("1.0").Text("Orva").Text("skins@orva.example").Text("").Int32(0x00FFF002);
  ASSERT_GE(b.size(), head.Bytes().size());
  EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(head.Size())), head.Bytes());
  // The first bitmap's two flag bytes follow its 12 pixels.
  const std::size_t flags = head.Bytes().size() + 4 + 7 + 8 + 48;
  // Stored flags 1 then 0: transparent, no blending.
  EXPECT_EQ(b[flags], 1);
  EXPECT_EQ(b[flags + 1], 0);

  const std::size_t word = ObjectWordAt(tiny, TSkinContentLayout::Max);
  // Object count word of the full skin, with 0xFF in byte 2; the table tests show that this byte
  // selects which tables follow.
  EXPECT_EQ(Int32At(b, word), 0x00FF0002);
  // First record: class name, size, then exactly that many bytes of the
  // object's property stream.
  MemoryStream record;
  // Each record starts with the object's class name, written as a length-prefixed string.
  record.Text("TSeSkinObject");
  const TBytes stream = WriteSkinObject(*tiny.GetObject(0));
  record.Int32(static_cast<std::int32_t>(stream.size()));
  const Bytes expected = [&] {
    Bytes e = record.Bytes();
    e.insert(e.end(), stream.begin(), stream.end());
    return e;
  }();
  EXPECT_EQ(Bytes(b.begin() + static_cast<std::ptrdiff_t>(word + 4),
                  b.begin() + static_cast<std::ptrdiff_t>(word + 4 + expected.size())),
            expected);
}

TEST_F(SkinContent, BasicLayoutStoresObjectsAsText) {
  const Bytes b = Content(tiny, TSkinContentLayout::Basic);
  const std::size_t word = ObjectWordAt(tiny, TSkinContentLayout::Basic);
  // Basic writes the bitmap count with no mark.
  EXPECT_EQ(Int32At(b, BitmapWordAt), 2);  // a plain count
  MemoryStream s(Bytes(b.begin() + static_cast<std::ptrdiff_t>(word + 4), b.end()));
  EXPECT_EQ(ReadString(s), "TSeSkinObject");
  // rfind from position 0 is a prefix test: the object is stored as text starting with its object
  // header.
  EXPECT_EQ(ReadString(s).rfind("object Form: TSeSkinObject", 0), 0u);
}

TEST_F(SkinContent, ObjectCountWordSaysWhichTablesFollow) {
  // The tiny skin without its system colours, and without any tables.
  const Bytes full = Content(tiny, TSkinContentLayout::Max);
  const std::size_t word = ObjectWordAt(tiny, TSkinContentLayout::Max);

  MemoryStream colorsOnly;
  tiny.Colors().SaveToStream(colorsOnly);
  MemoryStream fonts;
  tiny.Fonts().SaveToStream(fonts);
  // Taken from the full content, where all three tables are present, so the offset holds for both
  // trimmed copies.
  const std::size_t tablesAt = TablesAt(tiny, full);

  Bytes twoTables(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(tablesAt));
  // Byte 2 becomes 0x0F: the colours and fonts follow, but the system colours do not.
  twoTables[word + 2] = 0x0F;  // 0x000F0002
  twoTables.insert(twoTables.end(), colorsOnly.Bytes().begin(), colorsOnly.Bytes().end());
  twoTables.insert(twoTables.end(), fonts.Bytes().begin(), fonts.Bytes().end());
  TSeSkinSource loaded;
  // A new source's default value; reading without a system colour table must leave it unchanged.
  const TColor untouched = loaded.SysColors().GetColor(clBtnFace);
  MemoryStream s(twoTables);
  ReadSkinContent(s, loaded, TSkinContentLayout::Max);
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(loaded.Colors().GetColor(ktcWindow), 0x00E8E8E8u);
  EXPECT_EQ(loaded.SysColors().GetColor(clBtnFace), untouched);
  EXPECT_EQ(loaded.Fonts().GetFont(ktfCaptionTextNormal).Name(), L"Verdana");

  Bytes noTables(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(tablesAt));
  // Byte 2 cleared: no table follows the objects.
  noTables[word + 2] = 0;  // 0x00000002
  TSeSkinSource derived;
  MemoryStream t(noTables);
  ReadSkinContent(t, derived, TSkinContentLayout::Max);
  EXPECT_EQ(t.Position(), t.Size());
  // Colours then come from the objects: Window is the form's colour.
  EXPECT_EQ(derived.Colors().GetColor(ktcWindow), 0x00E8E8E8u);
}

TEST_F(SkinContent, StoredClassNamesAreRespeltAsOldSkinsSpeltThem) {
  TSeSkinSource source;
  auto object = std::make_unique<TSeBitmapSkinObject>(nullptr);
  object->SetName("Frame");
  source.Add(std::move(object));
  Bytes b = Content(source, TSkinContentLayout::Max);
  const std::size_t word = ObjectWordAt(source, TSkinContentLayout::Max);
  // The record's class name length word sits at word + 4, and its 19 characters start at word + 8.
  ASSERT_EQ(std::string(b.begin() + static_cast<std::ptrdiff_t>(word + 8),
                        b.begin() + static_cast<std::ptrdiff_t>(word + 8 + 19)),
            "TSeBitmapSkinObject");
  // Two letters of the stored class name are replaced; the reader still makes a
  // TSeBitmapSkinObject, and the object keeps its name.
  b[word + 9] = 'Q';
  b[word + 10] = 'z';  // "TQzBitmapSkinObject"
  MemoryStream s(b);
  TSeSkinSource loaded;
  ReadSkinContent(s, loaded, TSkinContentLayout::Max);
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetObject(0)->ClassName(), "TSeBitmapSkinObject");
  EXPECT_EQ(loaded.GetObject(0)->Name(), "Frame");
}

TEST_F(SkinContent, UnresolvedLinksStayAndLoadingGoesOn) {
  MemoryStream s(Content(tiny, TSkinContentLayout::Max));
  TSeSkinSource loaded;
  ReadSkinContent(s, loaded, TSkinContentLayout::Max);
  // Client's link names a bitmap that the list does not hold: the name is kept, Image stays null,
  // and the rest of the skin still loads.
  auto* client = dynamic_cast<TSeBitmapSkinObject*>(loaded.GetObjectByName("Form\\Client"));
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(client->Bitmap);
  EXPECT_EQ(client->Bitmap->Name, "missing.png");
  EXPECT_EQ(client->Bitmap->Image, nullptr);
  auto* top = dynamic_cast<TSeBitmapObject*>(loaded.GetObjectByName("Form\\Top"));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Bitmap->Image, loaded.Bitmaps().GetImage(0));
}

TEST_F(SkinContent, DamagedContentFailsNamingWhatWasWrong) {
  const Bytes good = Content(tiny, TSkinContentLayout::Max);
  const std::size_t word = ObjectWordAt(tiny, TSkinContentLayout::Max);
  // The first object record starts right after the count word, with its class name length.
  const std::size_t classAt = word + 4;
  // The size word follows the name length word and the 13 characters of "TSeSkinObject".
  const std::size_t sizeAt = classAt + 4 + 13;
  // Size of the first object's property stream, used for the short-record case.
  const auto size = static_cast<std::size_t>(Int32At(good, sizeAt));

  struct Case {
    const char* what;
    Bytes bytes;
    std::string message;  // a part of the message
  };
  std::vector<Case> cases;
  auto edit = [&](auto change) {
    Bytes b = good;
    change(b);
    return b;
  };
  // Offset 3 into the name is the 'S' of "Skin", so the class becomes "TSeXkinObject".
  cases.push_back({"unregistered class", edit([&](Bytes& b) { b[classAt + 4 + 3] = 'X'; }),
                   "Skin object class \"TSeXkinObject\" is not registered"});
  // A top byte of 0x01 adds 16777216 to the size, far beyond the content.
  cases.push_back({"record larger than the content",
                   edit([&](Bytes& b) { b[sizeAt + 3] = 0x01; }), "more than the skin holds"});
  // A top byte of 0x80 makes the size negative, and it is refused with the same message.
  cases.push_back({"negative record size", edit([&](Bytes& b) { b[sizeAt + 3] = 0x80; }),
                   "more than the skin holds"});
  // The size says less than the stream holds: the stream overruns it.
  cases.push_back({"record cut short", edit([&](Bytes& b) {
                     // Declares 10 bytes fewer than the property stream holds, so reading the
                     // object runs past its declared end and the error names the class.
                     const auto shorter = static_cast<std::uint32_t>(size - 10);
                     for (int i = 0; i < 4; ++i) b[sizeAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(shorter >> (8 * i));
                   }),
                   "Skin object of class \"TSeSkinObject\""});
  // Sets byte 1 of the object word to 0x7F, so the count with its mark bits cleared is 0x7F02.
  cases.push_back({"object count beyond the content", edit([&](Bytes& b) { b[word + 1] = 0x7F; }),
                   "is more than the skin can hold"});
  // Word 0x00FFF002 becomes 0x00FFFF02; with the 0x00FFF000 mark cleared, the count is 0x0F02,
  // which is 3842.
  cases.push_back({"bitmap count beyond the content", edit([&](Bytes& b) { b[BitmapWordAt + 1] = 0xFF; }),
                   "Bitmap count 3842 is more than the skin can hold"});
  // Counts near the largest a word holds, refused before anything is made for them.
  const auto setInt32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // 0x7FFFFFFF with the 0x00FF0000 object mark cleared leaves 2130771967.
  cases.push_back({"huge object count", edit([&](Bytes& b) { setInt32(b, word, 0x7FFFFFFF); }),
                   "Object count 2130771967 is more than the skin can hold"});
  cases.push_back({"huge record size", edit([&](Bytes& b) { setInt32(b, sizeAt, 0x7FFFFFFF); }),
                   "claims 2147483647 bytes, more than the skin holds"});
  cases.push_back({"huge class name length", edit([&](Bytes& b) { setInt32(b, classAt, 0x7FFFFFFF); }),
                   "Invalid string length in stream"});
  // Offset 0 is the length word of the first header string.
  cases.push_back({"huge skin name length", edit([&](Bytes& b) { setInt32(b, 0, 0x7FFFFFFF); }),
                   "Invalid string length in stream"});
  // Cutting the last five bytes leaves the font table incomplete; any EReadError will do.
  cases.push_back({"content cut inside the fonts", Bytes(good.begin(), good.end() - 5), ""});
  cases.push_back({"colour table claiming more entries than there are",
                   edit([&](Bytes& b) { b[TablesAt(tiny, good)] = 30; }), ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStream s(c.bytes);
    TSeSkinSource loaded;
    try {
      ReadSkinContent(s, loaded, TSkinContentLayout::Max);
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      // An empty expected part is found in any message, so those cases accept any EReadError.
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

}  // namespace

namespace {

TEST(SkinObjectRecords, EveryFontOfALoadedObjectTakesTheDefaultCharacterSet) {
  // Stored with Big5 fonts, read back in either record form: every font of
  // the tree, the state fonts too, says DEFAULT_CHARSET (1).
  TSeTextObject parent(nullptr);
  parent.SetName("Label");
  auto* child = new TSeActiveObject(&parent);
  child->SetName("Caption");
  for (TFont* f : {parent.Font.get(), parent.FontHot.get(), parent.FontPressed.get(), parent.FontFocused.get(),
                   parent.FontDisabled.get(), child->Font.get(), child->ActiveFont.get(), child->DisabledFont.get()})
    f->SetCharset(136);
  // false saves and loads the text form, true the binary form.
  for (bool binary : {false, true}) {
    MemoryStream s;
    if (binary) SaveSkinObjectBinary(s, &parent); else SaveSkinObject(s, &parent);
    // Rewound, so the load starts at the first byte of the saved object.
    s.SetPosition(0);
    std::unique_ptr<TSeSkinObject> loaded = binary ? LoadSkinObjectBinary(s) : LoadSkinObject(s);
    auto* text = dynamic_cast<TSeTextObject*>(loaded.get());
    ASSERT_NE(text, nullptr);
    // The child must come back as the first child and with its own class.
    auto* active = dynamic_cast<TSeActiveObject*>(text->Child(0));
    ASSERT_NE(active, nullptr);
    for (const TFont* f : {text->Font.get(), text->FontHot.get(), text->FontPressed.get(), text->FontFocused.get(),
                           text->FontDisabled.get(), active->Font.get(), active->ActiveFont.get(),
                           active->DisabledFont.get()})
      EXPECT_EQ(f->Charset(), 1) << binary;
  }
}

}  // namespace

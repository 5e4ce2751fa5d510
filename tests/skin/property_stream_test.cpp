// Property streams of skin objects, on a small streamable class shaped like
// a skin object: integers, a Boolean, an enumeration, a colour, a font, a
// bitmap link with its own name, a string and the binary "Objects".
#include <gtest/gtest.h>

#include <string>

#include "skin/property_stream.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/graphics.h"

namespace {

// Values are written and read by the names "skForm" and "skButton", in this order.
enum TTestKind { skForm, skButton };

// A nested persistent whose properties appear under its owner's property name, as Bitmap.Left and
// so on; its Name is a string like any other and is left out when empty.
class TTestLink : public TPersistent {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TTestLink, TPersistent>("TTestLink", [](auto& c) {
      c.String("Name", &TTestLink::Name);
      c.Integer("Left", &TTestLink::Left);
      c.Integer("Top", &TTestLink::Top);
      c.Integer("Right", &TTestLink::Right);
      c.Integer("Bottom", &TTestLink::Bottom);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  std::string Name;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TTestSkinObject : public TComponent {
 public:
  explicit TTestSkinObject(TComponent* owner) : TComponent(owner) {}
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TTestSkinObject, TComponent>("TTestSkinObject", [](auto& c) {
      c.Integer("Margin", &TTestSkinObject::Margin);
      c.Integer("Width", &TTestSkinObject::Width);
      c.Boolean("Tile", &TTestSkinObject::Tile);
      // The name list maps index 0 to skForm and 1 to skButton; the same member pointer serves as
      // getter and setter.
      c.Enumeration("Kind", {"skForm", "skButton"}, &TTestSkinObject::Kind, &TTestSkinObject::Kind);
      c.Color("Color", &TTestSkinObject::Color);
      c.Object("Font", &TTestSkinObject::GetFont);
      c.Object("Bitmap", &TTestSkinObject::GetBitmap);
      c.String("LinkControl", &TTestSkinObject::LinkControl);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  // Adds "Objects" beside the declared properties; the last argument writes it only when the byte
  // vector is not empty, and the reader's callback replaces the member whole.
  void DefineProperties(TFiler& filer) override {
    filer.DefineBinaryProperty(
        "Objects", [this](const TBytes& bytes) { Objects = bytes; }, [this] { return Objects; }, !Objects.empty());
  }
  // Object properties reach the sub-objects through these accessors, which is how their fields are
  // written with the "Font." and "Bitmap." prefixes.
  TFont& GetFont() { return font; }
  TTestLink& GetBitmap() { return bitmap; }

  int Margin = 0;
  int Width = 0;
  bool Tile = false;
  TTestKind Kind = skForm;
  TColor Color = 0;
  std::string LinkControl;
  TBytes Objects;
  TFont font;
  TTestLink bitmap;
};

TBytes Bytes(std::string_view text) { return TBytes(text.begin(), text.end()); }

// The bytes of a property entry: its name as a short string, then the value.
TBytes Entry(std::string_view name, TBytes value) {
  TBytes out{static_cast<uint8_t>(name.size())};
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), value.begin(), value.end());
  return out;
}

// True when needle occurs in haystack as a contiguous run; an empty needle matches any non-empty
// haystack.
bool Contains(const TBytes& haystack, const TBytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// The link's Name, LinkControl, Top and Right keep their defaults, and the empty strings among
// them let the writer test show that empty strings are left out.
void FillSample(TTestSkinObject& o) {
  o.SetName("Form");
  o.Margin = 3;
  o.Width = 300;
  o.Tile = true;
  o.Kind = skButton;
  o.Color = 15263976;  // 0x00E8E8E8, no identifier
  o.font.SetName(L"Tahoma");
  o.font.SetHeight(-11);
  // clWhite has an identifier, so it is written by name, unlike Color above.
  o.font.SetColor(clWhite);
  // An empty style set is still written, as tag 0x0b with an empty list.
  o.font.SetStyle({});
  o.bitmap.Left = 1;
  o.bitmap.Bottom = 9;
  o.Objects = {1, 2, 3};
}

TEST(SkinPropertyStream, WriterEncodings) {
  TTestSkinObject o(nullptr);
  FillSample(o);
  const TBytes bytes = WriteSkinObject(o);
  // The signature, then the class name as a short string of 15 characters, then the object name of
  // 4.
  const TBytes head = Bytes("TPF0\x0fTTestSkinObject\x04" "Form");
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  struct Case {
    const char* name;
    TBytes value;
  } cases[] = {
      {"Margin", {2, 3}},
      {"Width", {3, 0x2c, 0x01}},
      {"Tile", {9}},
      {"Kind", Bytes("\x07\x08skButton")},
      {"Color", {4, 0xe8, 0xe8, 0xe8, 0x00}},
      {"Font.Color", Bytes("\x07\x07" "clWhite")},
      {"Font.Height", {2, 0xf5}},
      {"Font.Name", Bytes("\x06\x06Tahoma")},
      {"Font.Style", {0x0b, 0x00}},
      {"Font.Charset", Bytes("\x07\x0f" "DEFAULT_CHARSET")},
      {"Bitmap.Left", {2, 1}},
      {"Bitmap.Bottom", {2, 9}},
      {"Objects", {10, 3, 0, 0, 0, 1, 2, 3}},
  };
  // Worked encodings: Margin 3 fits one byte after tag 2; Width 300 = 0x012C takes tag 3 and two
  // bytes, low first; true is tag 9 alone; -11 is 0xF5 as one signed byte; Objects is tag 10, a
  // four-byte length of 3, then the bytes.
  for (const Case& c : cases) EXPECT_TRUE(Contains(bytes, Entry(c.name, c.value))) << c.name;
  // Empty strings are left out: the link's name, LinkControl; the font's size never.
  EXPECT_FALSE(Contains(bytes, Bytes("Bitmap.Name")));
  EXPECT_FALSE(Contains(bytes, Bytes("LinkControl")));
  EXPECT_FALSE(Contains(bytes, Bytes("Font.Size")));
  // Declaration order, parent class first, "Objects" last, then the two zero bytes.
  const auto at = [&](std::string_view n) {
    const TBytes e = Entry(n, {});
    return std::search(bytes.begin(), bytes.end(), e.begin(), e.end() - 0) - bytes.begin();
  };
  EXPECT_LT(at("Margin"), at("Width"));
  EXPECT_LT(at("Width"), at("Font.Charset"));
  EXPECT_LT(at("Font.Style"), at("Bitmap.Left"));
  EXPECT_LT(at("Bitmap.Bottom"), at("Objects"));
  EXPECT_EQ(bytes[bytes.size() - 1], 0);
  EXPECT_EQ(bytes[bytes.size() - 2], 0);
}

// 300 characters exceed a short string's one-byte length, so the writer switches to tag 12 with
// the four-byte length 0x012C; at 255 the short form with tag 6 still fits.
TEST(SkinPropertyStream, LongAndNonAsciiStrings) {
  TTestSkinObject o(nullptr);
  o.LinkControl = std::string(300, 'a');
  TBytes bytes = WriteSkinObject(o);
  TBytes lstring{12, 0x2c, 0x01, 0, 0};
  EXPECT_TRUE(Contains(bytes, Entry("LinkControl", lstring)));
  o.LinkControl = std::string(255, 'b');
  bytes = WriteSkinObject(o);
  EXPECT_TRUE(Contains(bytes, Entry("LinkControl", {6, 255, 'b'})));
}

// A stored String or LString may hold bytes of 0x80 and above (text in
// the author's code page). Whatever code page this build converts with,
// such a value is written back so that it reads as the same bytes, in the
// binary form and in the text form.
TEST(SkinPropertyStream, NonAsciiStoredStringsComeBackAsTheyWere) {
  const auto withLinkControl = [](TBytes value) {
    // A minimal stream: header, object name "X", one LinkControl entry and the two closing zero
    // bytes.
    TBytes bytes = Bytes("TPF0\x0fTTestSkinObject\x01X");
    const TBytes entry = Entry("LinkControl", std::move(value));
    bytes.insert(bytes.end(), entry.begin(), entry.end());
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
  };
  TBytes longValue{12, 0x2c, 0x01, 0, 0};
  // Three hundred 0xA4 bytes force the four-byte-length form while every byte is high.
  longValue.insert(longValue.end(), 300, 0xA4);
  struct Case {
    const char* what;
    TBytes stored;
    std::string text;
  } cases[] = {
      {"one high byte", withLinkControl({6, 4, 'c', 'a', 'f', 0xE9}), "caf\xE9"},
      {"a double-byte pair", withLinkControl({6, 2, 0xA4, 0xA4}), "\xA4\xA4"},
      {"a lone lead byte", withLinkControl({6, 2, 'a', 0x81}), "a\x81"},
      {"long", withLinkControl(longValue), std::string(300, '\xA4')},
  };
  // Each stored value must give the same bytes when read, when written to binary and read again,
  // and when saved as text and loaded again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTestSkinObject loaded(nullptr);
    ReadSkinObject(c.stored, loaded);
    ASSERT_EQ(loaded.LinkControl, c.text);
    TTestSkinObject binary(nullptr);
    ReadSkinObject(WriteSkinObject(loaded), binary);
    EXPECT_EQ(binary.LinkControl, c.text);
    TTestSkinObject text(nullptr);
    LoadSkinObjectText(SaveSkinObjectText(loaded), text);
    EXPECT_EQ(text.LinkControl, c.text);
  }
  // ASCII text keeps its String tag and bytes.
  TTestSkinObject ascii(nullptr);
  ascii.LinkControl = "Panel1";
  EXPECT_TRUE(Contains(WriteSkinObject(ascii), Entry("LinkControl", Bytes("\x06\x06Panel1"))));
}

TEST(SkinPropertyStream, RoundTripThroughBinaryAndText) {
  TTestSkinObject o(nullptr);
  FillSample(o);
  TTestSkinObject back(nullptr);
  // Every field FillSample set comes back from the binary stream, the nested font and link fields
  // and the binary Objects included.
  ReadSkinObject(WriteSkinObject(o), back);
  EXPECT_EQ(back.Name(), "Form");
  EXPECT_EQ(back.Margin, 3);
  EXPECT_EQ(back.Width, 300);
  EXPECT_TRUE(back.Tile);
  EXPECT_EQ(back.Kind, skButton);
  EXPECT_EQ(back.Color, 15263976);
  EXPECT_EQ(back.font.Height(), -11);
  EXPECT_EQ(back.font.Color(), clWhite);
  EXPECT_EQ(back.bitmap.Bottom, 9);
  EXPECT_EQ(back.Objects, (TBytes{1, 2, 3}));

  const std::string text = SaveSkinObjectText(o);
  EXPECT_NE(text.find("object Form: TTestSkinObject"), std::string::npos);
  EXPECT_NE(text.find("  Font.Height = -11"), std::string::npos);
  EXPECT_NE(text.find("  Kind = skButton"), std::string::npos);
  TTestSkinObject fromText(nullptr);
  LoadSkinObjectText(text, fromText);
  // Text loaded back must write the same binary as the original, so the text form loses nothing
  // that the binary form holds.
  EXPECT_EQ(WriteSkinObject(fromText), WriteSkinObject(o));
}

TEST(SkinPropertyStream, ReaderAcceptsEveryIntegerAndStringTag) {
  // Wraps the entries in a minimal stream and packs Width times 1000 plus LinkControl's length
  // into one number, so one comparison checks both.
  const auto read = [](TBytes props) {
    TBytes bytes = Bytes("TPF0\x0fTTestSkinObject\x01X");
    bytes.insert(bytes.end(), props.begin(), props.end());
    bytes.push_back(0);
    bytes.push_back(0);
    TTestSkinObject o(nullptr);
    ReadSkinObject(bytes, o);
    return o.Width * 1000 + static_cast<int>(o.LinkControl.size());
  };
  // Tag 2 is a signed byte: 0xff reads as -1, giving -1000.
  EXPECT_EQ(read(Entry("Width", {2, 0xff})), -1000);
  EXPECT_EQ(read(Entry("Width", {3, 0x2c, 0x01})), 300000);
  EXPECT_EQ(read(Entry("Width", {4, 1, 0, 0, 0})), 1000);
  EXPECT_EQ(read(Entry("LinkControl", {12, 2, 0, 0, 0, 'a', 'b'})), 2);
  // Tag 18 counts two-byte units: length 1 takes 'z',0 and gives one character.
  EXPECT_EQ(read(Entry("LinkControl", {18, 1, 0, 0, 0, 'z', 0})), 1);
  EXPECT_EQ(read(Entry("LinkControl", {20, 3, 0, 0, 0, 'x', 'y', 'z'})), 3);
}

TEST(SkinPropertyStream, MalformedStreamsFailWithTheReadersError) {
  TTestSkinObject sample(nullptr);
  FillSample(sample);
  const TBytes good = WriteSkinObject(sample);
  const auto withProps = [](TBytes props, std::string_view name = "X") {
    TBytes bytes = Bytes("TPF0\x0fTTestSkinObject");
    bytes.push_back(static_cast<uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), props.begin(), props.end());
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
  };
  struct Case {
    const char* what;
    TBytes bytes;
  } cases[] = {
      {"bad signature", Bytes("TPF1\x0fTTestSkinObject\x01X\x00\x00")},
      {"truncated", TBytes(good.begin(), good.end() - 5)},
      {"unknown property", withProps(Entry("Height", {2, 1}))},
      {"unknown sub-property", withProps(Entry("Font.Weight", {2, 1}))},
      {"string for an integer", withProps(Entry("Width", Bytes("\x06\x01" "1")))},
      {"unknown enumeration name", withProps(Entry("Kind", Bytes("\x07\x06skMemo")))},
      {"integer for a Boolean", withProps(Entry("Tile", {2, 1}))},
      {"unknown colour name", withProps(Entry("Color", Bytes("\x07\x06clPink")))},
      {"unknown set element", withProps(Entry("Font.Style", Bytes("\x0b\x06" "fsWide\x00")))},
      {"integer for Objects", withProps(Entry("Objects", {2, 1}))},
      {"unknown tag", withProps(Entry("Width", {21, 1}))},
      {"name not an identifier", withProps({}, "1Form")},
      {"child record", [] {
         // After the first object's properties end, a second TTestSkinObject record follows as a
         // child, which this reader refuses.
         TBytes b = Bytes("TPF0\x0fTTestSkinObject\x01X\x00\x0fTTestSkinObject\x01Y\x00\x00\x00");
         return b;
       }()},
  };
  for (const Case& c : cases) {
    TTestSkinObject o(nullptr);
    // Every case must throw EReadError in particular; any other exception type fails the check.
    EXPECT_THROW(ReadSkinObject(c.bytes, o), EReadError) << c.what;
  }
}

// Names are compared with the owner's other children regardless of case: "BUTTON" clashes with
// "Button", while "Button2" is taken on the same object after the failed read.
TEST(SkinPropertyStream, NameMustDifferFromTheOwnersOtherChildren) {
  TComponent owner(nullptr);
  auto* first = new TTestSkinObject(&owner);
  first->SetName("Button");
  auto* second = new TTestSkinObject(&owner);
  TTestSkinObject source(nullptr);
  source.SetName("BUTTON");
  EXPECT_THROW(ReadSkinObject(WriteSkinObject(source), *second), EReadError);
  source.SetName("Button2");
  ReadSkinObject(WriteSkinObject(source), *second);
  EXPECT_EQ(second->Name(), "Button2");
}

}  // namespace

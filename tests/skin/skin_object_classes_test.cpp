// The registered skin object classes: their order, their stored properties
// in stream order with the defaults of a new object, and the bytes a
// property stream holds for them, children included.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skin/property_stream.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"
#include "toolkit/core/exception.h"

namespace {

// Collects only the properties a class declares itself, in declared order. Inherited ones stay on
// the parent's TClassInfo, which is why each case below also checks Parent.
std::vector<std::string> OwnProperties(const TClassInfo& cls) {
  std::vector<std::string> names;
  for (const TPropInfo& p : cls.Properties) names.push_back(p.Name);
  return names;
}

TEST(SkinObjectClasses, RegisteredInOrderAndFoundByExactName) {
  // The registry order is fixed by this list. Each name must also resolve back to a class carrying
  // exactly that name.
  const std::vector<std::string> expected{
      "TSeSkinObject",        "TSeActiveObject",         "TSeBitmapObject",          "TSeActiveBitmap",
      "TSeSystemButton",      "TSeButtonObject",         "TSeTextObject",            "TSeLinkSkinObject",
      "TSeBitmapSkinObject",  "TSeFormBitmapSkinObject", "TSeSysButtonSkinObject",   "TSeActiveSkinObject",
      "TSeColorButtonObject", "TSeBitmapBoxObject",      "TSeActiveBitmapBoxObject", "TSeButtonBitmapBoxObject",
      "TSeRollPanelObject"};
  std::vector<std::string> names;
  for (const TClassInfo* cls : RegisteredSkinObjects()) names.push_back(cls->Name);
  EXPECT_EQ(names, expected);
  for (const std::string& name : expected) {
    ASSERT_NE(GetSkinObjectClass(name), nullptr) << name;
    EXPECT_EQ(GetSkinObjectClass(name)->Name, name);
  }
  EXPECT_EQ(GetSkinObjectClass("tseskinobject"), nullptr);  // exact case only
  // A name outside the skin classes is not found, even a common base class name.
  EXPECT_EQ(GetSkinObjectClass("TComponent"), nullptr);
}

// Stored names match a registered name apart from the two letters after the leading T, as the
// cases show. TXx and TTw both land on the TSe class, while a name too short, or with no
// registered remainder, gives null.
TEST(SkinObjectClasses, StoredClassNamesAreRespelt) {
  struct Case {
    const char* stored;
    const char* found;  // null: none
  } cases[] = {
      {"TSeBitmapSkinObject", "TSeBitmapSkinObject"},
      {"TXxBitmapSkinObject", "TSeBitmapSkinObject"},
      {"TTwSkinObject", "TSeSkinObject"},
      {"Tab", nullptr},
      {"TXxUnknownObject", nullptr},
  };
  for (const Case& c : cases) {
    const TClassInfo* cls = FindStoredSkinObjectClass(c.stored);
    if (c.found == nullptr) {
      EXPECT_EQ(cls, nullptr) << c.stored;
    } else {
      ASSERT_NE(cls, nullptr) << c.stored;
      EXPECT_EQ(cls->Name, c.found) << c.stored;
    }
  }
  // CreateSkinObject must throw EReadError for an unknown class. The message has to include the
  // name, so a failing load points at it.
  try {
    CreateSkinObject("TXxUnknownObject", nullptr);
    FAIL() << "an unregistered class was created";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("TXxUnknownObject"), std::string::npos) << e.what();
  }
}

TEST(SkinObjectClasses, PropertiesInStreamOrder) {
  // Visible, Enabled and State are checked in the defaults test but are absent here, so they are
  // not written to the stream.
  const std::vector<std::string> base{"Align", "Color", "DrawIfOwner", "Font", "Kind", "Masked", "Left", "Top",
                                      "Height", "Width", "MarginLeft", "MarginRight", "MarginTop", "MarginBottom",
                                      "TextAlign", "TextEffect", "TextMarginLeft", "TextShiftSysIton",
                                      "TextMarginRight", "TextMarginRightStretch", "TextMarginTop"};
  EXPECT_EQ(OwnProperties(TSeSkinObject::StaticClass()), base);
  // cls and parent refer to each class's static TClassInfo. Parent is compared by address, so each
  // class must have one shared instance.
  struct Case {
    const TClassInfo& cls;
    const TClassInfo& parent;
    std::vector<std::string> own;
  } cases[] = {
      {TSeActiveObject::StaticClass(), TSeSkinObject::StaticClass(), {"ActiveColor", "ActiveFont", "DisabledFont"}},
      {TSeBitmapObject::StaticClass(), TSeSkinObject::StaticClass(),
       {"Bitmap", "BorderTileStyle", "MaskedBorder", "MaskedAngles", "TileStyle"}},
      {TSeActiveBitmap::StaticClass(), TSeBitmapObject::StaticClass(), {"ActiveBitmap", "ActiveFont"}},
      {TSeSystemButton::StaticClass(), TSeActiveBitmap::StaticClass(), {"Action", "BitmapHot", "BitmapPressed"}},
      {TSeButtonObject::StaticClass(), TSeBitmapObject::StaticClass(),
       {"BitmapHot", "BitmapFocused", "BitmapPressed", "BitmapDisabled"}},
      {TSeTextObject::StaticClass(), TSeSkinObject::StaticClass(), {"FontHot", "FontFocused", "FontPressed", "FontDisabled"}},
      {TSeLinkSkinObject::StaticClass(), TSeSkinObject::StaticClass(), {"LinkControl"}},
      {TSeActiveSkinObject::StaticClass(), TSeSkinObject::StaticClass(), {"ActiveColor", "ActiveFont"}},
      {TSeBitmapSkinObject::StaticClass(), TSeSkinObject::StaticClass(), {"Bitmap", "TileStyle"}},
      {TSeFormBitmapSkinObject::StaticClass(), TSeBitmapSkinObject::StaticClass(), {"InactiveBitmap"}},
      {TSeSysButtonSkinObject::StaticClass(), TSeBitmapSkinObject::StaticClass(),
       {"Action", "BitmapHover", "BitmapDown", "RollPanel"}},
      {TSeColorButtonObject::StaticClass(), TSeSkinObject::StaticClass(),
       {"HotColor", "HotFont", "PressedColor", "PressedFont", "FocusedColor", "FocusedFont", "DisabledColor",
        "DisabledFont"}},
      {TSeBitmapBoxObject::StaticClass(), TSeBitmapSkinObject::StaticClass(), {"BorderTileStyle"}},
      {TSeActiveBitmapBoxObject::StaticClass(), TSeBitmapBoxObject::StaticClass(), {"FocusedBitmap"}},
      {TSeButtonBitmapBoxObject::StaticClass(), TSeBitmapBoxObject::StaticClass(),
       {"HotBitmap", "FocusedBitmap", "PressedBitmap", "DisabledBitmap"}},
      {TSeRollPanelObject::StaticClass(), TSeSkinObject::StaticClass(), {"RollKind", "RollValue"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OwnProperties(c.cls), c.own) << c.cls.Name;
    EXPECT_EQ(c.cls.Parent, &c.parent) << c.cls.Name;
  }
}

TEST(SkinObjectClasses, DefaultsOfNewObjects) {
  TSeSkinObject base(nullptr);
  EXPECT_EQ(base.Align, saNone);
  EXPECT_EQ(base.Color, clWhite);
  EXPECT_FALSE(base.DrawIfOwner);
  EXPECT_EQ(base.Font->Name(), L"Tahoma");
  EXPECT_EQ(base.Font->Height(), -11);
  EXPECT_EQ(base.Kind, skNone);
  EXPECT_TRUE(base.Masked);
  EXPECT_EQ(base.GetBoundsRect(), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(base.TextAlign, taLeft);
  EXPECT_TRUE(base.Visible);
  EXPECT_TRUE(base.Enabled);
  EXPECT_FALSE(base.Active());
  EXPECT_EQ(base.State, ssNormal);

  TSeBitmapObject bitmap(nullptr);
  EXPECT_EQ(bitmap.TileStyle, tsTile);
  EXPECT_EQ(bitmap.BorderTileStyle, tsTile);
  EXPECT_TRUE(bitmap.MaskedBorder);
  EXPECT_TRUE(bitmap.MaskedAngles);
  EXPECT_FALSE(Assigned(bitmap.Bitmap));

  // Both system-button classes start with Kind skSysButton instead of the base default skNone.
  TSeSystemButton sys(nullptr);
  TSeSysButtonSkinObject sysSkin(nullptr);
  EXPECT_EQ(sys.Kind, skSysButton);
  EXPECT_EQ(sysSkin.Kind, skSysButton);
  EXPECT_EQ(sys.Action, sbaNone);

  TSeActiveObject active(nullptr);
  EXPECT_EQ(active.ActiveColor, 0);
  EXPECT_EQ(active.ActiveFont->Name(), L"Tahoma");
  TSeRollPanelObject roll(nullptr);
  EXPECT_EQ(roll.RollKind, rkLeft);
  EXPECT_EQ(roll.RollValue, 0);
}

// Byte search for a sequence anywhere in the buffer, used where only presence matters and not
// position.
bool Contains(const TBytes& haystack, std::string_view needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// A small tree shaped like the stored skin's window: Form with a caption
// strip holding a close button, and a client.
std::unique_ptr<TSeSkinObject> SampleForm() {
  // Form holds Top (a TSeBitmapObject) and Client, and Top holds Close. Form therefore has two
  // direct children, which the Objects count check below expects.
  auto form = std::make_unique<TSeSkinObject>(nullptr);
  form->SetName("Form");
  form->Kind = skForm;
  // 0x00E8E8E8 appears in the stream as the bytes E8 E8 E8 00, its little-endian form.
  form->Color = 0x00E8E8E8;
  form->SetBoundsRect({0, 0, 300, 250});
  auto* top = new TSeBitmapObject(form.get());
  top->SetName("Top");
  top->Align = saTop;
  top->Kind = skCaption;
  top->SetBoundsRect({0, 0, 300, 24});
  top->MarginLeft = 8;
  top->Bitmap->Name = "topbar.bmp";
  top->Bitmap->SetRect({0, 0, 357, 24});
  auto* close = new TSeSystemButton(top);
  close->SetName("Close");
  close->Action = sbaClose;
  close->Align = saTopRight;
  close->SetBoundsRect({272, 0, 289, 24});
  auto* client = new TSeBitmapSkinObject(form.get());
  client->SetName("Client");
  client->Kind = skClient;
  client->Align = saClient;
  return form;
}

TEST(SkinObjectStream, FormBeginsAsStoredSkinsDo) {
  const auto form = SampleForm();
  const TBytes bytes = WriteSkinObject(*form);
  // Each name is preceded by its length: 13 for TSeSkinObject, 4 for Form. The second part is
  // built with an explicit length of 18 because it contains a zero byte, where a plain C string
  // would end.
  const std::string head = std::string("TPF0\x0dTSeSkinObject\x04" "Form\x05" "Align\x07\x06saNone\x05" "Color") +
                           std::string("\x04\xe8\xe8\xe8\x00\x0b" "DrawIfOwner\x08", 18);
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  // The children travel in "Objects": two of them, binary records.
  const std::string objects = std::string("\x07" "Objects\x0a", 9);
  // After the Objects name and marker come a four-byte length and then the value, so value skips
  // those four bytes to reach the count.
  const auto at = std::search(bytes.begin(), bytes.end(), objects.begin(), objects.end());
  ASSERT_NE(at, bytes.end());
  const auto value = at + static_cast<std::ptrdiff_t>(objects.size()) + 4;
  // These bytes are the little-endian form of 0x000F0002: the count 2 in the low half plus the
  // 0x000F0000 mark of binary records that the reader tests also use.
  EXPECT_EQ(std::vector<uint8_t>(value, value + 4), (std::vector<uint8_t>{2, 0, 0x0f, 0}));
  // A child record starts with the 32-bit little-endian length of its class name, 19 here,
  // followed by the name, as ChildRecord builds it.
  EXPECT_TRUE(Contains(bytes, std::string("\x13\x00\x00\x00TSeBitmapSkinObject", 23)));
}

TEST(SkinObjectStream, LeafObjectsValueIsFourBytes) {
  TSeSkinObject leaf(nullptr);
  // With no children the value is only the marked count 0x000F0000. In the whole stream it is
  // preceded by its length, 4.
  EXPECT_EQ(WriteSkinObjectChildren(leaf), (TBytes{0, 0, 0x0f, 0}));
  const TBytes bytes = WriteSkinObject(leaf);
  EXPECT_TRUE(Contains(bytes, std::string("\x07" "Objects\x0a\x04\x00\x00\x00\x00\x00\x0f\x00", 17)));
}

TEST(SkinObjectStream, TreeRoundTrip) {
  const auto form = SampleForm();
  const TBytes bytes = WriteSkinObject(*form);
  TSeSkinObject read(nullptr);
  // Reading fills the existing object's properties and builds its children with the classes named
  // in the records.
  ReadSkinObject(bytes, read);
  EXPECT_EQ(read.Name(), "Form");
  EXPECT_EQ(read.Kind, skForm);
  EXPECT_EQ(read.Color, 0x00E8E8E8);
  EXPECT_EQ(read.GetBoundsRect(), (TRect{0, 0, 300, 250}));
  ASSERT_EQ(read.Count(), 2);
  // dynamic_cast checks that each child's class came back from its record, not only its property
  // values.
  auto* top = dynamic_cast<TSeBitmapObject*>(read.Child(0));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name(), "Top");
  EXPECT_EQ(top->Bitmap->Name, "topbar.bmp");
  EXPECT_EQ(top->Bitmap->Rect(), (TRect{0, 0, 357, 24}));
  EXPECT_EQ(top->MarginLeft, 8);
  ASSERT_EQ(top->Count(), 1);
  auto* close = dynamic_cast<TSeSystemButton*>(top->Child(0));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->Action, sbaClose);
  EXPECT_EQ(close->GetBoundsRect(), (TRect{272, 0, 289, 24}));
  EXPECT_NE(dynamic_cast<TSeBitmapSkinObject*>(read.Child(1)), nullptr);
  // Written again, the same bytes.
  EXPECT_EQ(WriteSkinObject(read), bytes);
}

// Writes the lowest byte first, the order every length and count in these streams uses.
TBytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

TBytes Concat(std::initializer_list<TBytes> parts) {
  TBytes out;
  for (const TBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TBytes Text(std::string_view s) { return TBytes(s.begin(), s.end()); }

// A binary child record: class-name length, class name, stream length, stream.
TBytes ChildRecord(std::string_view cls, const TBytes& stream) {
  return Concat({Le32(uint32_t(cls.size())), Text(cls), Le32(uint32_t(stream.size())), stream});
}

TBytes StreamOf(TSeSkinObject& o) { return WriteSkinObject(o); }

TEST(SkinObjectStream, ChildrenReadFromEveryRecordForm) {
  // A TSeButtonObject, so reading must pick a class other than the parent's. MarginLeft 12 differs
  // from the default and proves the stream was applied.
  TSeButtonObject face(nullptr);
  face.SetName("Face");
  face.MarginLeft = 12;
  const TBytes faceStream = StreamOf(face);
  {  // binary, under a respelt class name
    TSeSkinObject parent(nullptr);
    // 0x000F0001 is one record with the binary mark. TXxButtonObject is respelt to
    // TSeButtonObject, as FindStoredSkinObjectClass does.
    ReadSkinObjectChildren(Concat({Le32(0x000F0001), ChildRecord("TXxButtonObject", faceStream)}), parent);
    ASSERT_EQ(parent.Count(), 1);
    auto* read = dynamic_cast<TSeButtonObject*>(parent.Child(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), "Face");
    EXPECT_EQ(read->MarginLeft, 12);
  }
  {  // text form: no mark on the count
    TSeSkinObject parent(nullptr);
    const std::string text = SaveSkinObjectText(face);
    // Text records carry the plain count 1, then the name length 15 of TSeButtonObject, then the
    // text from SaveSkinObjectText with its length.
    ReadSkinObjectChildren(Concat({Le32(1), Le32(uint32_t(15)), Text("TSeButtonObject"), Le32(uint32_t(text.size())),
                                   Text(text)}),
                           parent);
    ASSERT_EQ(parent.Count(), 1);
    EXPECT_EQ(dynamic_cast<TSeButtonObject*>(parent.Child(0))->MarginLeft, 12);
  }
  {  // no children
    TSeSkinObject parent(nullptr);
    // Zero records under the mark adds nothing and does not throw.
    ReadSkinObjectChildren(Le32(0x000F0000), parent);
    EXPECT_EQ(parent.Count(), 0);
  }
}

TEST(SkinObjectStream, MalformedChildrenFailNamingTheFault) {
  TSeSkinObject face(nullptr);
  face.SetName("Face");
  const TBytes stream = StreamOf(face);
  TSeSkinObject other(nullptr);
  other.SetName("face");
  // Each case holds the fault's name, the bytes handed to the reader, and text the EReadError
  // message must contain.
  struct Case {
    const char* what;
    TBytes bytes;
    const char* message;
  } cases[] = {
      {"short count", {0x01, 0x00}, "child count"},
      {"count beyond the records", Concat({Le32(0x000F0002), ChildRecord("TSeSkinObject", stream)}), "class name"},
      {"huge count of text records", Le32(0x7FF0FFFF), "Child count 2146500607 is more than"},
      {"huge count of binary records", Le32(0x7FFFFFFF), "Child count 2146500607 is more than"},
      {"largest count", Le32(0xFFF0FFFF), "Child count 4293984255 is more than"},
      {"class name overruns", Concat({Le32(0x000F0001), Le32(1000), Text("TSeSkinObj")}), "class name"},
      {"negative length", Concat({Le32(0x000F0001), Le32(0x80000000u), Le32(0)}), "Negative"},
      {"stream overruns", Concat({Le32(0x000F0001), Le32(13), Text("TSeSkinObject"), Le32(9999), stream}),
       "property stream"},
      {"unknown class", Concat({Le32(0x000F0001), ChildRecord("TXxNothingHere", stream)}), "TXxNothingHere"},
      {"sibling name repeated", Concat({Le32(0x000F0002), ChildRecord("TSeSkinObject", stream),
                                        ChildRecord("TSeSkinObject", StreamOf(other))}),
       "face"},
  };
  // 0x7FF0FFFF has no mark and reads as 2146500607. 0x7FFFFFFF has the mark, which is cleared to
  // leave the same 0x7FF0FFFF. 0xFFF0FFFF has no mark and stays 4293984255. The duplicate case
  // relies on names matching regardless of case, so Face and face collide and the message names
  // the second.
  for (const Case& c : cases) {
    // A fresh parent per case, so children read by an earlier case cannot trigger the
    // duplicate-name fault.
    TSeSkinObject parent(nullptr);
    try {
      ReadSkinObjectChildren(c.bytes, parent);
      // ADD_FAILURE rather than FAIL, so one case that wrongly succeeds does not stop the
      // remaining cases.
      ADD_FAILURE() << c.what << ": read";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(SkinObjectStream, DeepNestingIsRefused) {
  // Objects within objects, deeper than any skin nests them.
  TBytes objects = Le32(0x000F0000);
  // kMaxSkinObjectDepth + 2 levels puts the innermost object past the limit, whether or not the
  // root counts as a level.
  for (int depth = 0; depth < kMaxSkinObjectDepth + 2; ++depth) {
    TSeSkinObject holder(nullptr);
    TBytes stream = StreamOf(holder);
    // Replace the leaf "Objects" value with the nested one.
    const std::string leaf = std::string("\x07" "Objects\x0a\x04\x00\x00\x00\x00\x00\x0f\x00", 17);
    // The search relies on a fresh leaf object writing exactly this 17-byte Objects record, as
    // LeafObjectsValueIsFourBytes checks.
    const auto at = std::search(stream.begin(), stream.end(), leaf.begin(), leaf.end());
    TBytes nested(stream.begin(), at);
    // The spliced value keeps the record layout: name, binary marker, four-byte length, then the
    // nested count and records.
    const TBytes value = Concat({Text(std::string("\x07" "Objects\x0a", 9)), Le32(uint32_t(objects.size())), objects});
    nested.insert(nested.end(), value.begin(), value.end());
    nested.insert(nested.end(), at + static_cast<std::ptrdiff_t>(leaf.size()), stream.end());
    objects = Concat({Le32(0x000F0001), ChildRecord("TSeSkinObject", nested)});
  }
  TSeSkinObject root(nullptr);
  try {
    ReadSkinObjectChildren(objects, root);
    FAIL() << "nesting was not limited";
  } catch (const EReadError& e) {
    // The reader must refuse with a message mentioning nesting instead of recursing without bound.
    EXPECT_NE(std::string(e.what()).find("nested"), std::string::npos) << e.what();
  }
}

}  // namespace

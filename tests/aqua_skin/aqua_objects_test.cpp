// The Aqua skin built with the skin library's classes: property streams as
// the library writes them, layout of the window's frame, the caption
// buttons and the bitmap links, all through the real code.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "skin/property_stream.h"
#include "toolkit/core/binary_format.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"
#include "tools/aqua-skin/aqua_source.h"

namespace orva::aqua {
namespace {

struct Fixture : ::testing::Test {
    static void SetUpTestSuite() { source = MakeAquaSource().release(); }
    static void TearDownTestSuite() {
        delete source;
        source = nullptr;
    }
    static TSeSkinSource* source;

    static TSeSkinObject& Object(const char* path) {
        TSeSkinObject* o = source->GetObjectByName(path);
        if (o == nullptr) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
};
TSeSkinSource* Fixture::source = nullptr;

using AquaObjects = Fixture;

TBytes Bytes(std::initializer_list<int> values) {
    TBytes b;
    for (const int v : values) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

void Append(TBytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

TEST_F(AquaObjects, FormStreamBeginsAsStored) {
    const TBytes stream = WriteSkinObject(Object("Form"));
    TBytes want;
    Append(want, "TPF0");
    want.push_back(13);
    Append(want, "TSeSkinObject");
    want.push_back(4);
    Append(want, "Form");
    want.push_back(5);
    Append(want, "Align");
    want.insert(want.end(), {7, 6});
    Append(want, "saNone");
    want.push_back(5);
    Append(want, "Color");
    want.insert(want.end(), {4, 0xE8, 0xE8, 0xE8, 0x00, 0x0B});
    Append(want, "DrawIfOwner");
    want.push_back(8);
    ASSERT_GE(stream.size(), want.size());
    EXPECT_EQ(TBytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
}

// Children travel in "Objects": the count with the binary mark.
TEST_F(AquaObjects, ObjectsValuesCarryTheChildCountWithTheBinaryMark) {
    const TBytes formObjects = WriteSkinObjectChildren(Object("Form"));
    ASSERT_GE(formObjects.size(), 4u);
    EXPECT_EQ(TBytes(formObjects.begin(), formObjects.begin() + 4), Bytes({5, 0, 0x0F, 0}));
    EXPECT_EQ(WriteSkinObjectChildren(Object("Form\\Client")), Bytes({0, 0, 0x0F, 0}));
}

// Every value in every stream is one of the plain tags: small integers,
// strings of at most 255 bytes, identifiers, booleans, binary and sets.
TEST_F(AquaObjects, StreamsUseOnlyThePlainValueTags) {
    const std::set<TValueType> allowed{TValueType::Int8,  TValueType::Int16,  TValueType::Int32,
                                       TValueType::String, TValueType::Ident, TValueType::False,
                                       TValueType::True,  TValueType::Binary, TValueType::Set};
    std::function<void(const TSeSkinObject&)> check = [&](const TSeSkinObject& o) {
        const TObjectRecord record = ReadObjectBinary(WriteSkinObject(o));
        for (const TPropertyRecord& p : record.Properties) EXPECT_TRUE(allowed.count(p.Value.Type())) << o.Name() << "." << p.Name;
        for (int i = 0; i < o.Count(); ++i) check(*o.Child(i));
    };
    for (int i = 0; i < source->GetCount(); ++i) check(*source->GetObject(i));
}

// Written and read back through the library, every object gives the same
// bytes again.
TEST_F(AquaObjects, EveryObjectRoundTrips) {
    for (int i = 0; i < source->GetCount(); ++i) {
        const TSeSkinObject& o = *source->GetObject(i);
        const TBytes first = WriteSkinObject(o);
        std::unique_ptr<TSeSkinObject> copy(CreateSkinObject(o.ClassName(), nullptr));
        ReadSkinObject(first, *copy);
        copy->SetCharset(1);
        EXPECT_EQ(WriteSkinObject(*copy), first) << o.Name();
    }
}

TEST_F(AquaObjects, FormLaysOutItsFrame) {
    TSeSkinObject& form = Object("Form");
    form.SetBoundsRect({0, 0, 300, 250});
    form.Aligning();
    const struct {
        const char* name;
        TRect r;
    } parts[] = {{"Top", {0, 0, 300, 24}}, {"Bottom", {0, 246, 300, 250}}, {"Left", {0, 24, 4, 246}},
                 {"Right", {296, 24, 300, 246}}, {"Client", {4, 24, 296, 246}}};
    ASSERT_EQ(form.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.Child(i)->Name(), parts[i].name);
        EXPECT_EQ(form.Child(i)->GetBoundsRect(), parts[i].r) << parts[i].name;
    }
    // The window's client area is what the client part covers.
    form.SetBoundsRect({0, 0, 400, 300});
    EXPECT_EQ(form.FindObjectByKind(skClient)->GetBoundsRect(), (TRect{4, 24, 396, 296}));
    EXPECT_EQ(form.FindObjectByKind(skCaption)->Name(), "Top");
    EXPECT_EQ(form.FindObjectByKind(skCaption)->Height(), 24);
    form.SetBoundsRect({0, 0, 300, 250});
}

// The close button keeps 11 pixels from the right edge at any width.
TEST_F(AquaObjects, CloseButtonFollowsTheRightEdge) {
    TSeSkinObject& form = Object("Form");
    form.SetBoundsRect({0, 0, 300, 250});
    TSeSkinObject* close = form.FindObjectByAction(sbaClose);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetBoundsRect(), (TRect{272, 0, 289, 24}));
    form.SetBoundsRect({0, 0, 400, 300});
    EXPECT_EQ(close->GetBoundsRect(), (TRect{372, 0, 389, 24}));
    form.SetBoundsRect({0, 0, 385, 250});
    EXPECT_EQ(close->GetBoundsRect(), (TRect{357, 0, 374, 24}));
    EXPECT_NE(dynamic_cast<TSeSystemButton*>(close), nullptr);
    form.SetBoundsRect({0, 0, 300, 250});
}

// The title starts where the system-menu button ends (or at the left edge
// when the button is hidden), so no button starts inside the title's left
// part and the caption is never cut to dots by it.
TEST_F(AquaObjects, TitleStartsAtTheSystemMenuButtonsRightEdge) {
    TSeSkinObject& form = Object("Form");
    TSeSkinObject* sysMenu = form.FindObjectByAction(sbaSysMenu);
    TSeSkinObject* title = form.FindObjectByKind(skTitle);
    ASSERT_NE(sysMenu, nullptr);
    ASSERT_NE(title, nullptr);
    form.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.SetBoundsRect({0, 0, 385, 250});
    form.AligningAll();
    EXPECT_EQ(sysMenu->GetBoundsRect(), (TRect{0, 0, 22, 24}));
    EXPECT_EQ(title->Left(), 22);
    form.SetSysButtons(TteWindowButtons{kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.AligningAll();
    EXPECT_FALSE(sysMenu->Visible);
    EXPECT_EQ(title->Left(), 0);
    form.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.SetBoundsRect({0, 0, 300, 250});
}

// In the normal state the restore and roll-down buttons give way to
// maximize and roll-up, which sit at the same places.
TEST_F(AquaObjects, OnlyOneOfEachCaptionButtonPairIsShown) {
    TSeSkinObject& form = Object("Form");
    form.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.SetState(ssNormal);
    EXPECT_TRUE(form.FindObjectByAction(sbaMaximize)->Visible);
    EXPECT_FALSE(form.FindObjectByAction(sbaRestore)->Visible);
    EXPECT_TRUE(form.FindObjectByAction(sbaRollUp)->Visible);
    EXPECT_FALSE(form.FindObjectByAction(sbaRollDown)->Visible);
    EXPECT_EQ(form.FindObjectByAction(sbaMaximize)->Left(), form.FindObjectByAction(sbaRestore)->Left());
    EXPECT_EQ(form.FindObjectByAction(sbaRollUp)->Left(), form.FindObjectByAction(sbaRollDown)->Left());
}

// What the window's hit test finds under the mouse: later children win, so
// the caption's buttons lie above its title.
TEST_F(AquaObjects, PointsFindTheFramePartUnderThem) {
    TSeSkinObject& form = Object("Form");
    form.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.SetState(ssNormal);
    form.SetBoundsRect({0, 0, 300, 250});
    const struct {
        TPoint p;
        const char* name;
    } cases[] = {{{280, 12}, "Close"}, {{261, 12}, "Maximize"}, {{242, 12}, "Minimize"}, {{223, 12}, "RollUp"},
                 {{204, 12}, "Tray"},  {{10, 12}, "SysMenu"},   {{150, 12}, "Title"},    {{2, 100}, "Left"},
                 {{298, 100}, "Right"}, {{150, 248}, "Bottom"},  {{150, 100}, "Client"}};
    for (const auto& c : cases) {
        TSeSkinObject* found = form.FindObjectByPoint(c.p);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->Name(), c.name);
    }
}

TEST_F(AquaObjects, LinksResolveExceptTheTabArrows) {
    std::function<void(TSeSkinObject&)> check = [&](TSeSkinObject& o) {
        if (auto* b = dynamic_cast<TSeBitmapObject*>(&o)) {
            EXPECT_TRUE(b->Bitmap && b->Bitmap->Image != nullptr) << o.Name();
        }
        // The system-menu button shows the window's icon: it has no picture.
        if (auto* b = dynamic_cast<TSeBitmapSkinObject*>(&o); b != nullptr && o.Name() != "SysMenu") {
            const bool unresolved = o.Name() == "TabLeft" || o.Name() == "TabRight";
            EXPECT_EQ(b->Bitmap && b->Bitmap->Image != nullptr, !unresolved) << o.Name();
        }
        for (int i = 0; i < o.Count(); ++i) check(*o.Child(i));
    };
    for (int i = 0; i < source->GetCount(); ++i) check(*source->GetObject(i));
}

}  // namespace
}  // namespace orva::aqua

// The Aqua skin's object tree and tables as data: what the window's drawing
// looks up must be there, named, placed and linked as it expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "theme/tables_ids.h"
#include "tools/aqua-skin/aqua_art.h"
#include "tools/aqua-skin/aqua_tree.h"

namespace orva::aqua {
namespace {

// Builds the record list once, on the first call, in a function-local static, and returns that
// same vector to every test after that. Tests only read it, so no test can disturb another through
// it.
const std::vector<TObjectRecord>& Objects() {
    static const std::vector<TObjectRecord> objects = AquaObjects();
    return objects;
}

// Lowercases byte by byte through unsigned char, because passing a negative char to std::tolower
// is undefined. Callers use it to compare object names and bitmap names without regard to case.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Searches the flat property list for the full dotted path, such as a link name followed by
// ".Left". The first match wins, and nullptr means the property is not stored at all.
const TValue* Prop(const TObjectRecord& r, const std::string& path) {
    for (const TPropertyRecord& p : r.Properties) {
        if (p.Name == path) return &p.Value;
    }
    return nullptr;
}

// Returns the text only for a value tagged Ident. A missing property and one of another type both
// give "", so callers cannot tell those two cases apart.
std::string Ident(const TObjectRecord& r, const std::string& path) {
    const TValue* v = Prop(r, path);
    return v != nullptr && v->Type() == TValueType::Ident ? v->AsBytes() : "";
}

// Any integer tag counts, so Int8, Int16 and Int32 values all read alike. A missing or non-integer
// value gives `otherwise`, which is 0 unless given, so an unstored Left reads as 0.
std::int64_t Int(const TObjectRecord& r, const std::string& path, std::int64_t otherwise = 0) {
    const TValue* v = Prop(r, path);
    return v != nullptr && v->IsInteger() ? v->AsInteger() : otherwise;
}

// Looks only at direct children and takes the first exact, case-sensitive match. It throws instead
// of returning null, which lets EXPECT_NO_THROW act as a presence check.
const TObjectRecord& Child(const TObjectRecord& r, const std::string& name) {
    for (const TObjectRecord& c : r.Children) {
        if (c.Name == name) return c;
    }
    throw std::runtime_error(r.Name + " has no child " + name);
}

// Looks only in the top-level list, never inside children.
const TObjectRecord& Top(const std::string& name) {
    for (const TObjectRecord& o : Objects()) {
        if (o.Name == name) return o;
    }
    throw std::runtime_error("no object " + name);
}

// Visits depth-first in pre-order, the parent before its children, each in stored order.
void Walk(const TObjectRecord& r, const std::function<void(const TObjectRecord&)>& visit) {
    visit(r);
    for (const TObjectRecord& c : r.Children) Walk(c, visit);
}

TEST(AquaTree, TwentyThreePlainObjectsInOrder) {
    const std::vector<std::string> names{"Form", "CheckBox", "RadioButton", "ProgressBar", "ScrollBar", "Edit",
                                         "ComboBox", "ListBox", "SpinButton", "Panel", "Tabs", "TrackBar",
                                         "MenuBar", "PopupMenu", "ControlBar", "ToolBar", "Grid", "Button",
                                         "SpeedButton", "Header", "StatusBar", "Container", "ToolWindow"};
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of a shorter list.
    ASSERT_EQ(Objects().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Objects()[i].Name, names[i]);
        EXPECT_EQ(Objects()[i].ClassName, "TSeSkinObject") << names[i];
    }
}

TEST(AquaTree, FormIsThreeHundredByTwoFiftyWithItsFiveFrameParts) {
    const TObjectRecord& form = Top("Form");
    EXPECT_EQ(Ident(form, "Kind"), "skForm");
    EXPECT_EQ(Ident(form, "Align"), "saNone");
    // Color is compared as an integer. A colour stored as an identifier such as clNone would read
    // as 0 here and fail.
    EXPECT_EQ(Int(form, "Color"), 0x00E8E8E8);
    EXPECT_EQ(Int(form, "Width"), 300);
    EXPECT_EQ(Int(form, "Height"), 250);
    struct Part {
        const char* name;
        const char* className;
        const char* kind;
        const char* align;
    };
    // Parts are matched by position, so the order of the children is checked as well as their
    // presence.
    const Part parts[] = {{"Top", "TSeBitmapObject", "skCaption", "saTop"},
                          {"Bottom", "TSeBitmapBoxObject", "skBottom", "saBottom"},
                          {"Left", "TSeBitmapSkinObject", "skLeft", "saLeft"},
                          {"Right", "TSeBitmapSkinObject", "skRight", "saRight"},
                          {"Client", "TSeBitmapSkinObject", "skClient", "saClient"}};
    ASSERT_EQ(form.Children.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const TObjectRecord& c = form.Children[i];
        EXPECT_EQ(c.Name, parts[i].name);
        EXPECT_EQ(c.ClassName, parts[i].className) << c.Name;
        EXPECT_EQ(Ident(c, "Kind"), parts[i].kind) << c.Name;
        EXPECT_EQ(Ident(c, "Align"), parts[i].align) << c.Name;
    }
    // These sizes leave a 292 by 222 client in the 300 by 250 design: 300 - 4 - 4 across and 250 -
    // 24 - 4 down.
    EXPECT_EQ(Int(Child(form, "Top"), "Height"), 24);
    EXPECT_EQ(Int(Child(form, "Bottom"), "Height"), 4);
    EXPECT_EQ(Int(Child(form, "Left"), "Width"), 4);
    EXPECT_EQ(Int(Child(form, "Right"), "Width"), 4);
}

// One clickable system button per action the window shows, so the look-up
// by action finds the one meant; close sits 11 pixels from the right edge
// of the 300-wide design.
TEST(AquaTree, CaptionHasOneButtonPerActionAndCloseAtTheRightPlace) {
    const TObjectRecord& top = Child(Top("Form"), "Top");
    std::map<std::string, const TObjectRecord*> byAction;
    for (const TObjectRecord& c : top.Children) {
        const std::string action = Ident(c, "Action");
        // Children with no Action identifier, such as the title, are skipped. emplace returns
        // false when a second button carries the same action.
        if (action.empty()) continue;
        EXPECT_TRUE(byAction.emplace(action, &c).second) << "two buttons for " << action;
    }
    for (const char* action : {"sbaClose", "sbaMinimize", "sbaMaximize", "sbaRestore", "sbaRollUp", "sbaRollDown", "sbaTray"}) {
        // ASSERT, because the next lines dereference the entry, and operator[] on a missing key
        // would insert a null pointer.
        ASSERT_TRUE(byAction.count(action)) << action;
        EXPECT_EQ(byAction[action]->ClassName, "TSeSystemButton") << action;
        EXPECT_EQ(Ident(*byAction[action], "Align"), "saTopRight") << action;
    }
    EXPECT_EQ(byAction.count("sbaHelp"), 0u);
    // The system-menu button is checked apart from the others: it is left-aligned at Left 0, not
    // top-right.
    ASSERT_TRUE(byAction.count("sbaSysMenu"));
    EXPECT_EQ(Ident(*byAction["sbaSysMenu"], "Align"), "saLeft");
    EXPECT_EQ(Int(*byAction["sbaSysMenu"], "Left"), 0);

    const TObjectRecord& close = *byAction["sbaClose"];
    EXPECT_EQ(Int(close, "Left"), 272);
    EXPECT_EQ(Int(close, "Top"), 0);
    EXPECT_EQ(Int(close, "Width"), 17);
    EXPECT_EQ(Int(close, "Height"), 24);
    // 300 - 272 - 17 = 11, the gap between close's right edge and the design's right edge.
    EXPECT_EQ(300 - Int(close, "Left") - Int(close, "Width"), 11);

    const TObjectRecord& title = Child(top, "Title");
    EXPECT_EQ(Ident(title, "Kind"), "skTitle");
    EXPECT_EQ(Ident(title, "Color"), "clNone");
}

TEST(AquaTree, ProgressBarHasHorizontalChunksAndNoPlainBar) {
    const TObjectRecord& bar = Top("ProgressBar");
    // EXPECT_NO_THROW turns Child's throw into a check that BarHorz exists.
    EXPECT_NO_THROW(Child(bar, "BarHorz"));
    // No child may be called "bar" in any mix of case.
    for (const TObjectRecord& c : bar.Children) EXPECT_NE(Lower(c.Name), "bar");
}

TEST(AquaTree, PartsTheWindowDrawsArePresent) {
    EXPECT_EQ(Child(Top("Button"), "Face").ClassName, "TSeButtonObject");
    EXPECT_EQ(Child(Top("Edit"), "Frame").ClassName, "TSeButtonObject");
    // Masked must be stored explicitly, tagged False.
    EXPECT_EQ(Prop(Top("ScrollBar"), "Masked")->Type(), TValueType::False);
    for (const char* part : {"TopButton", "BottomButton", "VertSlider", "VertFrame"}) EXPECT_NO_THROW(Child(Top("ScrollBar"), part)) << part;
    for (const char* part : {"Frame", "Item", "Separator"}) EXPECT_NO_THROW(Child(Top("PopupMenu"), part)) << part;
}

// Names are identifiers, unique among siblings whatever their case, and
// never "default" (the name controls ask for when they mean "none").
TEST(AquaTree, NamesAreUniqueIdentifiers) {
    // Each call handles one sibling list, so a name need only be unique among its siblings, not
    // across the whole tree.
    const auto check = [](const std::vector<TObjectRecord>& siblings) {
        std::set<std::string> seen;
        for (const TObjectRecord& r : siblings) {
            ASSERT_FALSE(r.Name.empty());
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(r.Name[0])) || r.Name[0] == '_') << r.Name;
            EXPECT_TRUE(std::all_of(r.Name.begin(), r.Name.end(),
                                    [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
                << r.Name;
            EXPECT_NE(Lower(r.Name), "default");
            // Uniqueness is judged in lowercase, so "Top" and "top" under the same parent collide.
            EXPECT_TRUE(seen.insert(Lower(r.Name)).second) << r.Name;
        }
    };
    check(Objects());
    // Walk hands every node's children to check, which covers every sibling list below the top
    // level. The top-level list itself is checked on the line above.
    for (const TObjectRecord& o : Objects()) Walk(o, [&](const TObjectRecord& r) { check(r.Children); });
}

// Every link names one of the skin's bitmaps and lies inside it (a source
// beyond the surface draws nothing), except the tab row's two arrows, which
// are meant to stay unresolved.
TEST(AquaTree, LinksLieInsideTheirBitmaps) {
    std::map<std::string, std::pair<int, int>> sizes;
    // Sizes are keyed by the lowercased bitmap name, so link lookups ignore case. A later bitmap
    // with the same lowercased name overwrites an earlier one.
    for (const AquaBitmap& b : DrawAquaBitmaps()) sizes[Lower(b.name)] = {b.width, b.height};
    std::set<std::string> unresolved;
    int links = 0;
    for (const TObjectRecord& o : Objects()) {
        Walk(o, [&](const TObjectRecord& r) {
            for (const TPropertyRecord& p : r.Properties) {
                // Only paths ending in ".Name" are links. The text before that suffix names the
                // link, whose ".Left", ".Top", ".Right" and ".Bottom" give its source rectangle.
                if (p.Name.size() < 5 || p.Name.substr(p.Name.size() - 5) != ".Name") continue;
                const std::string link = p.Name.substr(0, p.Name.size() - 5);
                const auto it = sizes.find(Lower(p.Value.AsBytes()));
                if (it == sizes.end()) {
                    // The name is kept as stored, not lowercased, so the expected set below must
                    // match that exact spelling.
                    unresolved.insert(p.Value.AsBytes());
                    continue;
                }
                ++links;
                const auto [w, h] = it->second;
                // Missing edges read as 0, so a link without a Right or Bottom fails the l < rt or
                // t < b test.
                const std::int64_t l = Int(r, link + ".Left"), t = Int(r, link + ".Top");
                const std::int64_t rt = Int(r, link + ".Right"), b = Int(r, link + ".Bottom");
                // Right and Bottom are exclusive. In a 20 by 10 bitmap, (0,0,20,10) passes,
                // (0,0,21,10) fails, and the empty (5,5,5,8) fails because l < rt must hold.
                EXPECT_TRUE(0 <= l && l < rt && rt <= w && 0 <= t && t < b && b <= h)
                    << r.Name << "." << link << " (" << l << "," << t << "," << rt << "," << b << ") in " << p.Value.AsBytes();
            }
        });
    }
    // More than 100 resolved links shows that the walk really matched link properties rather than
    // silently passing on none.
    EXPECT_GT(links, 100);
    // The set must equal exactly these two names; any other missing bitmap fails the test.
    EXPECT_EQ(unresolved, (std::set<std::string>{"tableft.png", "tabright.png"}));
}

// A bitmap object without margins draws its picture only when it has a
// colour, and the client parts are stored unmasked as loading leaves them.
TEST(AquaTree, DrawingRulesOfTheClasses) {
    for (const TObjectRecord& o : Objects()) {
        Walk(o, [](const TObjectRecord& r) {
            // An integer colour gives Ident "" and passes; only the identifier clNone is refused
            // for these three classes.
            if (r.ClassName == "TSeBitmapObject" || r.ClassName == "TSeButtonObject" || r.ClassName == "TSeSystemButton") {
                EXPECT_NE(Ident(r, "Color"), "clNone") << r.Name;
            }
            if (Ident(r, "Kind") == "skClient") {
                // ASSERT inside the lambda returns from the lambda only for this node, and Walk
                // still goes on to its children.
                ASSERT_NE(Prop(r, "Masked"), nullptr) << r.Name;
                EXPECT_EQ(Prop(r, "Masked")->Type(), TValueType::False) << r.Name;
            }
            for (const TPropertyRecord& p : r.Properties) {
                if (p.Value.Type() == TValueType::String) {
                    // c > 0 rejects zero bytes and, where char is signed, every byte of 0x80 or
                    // above.
                    EXPECT_TRUE(std::all_of(p.Value.AsBytes().begin(), p.Value.AsBytes().end(),
                                            [](char c) { return c > 0; }))
                        << p.Name;
                }
            }
        });
    }
}

// Table entries are compared as raw 32-bit numbers. sysColours entries 1 and 10 hold the same
// value.
TEST(AquaTables, ColoursSystemColoursAndFonts) {
    const AquaTables t = AquaThemeTables();
    EXPECT_EQ(t.colours[ktcCaptionNormal], 0x00DCDCDCu);
    EXPECT_EQ(t.colours[ktcWindowBorder], 0x00A0A0A0u);
    EXPECT_EQ(t.colours[ktcWindow], 0x00E8E8E8u);
    EXPECT_EQ(t.colours[ktcEditSelection], 0x00FFD5B5u);
    EXPECT_EQ(t.colours[ktcBarDock], 0x00E8E8E8u);
    EXPECT_EQ(t.sysColours[1], 0x80000002u);
    EXPECT_EQ(t.sysColours[10], 0x80000002u);
    // Font rows read as name, size, charset and then three colour components; the window test
    // reads 128,128,128 back as colour 0x00808080.
    EXPECT_EQ(t.fonts[ktfCaptionTextNormal], "Tahoma,9,1,0,0,0");
    EXPECT_EQ(t.fonts[ktfCaptionTextInactive], "Tahoma,9,1,128,128,128");
    EXPECT_EQ(t.fonts[ktfButtonTextNormal], "Tahoma,8,1,0,0,0");
    EXPECT_EQ(t.fonts[ktfButtonTextDisabled], "Tahoma,8,1,128,128,128");
    EXPECT_EQ(t.fonts[ktfPopupMenuItemTextHot], "Tahoma,8,1,255,255,255");
    EXPECT_EQ(t.fonts[ktfPopupMenuItemTextDisabled], "Tahoma,8,1,128,128,128");
    EXPECT_EQ(t.fonts[ktfToolItemTextHot], "Tahoma,8,1,0,0,0");
}

}  // namespace
}  // namespace orva::aqua
